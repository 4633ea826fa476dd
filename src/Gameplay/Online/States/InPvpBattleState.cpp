#include "Gameplay/Online/States/InPvpBattleState.h"

#include "Engine/Debug.h"
#include "Gameplay/Online/OnlineRoomsManager.h"

namespace Gameplay::Online::States {

Tasks::Task<void> InPvpBattleState::OnEnter(Tasks::CancellationToken token) {
    co_await FlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    Engine::Debug::Log("In PvP battle");
    _context.manager->CurrentState.SetValue(OnlineRoomsManager::State::InBattle);
}

Tasks::Task<void> InPvpBattleState::OnExit(Tasks::CancellationToken token) {
    co_await FlowState::OnExit(token);
}

}  // namespace Gameplay::Online::States
