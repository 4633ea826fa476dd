/*
 * Checks colours against tolerances, channel by channel. The tests all end in the IsAlmostZero
 * overload that takes a colour tolerance: a float tolerance is first spread over the four
 * channels, and the AlmostEquals pair passes on the difference of its colours.
 */
#include "Utils/Extensions/ColorExtension.h"

#include <cmath>

namespace Utils::Extensions::ColorExtension {

Engine::Color ColorExtensionClass::Abs(Engine::Color color) {
    return {std::abs(color.r), std::abs(color.g), std::abs(color.b), std::abs(color.a)};
}

bool ColorExtensionClass::IsAlmostZero(Engine::Color color, float epsilon, std::uint32_t testChannels) {
    return IsAlmostZero(color, Engine::Color(epsilon, epsilon, epsilon, epsilon), testChannels);
}

bool ColorExtensionClass::IsAlmostZero(Engine::Color color, Engine::Color epsilon,
                                       std::uint32_t testChannels) {
    // Alpha first, red last, each bit of the mask in turn from LastBit upward.
    const float values[4] = {color.a, color.b, color.g, color.r};
    const float tolerances[4] = {epsilon.a, epsilon.b, epsilon.g, epsilon.r};
    std::uint32_t bit = LastBit;
    // bit runs through 1, 2, 4, 8 in step with both arrays, so their order must match. A
    // testChannels of 9 tests alpha and red; 0 tests nothing and returns true.
    for (int i = 0; i < 4; ++i, bit <<= 1) {
        // The sign is dropped: with a tolerance of 0.5, -0.5 passes and -0.75 fails.
        if ((testChannels & bit) != 0 && std::abs(values[i]) > tolerances[i]) return false;
    }
    return true;
}

bool ColorExtensionClass::AlmostEquals(Engine::Color a, Engine::Color b, float epsilon,
                                       std::uint32_t testChannels) {
    return IsAlmostZero(a - b, epsilon, testChannels);
}

bool ColorExtensionClass::AlmostEquals(Engine::Color a, Engine::Color b, Engine::Color epsilon,
                                       std::uint32_t testChannels) {
    return IsAlmostZero(a - b, epsilon, testChannels);
}

}  // namespace Utils::Extensions::ColorExtension
