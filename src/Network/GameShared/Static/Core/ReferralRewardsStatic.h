#pragma once

#include "Network/GameShared/Config/ReferralRewardsConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class ReferralRewardsStatic : public StaticObject<> {
public:
    explicit ReferralRewardsStatic(const ::GameShared::Config::ReferralRewardsConfig& config)
        : _config(config) {}

    const ::GameShared::Config::ReferralRewardsConfig& Config() const { return _config; }

private:
    ::GameShared::Config::ReferralRewardsConfig _config;
};

}  // namespace GameShared::Static::Core
