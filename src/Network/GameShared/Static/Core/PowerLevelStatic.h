#pragma once

#include <cstdint>

#include "Network/GameShared/Config/PowerLevelConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class PowerLevelStatic : public StaticObject<std::uint32_t> {
public:
    explicit PowerLevelStatic(const ::GameShared::Config::PowerLevelConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::PowerLevelConfig& Config() const { return _config; }

private:
    ::GameShared::Config::PowerLevelConfig _config;
};

}  // namespace GameShared::Static::Core
