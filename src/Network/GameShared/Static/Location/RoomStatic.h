#pragma once

#include <string>

#include "Network/GameShared/Config/RoomConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class RoomStatic : public StaticObject<std::string> {
public:
    explicit RoomStatic(const ::GameShared::Config::RoomConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::RoomConfig& Config() const { return _config; }

private:
    ::GameShared::Config::RoomConfig _config;
};

}  // namespace GameShared::Static::Location
