#pragma once

#include <string>

#include "Network/GameShared/Config/DestroyableActor.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class DestroyableActorStatic : public StaticObject<std::string> {
public:
    explicit DestroyableActorStatic(const ::GameShared::Config::DestroyableActor& config)
        : StaticObject(config.LocationId + ":" + config.ActorId), _config(config) {}

    const ::GameShared::Config::DestroyableActor& Config() const { return _config; }

private:
    ::GameShared::Config::DestroyableActor _config;
};

}  // namespace GameShared::Static::Location
