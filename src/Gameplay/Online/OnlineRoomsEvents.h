#pragma once

#include "Engine/Event.h"

namespace Gameplay::Online {

// The outcomes of a room search: true when a room was joined and the flow goes on to loading, false when
// the flow went back to not being in a room. Raised once per search by the search state of that room
// kind; JoinArena and JoinSectRoom wait on them.
class OnlineRoomsEvents {
public:
    Engine::Event<bool> OnSearchingForArenaCompleted;
    Engine::Event<bool> OnSearchingForSectRoomCompleted;
};

}  // namespace Gameplay::Online
