#pragma once

#include <string>

#include "Network/GameShared/Config/LairFacilityConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Lair {

class LairFacilityStatic : public StaticObject<std::string> {
public:
    LairFacilityStatic(const ::GameShared::Config::LairFacilityConfig& config, const Statics& /*statics*/)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::LairFacilityConfig& Config() const { return _config; }

private:
    ::GameShared::Config::LairFacilityConfig _config;
};

}  // namespace GameShared::Static::Lair
