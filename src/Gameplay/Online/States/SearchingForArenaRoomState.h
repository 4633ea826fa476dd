/*
 * Supplies the arena's config id, texts, completion event and join call to the shared search,
 * which does the joining, retrying and error handling.
 */
#pragma once

#include "Gameplay/Online/States/SearchingForRoomState.h"

namespace Gameplay::Online::States {

// The search for the arena.
class SearchingForArenaRoomState final : public SearchingForRoomState {
public:
    explicit SearchingForArenaRoomState(OnlineRoomsStateContext context)
        : SearchingForRoomState(std::move(context)) {}

protected:
    std::string RoomStaticId() const override;
    // Online:: is required because the member function RoomType hides the enum of the same name
    // inside the class.
    Online::RoomType RoomType() const override;
    std::string LoadingLocalizationKey() const override;
    std::string RoomClosedLocalizationKey() const override;
    Engine::Event<bool>* SearchingForRoomCompletedAction() const override;
    Tasks::Task<GameShared::Room::Data::JoinRoomResult> JoinRoom() override;
};

}  // namespace Gameplay::Online::States
