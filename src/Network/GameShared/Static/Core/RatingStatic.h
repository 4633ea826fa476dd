#pragma once

#include <string>

#include "Network/GameShared/Config/RatingConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class RatingStatic : public StaticObject<std::string> {
public:
    explicit RatingStatic(const ::GameShared::Config::RatingConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::RatingConfig& Config() const { return _config; }

private:
    ::GameShared::Config::RatingConfig _config;
};

}  // namespace GameShared::Static::Core
