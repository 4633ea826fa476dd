#pragma once

#include <cstdint>

namespace GameShared::User::Data {

// Rewards a referred player earns.
enum class ReferralRewardType : std::int32_t {
    FirstLocation = 0,
    ThirdLocation = 1,
    SeventhLocation = 2,
    FirstPurchase = 3,
};

}  // namespace GameShared::User::Data
