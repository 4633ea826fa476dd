/*
 * Runs a stay in an online room: it spawns the local player, creates the room updater and keeps
 * the room's players in step with the server's pushes. Batches carry the regular room state; ids
 * they mention that the room does not know are looked up on the server before the batch is
 * applied. Join messages bring the full player info along, and both ways end in AddRoomPlayer,
 * which refuses looks this client cannot show. A PvP start that involves the local player, pushed
 * live or left pending, stops position sending and loads the fight. The pushes are followed from
 * OnEnter to OnExit.
 */
#include "Gameplay/Online/States/InRoomState.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <vector>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Online/IOnlineRoomsEnvironment.h"
#include "Gameplay/Online/IOnlineRoomsServer.h"
#include "Gameplay/Online/OnlineBattleData.h"
#include "Gameplay/Online/OnlinePlayerActorConfiguration.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/RoomUpdater.h"
#include "Gameplay/Online/RoomUpdaterAdapters.h"
#include "Gameplay/Online/States/IRoomEntryEnvironment.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "UI/uGUIManager/UICategory.h"

namespace Gameplay::Online::States {

using GameShared::Room::Data::RoomLeaveReason;
using GameShared::User::Data::RivuruvClan;
using State = OnlineRoomsManager::State;

namespace {

// Two decimals for each axis, so 1, 2.5 and -3 read "(1.00, 2.50, -3.00)".
std::string PositionText(const Engine::Vector3& position) {
    return Engine::Format("({0:F2}, {1:F2}, {2:F2})", position.x, position.y, position.z);
}

}  // namespace

// OnExit returns early on a cancelled token and then leaves the updater in place; this call takes
// it down in that case.
InRoomState::~InRoomState() {
    DestroyRoomUpdater();
}

// Can be called repeatedly: Get gives null when the object is gone, and both references are
// cleared, so a second call destroys nothing.
void InRoomState::DestroyRoomUpdater() {
    if (auto* object = _roomUpdaterObject.Get()) Engine::Object::Destroy(object);
    _roomUpdaterObject = nullptr;
    _roomUpdater = nullptr;
}

Tasks::Task<void> InRoomState::OnEnter(Tasks::CancellationToken token) {
    // Keeps the state alive while the base entry is awaited.
    auto self = shared_from_this();
    co_await OnlineRoomsFlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    // These belong to a single stay, so they start afresh on each entry. Refused ids in particular
    // are room player ids and mean nothing in another room.
    _firstBatchMessageReceived = false;
    _infoRequested = false;
    _refusedPlayers.clear();
    Engine::Debug::Log("In room");
    _onlineRoomsManager = _context.manager;
    // The room and the local player's id are set before SubscribePushes, because the push handlers
    // read both.
    _currentRoom = _onlineRoomsManager->CurrentRoom();
    _localPlayerId = _currentRoom->LocalPlayer().Id;
    _onlineRoomsManager->CurrentState.SetValue(State::InRoom);
    _context.environment->HideCategories(::UI::uGUIManager::UICategory::CloseOnEnterRoom);
    SubscribePushes();

    // An updater left from an earlier stay would otherwise live on beside the new one.
    DestroyRoomUpdater();
    auto* updaterObject = Engine::GameObject::Create(RoomUpdaterName);
    _roomUpdaterObject = updaterObject;
    _roomUpdater = updaterObject->AddComponent<RoomUpdater>(_context.roomEntry->MakeRoomActors());
    // The tick period is passed on in seconds: a period of 50 ms gives a count of 50 and so 0.05f.
    // Fractions of a millisecond are cut off by the cast.
    const auto tickMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(_currentRoom->RoomStatic().TickPeriod).count();
    // Held weakly so that the updater's host does not keep the environment alive; once the
    // environment is gone, the network counts as not ready.
    const std::weak_ptr<IRoomEntryEnvironment> entry = _context.roomEntry;
    _roomUpdater.Get()->Init(static_cast<float>(tickMilliseconds) / 1000.0f, SendPositionTickRate,
                             _currentRoom->RoomType(),
                             std::make_shared<OnlineRoomsUpdaterHost>(*_onlineRoomsManager, [entry] {
                                 const auto live = entry.lock();
                                 return live && live->IsNetworkReady();
                             }));

    InitializeLocalPlayer();
    // Sending is enabled after the local player has been spawned.
    _onlineRoomsManager->CanSendPosition.SetValue(true);
    GameShared::Pvp::Message::PvpStartedMessage pending;
    // Handles a start that was stored before this state took over. It has to follow the line that
    // enables position sending, because the handler disables it again; in the reverse order
    // positions would stay enabled while the fight loads.
    if (_onlineRoomsManager->TryGetPendingPvpMessage(pending)) OnPvpStartedMessageReceived(pending);
    Engine::Debug::Log("Waiting for first batch message...");
}

Tasks::Task<void> InRoomState::OnExit(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await OnlineRoomsFlowState::OnExit(token);
    if (token.IsCancellationRequested()) co_return;
    Engine::Debug::Log("Leave room");
    // Handlers end before the updater goes, as the PvP start handler reaches for it.
    UnsubscribePushes();
    DestroyRoomUpdater();
}

// The handlers capture a plain this and are ended by UnsubscribePushes, so a push added here needs
// its line there too.
void InRoomState::SubscribePushes() {
    auto* messages = _context.networkMessages;
    _batchSubscription.Subscribe(messages,
                                 [this](const auto& message) { OnRoomBatchMessageReceived(message); });
    _joinSubscription.Subscribe(messages,
                                [this](const auto& message) { OnRoomPlayerJoinMessageReceived(message); });
    _leaveSubscription.Subscribe(messages,
                                 [this](const auto& message) { OnRoomPlayerLeaveMessageReceived(message); });
    _animationSubscription.Subscribe(
        messages, [this](const auto& message) { OnRoomPlayerAnimationMessageReceived(message); });
    _inviteSubscription.Subscribe(messages,
                                  [this](const auto& message) { OnPvpInviteMessageReceived(message); });
    _pvpStartedSubscription.Subscribe(messages,
                                      [this](const auto& message) { OnPvpStartedMessageReceived(message); });
}

void InRoomState::UnsubscribePushes() {
    _batchSubscription.Unsubscribe();
    _joinSubscription.Unsubscribe();
    _leaveSubscription.Unsubscribe();
    _animationSubscription.Unsubscribe();
    _inviteSubscription.Unsubscribe();
    _pvpStartedSubscription.Unsubscribe();
}

// The configuration uses the room's default position, and the default rotation becomes a turn
// about the Y axis alone: 90 gives (0, 90, 0).
void InRoomState::InitializeLocalPlayer() {
    const auto& localPlayer = _currentRoom->LocalPlayer();
    auto configuration = std::make_shared<const OnlinePlayerActorConfiguration>(
        LocalPlayerStaticId, LocalPlayerStaticId, localPlayer.DefaultPosition,
        Engine::Vector3{0.0f, localPlayer.DefaultYRotation, 0.0f});
    _context.roomEntry->SpawnLocalPlayer(std::move(configuration));
}

// ---- batches ----

void InRoomState::OnRoomBatchMessageReceived(const GameShared::Room::Message::RoomBatchMessage& message) {
    // Started without waiting, so the push handler returns as soon as the work finishes or first
    // suspends on the server call.
    ProcessBatchMessageAssync(message).Forget();
}

Tasks::Task<void> InRoomState::ProcessBatchMessageAssync(
    GameShared::Room::Message::RoomBatchMessage message) {
    // The message is taken by value and the state and room are held locally, since all three are
    // needed again after the server call.
    auto self = shared_from_this();
    auto room = _currentRoom;
    if (!room) co_return;
    const auto& batch = message.RoomBatch;
    // The first batch of a stay only adds log output here; it is then processed like the others.
    if (!_firstBatchMessageReceived) {
        std::string batchPlayers;
        for (const auto& player : batch.RoomPlayers)
            batchPlayers += Engine::Format("Id: [{0}],", player.RoomPlayerId) +
                            Engine::Format(" Position [X: {0}, Y: {1}, Z: {2}],", player.Position.PackedX,
                                           player.Position.PackedY, player.Position.PackedZ) +
                            Engine::Format(" View direction: {0} ", player.ViewDirection);
        Engine::Debug::Log(
            Engine::Format("First batch message received! Room id: [{0}]. Room players: [{1}], "
                           "Tick: [{2}]",
                           batch.RoomId, batchPlayers, batch.Tick));
        std::string roomPlayers;
        for (const auto& [id, player] : room->ActiveRoomPlayers())
            roomPlayers += Engine::Format("Id: [{0}],", id) +
                           Engine::Format(" Position [{0}],", PositionText(player->Position)) +
                           Engine::Format(" View direction: {0} ", player->YRotation);
        Engine::Debug::Log(
            Engine::Format("Current local room state. Room id: [{0}], Room players: [{1}], "
                           "Tick: [{2}]",
                           room->RoomId(), roomPlayers, room->Tick.Value()));
        // Before the first batch the room should hold just the local player. Another count is
        // logged as an error, but processing goes on.
        if (room->ActiveRoomPlayers().size() != 1)
            Engine::Debug::LogError(
                "Client room is in incorrect state. There should be only 1 player before getting first room "
                "batch");
        _firstBatchMessageReceived = true;
    }
    // While a request is running, later batches are dropped whole rather than queued. If tick 10
    // asks for infos and ticks 11 and 12 arrive meanwhile, 10 is applied once the answer is in,
    // and 11 and 12 never are.
    if (_infoRequested) co_return;

    // Collects the unknown ids, each one once. With players 1, 2, 2 and 5 in the batch, 1 active
    // and 5 refused, only 2 is asked for.
    std::vector<std::uint16_t> ids;
    for (const auto& player : batch.RoomPlayers) {
        const auto id = player.RoomPlayerId;
        if (room->ActiveRoomPlayers().contains(id) || _refusedPlayers.contains(id)) continue;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    if (!ids.empty()) {
        Engine::Debug::Log(
            Engine::Format("refresh room players roomBatchMessage {0} ", batch.RoomPlayers.size()) +
            Engine::Format("activeRoomPlayers {0} ", room->ActiveRoomPlayers().size()) +
            Engine::Format("idsToGetInfo {0}", ids.size()));
        std::vector<GameShared::Room::Data::RoomPlayerFullInfo> infos;
        // Set before the await, so that a batch arriving during it sees the request; both the
        // failure and the success path clear it.
        _infoRequested = true;
        try {
            infos = co_await _context.server->GetRoomPlayersInfoAsync(ids);
        } catch (const std::exception& error) {
            // The next batch asks again.
            _infoRequested = false;
            Engine::Debug::LogError(std::string("GetRoomPlayersInfo catch error ") + error.what());
            co_return;
        }
        _infoRequested = false;
        // Left the room (or the stay ended) while the answer was on its way.
        if (room != _currentRoom) co_return;
        // Answers are matched to ids by position: infos[i] describes ids[i], so the server's order
        // matters.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // A short answer ends the method without applying the batch. For ids 4, 7 and 9 with
            // two infos, 4 and 7 are handled and 9 is asked for again with the next batch.
            if (i >= infos.size()) co_return;
            for (const auto& player : batch.RoomPlayers)
                if (player.RoomPlayerId == ids[i]) {
                    // The result can be ignored, because a refusal is remembered in
                    // _refusedPlayers and keeps the id out of later requests.
                    AddRoomPlayer(player, infos[i]);
                    break;
                }
        }
        Engine::Debug::Log("Get players info");
    }
    // Comes last, so that newcomers are already in the room when the batch's state is handed over.
    room->UpdateRoomState(batch);
}

// Returns true when the player was added and false when the look was refused. Nothing is built or
// added to the room before all the checks have passed.
bool InRoomState::AddRoomPlayer(const GameShared::Room::Data::RoomPlayer& roomPlayer,
                                const GameShared::Room::Data::RoomPlayerFullInfo& fullInfo) {
    // Joins the pieces with commas for the log line; no equipment gives an empty text.
    std::string equipment;
    for (const auto& piece : fullInfo.Equipment) {
        if (!equipment.empty()) equipment += ",";
        equipment += piece.ToString();
    }
    Engine::Debug::Log(
        Engine::Format("New player data. Room id: [{0}]. Player id: [{1}], Player name: [{2}]. Clan: [{3}],",
                       roomPlayer.RoomPlayerId, fullInfo.RivuruvId, fullInfo.Name, fullInfo.Clan) +
        Engine::Format(" Gender: [{0}], Sect: [{1}], Level: [{2}], Equipment: [{3}]", fullInfo.Gender,
                       fullInfo.Sect, fullInfo.Level, equipment));
    const int clanId = static_cast<int>(fullInfo.Clan);
    // The gender's numeric value serves as the entity id, both in the availability check and in
    // the look.
    const int entityId = static_cast<int>(fullInfo.Gender);
    // Shared end of each refusal: logs the reason and records the id, so that later batches do not
    // ask the server for this player again.
    const auto refuse = [&](const std::string& line) {
        Engine::Debug::LogError(line);
        _refusedPlayers.insert(roomPlayer.RoomPlayerId);
        return false;
    };
    if (fullInfo.Clan == RivuruvClan::Ghoul)
        return refuse("Player customization is ghoul. Don't add this player to room");
    if (!_context.roomEntry->IsClanAvailable(clanId))
        return refuse(Engine::Format(
            "Player customization clan {0} unavailable. Don't add this player to room", fullInfo.Clan));
    if (!_context.roomEntry->IsEntityAvailable(clanId, entityId))
        return refuse(Engine::Format(
            "Player customization entity {0} unavailable. Don't add this player to room", fullInfo.Gender));
    auto look = Customization::CustomizationInfo::ForOtherPlayer(_context.looks, clanId, entityId);
    std::vector<GameShared::Config::IdLevel> pieces(fullInfo.Equipment.begin(), fullInfo.Equipment.end());
    // The sect is passed one higher than its enum value, so 0 becomes 1 and 2 becomes 3; clan and
    // entity go over unshifted.
    look->SetCustomizationData(fullInfo.Name.Str(), clanId, entityId, static_cast<int>(fullInfo.Sect) + 1,
                               fullInfo.Level, fullInfo.Customization, fullInfo.VipCategory, pieces, true);
    _currentRoom->RoomPlayerAdd(roomPlayer, fullInfo.RivuruvId, look, fullInfo.VipCategory, true);
    // The subscriptions manager is optional; without it the player is still added with the VIP
    // category.
    if (_context.subscriptions)
        _context.subscriptions->SetVipCategory(fullInfo.RivuruvId, fullInfo.VipCategory);
    return true;
}

// ---- room pushes ----

void InRoomState::OnRoomPlayerJoinMessageReceived(
    const GameShared::Room::Message::RoomPlayerJoinMessage& message) {
    Engine::Debug::Log(Engine::Format("Player {0} joined room", message.Player.RoomPlayerId));
    // The message already holds the full info, so no server request is needed, but the refusal
    // checks apply as they do for batches.
    if (_currentRoom) AddRoomPlayer(message.Player, message.PlayerFullInfo);
}

void InRoomState::OnRoomPlayerLeaveMessageReceived(
    const GameShared::Room::Message::RoomPlayerLeaveMessage& message) {
    Engine::Debug::Log(Engine::Format("Player {0} left room. Reason {1}", message.PlayerId, message.Reason));
    if (!_currentRoom) return;
    // The id may be given to a newcomer.
    _refusedPlayers.erase(message.PlayerId);
    // Other players are simply removed. For the local player only a timeout leads to the menu from
    // here; other reasons are just logged.
    if (message.PlayerId != _localPlayerId) {
        _currentRoom->RoomPlayerRemove(message.PlayerId);
    } else if (message.Reason == RoomLeaveReason::Timeout) {
        _onlineRoomsManager->LeaveToMenu();
    }
}

void InRoomState::OnRoomPlayerAnimationMessageReceived(
    const GameShared::Room::Message::RoomPlayerAnimationMessage& message) {
    Engine::Debug::Log(Engine::Format("Player {0} play animation {1}", message.PlayerId, message.Animation));
    // Animation pushes about the local player are ignored, as are those that arrive without a
    // room.
    if (!_currentRoom || message.PlayerId == _localPlayerId) return;
    _currentRoom->RoomPlayerPlayAnimation(message.PlayerId, message.Animation);
}

// ---- PvP pushes ----

void InRoomState::OnPvpInviteMessageReceived(const GameShared::Pvp::Message::PvpInviteMessage& message) {
    Engine::Debug::Log(Engine::Format("Pvp invite received. Invitor: {0}", message.RivuruvId));
    // An invite only opens the inviter's profile; the stay in the room goes on until a start
    // message names the local player.
    _context.environment->ShowProfileToBattle(message.RivuruvId, true, message.PlayerStrategyName.Str());
}

// Serves both the live push and the pending message replayed by OnEnter.
void InRoomState::OnPvpStartedMessageReceived(const GameShared::Pvp::Message::PvpStartedMessage& message) {
    const auto& first = message.First.RoomPlayerInfo;
    const auto& second = message.Second.RoomPlayerInfo;
    Engine::Debug::Log("Pvp started. First player: [" + first.Name.Str() + "]. Second player: [" +
                       second.Name.Str() + "]");
    // The local player may be on either side; a fight between two others is logged and changes
    // nothing here.
    if (!OnlineRoomsManager::IsLocalPlayer(first.RivuruvId) &&
        !OnlineRoomsManager::IsLocalPlayer(second.RivuruvId))
        return;
    // Position sending stops and the other players are hidden before the fight is loaded. The
    // updater is checked because its object may already be gone.
    _onlineRoomsManager->CanSendPosition.SetValue(false);
    if (auto* updater = _roomUpdater.Get()) updater->HideAllPlayers();
    _onlineRoomsManager->LoadToPvp(_onlineRoomsManager->CreateOnlineBattleData(message));
}

}  // namespace Gameplay::Online::States
