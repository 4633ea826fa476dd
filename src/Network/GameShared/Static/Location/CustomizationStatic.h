#pragma once

#include <string>

#include "Network/GameShared/Config/CustomizationConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class CustomizationStatic : public StaticObject<std::string> {
public:
    explicit CustomizationStatic(const ::GameShared::Config::CustomizationConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::CustomizationConfig& Config() const { return _config; }

private:
    ::GameShared::Config::CustomizationConfig _config;
};

}  // namespace GameShared::Static::Location
