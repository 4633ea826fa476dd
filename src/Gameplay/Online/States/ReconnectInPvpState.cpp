/*
 * Puts the player back into a running fight by loading the arena location and passing the stored
 * fight data to the manager. OnEnter handles cancellation and errors around EnterAsync, which does
 * the ordered loading. No transition is requested on success; LoadToPvp is the step that moves
 * things on.
 */
#include "Gameplay/Online/States/ReconnectInPvpState.h"

#include <chrono>
#include <exception>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Gameplay/Online/OnlineBattleData.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/States/EntryFailure.h"
#include "Gameplay/Online/States/IPvpAndLeavingEnvironment.h"
#include "Gameplay/Online/States/IRoomEntryEnvironment.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Waits.h"

namespace Gameplay::Online::States {

namespace {

Tasks::Task<void> HideLoadingSoon(std::shared_ptr<IRoomEntryEnvironment> environment) {
    // Owns the environment and takes no token, so the overlay is hidden after 150 ms whether or
    // not this state is still current.
    co_await Tasks::Delay(std::chrono::milliseconds(150));
    environment->ForceHideLoading();
}

}  // namespace

Tasks::Task<void> ReconnectInPvpState::OnEnter(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await OnlineRoomsFlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    try {
        co_await EnterAsync(token);
    } catch (const Tasks::OperationCanceledException&) {
        // The flow is going away: nothing more to do.
    } catch (const std::exception& error) {
        FallBackToNotInRoom(*this, error);
    }
}

Tasks::Task<void> ReconnectInPvpState::EnterAsync(Tasks::CancellationToken token) {
    Engine::Debug::Log("Try reconnecting in PvP...");
    auto* manager = _context.manager;
    // The data is fetched once and kept in a local for the whole load, so the null check made here
    // still holds when the battle is built after the awaits. Without data the throw comes before
    // the state or location is changed, and OnEnter turns it into the fallback.
    const auto pvpData = manager->CurrentPvpData();
    if (!pvpData) throw std::runtime_error("Current pvp data is null");
    manager->CurrentState.SetValue(OnlineRoomsManager::State::ReconnectingInPvP);
    _context.playerInfo->CurrentLocationObservable.SetValue(ReconnectCurrentLocationId);
    auto& roomEntry = Required(_context.roomEntry, "room entry environment");
    (void)co_await roomEntry.TrySetTargetLocationAsync(ArenaLocationId, true);
    if (token.IsCancellationRequested()) co_return;
    co_await roomEntry.RefreshPlayerProgressDtoAsync();
    if (token.IsCancellationRequested()) co_return;
    co_await roomEntry.LoadTargetLocation(token, LoadingLocalizationKey);
    if (token.IsCancellationRequested()) co_return;
    Required(_context.pvpAndLeaving, "PvP and leaving environment")
        .PlaceGameplayCamera(Engine::Vector3{0.0f, 1.0f, 0.0f});
    co_await roomEntry.SetupLocationAsync();
    if (token.IsCancellationRequested()) co_return;
    // Comes after SetupLocationAsync, so the battle is handed over only once the arena is loaded
    // and set up.
    manager->LoadToPvp(manager->CreateOnlineBattleData(pvpData));
    roomEntry.ResetScale();
    HideLoadingSoon(_context.roomEntry).Forget();
}

}  // namespace Gameplay::Online::States
