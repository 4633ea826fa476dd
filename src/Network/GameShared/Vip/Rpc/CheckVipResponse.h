#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Vip::Rpc {

// The VIP category in force (empty without VIP) and the days left of each paid tier.
struct CheckVipResponse {
    std::optional<::GameShared::User::Data::VipCategory> VipCategory;
    std::uint32_t GoldVipDays{};
    std::uint32_t PlatinumVipDays{};
};
WIRE_RECORD(CheckVipResponse, (0, VipCategory), (1, GoldVipDays), (2, PlatinumVipDays));

}  // namespace GameShared::Vip::Rpc
