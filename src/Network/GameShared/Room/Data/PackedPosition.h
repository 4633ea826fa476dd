#pragma once
// Room positions on the wire: three small integers relative to the room's bounds. X and Z take 65535
// steps across the room, Y (height) 255.

#include <cstdint>

#include "Engine/Math.h"
#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Data {

// Kept with a room's static record; never sent.
struct PackedPositionBounds {
    Engine::Vector3 Min;
    // Size of one packed unit on each axis.
    Engine::Vector3 Step;

    PackedPositionBounds() = default;
    // From the room's lower and upper corner.
    PackedPositionBounds(Engine::Vector3 min, Engine::Vector3 max);
};

struct PackedPosition {
    std::uint16_t PackedX{};
    std::uint8_t PackedY{};
    std::uint16_t PackedZ{};

    // Nearest step on each axis, held to the bounds: a position outside them packs to the nearest edge.
    // An axis whose bounds have no extent packs to 0.
    static PackedPosition FromVector3(Engine::Vector3 position, const PackedPositionBounds& bounds);
    static PackedPosition FromVector3(const Config::SharedVector3& position,
                                      const PackedPositionBounds& bounds);
    Engine::Vector3 ToVector3(const PackedPositionBounds& bounds) const;

    // The rounding of the packing: to the nearest whole number, halves to even.
    static float Round(float value);
};
WIRE_RECORD(PackedPosition, (0, PackedX), (1, PackedY), (2, PackedZ));

}  // namespace GameShared::Room::Data
