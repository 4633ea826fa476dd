#pragma once

#include <string>

#include "Network/GameShared/Config/EmoteConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class EmoteStatic : public StaticObject<std::string> {
public:
    explicit EmoteStatic(const ::GameShared::Config::EmoteConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::EmoteConfig& Config() const { return _config; }

private:
    ::GameShared::Config::EmoteConfig _config;
};

}  // namespace GameShared::Static::Core
