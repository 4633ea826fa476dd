#pragma once

#include <string>

#include "Network/GameShared/Config/LocationItemConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class LocationItemStatic : public StaticObject<std::string> {
public:
    explicit LocationItemStatic(const ::GameShared::Config::LocationItemConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::LocationItemConfig& Config() const { return _config; }

private:
    ::GameShared::Config::LocationItemConfig _config;
};

}  // namespace GameShared::Static::Location
