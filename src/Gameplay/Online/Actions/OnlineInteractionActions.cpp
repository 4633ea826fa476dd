/*
 * Implements the steps an interactable runs to enter or leave rooms, travel, move the player or
 * open a remote player's profile. Each Execute passes its work to the shared environment, then
 * turns a refusal into a cancel request on the interactable. Refused joins also run its Break
 * interaction, while failed checks and a refused arena exit only cancel. Actions aimed at a remote
 * player first derive the id from the interactable's scene object. The IsValid methods check the
 * configured fields separately; Execute does not call them.
 */
#include "Gameplay/Online/Actions/OnlineInteractionActions.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "Engine/GameObject.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/Room.h"
#include "Tasks/Waits.h"

namespace Gameplay::Online::Actions {

namespace {

using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::InteractionSystem::InteractionNames;

// The refused road: the rest of the interaction does not run.
void CancelInteraction(const InteractEventArgs& data) {
    // Event data without an interactable is accepted: there is nothing to cancel, so the refusal
    // has no effect.
    if (data.Interactable) data.Interactable->RequestToCancelInteractions();
}

void CancelAndBreak(const InteractEventArgs& data) {
    if (!data.Interactable) return;
    // The cancel request goes first, so the remaining steps are already called off when Break is
    // run for the same interactor.
    data.Interactable->RequestToCancelInteractions();
    data.Interactable->ExecuteInteraction(InteractionNames::Break, data.Interactor);
}

// The vampire id of the remote player the interactable belongs to; std::logic_error without one.
std::int64_t RemotePlayerId(const InteractEventArgs& data, const char* action) {
    auto* object = data.Interactable ? data.Interactable->SceneObject() : nullptr;
    auto* remote = object ? object->GetComponent<NetworkPlayer>() : nullptr;
    // One error covers every gap in the chain: no interactable, no scene object, no NetworkPlayer
    // component, or a component not yet tied to a room player. The action name passed in tells
    // which step failed.
    if (!remote || !remote->GetRoomPlayer())
        throw std::logic_error(std::string(action) + ": the interactable is no remote player of a room");
    return remote->GetRoomPlayer()->RivuruvId;
}

}  // namespace

OnlineInteractionAction::OnlineInteractionAction(std::shared_ptr<IOnlineActionsEnvironment> environment)
    : _environment(std::move(environment)) {
    // Tests the member, since the parameter has been moved from by now. This check is what lets
    // Environment() dereference the pointer without testing it.
    if (!_environment) throw std::invalid_argument("An online interaction action needs an environment");
}

// The event data is taken by value, so it is kept in the coroutine frame and can still be used for
// the refusal after the join has suspended.
Tasks::Task<void> EnterArenaAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    auto join = Environment().TryJoinArenaRoom();
    const bool joined = co_await std::move(join);
    if (!joined) CancelAndBreak(data);
}

Tasks::Task<void> CheckEnterArenaRoomConditionAction::Execute(InteractEventArgs data,
                                                              Tasks::CancellationToken) {
    auto check = Environment().CheckJoinArenaRoomAsync();
    const bool allowed = co_await std::move(check);
    // Only cancels, without Break: this is a check placed before the entering step, and no join
    // has been tried here.
    if (!allowed) CancelInteraction(data);
}

Tasks::Task<void> CheckEnterSectRoomConditionAction::Execute(InteractEventArgs data,
                                                             Tasks::CancellationToken) {
    // The check answers at once, so nothing is awaited; the co_return below is what makes this
    // function a coroutine returning a finished task.
    if (!Environment().CheckJoinSectRoom()) CancelInteraction(data);
    co_return;
}

Tasks::Task<void> EnterSectRoomAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    auto join = Environment().TryJoinSectRoom();
    const bool joined = co_await std::move(join);
    if (!joined) CancelAndBreak(data);
}

Tasks::Task<void> ExitArenaAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    // Passing true asks for the active fight check, so false can come back here and the
    // interaction is then cancelled.
    auto leave = Environment().TryLeaveCurrentRoom(true);
    const bool left = co_await std::move(leave);
    if (!left) CancelInteraction(data);
}

