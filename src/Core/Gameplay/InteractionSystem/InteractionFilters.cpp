/*
 * Decides whether an interactable entry may run, whether an interactor may take a target and
 * whether the interactor is active at all. The filters judge the pair they are given or an object
 * configured on them, while the active conditions look at the interactor's actor or the current
 * gameplay session. A missing object means refusal, except where _allowWithoutActor or a reversed
 * tag condition turns that round.
 */
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"

#include <algorithm>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/LocationEnvironmentTypes.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "Gameplay/Taggable/ITaggable.h"

namespace Core::Gameplay::InteractionSystem {

namespace {

// The actor's current state is one of the states (false without an actor or a current state).
bool InState(ActorSystem::IActor* actor, const std::vector<States::StateNames>& states) {
    if (!actor) return false;
    const auto* current = actor->States().Current();
    // An empty state list matches no state, so a filter left without states refuses even an actor
    // that has a current one.
    return current && std::find(states.begin(), states.end(), current->Id()) != states.end();
}

}  // namespace

bool ActorStateInteractionFilter::Filter(IInteractable* interactable, IInteractor* /*interactor*/) {
    if (!interactable) return false;
    ActorSystem::IActor* actor = interactable->Actor();
    // The flag covers a missing actor only; an actor without a current state still fails in
    // InState.
    if (!actor) return _allowWithoutActor;
    return InState(actor, _states);
}

bool ActorTagInteractionFilter::Filter(IInteractable* /*interactable*/, IInteractor* /*interactor*/) {
    // A missing taggable counts as untagged, so it fails normally but passes with
    // _reverseCondition set (false != true).
    const bool tagged = _taggable && _taggable->IsTag(_tag);
    return tagged != _reverseCondition;
}

bool InteractorStateInteractionFilter::Filter(IInteractable* interactable, IInteractor* interactor) {
    return interactable && interactor && InState(interactor->Actor(), _states);
}

bool IsActorOnMainState::Check(IInteractor* interactor) {
    // Asked every frame for every target in reach: no state list is built for it.
    auto* actor = interactor ? interactor->Actor() : nullptr;
    const auto* current = actor ? actor->States().Current() : nullptr;
    return current && current->Id() == States::StateNames::Main;
}

bool IsGameOnMainUiFlow::Check(IInteractor* /*interactor*/) {
    // Looked up anew at each call, so the answer follows the current session and is false when
    // there is none.
    const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    const auto location =
        services ? services->Services().TryGetService<::Gameplay::Location::LocationManager>() : nullptr;
    const auto& flow = location ? location->UiFlow() : nullptr;
    return flow && flow->IsInMainLoop();
}

bool FeatureUnlockedInteractionFilter::Filter(IInteractable* /*interactable*/, IInteractor* /*interactor*/) {
    // Only a service that was found is kept. While the session or the service is missing, each
    // call refuses and the next one looks again.
    if (!_powerService)
        if (auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession())
            _powerService = instance->Services().TryGetService<::Gameplay::Player::Power::IPowerService>();
    return _powerService && _powerService->IsFeatureUnlocked(_unlockType);
}

bool FacilityViewInteractionFilter::Filter(IInteractable* /*interactable*/, IInteractor* /*interactor*/) {
    const auto* view = _facilityView.Get();
    return view && view->IsAvailable();
}

bool IsPlayerAllive::Check(IInteractor* /*interactor*/) {
    const auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
    return player && player->CurrentHealth() > 0;
}

}  // namespace Core::Gameplay::InteractionSystem
