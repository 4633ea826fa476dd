#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Config/ClanSpecificRewardConfig.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/User/Data/RivuruvClan.h"

namespace GameShared::Static::Core {

class ClanSpecificRewardStatic : public StaticObject<std::string> {
public:
    explicit ClanSpecificRewardStatic(const ::GameShared::Config::ClanSpecificRewardConfig& config)
        : StaticObject(config.StaticId),
          RewardByClan(config.RewardByClan.begin(), config.RewardByClan.end()) {}

    std::vector<::GameShared::Config::RewardConfig> RewardByClan;

    // Throws std::invalid_argument "Unexpected clan {0} above max {1}" for a clan past Max, and
    // std::out_of_range for a clan the list does not reach.
    const ::GameShared::Config::RewardConfig& GetReward(User::Data::RivuruvClan clan) const;
};

}  // namespace GameShared::Static::Core
