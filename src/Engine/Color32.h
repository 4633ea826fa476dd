#pragma once

// A colour with 8-bit channels, the pixel format of textures.

#include <cstdint>
#include <iosfwd>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

std::ostream& operator<<(std::ostream& os, const Color32& c);

}  // namespace Engine
