#pragma once

#include <string>

#include "Network/GameShared/Config/ActionPointConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

// A kind of action point placed on maps: nothing beyond its id.
class ActionPointStatic : public StaticObject<std::string> {
public:
    explicit ActionPointStatic(const ::GameShared::Config::ActionPointConfig& config)
        : StaticObject(config.StaticId) {}
};

}  // namespace GameShared::Static::Location
