#pragma once

#include "Network/GameShared/Config/SpecialEventConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class SpecialEventStatic : public StaticObject<> {
public:
    explicit SpecialEventStatic(const ::GameShared::Config::SpecialEventConfig& config) : _config(config) {}

    const ::GameShared::Config::SpecialEventConfig& Config() const { return _config; }

private:
    ::GameShared::Config::SpecialEventConfig _config;
};

}  // namespace GameShared::Static::Core
