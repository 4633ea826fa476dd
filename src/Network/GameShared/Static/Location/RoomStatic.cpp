/*
 * Turns a room's configuration into bounds, timings and packed spawn points. The bounds are made
 * first, since each spawn point's position is packed against them and keeps its own copy.
 */
#include "Network/GameShared/Static/Location/RoomStatic.h"

#include <cstdint>

#include "Network/GameShared/Static/StaticErrors.h"
#include "Network/GameShared/Utils/TimeSpanExtension.h"

namespace GameShared::Static::Location {

namespace {

using ::GameShared::Room::Data::PackedPosition;
using ::GameShared::Room::Data::PackedPositionBounds;

constexpr float DegreesPerTurn = 365.0f;
constexpr float UnitsPerTurn = 255.0f;

// Truncated toward zero and kept to the low byte; a value past 32 bits gives the platform's
// indefinite integer, whose low byte is 0.
std::uint8_t ToAngleByte(float degrees) {
    const float units = degrees / DegreesPerTurn * UnitsPerTurn;
    // Written as a negated range test so that NaN, which fails both comparisons, also returns 0;
    // converting such values to an integer would be undefined.
    if (!(units > -2147483648.0f && units < 2147483648.0f)) return 0;
    // Going through a signed integer makes negative angles wrap: -1.5 units truncate to -1, whose
    // low byte is 255.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(units)) & 0xFFu);
}

}  // namespace

RoomSpawnPointStatic::RoomSpawnPointStatic(const ::GameShared::Config::RoomSpawnPoint& config,
                                           const PackedPositionBounds& bounds)
    : Position(PackedPosition::FromVector3(config.Position, bounds)),
      ViewDirection(ToAngleByte(config.ViewDirection)),
      _bounds(bounds),
      _position(config.Position) {}

// The tick period is the inverse of the rate, so 20 ticks per second give 0.05 seconds.
RoomStatic::RoomStatic(const ::GameShared::Config::RoomConfig& config)
    : StaticObject(config.StaticId),
      Bounds(ToVector3(config.BoundsMin), ToVector3(config.BoundsMax)),
      InactiveTimeUntilKick(GameShared::Utils::FromSeconds(config.SecondsToKickInactive)),
      MaxCapacity(config.MaxCapacity),
      TickPeriod(GameShared::Utils::FromSeconds(1.0f / static_cast<float>(config.TickPerSecond))),
      MinimumPriceToEnter(config.MinimumPriceToEnter) {
    if (config.SpawnPoints.IsNil()) throw NullReferenceException("Room spawn points are absent");
    SpawnPoints.reserve(config.SpawnPoints.size());
    for (const auto& point : config.SpawnPoints) SpawnPoints.emplace_back(point, Bounds);
}

}  // namespace GameShared::Static::Location
