#pragma once

#include <string>

#include "Network/GameShared/Config/LairZoneConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Lair {

class LairZoneStatic : public StaticObject<std::string> {
public:
    explicit LairZoneStatic(const ::GameShared::Config::LairZoneConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::LairZoneConfig& Config() const { return _config; }

private:
    ::GameShared::Config::LairZoneConfig _config;
};

}  // namespace GameShared::Static::Lair
