#pragma once
// Reports of what the player did to a location's actors. The answer of each is the empty record.

#include <cstdint>
#include <optional>
#include <string>

#include "Network/GameShared/Location/Data/SkillUsage.h"
#include "Network/GameShared/Wire/WireRecord.h"
#include "Network/GameShared/User/Data/AdWatchedData.h"

namespace GameShared::Location::Rpc {

struct BiteLocationVictimRequest {
    std::string LocationStaticId;
    std::string LocationVictimId;
};
WIRE_RECORD(BiteLocationVictimRequest, (0, LocationStaticId), (1, LocationVictimId));

// A reference record: held as std::shared_ptr, may be absent.
struct DestroyActorRequest {
    std::string LocationStaticId;
    std::string ActorId;
};
WIRE_RECORD(DestroyActorRequest, (0, LocationStaticId), (1, ActorId));

struct FailLocationBattleRequest {
    std::string LocationStaticId;
    std::string LocationEnemyId;
    // The player's health at the end of the fight.
    std::uint32_t HealthLeft{};
    std::uint32_t AidKitsUsed{};
};
WIRE_RECORD(FailLocationBattleRequest, (0, LocationStaticId), (1, LocationEnemyId), (2, HealthLeft), (3, AidKitsUsed));

struct KillLocationEnemyRequest {
    std::string LocationStaticId;
    std::string LocationEnemyId;
    std::uint32_t HealthLeft{};
    std::uint32_t AidKitsUsed{};
    // A watched video ad for the extra reward; empty when none.
    std::optional<User::Data::AdWatchedData> AdWatchedData;
};
WIRE_RECORD(KillLocationEnemyRequest, (0, LocationStaticId), (1, LocationEnemyId), (2, HealthLeft), (3, AidKitsUsed),
            (4, AdWatchedData));

struct TakeLocationItemRequest {
    std::string LocationStaticId;
    std::string LocationItemId;
};
WIRE_RECORD(TakeLocationItemRequest, (0, LocationStaticId), (1, LocationItemId));

struct TakeQuestLocationRewardRequest {
    std::string LocationStaticId;
    std::string QuestStaticId;
};
WIRE_RECORD(TakeQuestLocationRewardRequest, (0, LocationStaticId), (1, QuestStaticId));

struct UseActionPointRequest {
    std::string LocationStaticId;
    std::string ActionPointId;
};
WIRE_RECORD(UseActionPointRequest, (0, LocationStaticId), (1, ActionPointId));

struct UseInteractiveObjectRequest {
    std::string LocationStaticId;
    std::string InteractiveObjectId;
};
WIRE_RECORD(UseInteractiveObjectRequest, (0, LocationStaticId), (1, InteractiveObjectId));

struct UseSkillOnLocationRequest {
    std::string LocationStaticId;
    Data::SkillUsage SkillUsage;
};
WIRE_RECORD(UseSkillOnLocationRequest, (0, LocationStaticId), (1, SkillUsage));

}  // namespace GameShared::Location::Rpc
