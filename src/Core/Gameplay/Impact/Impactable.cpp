/*
 * Passes what hazards do to a body on to the player properties controller, and keeps its own list
 * of the hazards acting on it. An impactor calls OnAdd and OnRemove as the body enters and leaves,
 * and TakeImpact in between; disabling the component calls back into the listed impactors.
 */
#include "Core/Gameplay/Impact/Impactable.h"

#include <algorithm>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/Impact/IImpactor.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"

namespace Core::Gameplay::Impact {

void Impactable::Awake() {
    if (_actor) return;
    _actor = GetComponent<ActorSystem::Actor>();
    // Without an actor ViewPoint returns nullptr, and a hazard that uses its field of view then
    // treats the body as unseen.
    if (!_actor) Engine::Debug::LogError(Engine::Format("Not found actor on Impactable {0}", Name()));
}

ObservationSystem::IViewPoint* Impactable::ViewPoint() {
    return _actor ? _actor->ViewPoint() : nullptr;
}

Properties::PlayerPropertiesController* Impactable::PropertiesController() const {
    // A controller set by hand wins; otherwise the session is asked on every call, so no pointer
    // from an ended session is kept.
    if (_propertiesController) return _propertiesController;
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return services ? services->Services().TryGetService<Properties::PlayerPropertiesController>().get()
                    : nullptr;
}

bool Impactable::TakeImpact(PropertyNames property, std::int32_t value, ImpactType impactType,
                            bool sendHealthUpdateCommand) {
    auto* controller = PropertiesController();
    return controller && controller->TakeImpact(property, value, impactType, sendHealthUpdateCommand);
}

void Impactable::OnAdd(IImpactor* impactor) {
    _impactors.push_back(impactor);
    if (auto* controller = PropertiesController()) controller->OnAdd(impactor);
}

void Impactable::OnRemove(IImpactor* impactor) {
    if (auto it = std::ranges::find(_impactors, impactor); it != _impactors.end()) _impactors.erase(it);
    if (auto* controller = PropertiesController()) controller->OnRemove(impactor);
}

void Impactable::OnDisable() {
    // Remove can call back into OnRemove, which erases from _impactors, so the loop needs its own
    // copy.
    const auto impactors = _impactors;
    for (IImpactor* impactor : impactors) impactor->Remove(this);
}

}  // namespace Core::Gameplay::Impact
