#pragma once

#include <string>

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"
#include "Gameplay/Online/States/PushSubscription.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"
#include "Network/GameShared/Room/Message/RoomBatchMessage.h"
#include "Services/Analytics/AnalyticEvent.h"

namespace Gameplay::Online::States {

// The load of the joined room's 3D location in place of the current one. The variants name the room kind.
// A fight start pushed meanwhile waits in the rooms service's queue for the in-room state.
class LoadingRoomState : public OnlineRoomsFlowState {
public:
    using OnlineRoomsFlowState::OnlineRoomsFlowState;

    // Recorded as the player's current location while in a room.
    static constexpr const char* RoomCurrentLocationId = "location3";

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

protected:
    virtual std::string RoomSceneName() const = 0;
    virtual Services::Analytics::AnalyticEventId AnalyticEventId() const = 0;
    virtual std::string LoadingLocalizationKey() const = 0;

private:
    void OnPvpStartedMessageReceived(const GameShared::Pvp::Message::PvpStartedMessage& message);
    void OnRoomBatchMessageReceived(const GameShared::Room::Message::RoomBatchMessage&) {}
    Tasks::Task<void> EnterAsync(Tasks::CancellationToken token);

    PushSubscription<GameShared::Pvp::Message::PvpStartedMessage> _pvpStartedSubscription{
        GameShared::MessageId::PvpStartedMessage};
    PushSubscription<GameShared::Room::Message::RoomBatchMessage> _batchSubscription{
        GameShared::MessageId::RoomBatchMessage};
};

}  // namespace Gameplay::Online::States
