#pragma once

#include <string>

#include "Network/GameShared/Config/LocationConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Location {

class LocationStatic : public StaticObject<std::string> {
public:
    LocationStatic(const ::GameShared::Config::LocationConfig& config, const Statics& /*statics*/)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::LocationConfig& Config() const { return _config; }

    void AfterInitialize(const Statics& /*statics*/) {}

private:
    ::GameShared::Config::LocationConfig _config;
};

}  // namespace GameShared::Static::Location
