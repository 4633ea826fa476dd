#pragma once

#include "Network/GameShared/Config/ArcadeGamesConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class ArcadeGamesStatic : public StaticObject<> {
public:
    explicit ArcadeGamesStatic(const ::GameShared::Config::ArcadeGamesConfig& config) : _config(config) {}

    const ::GameShared::Config::ArcadeGamesConfig& Config() const { return _config; }

private:
    ::GameShared::Config::ArcadeGamesConfig _config;
};

}  // namespace GameShared::Static::Core
