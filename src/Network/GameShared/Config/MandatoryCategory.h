/*
 * Fixes the one-byte values that tell the three categories apart.
 */
#pragma once

#include <cstdint>

namespace GameShared::Config {

enum class MandatoryCategory : std::uint8_t {
    Main = 0,
    Secondary = 1,
    Event = 2,
};

}  // namespace GameShared::Config
