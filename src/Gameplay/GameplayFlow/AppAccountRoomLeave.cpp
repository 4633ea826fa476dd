#include "Gameplay/GameplayFlow/AppAccountRoomLeave.h"

#include <chrono>
#include <memory>

#include "Core/App.h"
#include "Engine/Time.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Tasks/Waits.h"

namespace Gameplay::GameplayFlow {

namespace {

using State = Online::OnlineRoomsManager::State;
// A leave the server never answers does not hold the logout up for good.
constexpr double LeaveWaitSeconds = 5.0;

}  // namespace

Tasks::Task<void> LeaveOnlineRoomIfInRoom() {
    const auto rooms = TryGameplayService<Online::OnlineRoomsManager>();
    if (!rooms || rooms->CurrentState.Value() != State::InRoom) co_return;
    co_await rooms->TryLeaveCurrentRoom(false);
    // The leaving state sends the leave and then goes back to NotInRoom.
    const double until = Engine::Time::UnscaledTime() + LeaveWaitSeconds;
    co_await Tasks::WaitWhile(
        [rooms, until] {
            return rooms->CurrentState.Value() == State::LeavingRoom && Engine::Time::UnscaledTime() < until;
        },
        Core::App::AppCancelationToken());
}

}  // namespace Gameplay::GameplayFlow
