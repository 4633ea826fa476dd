#pragma once

#include <string>

#include "Network/GameShared/Config/LocationScenarioConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Location {

class LocationScenarioStatic : public StaticObject<std::string> {
public:
    LocationScenarioStatic(const ::GameShared::Config::LocationScenarioConfig& config,
                           const Statics& /*statics*/)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::LocationScenarioConfig& Config() const { return _config; }

private:
    ::GameShared::Config::LocationScenarioConfig _config;
};

}  // namespace GameShared::Static::Location
