/*
 * Fixes the byte values of the two genders; a zero-initialized one is Male.
 */
#pragma once

#include <cstdint>

namespace GameShared::User::Data {

enum class RivuruvGender : std::uint8_t {
    Male = 0,
    Female = 1,
};

}  // namespace GameShared::User::Data
