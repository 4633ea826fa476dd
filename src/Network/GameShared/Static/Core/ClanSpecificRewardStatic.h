#pragma once

#include <string>

#include "Network/GameShared/Config/ClanSpecificRewardConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class ClanSpecificRewardStatic : public StaticObject<std::string> {
public:
    explicit ClanSpecificRewardStatic(const ::GameShared::Config::ClanSpecificRewardConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::ClanSpecificRewardConfig& Config() const { return _config; }

private:
    ::GameShared::Config::ClanSpecificRewardConfig _config;
};

}  // namespace GameShared::Static::Core
