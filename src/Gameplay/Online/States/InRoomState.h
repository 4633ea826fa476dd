#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"
#include "Gameplay/Online/States/PushSubscription.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"
#include "Network/GameShared/Room/Data/RoomPlayer.h"
#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"
#include "Network/GameShared/Room/Message/RoomBatchMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerAnimationMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerJoinMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerLeaveMessage.h"
#include "Tasks/Task.h"

namespace Engine {
class GameObject;
}

namespace Gameplay::Online {
class Room;
class RoomUpdater;
}  // namespace Gameplay::Online

namespace Gameplay::Online::States {

// The player stands in a room: its pushes keep the room in step, invitations and fight starts arrive.
// Players the room does not hold yet are learnt from the batches (their public data fetched once per
// batch) and from join pushes; a player whose look this client cannot show is refused, and his room id
// is not asked for again until he leaves.
class InRoomState final : public OnlineRoomsFlowState {
public:
    static constexpr const char* LocalPlayerStaticId = "local_player";
    static constexpr const char* RoomUpdaterName = "[Room updater]";
    static constexpr float SendPositionTickRate = 0.2f;

    explicit InRoomState(OnlineRoomsStateContext context) : OnlineRoomsFlowState(std::move(context)) {}

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    Tasks::Task<void> ProcessBatchMessageAssync(GameShared::Room::Message::RoomBatchMessage message);
    // False when the player was refused (and why is logged).
    bool AddRoomPlayer(const GameShared::Room::Data::RoomPlayer& roomPlayer,
                       const GameShared::Room::Data::RoomPlayerFullInfo& fullInfo);
    void InitializeLocalPlayer();

    // The room updater of this stay; nullptr outside it.
    RoomUpdater* CurrentRoomUpdater() const { return _roomUpdater; }

private:
    void OnRoomBatchMessageReceived(const GameShared::Room::Message::RoomBatchMessage& message);
    void OnRoomPlayerJoinMessageReceived(const GameShared::Room::Message::RoomPlayerJoinMessage& message);
    void OnRoomPlayerLeaveMessageReceived(const GameShared::Room::Message::RoomPlayerLeaveMessage& message);
    void OnRoomPlayerAnimationMessageReceived(
        const GameShared::Room::Message::RoomPlayerAnimationMessage& message);
    void OnPvpInviteMessageReceived(const GameShared::Pvp::Message::PvpInviteMessage& message);
    void OnPvpStartedMessageReceived(const GameShared::Pvp::Message::PvpStartedMessage& message);
    void SubscribePushes();
    void UnsubscribePushes();

    OnlineRoomsManager* _onlineRoomsManager = nullptr;
    std::shared_ptr<Room> _currentRoom;
    RoomUpdater* _roomUpdater = nullptr;
    Engine::GameObject* _roomUpdaterObject = nullptr;
    std::uint16_t _localPlayerId = 0;
    bool _firstBatchMessageReceived = false;
    bool _infoRequested = false;
    // Room player ids refused for their look in this stay.
    std::set<std::uint16_t> _refusedPlayers;

    PushSubscription<GameShared::Room::Message::RoomBatchMessage> _batchSubscription{
        GameShared::MessageId::RoomBatchMessage};
    PushSubscription<GameShared::Room::Message::RoomPlayerJoinMessage> _joinSubscription{
        GameShared::MessageId::RoomPlayerJoinMessage};
    PushSubscription<GameShared::Room::Message::RoomPlayerLeaveMessage> _leaveSubscription{
        GameShared::MessageId::RoomPlayerLeaveMessage};
    PushSubscription<GameShared::Room::Message::RoomPlayerAnimationMessage> _animationSubscription{
        GameShared::MessageId::RoomPlayerAnimationMessage};
    PushSubscription<GameShared::Pvp::Message::PvpInviteMessage> _inviteSubscription{
        GameShared::MessageId::PvpInviteMessage};
    PushSubscription<GameShared::Pvp::Message::PvpStartedMessage> _pvpStartedSubscription{
        GameShared::MessageId::PvpStartedMessage};
};

}  // namespace Gameplay::Online::States
