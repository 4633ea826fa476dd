/*
 * Describes a shop item: its price, its store ids, the reward and the VIP days that come with it.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct ShopItemConfig {
    Wire::Text StaticId;
    Wire::Text Visual;
    // Single precision, so a price such as 0.99 is held only approximately.
    float UsdPrice{};
    Wire::Text AndroidId;  // store product ids
    RewardConfig Reward;
    Wire::Text LocalizationKey;
    Wire::Text IosId;
    bool ForSite{};  // sold on the web site
    std::uint32_t GoldVipDays{};
    std::uint32_t PlatinumVipDays{};
};
// Slot 4 is skipped, so Reward sits at 5.
WIRE_RECORD(ShopItemConfig, (0, StaticId), (1, Visual), (2, UsdPrice), (3, AndroidId), (5, Reward),
            (6, LocalizationKey), (7, IosId), (8, ForSite), (9, GoldVipDays), (10, PlatinumVipDays));

}  // namespace GameShared::Config
