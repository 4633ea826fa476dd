#pragma once

#include <cstdint>

#include "Network/GameShared/Config/DailyCheckInRewardConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class DailyCheckInRewardStatic : public StaticObject<std::uint32_t> {
public:
    explicit DailyCheckInRewardStatic(const ::GameShared::Config::DailyCheckInRewardConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::DailyCheckInRewardConfig& Config() const { return _config; }

private:
    ::GameShared::Config::DailyCheckInRewardConfig _config;
};

}  // namespace GameShared::Static::Core
