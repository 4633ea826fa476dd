/*
 * Resets the manager to its roomless condition on entry: the state becomes NotInRoom, queued fight
 * starts are dropped so that none carries over into a later room, and the current room is cleared.
 */
#include "Gameplay/Online/States/NotInRoomState.h"

#include "Engine/Debug.h"
#include "Gameplay/Online/OnlineRoomsManager.h"

namespace Gameplay::Online::States {

Tasks::Task<void> NotInRoomState::OnEnter(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await OnlineRoomsFlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    Engine::Debug::Log("Not in room enter");
    auto* manager = _context.manager;
    manager->CurrentState.SetValue(OnlineRoomsManager::State::NotInRoom);
    manager->ClearPendingPvpStartedMessages();
    manager->UpdateRoom(nullptr);
}

}  // namespace Gameplay::Online::States
