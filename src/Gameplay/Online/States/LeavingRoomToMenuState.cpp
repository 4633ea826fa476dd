#include "Gameplay/Online/States/LeavingRoomToMenuState.h"

#include "Engine/Debug.h"
#include "Gameplay/Online/OnlineRoomsManager.h"

namespace Gameplay::Online::States {

Tasks::Task<void> LeavingRoomToMenuState::OnEnter(Tasks::CancellationToken token) {
    co_await FlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    Engine::Debug::Log("Leaving room to menu");
    _context.manager->CurrentState.SetValue(OnlineRoomsManager::State::LeavingRoom);
}

}  // namespace Gameplay::Online::States
