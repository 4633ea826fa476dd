#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math.h"
#include "Network/GameShared/Config/RoomConfig.h"
#include "Network/GameShared/Room/Data/PackedPosition.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

// A spawn point of a room, packed against the room's bounds.
class RoomSpawnPointStatic {
public:
    RoomSpawnPointStatic(const ::GameShared::Config::RoomSpawnPoint& config,
                         const ::GameShared::Room::Data::PackedPositionBounds& bounds);

    ::GameShared::Room::Data::PackedPosition Position;
    std::uint8_t ViewDirection{};  // an angle byte: 255 units per 365 degrees

private:
    ::GameShared::Room::Data::PackedPositionBounds _bounds;
    ::GameShared::Config::SharedVector3 _position;
};

class RoomStatic : public StaticObject<std::string> {
public:
    // Throws NullReferenceException without a spawn point list and std::overflow_error for a tick
    // rate of 0.
    explicit RoomStatic(const ::GameShared::Config::RoomConfig& config);

    static Engine::Vector3 ToVector3(const ::GameShared::Config::SharedVector3& vector) {
        return Engine::Vector3(vector.X, vector.Y, vector.Z);
    }

    ::GameShared::Room::Data::PackedPositionBounds Bounds;
    std::vector<RoomSpawnPointStatic> SpawnPoints;
    TimeSpan InactiveTimeUntilKick{};
    std::int32_t MaxCapacity{};
    TimeSpan TickPeriod{};
    ::GameShared::Config::PriceConfig MinimumPriceToEnter;
};

}  // namespace GameShared::Static::Location
