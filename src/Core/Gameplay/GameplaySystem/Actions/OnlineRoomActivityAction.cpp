/*
 * Wraps an activity that can pull the player out of the online room. Execute records the room
 * state, awaits the subclass's ExecuteActivity, and then either finishes or passes the recorded
 * room type to ReJoinCurrentRoom under the loading overlay. The subclasses supply only the
 * activity and a result that says whether a rejoin is forced.
 */
#include "Core/Gameplay/GameplaySystem/Actions/OnlineRoomActivityAction.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Tasks/Waits.h"

namespace Core::Gameplay::GameplaySystem::Actions {

using ::Gameplay::Online::RoomType;
using InteractionSystem::InteractEventArgs;

OnlineRoomActivityAction::OnlineRoomActivityAction(std::shared_ptr<IRoomActivityEnvironment> environment)
    : _environment(std::move(environment)) {
    if (!_environment) throw std::invalid_argument("OnlineRoomActivityAction without an environment");
}

Tasks::Task<void> OnlineRoomActivityAction::Execute(InteractEventArgs data, Tasks::CancellationToken token) {
    const auto environment = _environment;
    // Taken before the activity: it may take the player out of the room.
    const bool reenterRoom = environment->IsInRoom();
    // A room that reports no type counts as Coven; outside a room the value goes unused.
    const RoomType roomType = environment->CurrentRoomType().value_or(RoomType::Coven);
    const ActionResult result = co_await ExecuteActivity(data, token);
    if (!reenterRoom) co_return;
    // ForceReload rejoins even from inside the room; Done rejoins only when the player ended up
    // outside it.
    if (result == ActionResult::Done && environment->IsInRoom()) co_return;
    auto rejoin = environment->ShowLoadingWhileExecuting(ReJoinCurrentRoom(roomType));
    co_await std::move(rejoin);
}

Tasks::Task<void> OnlineRoomActivityAction::ReJoinCurrentRoom(RoomType roomType) {
    // The result of the leave is dropped. The 100 ms polling decides instead, so no join starts
    // before IsNotInRoom holds.
    const auto environment = _environment;
    (void)co_await environment->TryLeaveCurrentRoom(false);
    while (!environment->IsNotInRoom()) co_await Tasks::Delay(std::chrono::milliseconds(100));
    switch (roomType) {
        case RoomType::Arena:
            (void)co_await environment->TryJoinArenaRoom();
            break;
        case RoomType::Coven:
            (void)co_await environment->TryJoinSectRoom();
            break;
        default:
            Engine::Debug::LogError(
                Engine::Format("RoomType {0} is not supported", static_cast<int>(roomType)));
            break;
    }
}

Tasks::Task<OnlineRoomActivityAction::ActionResult> ShowRecustomizePopupAction::ExecuteActivity(
    InteractEventArgs, Tasks::CancellationToken) {
    const bool ran = co_await Environment().RunRecustomization();
    // Depends on whether the screens ran; the look itself is not compared.
    co_return ran ? ActionResult::ForceReload : ActionResult::Done;
}

Tasks::Task<OnlineRoomActivityAction::ActionResult> ShowUniqShopPopupAction::ExecuteActivity(
    InteractEventArgs, Tasks::CancellationToken) {
    co_await Environment().ShowUniqueShop();
    co_return ActionResult::Done;
}

}  // namespace Core::Gameplay::GameplaySystem::Actions
