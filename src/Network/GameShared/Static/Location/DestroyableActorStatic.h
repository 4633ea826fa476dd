/*
 * Describes a destroyable actor by a composite key plus an optional skill and an optional price,
 * both taken from the record as they are. The key joins two ids because the record is identified
 * by location and actor together.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Network/GameShared/Config/DestroyableActor.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

// A placed actor that can be destroyed, filed under "<location id>:<actor id>".
class DestroyableActorStatic : public StaticObject<std::string> {
public:
    explicit DestroyableActorStatic(const ::GameShared::Config::DestroyableActor& config)
        : StaticObject(GetId(config.LocationId, config.ActorId)),
          SkillId(config.SkillId),
          Price(config.Price) {}

    // Public and static so that a lookup can build the same key as the constructor: "forest" and
    // "a1" give "forest:a1", 9 characters reserved as 6 + 1 + 2.
    static std::string GetId(std::string_view locationId, std::string_view actorId) {
        std::string id;
        id.reserve(locationId.size() + 1 + actorId.size());
        id.append(locationId).append(":").append(actorId);
        return id;
    }

    const std::optional<::GameShared::Config::SkillId> SkillId;
    const std::optional<::GameShared::Config::PriceConfig> Price;
};

}  // namespace GameShared::Static::Location
