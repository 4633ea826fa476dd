#pragma once

#include "Network/GameShared/Config/UserStartConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class UserStartStatic : public StaticObject<> {
public:
    explicit UserStartStatic(const ::GameShared::Config::UserStartConfig& config) : _config(config) {}

    const ::GameShared::Config::UserStartConfig& Config() const { return _config; }

private:
    ::GameShared::Config::UserStartConfig _config;
};

}  // namespace GameShared::Static::Core
