#pragma once

#include <string>

#include "Network/GameShared/Config/DungeonStationConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Dungeon {

// A station of the dungeon graph: nothing beyond its id.
class DungeonStationStatic : public StaticObject<std::string> {
public:
    explicit DungeonStationStatic(const ::GameShared::Config::DungeonStationConfig& config)
        : StaticObject(config.StaticId) {}
};

}  // namespace GameShared::Static::Dungeon
