#pragma once

#include <string>

#include "Network/GameShared/Config/EnemyConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Location {

class EnemyStatic : public StaticObject<std::string> {
public:
    EnemyStatic(const ::GameShared::Config::EnemyConfig& config, const Statics& /*statics*/)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::EnemyConfig& Config() const { return _config; }

private:
    ::GameShared::Config::EnemyConfig _config;
};

}  // namespace GameShared::Static::Location
