#pragma once

#include <cstdint>

namespace GameShared::Config {

// How a skill works in locations.
enum class LocationSkillType : std::uint8_t {
    None = 0,
    Passive = 1,
    Active = 2,
};

}  // namespace GameShared::Config
