/*
 * Carries a location item's visual, reward and localization key from its record, fixed at
 * construction. Where the item lies on a map is kept by LocationItemOnMap, so many placements can
 * refer to one record.
 */
#pragma once

#include <string>

#include "Network/GameShared/Config/LocationItemConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class LocationItemStatic : public StaticObject<std::string> {
public:
    explicit LocationItemStatic(const ::GameShared::Config::LocationItemConfig& config)
        : StaticObject(config.StaticId),
          Visual(config.Visual),
          Reward(config.Reward),
          LocalizationKey(config.LocalizationKey) {}

    const Wire::Text Visual;
    const ::GameShared::Config::RewardConfig Reward;
    const Wire::Text LocalizationKey;
};

}  // namespace GameShared::Static::Location
