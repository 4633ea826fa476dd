#pragma once

#include <string>

#include "Engine/Event.h"
#include "Gameplay/Online/States/OnlineRoomsFlowState.h"
#include "Network/GameShared/Room/Data/JoinRoomResult.h"

namespace Gameplay::Online::States {

// The search for a room: asks the server to put the player into one, builds the room from the answer and
// requests its load. The variants name the room kind.
class SearchingForRoomState : public OnlineRoomsFlowState {
public:
    using OnlineRoomsFlowState::OnlineRoomsFlowState;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

protected:
    virtual std::string RoomStaticId() const = 0;
    virtual std::string LoadingLocalizationKey() const = 0;
    virtual std::string RoomClosedLocalizationKey() const = 0;
    // The completion event the rooms service waits on; read at the moment of use.
    virtual Engine::Event<bool>* SearchingForRoomCompletedAction() const = 0;
    virtual Tasks::Task<GameShared::Room::Data::JoinRoomResult> JoinRoom() = 0;
};

}  // namespace Gameplay::Online::States
