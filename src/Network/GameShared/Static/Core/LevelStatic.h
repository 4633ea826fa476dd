#pragma once

#include <cstdint>

#include "Network/GameShared/Config/LevelConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class LevelStatic : public StaticObject<std::uint32_t> {
public:
    explicit LevelStatic(const ::GameShared::Config::LevelConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::LevelConfig& Config() const { return _config; }

private:
    ::GameShared::Config::LevelConfig _config;
};

}  // namespace GameShared::Static::Core
