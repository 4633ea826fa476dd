/*
 * Replaces the current 3D location with that of the joined room, then hands the flow to the
 * in-room state. The base class runs the whole sequence, and the arena and coven variants at the
 * end only supply the scene, the analytics event and the loading text. Push handlers are attached
 * before the first load step and removed in OnExit, so a fight start that arrives during the load
 * is passed to the manager's pending list.
 */
#include "Gameplay/Online/States/LoadingRoomState.h"

#include <chrono>
#include <exception>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Online/OnlineRoomsFlow.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/States/EntryFailure.h"
#include "Gameplay/Online/States/IRoomEntryEnvironment.h"
#include "Gameplay/Online/States/LoadingArenaRoomState.h"
#include "Gameplay/Online/States/LoadingSectRoomState.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/Waits.h"

namespace Gameplay::Online::States {

using Services::Analytics::AnaliticParameterId;

namespace {

// The look's sect number: its sect plus one, 0 without a sect.
int SectIdOf(const Player::IPlayerCustomization& look) {
    // CustomizationInfo already carries the finished number, so it is returned as is. Other looks
    // give a zero-based sect that is shifted by one: 0 becomes 1, and -1 becomes 0.
    if (const auto* values = dynamic_cast<const Customization::CustomizationInfo*>(&look))
        return values->SectId();
    return static_cast<int>(look.RivuruvSect()) + 1;
}

Tasks::Task<void> HideLoadingSoon(std::shared_ptr<IRoomEntryEnvironment> environment) {
    // Runs detached from the state: it takes no token and owns the environment through its
    // shared_ptr, so the overlay is still hidden 150 ms later even if the state has been left by
    // then.
    co_await Tasks::Delay(std::chrono::milliseconds(150));
    environment->ForceHideLoading();
}

}  // namespace

Tasks::Task<void> LoadingRoomState::OnEnter(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await OnlineRoomsFlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    try {
        co_await EnterAsync(token);
    } catch (const Tasks::OperationCanceledException&) {
        // The flow is going away: nothing more to do.
    } catch (const std::exception& error) {
        // A load that broke off must not leave the player behind the overlays in a state nobody leaves.
        FallBackToNotInRoom(*this, error);
    }
}

Tasks::Task<void> LoadingRoomState::EnterAsync(Tasks::CancellationToken token) {
    auto* manager = _context.manager;
    auto& environment = *_context.roomEntry;
    // Subscribing comes before the first await; a fight start pushed while the location is being
    // swapped would otherwise find no handler in this state.
    _pvpStartedSubscription.Subscribe(_context.networkMessages,
                                      [this](const auto& message) { OnPvpStartedMessageReceived(message); });
    _batchSubscription.Subscribe(_context.networkMessages,
                                 [this](const auto& message) { OnRoomBatchMessageReceived(message); });
    manager->CurrentState.SetValue(OnlineRoomsManager::State::LoadingRoom);
    _context.playerInfo->CurrentLocationObservable.SetValue(RoomCurrentLocationId);
    // The order matters from here: the old location goes first, then the target is chosen and
    // progress refreshed, and only then is the target loaded and set up. Each await is followed by
    // a token check so a cancelled load does not start the next step.
    co_await environment.UnloadCurrentLocationAsync();
    if (token.IsCancellationRequested()) co_return;
    (void)co_await environment.TrySetTargetLocationAsync(RoomSceneName(), false);
    if (token.IsCancellationRequested()) co_return;
    co_await environment.RefreshPlayerProgressDtoAsync();
    if (token.IsCancellationRequested()) co_return;
    co_await environment.LoadTargetLocation(token, LoadingLocalizationKey());
    if (token.IsCancellationRequested()) co_return;
    co_await environment.SetupLocationAsync();
    if (token.IsCancellationRequested()) co_return;
    environment.PlayMusicOnCurrentLocation();
    const auto& room = manager->CurrentRoom();
    // The event is sent once the location is set up, so a load that fails or is cancelled earlier
    // is not counted as an entry. Without a room the online count is sent as 0.
    _context.screens->FireEvent(
        AnalyticEventId(),
        {{AnaliticParameterId::OnlineCount, static_cast<std::int32_t>(room ? room->OnlineCount() : 0)},
         {AnaliticParameterId::SectId,
          static_cast<std::int32_t>(SectIdOf(_context.playerInfo->CustomizationInfo()))}});
    RequestTransition(OnlineRoomsFlow::InRoomTransition);
    environment.ResetScale();
    HideLoadingSoon(_context.roomEntry).Forget();
}

Tasks::Task<void> LoadingRoomState::OnExit(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await OnlineRoomsFlowState::OnExit(token);
    _pvpStartedSubscription.Unsubscribe();
    _batchSubscription.Unsubscribe();
}

void LoadingRoomState::OnPvpStartedMessageReceived(
    const GameShared::Pvp::Message::PvpStartedMessage& message) {
    // The fight is not started here, because the location may be only half loaded; the message is
    // just stored.
    _context.manager->AddPendingPvpStartedMessage(message);
}

// ---- the arena ----

std::string LoadingArenaRoomState::RoomSceneName() const {
    return "location_arena";
}
Services::Analytics::AnalyticEventId LoadingArenaRoomState::AnalyticEventId() const {
    return Services::Analytics::AnalyticEventId::PvpEnter;
}
std::string LoadingArenaRoomState::LoadingLocalizationKey() const {
    return "popup/loading_arena";
}

// ---- the coven ----

std::string LoadingSectRoomState::RoomSceneName() const {
    return "location_koven";
}
Services::Analytics::AnalyticEventId LoadingSectRoomState::AnalyticEventId() const {
    return Services::Analytics::AnalyticEventId::KovenEnter;
}
std::string LoadingSectRoomState::LoadingLocalizationKey() const {
    return "popup/loading_coven";
}

}  // namespace Gameplay::Online::States
