#pragma once

// The static record of an arena room with known bounds (100 x 25 x 100 units around the origin, -5..20 in
// height) and ten ticks a second, for the room tests and the room benchmark.

#include <memory>

#include "Network/GameShared/Config/RoomConfig.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"

namespace TestSupport {

inline std::shared_ptr<const GameShared::Static::Location::RoomStatic> ArenaRoomStatic() {
    GameShared::Config::RoomConfig config;
    config.StaticId = "room_arena";
    config.SpawnPoints.SetEmpty();
    config.BoundsMin = GameShared::Config::SharedVector3(-50.0f, -5.0f, -50.0f);
    config.BoundsMax = GameShared::Config::SharedVector3(50.0f, 20.0f, 50.0f);
    config.TickPerSecond = 10;
    return std::make_shared<const GameShared::Static::Location::RoomStatic>(config);
}

}  // namespace TestSupport
