/*
 * Asks the server for a room and turns the answer into a Room that the loading state can use.
 * OnEnter leaves a room still held, then TryJoinRoom sends the variant's join request, retrying
 * after a leave if the server says the player is already in a room. Success builds the room and
 * moves to loading; failure returns to the not-in-room state. Complete reports the outcome to the
 * variant's event at most once per entry. The arena and coven variants at the end supply ids,
 * texts, the event and the request.
 */
#include "Gameplay/Online/States/SearchingForRoomState.h"

#include <exception>
#include <optional>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Online/IOnlineRoomsServer.h"
#include "Gameplay/Online/OnlineRoomsFlow.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/States/IRoomEntryEnvironment.h"
#include "Gameplay/Online/States/SearchingForArenaRoomState.h"
#include "Gameplay/Online/States/SearchingForSectRoomState.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Online::States {

using GameShared::RpcErrorCode;
using GameShared::Room::Data::JoinRoomResult;

Tasks::Task<void> SearchingForRoomState::OnEnter(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await OnlineRoomsFlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    // Cleared on each entry, so a state object entered again can report its result again.
    _completed = false;
    bool failed = false;
    try {
        Engine::Debug::Log("Searching for room");
        _context.roomEntry->ShowLoading(SearchForRoomLoadingId, LoadingLocalizationKey());
        _batchSubscription.Subscribe(_context.networkMessages,
                                     [this](const auto& message) { OnRoomBatchMessageReceived(message); });
        auto* manager = _context.manager;
        // The old state must be read before it is overwritten below, as it alone tells whether a
        // room has to be left first.
        if (manager->CurrentState.Value() == OnlineRoomsManager::State::InRoom) {
            co_await manager->LeaveRoom();
            if (token.IsCancellationRequested()) co_return;
        }
        manager->CurrentState.SetValue(OnlineRoomsManager::State::SearchingForRoom);
        co_await TryJoinRoom(token);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(Engine::Format("{0} OnEnter catch error {1}\n{2}", FullName(), error.what(),
                                               Engine::StackTrace()));
        failed = true;
    }
    // A search that broke off must not leave the overlay up, the flow here and the service waiting.
    if (!failed || token.IsCancellationRequested()) co_return;
    _context.roomEntry->HideLoading(SearchForRoomLoadingId);
    // TryJoinRoom requests its transition before it calls Complete, so a set flag means the flow
    // already has a destination. An error thrown by a listener of the event therefore does not
    // cause a second transition or a second report.
    if (!_completed) RequestTransition(OnlineRoomsFlow::NotInRoomTransition);
    Complete(false);
}

Tasks::Task<void> SearchingForRoomState::OnExit(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await OnlineRoomsFlowState::OnExit(token);
    _batchSubscription.Unsubscribe();
}

Tasks::Task<void> SearchingForRoomState::TryJoinRoom(Tasks::CancellationToken token, int leavesLeft) {
    // Each level of the retry uses up one permitted leave. With leavesLeft at 1, a first
    // PlayerAlreadyInRoom leaves the room and tries again with 0; a second one then shows the
    // closed popup and ends the search, so the recursion is bounded.
    auto self = shared_from_this();
    std::optional<JoinRoomResult> result;
    // The exception is carried out of its handler because C++ does not allow co_await inside a
    // catch block, and the retry has to await the leave.
    std::exception_ptr failure;
    try {
        result = co_await JoinRoom();
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancelled search ends without a popup, a transition or a completion report, even if the
    // join itself succeeded.
    if (token.IsCancellationRequested()) co_return;

    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const GameShared::ExceptionWithCode& error) {
            if (error.Code == RpcErrorCode::NotEnoughResources) {
                Engine::Debug::LogError("Not enough resources");
            } else if (error.Code == RpcErrorCode::PlayerDontHaveFullProfile) {
                Engine::Debug::LogError("Player doesn't have full profile");
            } else if (error.Code == RpcErrorCode::PlayerAlreadyInRoom && leavesLeft > 0) {
                // Clearing the pointer marks the error as recoverable; the check after the
                // handlers takes it as the signal to leave and retry. The other branches keep it
                // set and fall through with an empty result.
                failure = nullptr;
            } else {
                // Also a server that keeps the player in a room through every leave.
                ShowOnlineRoomClosedPopup();
                Engine::Debug::LogError(error.ToString());
            }
        } catch (const std::exception&) {
            ShowOnlineRoomClosedPopup();
        }
        if (!failure) {
            Engine::Debug::Log("Player already in room. Leaving current room...");
            co_await _context.manager->LeaveRoom();
            if (token.IsCancellationRequested()) co_return;
            Engine::Debug::Log("Room left. Trying to join room again");
            co_await TryJoinRoom(token, leavesLeft - 1);
            // The nested call has already requested the transition and reported the result, so
            // this level must not go on to do it again.
            co_return;
        }
    }

    if (result) {
        // The room must be stored before the transition is requested, since the loading state
        // reads it from the manager. The search overlay is left up on this path; only the failing
        // one hides it here.
        CreateRoom(*result);
        Engine::Debug::Log("Room found. Loading room location");
        RequestTransition(OnlineRoomsFlow::LoadingRoomTransition);
    } else {
        _context.roomEntry->HideLoading(SearchForRoomLoadingId);
        RequestTransition(OnlineRoomsFlow::NotInRoomTransition);
    }
    Complete(result.has_value());
}

