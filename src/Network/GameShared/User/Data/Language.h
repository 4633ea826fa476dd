#pragma once

#include <cstdint>

namespace GameShared::User::Data {

// The language the player chose, as the server records it.
enum class Language : std::uint8_t {
    English = 0,
    Spanish = 1,
    Portuguese = 2,
    Italian = 3,
    German = 4,
    French = 5,
    Russian = 6,
    Ukrainian = 7,
    Turkish = 8,
    Korean = 9,
    ChineseSimplified = 10,
    Japanese = 11,
    Hindi = 12,
    Polish = 13,
    Indonesian = 14,
};

}  // namespace GameShared::User::Data
