#pragma once

#include <cstdint>

namespace GameShared::User::Data {

// The mini-games whose scores earn rewards.
enum class ArcadeGameType : std::int32_t {
    None = 0,
    FlappyBat = 1,
    Dino = 2,
};

}  // namespace GameShared::User::Data
