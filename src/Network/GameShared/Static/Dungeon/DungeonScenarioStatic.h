#pragma once

#include <string>

#include "Network/GameShared/Config/DungeonScenarioConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Dungeon {

class DungeonScenarioStatic : public StaticObject<std::string> {
public:
    DungeonScenarioStatic(const ::GameShared::Config::DungeonScenarioConfig& config,
                          const Statics& /*statics*/)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::DungeonScenarioConfig& Config() const { return _config; }

private:
    ::GameShared::Config::DungeonScenarioConfig _config;
};

}  // namespace GameShared::Static::Dungeon
