#pragma once

#include <string>

#include "Network/GameShared/Config/DungeonStationConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Dungeon {

class DungeonStationStatic : public StaticObject<std::string> {
public:
    explicit DungeonStationStatic(const ::GameShared::Config::DungeonStationConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::DungeonStationConfig& Config() const { return _config; }

private:
    ::GameShared::Config::DungeonStationConfig _config;
};

}  // namespace GameShared::Static::Dungeon
