#include "Gameplay/Online/States/ReconnectInPvpState.h"

#include "Engine/Debug.h"
#include "Gameplay/Online/OnlineRoomsManager.h"

namespace Gameplay::Online::States {

Tasks::Task<void> ReconnectInPvpState::OnEnter(Tasks::CancellationToken token) {
    co_await FlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    Engine::Debug::Log("Try reconnecting in PvP...");
    _context.manager->CurrentState.SetValue(OnlineRoomsManager::State::ReconnectingInPvP);
}

}  // namespace Gameplay::Online::States
