/*
 * Copies one shop offer, with its reward, price and store ids, into an object keyed by the
 * record's string StaticId.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Config/ShopItemConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class ShopItemStatic : public StaticObject<std::string> {
public:
    explicit ShopItemStatic(const ::GameShared::Config::ShopItemConfig& config)
        : StaticObject(config.StaticId),
          UsdPrice(config.UsdPrice),
          AndroidId(config.AndroidId),
          Reward(config.Reward),
          LocalizationKey(config.LocalizationKey),
          IosId(config.IosId),
          ForSite(config.ForSite),
          GoldVipDays(config.GoldVipDays),
          PlatinumVipDays(config.PlatinumVipDays) {}

    // A binary float, so a price such as 4.99 is held approximately; avoid exact comparison with a
    // decimal price.
    float UsdPrice;
    std::string AndroidId;
    ::GameShared::Config::RewardConfig Reward;
    std::string LocalizationKey;
    std::string IosId;
    bool ForSite;
    // Unsigned: subtracting more days than it holds wraps to a huge number.
    std::uint32_t GoldVipDays;
    std::uint32_t PlatinumVipDays;
};

}  // namespace GameShared::Static::Core
