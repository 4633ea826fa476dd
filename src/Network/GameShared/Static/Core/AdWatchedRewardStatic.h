#pragma once

#include <string>

#include "Network/GameShared/Config/AdWatchedRewardConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class AdWatchedRewardStatic : public StaticObject<std::string> {
public:
    explicit AdWatchedRewardStatic(const ::GameShared::Config::AdWatchedRewardConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::AdWatchedRewardConfig& Config() const { return _config; }

private:
    ::GameShared::Config::AdWatchedRewardConfig _config;
};

}  // namespace GameShared::Static::Core
