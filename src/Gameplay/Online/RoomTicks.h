#pragma once

#include <cstdint>

namespace Gameplay::Online::RoomTicks {

// The room's 16-bit ticks wrap at 65536; they are compared as serial numbers (the nearer way round), so
// 0 comes after 65535.
constexpr std::int32_t Difference(std::uint16_t a, std::uint16_t b) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(a - b));
}
constexpr bool IsAfter(std::uint16_t a, std::uint16_t b) {
    return Difference(a, b) > 0;
}

}  // namespace Gameplay::Online::RoomTicks
