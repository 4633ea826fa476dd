#pragma once

#include <string>

#include "Network/GameShared/Config/ActionPointConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class ActionPointStatic : public StaticObject<std::string> {
public:
    explicit ActionPointStatic(const ::GameShared::Config::ActionPointConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::ActionPointConfig& Config() const { return _config; }

private:
    ::GameShared::Config::ActionPointConfig _config;
};

}  // namespace GameShared::Static::Location
