#pragma once

#include "Network/GameShared/Config/PveConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class PveStatic : public StaticObject<> {
public:
    explicit PveStatic(const ::GameShared::Config::PveConfig& config) : _config(config) {}

    const ::GameShared::Config::PveConfig& Config() const { return _config; }

private:
    ::GameShared::Config::PveConfig _config;
};

}  // namespace GameShared::Static::Core
