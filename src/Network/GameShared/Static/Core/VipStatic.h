#pragma once

#include "Network/GameShared/Config/VipConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class VipStatic : public StaticObject<> {
public:
    explicit VipStatic(const ::GameShared::Config::VipConfig& config) : _config(config) {}

    const ::GameShared::Config::VipConfig& Config() const { return _config; }

private:
    ::GameShared::Config::VipConfig _config;
};

}  // namespace GameShared::Static::Core
