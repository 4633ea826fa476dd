/*
 * Carries three floats over the wire, for positions and bounds such as those of a room.
 */
#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// An engine-independent 3D vector.
struct SharedVector3 {
    float X{};
    float Y{};
    float Z{};

    // Declared because the constructor below would otherwise suppress it.
    SharedVector3() = default;
    SharedVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}

    // "[X: 1.00, Y: 2.50, Z: -3.00]"
    std::string ToString() const;
    // Compares exactly, without tolerance; a NaN component makes a vector unequal to itself.
    friend bool operator==(const SharedVector3&, const SharedVector3&) = default;
};
WIRE_RECORD(SharedVector3, (0, X), (1, Y), (2, Z));

}  // namespace GameShared::Config
