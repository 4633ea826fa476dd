#pragma once
// Reports of what the player did to a location's actors. The answer of each is the empty record.

#include <cstdint>
#include <optional>
#include <string>

#include "Network/GameShared/Location/Data/SkillUsage.h"
#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Rpc {

struct BiteLocationVictimRequest {
    Wire::Text LocationStaticId;
    Wire::Text LocationVictimId;
};
WIRE_RECORD(BiteLocationVictimRequest, (0, LocationStaticId), (1, LocationVictimId));

// A reference record: held as std::shared_ptr, may be absent.
struct DestroyActorRequest {
    Wire::Text LocationStaticId;
    Wire::Text ActorId;
};
WIRE_RECORD(DestroyActorRequest, (0, LocationStaticId), (1, ActorId));

struct FailLocationBattleRequest {
    Wire::Text LocationStaticId;
    Wire::Text LocationEnemyId;
    // The player's health at the end of the fight.
    std::uint32_t HealthLeft{};
    std::uint32_t AidKitsUsed{};
};
WIRE_RECORD(FailLocationBattleRequest, (0, LocationStaticId), (1, LocationEnemyId), (2, HealthLeft),
            (3, AidKitsUsed));

struct KillLocationEnemyRequest {
    Wire::Text LocationStaticId;
    Wire::Text LocationEnemyId;
    std::uint32_t HealthLeft{};
    std::uint32_t AidKitsUsed{};
    // A watched video ad for the extra reward; empty when none.
    std::optional<User::Data::AdWatchedData> AdWatchedData;
};
WIRE_RECORD(KillLocationEnemyRequest, (0, LocationStaticId), (1, LocationEnemyId), (2, HealthLeft),
            (3, AidKitsUsed), (4, AdWatchedData));

struct TakeLocationItemRequest {
    Wire::Text LocationStaticId;
    Wire::Text LocationItemId;
};
WIRE_RECORD(TakeLocationItemRequest, (0, LocationStaticId), (1, LocationItemId));

struct TakeQuestLocationRewardRequest {
    Wire::Text LocationStaticId;
    Wire::Text QuestStaticId;
};
WIRE_RECORD(TakeQuestLocationRewardRequest, (0, LocationStaticId), (1, QuestStaticId));

struct UseActionPointRequest {
    Wire::Text LocationStaticId;
    Wire::Text ActionPointId;
};
WIRE_RECORD(UseActionPointRequest, (0, LocationStaticId), (1, ActionPointId));

struct UseInteractiveObjectRequest {
    Wire::Text LocationStaticId;
    Wire::Text InteractiveObjectId;
};
WIRE_RECORD(UseInteractiveObjectRequest, (0, LocationStaticId), (1, InteractiveObjectId));

struct UseSkillOnLocationRequest {
    Wire::Text LocationStaticId;
    Data::SkillUsage SkillUsage;
};
WIRE_RECORD(UseSkillOnLocationRequest, (0, LocationStaticId), (1, SkillUsage));

}  // namespace GameShared::Location::Rpc
