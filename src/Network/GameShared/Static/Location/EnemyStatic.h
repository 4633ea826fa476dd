/*
 * Holds an enemy's limits, reward and texts, with its skills kept as references made through
 * Statics instead of as bare ids. The constructor is defined elsewhere, so the declarations of
 * Statics and SkillStatic are enough here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/Config/EnemyConfig.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/Static/StaticRef.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Core {
class SkillStatic;
}

namespace GameShared::Static::Location {

class EnemyStatic : public StaticObject<std::string> {
public:
    using SkillRef = StaticRef<::GameShared::Config::SkillId, Core::SkillStatic>;

    // Throws NullReferenceException when the record has no skill list.
    EnemyStatic(const ::GameShared::Config::EnemyConfig& config, const Statics& statics);

    const Wire::Text Visual;
    const std::uint32_t MaxHealth;
    const std::uint32_t MaxShield;
    const std::vector<SkillRef> Skills;  // in the record's order
    const ::GameShared::Config::RewardConfig Reward;
    const Wire::Text LocalizationKey;
    // Plain ids, not references; unlike the skill list, neither this list nor the next is checked
    // for being absent.
    const Wire::List<Wire::Text> AdditionalEnemiesIds;
    const Wire::List<Wire::Text> AlliesIds;
};

}  // namespace GameShared::Static::Location
