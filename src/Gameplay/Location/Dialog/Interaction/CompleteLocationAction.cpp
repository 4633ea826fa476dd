/*
 * Shows the location-complete popup, waits for the player's answer and then either finishes and
 * leaves the location or breaks off the interaction. The popup callbacks record the answer in a
 * shared flag, which is read once the popup task completes. Whether the location has a scenario
 * decides when the finish starts: as the completed screen shows, or after the player accepts.
 */
#include "Gameplay/Location/Dialog/Interaction/CompleteLocationAction.h"

#include <stdexcept>
#include <utility>

#include "Engine/GameObject.h"

namespace Gameplay::Location::Dialog {

using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::InteractionSystem::InteractionNames;

CompleteLocationAction::CompleteLocationAction(std::shared_ptr<ICompleteLocationEnvironment> environment)
    : _environment(std::move(environment)) {
    if (!_environment) throw std::invalid_argument("CompleteLocationAction without an environment");
}

Tasks::Task<void> CompleteLocationAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    const auto environment = _environment;
    const std::string locationId = environment->CurrentLocationId();
    if (environment->IsCompleteLocation(locationId)) co_return;
    auto scenario = environment->CurrentLocationScenario();
    const bool finishOnShow = scenario != nullptr;
    // A set _actor wins over _actorId. With neither, the finish gets an empty string, not an
    // absent id.
    const std::string actorId = _actor ? _actor->Id() : _actorId;

    // Shared because the callbacks may outlive this coroutine. It starts as false, so a popup that
    // could not open counts as closed.
    auto accepted = std::make_shared<bool>(false);
    // Named first: the callbacks must not be temporaries of the awaited call.
    ICompleteLocationEnvironment::Action onCompleted = [accepted] { *accepted = true; };
    ICompleteLocationEnvironment::Action onClose = [accepted] { *accepted = false; };
    // Runs while the popup is still open, so a scenario's finish does not wait for the answer.
    ICompleteLocationEnvironment::Action onCompletedShow = [environment, finishOnShow, locationId, scenario,
                                                            actorId] {
        if (finishOnShow) environment->StartFinishLocation(locationId, scenario, actorId, true);
    };
    auto popup = environment->ShowLocationCompletePopup(std::move(onCompleted), std::move(onClose),
                                                        std::move(onCompletedShow), nullptr);
    co_await std::move(popup);

    if (!*accepted) {
        if (data.Interactable) {
            data.Interactable->RequestToCancelInteractions();
            data.Interactable->ExecuteInteraction(InteractionNames::Break, data.Interactor);
        }
        co_return;
    }
    // Without a scenario nothing has been finished yet, so the finish starts here and
    // _stayOnLocation is passed on as its background flag.
    if (!scenario) {
        environment->StartFinishLocation(locationId, nullptr, actorId, _stayOnLocation);
        co_return;
    }
    if (!_stayOnLocation) environment->StartMoveToLobby();
}

void CompleteLocationAction::OnValidate(Engine::GameObject* gameObject) {
    if (!_actor && _actorId.empty() && gameObject)
        _actor = gameObject->GetComponentInChildren<Core::Gameplay::ActorSystem::Actor>();
    // The child search above may just have filled _actor. With both an actor and an id set,
    // neither is checked.
    if (_actorId.empty())
        ValidateSceneObjectForConsole(_actor, false, true);
    else if (!_actor)
        ValidateStringForConsole(_actorId, false, false);
}

}  // namespace Gameplay::Location::Dialog
