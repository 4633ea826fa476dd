#pragma once

#include "Core/Flow/BaseFlow.h"
#include "Gameplay/Online/OnlineRoomsStateContext.h"

namespace Gameplay::Online {

// The rooms state machine: the ten states and their 22 keyed transitions, entered at NotInRoomState. Built
// at construction; the rooms service starts it. A key the current state lacks is refused.
class OnlineRoomsFlow final : public ::Core::Flow::BaseFlow {
public:
    static constexpr const char* NotInRoomTransition = "NotInRoomTransition";
    static constexpr const char* SearchingForArenaTransition = "SearchingForArenaTransition";
    static constexpr const char* SearchingForSectRoomTransition = "SearchingForSectRoomTransition";
    static constexpr const char* InRoomTransition = "InRoomTransition";
    static constexpr const char* InPvpBattleTransition = "InBattleTransition";
    static constexpr const char* LeavingRoomToMenuTransition = "LeavingRoomToMenuTransition";
    static constexpr const char* LeavingRoomTransition = "LeavingRoomTransition";
    static constexpr const char* LoadingRoomTransition = "LoadingRoomTransition";
    static constexpr const char* ReconnectToPvpTransition = "ReconnectToPvpTransition";

    // Every state gets a copy of the context.
    OnlineRoomsFlow(const OnlineRoomsStateContext& context, Tasks::CancellationToken token);

private:
    void Build(const OnlineRoomsStateContext& context);
};

}  // namespace Gameplay::Online
