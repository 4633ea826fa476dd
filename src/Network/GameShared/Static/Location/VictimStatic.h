#pragma once

#include <string>

#include "Network/GameShared/Config/VictimConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class VictimStatic : public StaticObject<std::string> {
public:
    explicit VictimStatic(const ::GameShared::Config::VictimConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::VictimConfig& Config() const { return _config; }

private:
    ::GameShared::Config::VictimConfig _config;
};

}  // namespace GameShared::Static::Location
