#pragma once

#include "Network/GameShared/Config/DailyCheckInCommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class DailyCheckInCommonStatic : public StaticObject<> {
public:
    explicit DailyCheckInCommonStatic(const ::GameShared::Config::DailyCheckInCommonConfig& config)
        : _config(config) {}

    const ::GameShared::Config::DailyCheckInCommonConfig& Config() const { return _config; }

private:
    ::GameShared::Config::DailyCheckInCommonConfig _config;
};

}  // namespace GameShared::Static::Core
