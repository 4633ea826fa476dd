/*
 * Brings the player from a room or a fight back to the lobby map. OnEnter wraps EnterAsync so that
 * a cancel ends quietly and an error goes to the fallback. EnterAsync waits for room activities,
 * swaps the location for the lobby behind a loading screen, and picks the last step by the kind of
 * room left. The token is checked again after the awaits, so a cancelled entry stops before
 * touching the next stage.
 */
#include "Gameplay/Online/States/LeavingRoomToMenuState.h"

#include <chrono>
#include <exception>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Gameplay/Online/IOnlineRoomsEnvironment.h"
#include "Gameplay/Online/OnlineRoomsFlow.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/States/EntryFailure.h"
#include "Gameplay/Online/States/IPvpAndLeavingEnvironment.h"
#include "Gameplay/Online/States/IRoomEntryEnvironment.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Waits.h"

namespace Gameplay::Online::States {

namespace {

constexpr auto PollPeriod = std::chrono::milliseconds(100);

// Polls every 100 ms until `busy` is false; a cancelled token ends it at once.
Tasks::Task<void> WaitWhileBusy(const std::function<bool()>& busy, Tasks::CancellationToken token) {
    // Cancellation ends this wait normally instead of throwing, so callers must check the token
    // themselves. The predicate is held by reference: await the call in the same expression that
    // builds the lambda, or it dangles.
    try {
        while (busy() && !token.IsCancellationRequested()) co_await Tasks::Delay(PollPeriod, token);
    } catch (const Tasks::OperationCanceledException&) {
    }
}

}  // namespace

Tasks::Task<void> LeavingRoomToMenuState::AwaitRoomActivities(const IPvpAndLeavingEnvironment& environment,
                                                              Tasks::CancellationToken token) {
    if (environment.IsOnCustomization()) {
        Engine::Debug::LogWarning("Leaving room to menu await IsOnCustomization");
        co_await WaitWhileBusy([&environment] { return environment.IsOnCustomization(); }, token);
        if (token.IsCancellationRequested()) co_return;
        Engine::Debug::LogWarning("Leaving room to menu await IsOnCustomization done");
    }
    if (environment.HasCurrentArcadeGame())
        co_await WaitWhileBusy([&environment] { return environment.HasCurrentArcadeGame(); }, token);
}

Tasks::Task<void> LeavingRoomToMenuState::OnEnter(Tasks::CancellationToken token) {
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

Tasks::Task<void> LeavingRoomToMenuState::EnterAsync(Tasks::CancellationToken token) {
    Engine::Debug::Log("Leaving room to menu");
    auto* manager = _context.manager;
    // Both the old state and the room kind are taken before anything changes: the next SetValue
    // overwrites the state with LeavingRoom, and the steps below need to know what it was.
    const auto previousState = manager->CurrentState.Value();
    // A fight reached through the reconnect has no room: it was in the arena.
    const auto& room = manager->CurrentRoom();
    const auto roomType = room ? room->RoomType() : RoomType::Arena;
    manager->CurrentState.SetValue(OnlineRoomsManager::State::LeavingRoom);
    auto& environment = Required(_context.pvpAndLeaving, "PvP and leaving environment");
    auto& roomEntry = Required(_context.roomEntry, "room entry environment");
    co_await AwaitRoomActivities(environment, token);
    if (token.IsCancellationRequested()) co_return;
    _context.environment->HideCategories(::UI::uGUIManager::UICategory::CloseOnLeftRoom);
    const auto loading =
        _context.screens->ShowLoading("loading", ::Core::UI::IScreenOperations::LoadingBackground::Image);
    environment.DeinitializePlayerCharacterAndControls();
    co_await roomEntry.UnloadCurrentLocationAsync();
    if (token.IsCancellationRequested()) co_return;
    // After a fight the server has already taken the player out of the room.
    if (previousState == OnlineRoomsManager::State::InRoom) {
        // Runs for a previous state of InRoom alone; coming from any other state, this call is
        // skipped and the flow goes straight to the lobby.
        co_await manager->LeaveRoom();
        if (token.IsCancellationRequested()) co_return;
    }
    co_await Tasks::NextFrame(token);
    if (token.IsCancellationRequested()) co_return;
    environment.ShowLobbyMap();
    environment.SendLeaveFromOnlineRoomMessage();
    co_await Tasks::NextFrame(token);
    if (token.IsCancellationRequested()) co_return;
    environment.PlayLobbyMusic();
    _context.screens->HideLoading(loading);
    // The return from a fight is started without being awaited, so the transition below is
    // requested without waiting for it to finish. A missing room counts as Arena and takes this
    // branch too.
    if (roomType == RoomType::Arena)
        manager->ReturnFromPvp().Forget();
    else
        environment.OpenActiveUnionsPopup();
    RequestTransition(OnlineRoomsFlow::NotInRoomTransition);
}

}  // namespace Gameplay::Online::States