void SearchingForRoomState::CreateRoom(const JoinRoomResult& result) {
    auto* manager = _context.manager;
    const auto roomStatic =
        _context.staticConfigs->Get<GameShared::Static::Location::RoomStatic>(RoomStaticId());
    auto room = std::make_shared<Room>(RoomType(), roomStatic, result.OnlineCount, result.RoomId.Str(),
                                       result.RoomPlayer.RoomPlayerId);
    // The local player is added from data the client already holds, before UpdateRoom publishes
    // the room, so whoever receives the room finds him in it. Without a subscriptions manager he
    // is added with no VIP category.
    room->RoomPlayerAdd(result.RoomPlayer, Meta::AccountManager::AccountPrefsManager::RivuruvId(),
                        _context.playerInfo->TryCustomizationInfo(),
                        _context.subscriptions ? _context.subscriptions->CurrentVipCategory() : std::nullopt,
                        true);
    // Sent without waiting for the result, so joining is not held up by it.
    manager->SendLocalPlayerPosition(OnlineRoomsManager::MinPackedPositionValue, 0.0f).Forget();
    manager->UpdateRoom(std::move(room));
}

void SearchingForRoomState::Complete(bool success) {
    if (_completed) return;
    // Set before the event is raised, so a listener that throws or calls back into this path
    // cannot trigger a second report.
    _completed = true;
    if (auto* completed = SearchingForRoomCompletedAction()) completed->Invoke(success);
}

void SearchingForRoomState::ShowOnlineRoomClosedPopup() {
    _context.screens->ShowInfoPopup("popup/online_room_closed_popup_title", RoomClosedLocalizationKey(),
                                    "popup/online_room_closed_popup_ok", nullptr);
}

// ---- the arena ----

std::string SearchingForArenaRoomState::RoomStaticId() const {
    return "room_arena";
}
Online::RoomType SearchingForArenaRoomState::RoomType() const {
    return Online::RoomType::Arena;
}
std::string SearchingForArenaRoomState::LoadingLocalizationKey() const {
    return "popup/loading_arena";
}
std::string SearchingForArenaRoomState::RoomClosedLocalizationKey() const {
    return "popup/online_room_closed_description_arena";
}
Engine::Event<bool>* SearchingForArenaRoomState::SearchingForRoomCompletedAction() const {
    // Points into the manager's own events object, so the caller must not delete it. The arena and
    // the coven have separate events, and listeners of one search do not hear the other.
    return &_context.manager->OnlineRoomsEvents().OnSearchingForArenaCompleted;
}
Tasks::Task<JoinRoomResult> SearchingForArenaRoomState::JoinRoom() {
    return _context.server->JoinArenaAsync();
}

// ---- the coven ----

std::string SearchingForSectRoomState::RoomStaticId() const {
    return "room_sect";
}
Online::RoomType SearchingForSectRoomState::RoomType() const {
    return Online::RoomType::Coven;
}
std::string SearchingForSectRoomState::LoadingLocalizationKey() const {
    return "popup/loading_coven";
}
std::string SearchingForSectRoomState::RoomClosedLocalizationKey() const {
    return "popup/online_room_closed_description_coven";
}
Engine::Event<bool>* SearchingForSectRoomState::SearchingForRoomCompletedAction() const {
    return &_context.manager->OnlineRoomsEvents().OnSearchingForSectRoomCompleted;
}
Tasks::Task<JoinRoomResult> SearchingForSectRoomState::JoinRoom() {
    // Returns the server's task directly; the co_await in TryJoinRoom is where its errors are
    // caught and sorted.
    return _context.server->JoinSectAsync();
}

}  // namespace Gameplay::Online::States
