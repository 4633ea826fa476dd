/*
 * Builds the small pieces a battle test needs: skills, actors with a deck, and skill records. A
 * test makes skills with MakeSkill, hands them to Actor, and passes the same skills through
 * AddRecordOf, so that the registry of the battle holds a record with the same id, level and
 * effect values. ScriptedRandom takes the place of the random source where a test has to choose
 * each draw itself.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"
#include "Network/GameShared/Config/SkillConfig.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"

namespace BattleFixtures {

using namespace Gameplay::NewBattle::Core;
using Gameplay::Battle::Skills::SkillData;
using GameShared::Config::SkillConfig;
using GameShared::Config::SkillId;

// Draws the values it was given, in order; 0 once they run out.
class ScriptedRandom final : public IRandom {
public:
    explicit ScriptedRandom(std::deque<float> values = {}) : values(std::move(values)) {}
    float Value() override {
        // The draw is counted before the empty check, so draws also includes those answered with
        // 0: the script {0.5} and three calls give 0.5, 0, 0 and draws == 3.
        ++draws;
        if (values.empty()) return 0.0f;
        const float v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<float> values;
    int draws = 0;
};

inline std::shared_ptr<SkillData> MakeSkill(const std::string& id, std::uint32_t damage = 0,
                                            std::int32_t defenceChange = 0) {
    auto s = std::make_shared<SkillData>(SkillId(id, 1), defenceChange);
    s->physicalDamage = damage;
    return s;
}

inline std::shared_ptr<BattleActor> Actor(const std::string& name, std::uint32_t health,
                                          std::uint32_t defence, std::int32_t speed,
                                          std::vector<std::shared_ptr<SkillData>> skills = {},
                                          std::int32_t baseDamage = 0, std::uint32_t maxDefence = 100) {
    auto data = std::make_shared<Gameplay::NewBattle::Data::BattleCharacterData>(
        name, health, health, defence, maxDefence, speed, baseDamage, 0u, "visual");
    std::vector<BattleSkillPtr> deck;
    // The deck keeps the order of skills, and a skill listed twice becomes two separate
    // BattleSkill entries.
    for (auto& s : skills) deck.push_back(std::make_shared<BattleSkill>(s));
    return std::make_shared<AIBattleActor>(std::make_unique<BattleCharacter>(std::move(data)),
                                           std::move(deck), BattleActorVisualConfig{});
}

// A skill record for the registry of a battle (the ignore roll asks it whether a skill harms).
inline std::shared_ptr<const GameShared::Static::Core::SkillStatic> Record(SkillConfig config) {
    return std::make_shared<GameShared::Static::Core::SkillStatic>(config);
}

inline SkillConfig Config(const std::string& id, std::uint32_t damage = 0) {
    SkillConfig c;
    c.StaticId = id;
    c.Level = 1;
    c.PhysicalDamage = damage;
    return c;
}

// The registry entries for SkillData skills: their values as records.
inline void AddRecordOf(Skill::SkillStaticTable& table, const SkillData& s) {
    SkillConfig c = Config(s.id.StaticId, s.physicalDamage);
    // Config always sets level 1, so the level is overwritten here; without this a level 3 skill
    // would be registered as level 1.
    c.Level = s.id.Level;
    // The values are copied one by one. A SkillData value that is not copied here keeps the
    // SkillConfig default in the record, so a test that relies on another value has to add it to
    // this list.
    c.DefenceDamage = s.defenceDamage;
    c.DefenceIgnore = s.defenceIgnore;
    c.LifeStealMultiplier = s.lifeStealMultiplier;
    c.SpeedModifier = s.speedModifier;
    c.DamageModifier = s.damageModifier;
    c.DefenceModifier = s.defenceModifier;
    c.StunModifier = s.stunModifier;
    c.TickDamage = s.tickDamage;
    c.LostControl = s.lostControl;
    c.NegativeEffectIgnoreModifier = s.negativeEffectIgnore;
    table.Add(Record(c));
}

}  // namespace BattleFixtures
