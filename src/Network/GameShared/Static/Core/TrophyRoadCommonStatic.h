#pragma once

#include "Network/GameShared/Config/TrophyRoadCommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class TrophyRoadCommonStatic : public StaticObject<> {
public:
    explicit TrophyRoadCommonStatic(const ::GameShared::Config::TrophyRoadCommonConfig& config)
        : _config(config) {}

    const ::GameShared::Config::TrophyRoadCommonConfig& Config() const { return _config; }

private:
    ::GameShared::Config::TrophyRoadCommonConfig _config;
};

}  // namespace GameShared::Static::Core
