#pragma once
// A placed actor that a skill or a payment can destroy. Filed under "<LocationId>:<ActorId>"
// (DestroyableActorUtils splits it back).

#include <optional>

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct DestroyableActor {
    Wire::Text ActorId;  // a GameId of the location
    Wire::Text LocationId;
    std::optional<Config::SkillId> SkillId;
    std::optional<PriceConfig> Price;
};
WIRE_RECORD(DestroyableActor, (0, ActorId), (1, LocationId), (2, SkillId), (3, Price));

}  // namespace GameShared::Config
