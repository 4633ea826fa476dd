/*
 * Carries a victim's visual and reward from its record, filed under the record's StaticId and
 * fixed at construction; placement and start states belong to VictimOnMap.
 */
#pragma once

#include <string>

#include "Network/GameShared/Config/VictimConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class VictimStatic : public StaticObject<std::string> {
public:
    explicit VictimStatic(const ::GameShared::Config::VictimConfig& config)
        : StaticObject(config.StaticId), Visual(config.Visual), Reward(config.Reward) {}

    const Wire::Text Visual;
    const ::GameShared::Config::RewardConfig Reward;
};

}  // namespace GameShared::Static::Location
