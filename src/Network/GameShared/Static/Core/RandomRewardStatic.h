#pragma once

#include <string>

#include "Network/GameShared/Config/RandomRewardConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class RandomRewardStatic : public StaticObject<std::string> {
public:
    explicit RandomRewardStatic(const ::GameShared::Config::RandomRewardConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::RandomRewardConfig& Config() const { return _config; }

private:
    ::GameShared::Config::RandomRewardConfig _config;
};

}  // namespace GameShared::Static::Core
