#pragma once

#include "Network/GameShared/Config/CommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class CommonStatic : public StaticObject<> {
public:
    explicit CommonStatic(const ::GameShared::Config::CommonConfig& config) : _config(config) {}

    const ::GameShared::Config::CommonConfig& Config() const { return _config; }

private:
    ::GameShared::Config::CommonConfig _config;
};

}  // namespace GameShared::Static::Core
