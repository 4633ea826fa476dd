#pragma once

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Config/LairGuardConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Lair {

class LairGuardStatic : public StaticObject<::GameShared::Config::IdLevel> {
public:
    explicit LairGuardStatic(const ::GameShared::Config::LairGuardConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::LairGuardConfig& Config() const { return _config; }

private:
    ::GameShared::Config::LairGuardConfig _config;
};

}  // namespace GameShared::Static::Lair
