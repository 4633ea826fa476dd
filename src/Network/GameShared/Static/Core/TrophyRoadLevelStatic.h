#pragma once

#include <cstdint>

#include "Network/GameShared/Config/TrophyRoadLevelConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class TrophyRoadLevelStatic : public StaticObject<std::uint32_t> {
public:
    explicit TrophyRoadLevelStatic(const ::GameShared::Config::TrophyRoadLevelConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::TrophyRoadLevelConfig& Config() const { return _config; }

private:
    ::GameShared::Config::TrophyRoadLevelConfig _config;
};

}  // namespace GameShared::Static::Core
