/*
 * Describes an enemy as plain data: its health and shield limits, its skills and its reward.
 * Skills and companions are held as ids, not as nested records, so their details have to be looked
 * up elsewhere.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct EnemyConfig {
    Wire::Text StaticId;
    Wire::Text Visual;
    std::uint32_t MaxHealth{};
    std::uint32_t MaxShield{};
    Wire::List<SkillId> SkillsIds;
    RewardConfig Reward;
    Wire::Text LocalizationKey;
    Wire::List<Wire::Text> AdditionalEnemiesIds;  // enemies that fight beside it; may be nil
    Wire::List<Wire::Text> AlliesIds;             // may be nil
};
WIRE_RECORD(EnemyConfig, (0, StaticId), (1, Visual), (2, MaxHealth), (3, MaxShield), (4, SkillsIds),
            (5, Reward), (6, LocalizationKey), (7, AdditionalEnemiesIds), (8, AlliesIds));

}  // namespace GameShared::Config
