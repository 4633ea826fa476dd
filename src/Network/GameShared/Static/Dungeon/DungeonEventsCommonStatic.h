#pragma once

#include "Network/GameShared/Config/DungeonEventsCommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Dungeon {

class DungeonEventsCommonStatic : public StaticObject<> {
public:
    explicit DungeonEventsCommonStatic(const ::GameShared::Config::DungeonEventsCommonConfig& config)
        : _config(config) {}

    const ::GameShared::Config::DungeonEventsCommonConfig& Config() const { return _config; }

private:
    ::GameShared::Config::DungeonEventsCommonConfig _config;
};

}  // namespace GameShared::Static::Dungeon
