#pragma once

#include <string>

#include "Engine/Event.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/States/OnlineRoomsFlowState.h"
#include "Gameplay/Online/States/PushSubscription.h"
#include "Network/GameShared/Room/Data/JoinRoomResult.h"
#include "Network/GameShared/Room/Message/RoomBatchMessage.h"

namespace Gameplay::Online::States {

// The search for a room: asks the server to put the player into one, builds the room from the answer and
// requests its load. The variants name the room kind.
//
// A search that fails in any way (a refused join, an exception of the entry) takes its loading overlay
// down, goes back to not being in a room and completes with false; the completion event is raised once
// per entry.
class SearchingForRoomState : public OnlineRoomsFlowState {
public:
    using OnlineRoomsFlowState::OnlineRoomsFlowState;

    static constexpr const char* SearchForRoomLoadingId = "search_for_room";
    // How often one search leaves a room the server still holds the player in and tries again.
    static constexpr int MaxLeavesBeforeJoin = 3;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    // One join attempt with its error handling; after a PlayerAlreadyInRoom answer it leaves and tries
    // once more while leavesLeft allows.
    Tasks::Task<void> TryJoinRoom(Tasks::CancellationToken token, int leavesLeft = MaxLeavesBeforeJoin);
    void ShowOnlineRoomClosedPopup();

protected:
    virtual std::string RoomStaticId() const = 0;
    virtual Online::RoomType RoomType() const = 0;
    virtual std::string LoadingLocalizationKey() const = 0;
    virtual std::string RoomClosedLocalizationKey() const = 0;
    // The completion event the rooms service waits on; read at the moment of use.
    virtual Engine::Event<bool>* SearchingForRoomCompletedAction() const = 0;
    virtual Tasks::Task<GameShared::Room::Data::JoinRoomResult> JoinRoom() = 0;

private:
    // Batches that arrive while searching are received and ignored.
    void OnRoomBatchMessageReceived(const GameShared::Room::Message::RoomBatchMessage&) {}
    void CreateRoom(const GameShared::Room::Data::JoinRoomResult& result);
    void Complete(bool success);

    PushSubscription<GameShared::Room::Message::RoomBatchMessage> _batchSubscription{
        GameShared::MessageId::RoomBatchMessage};
    bool _completed = false;
};

}  // namespace Gameplay::Online::States
