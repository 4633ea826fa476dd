#pragma once

#include <string>

#include "Network/GameShared/Config/DungeonEventConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Dungeon {

class DungeonEventStatic : public StaticObject<std::string> {
public:
    explicit DungeonEventStatic(const ::GameShared::Config::DungeonEventConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::DungeonEventConfig& Config() const { return _config; }

private:
    ::GameShared::Config::DungeonEventConfig _config;
};

}  // namespace GameShared::Static::Dungeon
