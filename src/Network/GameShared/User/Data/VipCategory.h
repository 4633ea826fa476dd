/*
 * Numbers the VIP categories; Gold is 0, so "no category" needs an empty optional.
 */
#pragma once

#include <cstdint>

namespace GameShared::User::Data {

enum class VipCategory : std::uint8_t {
    Gold = 0,
    Platinum = 1,
    Diamond = 2,
};

}  // namespace GameShared::User::Data
