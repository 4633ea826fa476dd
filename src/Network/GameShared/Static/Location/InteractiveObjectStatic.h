#pragma once

#include <string>

#include "Network/GameShared/Config/InteractiveObjectConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class InteractiveObjectStatic : public StaticObject<std::string> {
public:
    explicit InteractiveObjectStatic(const ::GameShared::Config::InteractiveObjectConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::InteractiveObjectConfig& Config() const { return _config; }

private:
    ::GameShared::Config::InteractiveObjectConfig _config;
};

}  // namespace GameShared::Static::Location
