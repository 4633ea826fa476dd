#pragma once
// Base of an actor placed in a location: its id inside the location, start states, placement, and a
// reference to the static record of its kind (resolved when read).

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Network/GameShared/Config/ActorStatus.h"
#include "Network/GameShared/Config/LocationConfig.h"
#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Static/StaticRef.h"
#include "Network/GameShared/Static/Statics.h"

namespace GameShared::Static {

template <class TStatic>
class LocationEntity {
public:
    using StaticType = TStatic;

    virtual ~LocationEntity() = default;

    std::string Id;
    Config::EnableStatus Enabled{};
    Config::SpawnedStatus Spawned{};
    Config::SharedVector3 Position;
    Config::SharedVector3 Rotation;
    ::GameShared::Static::StaticRef<std::string, TStatic> StaticRef;

protected:
    LocationEntity(const Config::LocationActorConfig& config, const Statics& statics)
        : Id(config.GameId),
          Enabled(config.Enabled),
          Spawned(config.Spawned),
          Position(config.Position),
          Rotation(config.Rotation),
          StaticRef(statics.CreateRef<TStatic>(config.StaticId)) {}
};

// Whether an actor of `actors` has the id `actorId` (exact text); the first match wins.
template <class TActor, class TStatic = typename TActor::StaticType>
requires std::is_base_of_v<LocationEntity<TStatic>, TActor>
bool HasActorInCollection(std::span<const TActor> actors, std::string_view actorId) {
    for (const TActor& actor : actors)
        if (actor.Id == actorId) return true;
    return false;
}

}  // namespace GameShared::Static
