#pragma once

#include <string>

#include "Network/GameShared/Config/LairTrapConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Lair {

class LairTrapStatic : public StaticObject<std::string> {
public:
    LairTrapStatic(const ::GameShared::Config::LairTrapConfig& config, const Statics& /*statics*/)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::LairTrapConfig& Config() const { return _config; }

private:
    ::GameShared::Config::LairTrapConfig _config;
};

}  // namespace GameShared::Static::Lair
