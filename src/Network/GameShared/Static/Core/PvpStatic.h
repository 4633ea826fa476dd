#pragma once

#include "Network/GameShared/Config/PvpConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class PvpStatic : public StaticObject<> {
public:
    explicit PvpStatic(const ::GameShared::Config::PvpConfig& config) : _config(config) {}

    const ::GameShared::Config::PvpConfig& Config() const { return _config; }

private:
    ::GameShared::Config::PvpConfig _config;
};

}  // namespace GameShared::Static::Core
