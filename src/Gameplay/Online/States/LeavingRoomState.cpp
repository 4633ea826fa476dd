/*
 * Takes the player out of the room through the manager and moves the flow on to the not-in-room
 * state. Entry first marks the shared state as LeavingRoom and hides the categories tied to
 * leaving, then awaits the leave and requests the transition; an error takes the fallback instead.
 */
#include "Gameplay/Online/States/LeavingRoomState.h"

#include <exception>

#include "Engine/Debug.h"
#include "Gameplay/Online/IOnlineRoomsEnvironment.h"
#include "Gameplay/Online/OnlineRoomsFlow.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/States/EntryFailure.h"
#include "Tasks/Cancellation.h"

namespace Gameplay::Online::States {

Tasks::Task<void> LeavingRoomState::OnEnter(Tasks::CancellationToken token) {
    // Holds the state alive while the coroutine is suspended, since its body uses this after every
    // await.
    auto self = shared_from_this();
    co_await OnlineRoomsFlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    try {
        Engine::Debug::Log("Leaving room");
        auto* manager = _context.manager;
        manager->CurrentState.SetValue(OnlineRoomsManager::State::LeavingRoom);
        _context.environment->HideCategories(::UI::uGUIManager::UICategory::CloseOnLeftRoom);
        co_await manager->LeaveRoom();
        if (token.IsCancellationRequested()) co_return;
        RequestTransition(OnlineRoomsFlow::NotInRoomTransition);
    } catch (const Tasks::OperationCanceledException&) {
        // The flow is going away: nothing more to do.
    } catch (const std::exception& error) {
        FallBackToNotInRoom(*this, error);
    }
}

}  // namespace Gameplay::Online::States
