#pragma once

#include "Network/GameShared/Config/PerkProgressConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class PerkProgressStatic : public StaticObject<> {
public:
    explicit PerkProgressStatic(const ::GameShared::Config::PerkProgressConfig& config) : _config(config) {}

    const ::GameShared::Config::PerkProgressConfig& Config() const { return _config; }

private:
    ::GameShared::Config::PerkProgressConfig _config;
};

}  // namespace GameShared::Static::Core
