#pragma once

#include <cstdint>

#include "Engine/Math.h"

namespace Gameplay::Online {

// One target of a remote player, stamped with the client tick at which it is due.
struct TransformUpdate {
    TransformUpdate() = default;
    TransformUpdate(std::uint16_t tick, Engine::Vector3 position, float yAngle)
        : Tick(tick), Position(position), YAngle(yAngle) {}

    std::uint16_t Tick{};
    Engine::Vector3 Position;
    // Degrees.
    float YAngle{};
};

}  // namespace Gameplay::Online
