#pragma once

// Colour tolerance tests. testChannels selects the channels: bit 0 alpha, bit 1 blue, bit 2 green, bit 3
// red (higher bits ignored); a value equal to the tolerance passes.

#include <cstdint>

#include "Engine/Math.h"

namespace Utils::Extensions::ColorExtension {

class ColorExtensionClass {
public:
    static constexpr std::uint32_t LastBit = 1;

    static Engine::Color Abs(Engine::Color color);
    static bool IsAlmostZero(Engine::Color color, float epsilon = 0.001f, std::uint32_t testChannels = 15);
    // One tolerance per channel.
    static bool IsAlmostZero(Engine::Color color, Engine::Color epsilon, std::uint32_t testChannels = 15);
    // IsAlmostZero of a - b.
    static bool AlmostEquals(Engine::Color a, Engine::Color b, float epsilon = 0.001f,
                             std::uint32_t testChannels = 15);
    static bool AlmostEquals(Engine::Color a, Engine::Color b, Engine::Color epsilon,
                             std::uint32_t testChannels = 15);
};

}  // namespace Utils::Extensions::ColorExtension
