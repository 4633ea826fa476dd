/*
 * Two-way choice stored in one unsigned byte, with its numbers spelled out.
 */
#pragma once

#include <cstdint>

namespace GameShared::Config {

enum class SkillTargetType : std::uint8_t {
    Single = 0,
    Multiple = 1,
};

}  // namespace GameShared::Config