Tasks::Task<void> ExitSectRoomAction::Execute(InteractEventArgs, Tasks::CancellationToken) {
    auto leave = Environment().TryLeaveCurrentRoom(false);
    // The result is dropped on purpose: with the fight check off, the interaction goes on whether
    // or not the room was left. An exception would still end this task.
    co_await std::move(leave);
}

Tasks::Task<void> MoveToLocationAction::Execute(InteractEventArgs, Tasks::CancellationToken) {
    // The fields are copied into the call, not moved, so the same action can be executed again
    // with its settings intact.
    Environment().StartMoveToLocation(m_locationId, m_enterPointActorId, m_loadingLocalizationKey);
    co_return;
}

bool MoveToLocationAction::IsValid(std::string& errorMessage) const {
    // Stops at the first bad string, so with several wrong the message concerns the earliest in
    // this order: location, entry point, loading key.
    return ValidateString(m_locationId, errorMessage) && ValidateString(m_enterPointActorId, errorMessage) &&
           ValidateString(m_loadingLocalizationKey, errorMessage);
}

// Does nothing, so bad strings in this action are reported through IsValid and not on the console.
void MoveToLocationAction::OnValidate(Engine::GameObject*) {}

Tasks::Task<void> MoveToTargetPointAction::Execute(InteractEventArgs, Tasks::CancellationToken token) {
    // The blackout is requested for 650 ms and the move follows after a 200 ms delay, leaving
    // nominally 450 ms of cover for the jump. Keep the delay the shorter of the two, or the player
    // is seen moving.
    Environment().ShowBlackout(BlackoutMilliseconds, 1.0f);
    // A cancellation during the wait ends the action here: the player stays where he was.
    co_await Tasks::Delay(std::chrono::milliseconds(MoveDelayMilliseconds), Tasks::DelayType::DeltaTime,
                          token);
    if (token.IsCancellationRequested()) co_return;
    // Read after the wait, so the player lands where the point is now, even if it moved during the
    // delay. An unset point throws here, with the blackout already requested.
    auto* point = m_playerPosition.Get();
    if (!point) throw std::logic_error("MoveToTargetPointAction: no player position");
    Environment().PlacePlayer(point->Position(), point->Rotation());
}

bool MoveToTargetPointAction::IsValid(std::string& errorMessage) const {
    return ValidateSceneObject(m_playerPosition, errorMessage, false, true);
}

void MoveToTargetPointAction::OnValidate(Engine::GameObject*) {
    // Uses the same two flags as IsValid, so the console and the validity check judge the
    // reference alike; change them together.
    ValidateSceneObjectForConsole(m_playerPosition, false, true);
}

Tasks::Task<void> SendUnionAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    // The id is worked out before the profile is requested, so an interactable that is no remote
    // player throws and nothing opens.
    auto opening = Environment().ShowProfileToUnionAsync(RemotePlayerId(data, "SendUnionAction"));
    co_await std::move(opening);
}

Tasks::Task<void> SetEnterPointAction::Execute(InteractEventArgs, Tasks::CancellationToken) {
    // Hands over a copy, and does so without validating: an empty id reaches the location manager
    // as it stands.
    Environment().SetLocationEnterPoint(m_enterPointActorId);
    co_return;
}

bool SetEnterPointAction::IsValid(std::string& errorMessage) const {
    return ValidateString(m_enterPointActorId, errorMessage);
}

void SetEnterPointAction::OnValidate(Engine::GameObject*) {
    ValidateStringForConsole(m_enterPointActorId);
}

Tasks::Task<void> StartPvpBattleAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    // Nothing is awaited, so the task completes as soon as the rooms service has accepted the
    // call, not when a fight ends.
    Environment().StartPvp(RemotePlayerId(data, "StartPvpBattleAction"));
    co_return;
}

}  // namespace Gameplay::Online::Actions
