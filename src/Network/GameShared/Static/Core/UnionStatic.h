#pragma once

#include "Network/GameShared/Config/UnionConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class UnionStatic : public StaticObject<> {
public:
    explicit UnionStatic(const ::GameShared::Config::UnionConfig& config) : _config(config) {}

    const ::GameShared::Config::UnionConfig& Config() const { return _config; }

private:
    ::GameShared::Config::UnionConfig _config;
};

}  // namespace GameShared::Static::Core
