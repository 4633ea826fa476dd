#pragma once

#include "Network/GameShared/Config/MigrationConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class MigrationStatic : public StaticObject<> {
public:
    explicit MigrationStatic(const ::GameShared::Config::MigrationConfig& config) : _config(config) {}

    const ::GameShared::Config::MigrationConfig& Config() const { return _config; }

private:
    ::GameShared::Config::MigrationConfig _config;
};

}  // namespace GameShared::Static::Core
