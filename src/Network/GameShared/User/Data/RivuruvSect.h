#pragma once

#include <cstdint>

namespace GameShared::User::Data {

// Max is a second name of Melinoe.
enum class RivuruvSect : std::uint8_t {
    Pluto = 0,
    Lyssa = 1,
    Melinoe = 2,
    Max = 2,
};

}  // namespace GameShared::User::Data
