#pragma once

#include <cstdint>

namespace GameShared::Config {

// Features that a power level unlocks.
enum class PowerFeatureUnlockType : std::uint8_t {
    FlappyBatGame = 0,
};

}  // namespace GameShared::Config
