#include "Gameplay/Online/States/LeavingRoomState.h"

#include "Engine/Debug.h"
#include "Gameplay/Online/OnlineRoomsManager.h"

namespace Gameplay::Online::States {

Tasks::Task<void> LeavingRoomState::OnEnter(Tasks::CancellationToken token) {
    co_await FlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    Engine::Debug::Log("Leaving room");
    _context.manager->CurrentState.SetValue(OnlineRoomsManager::State::LeavingRoom);
}

}  // namespace Gameplay::Online::States
