/*
 * Builds fixed input for the seeded battle runs: a skill table, and two setups whose fighters name
 * skills of that table by id. The table is made first and handed to a setup function, which stores
 * only its address, so the caller has to keep the table alive as long as the setup. Nothing here
 * is random, so runs differ only by the seed given to the battle.
 */
#pragma once

// The fighters and skills of the battle benchmarks: an even one-against-one match and a two-against-three
// one, with skills of every kind of effect.

#include <initializer_list>
#include <memory>
#include <vector>

#include "Gameplay/NewBattle/Dev/HeadlessBattleDriver.h"
#include "Network/GameShared/Config/SkillConfig.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"

namespace BenchBattles {

using namespace Gameplay::NewBattle;
using GameShared::Config::AmountDurationModifer;
using GameShared::Config::AmountDurationStat;
using GameShared::Config::MultiplierDurationModifer;
using GameShared::Config::MultiplierDurationStat;
using GameShared::Config::SkillConfig;
using GameShared::Config::SkillId;

// Every skill is level 1, the level Deck asks for; a skill added at another level would not match
// the decks' ids.
inline Core::Skill::SkillStaticTable Skills() {
    Core::Skill::SkillStaticTable table;
    auto add = [&](SkillConfig c) { table.Add(std::make_shared<GameShared::Static::Core::SkillStatic>(c)); };
    auto make = [](const char* id, std::uint32_t damage) {
        SkillConfig c;
        c.StaticId = id;
        c.Level = 1;
        c.PhysicalDamage = damage;
        return c;
    };
    auto c = make("bite", 6);
    c.LifeStealMultiplier = 0.25f;
    add(c);
    // Starting again from make gives a fresh config, so the life steal of "bite" does not carry
    // over into "claw".
    c = make("claw", 4);
    c.TickDamage = AmountDurationModifer{std::nullopt, AmountDurationStat{2, 2}};
    add(c);
    c = make("guard", 0);
    c.TempDefence = 5;
    c.DefenceModifier = AmountDurationModifer{AmountDurationStat{1, 3}, std::nullopt};
    add(c);
    c = make("haste", 2);
    c.SpeedModifier = AmountDurationModifer{AmountDurationStat{2, 4}, std::nullopt};
    c.ManaCost = 3;
    add(c);
    c = make("stun", 3);
    c.StunModifier = MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{1, 0.35f}};
    add(c);
    c = make("shield", 0);
    c.NegativeEffectIgnoreModifier = MultiplierDurationModifer{MultiplierDurationStat{1, 0.5f}, std::nullopt};
    add(c);
    c = make("crush", 5);
    c.DefenceDamage = 3;
    c.DefenceIgnore = 2;
    add(c);
    c = make("weaken", 3);
    c.DamageModifier = AmountDurationModifer{std::nullopt, AmountDurationStat{1, -2}};
    add(c);
    c = make("slow", 2);
    c.SpeedModifier = AmountDurationModifer{std::nullopt, AmountDurationStat{1, -3}};
    // The one skill here that sets a target type; the others keep the default of SkillConfig.
    c.TargetType = GameShared::Config::SkillTargetType::Multiple;
    add(c);
    return table;
}

// Keeps the order and any repeats of the ids. An id is not checked against the table here.
inline std::vector<SkillId> Deck(std::initializer_list<const char*> ids) {
    std::vector<SkillId> deck;
    for (const char* id : ids) deck.emplace_back(id, 1);
    return deck;
}

// Pass a named table, not a temporary: the setup would be left with a dangling pointer.
inline Dev::HeadlessBattleSetup OneOnOne(const Core::Skill::SkillStaticTable& skills) {
    Dev::HeadlessBattleSetup s;
    s.Skills = &skills;
    s.DamageProgressionStep = 0.1f;
    // An even match of about 20 rounds: the hero wins about half of the seeds.
    s.PlayerTeam = {{"hero", 86, 86, 3, 100, 6, 1, Deck({"bite", "guard", "haste", "claw", "shield"})}};
    // The two decks share no skill and together cover all nine, so dropping one here leaves its
    // effect unmeasured in this match.
    s.EnemyTeam = {{"ghoul", 72, 72, 2, 100, 5, 4, Deck({"stun", "crush", "weaken", "slow"})}};
    return s;
}

// The player's two decks alone cover all nine skills, while the enemies' decks repeat some of
// them.
inline Dev::HeadlessBattleSetup TwoOnThree(const Core::Skill::SkillStaticTable& skills) {
    Dev::HeadlessBattleSetup s;
    s.Skills = &skills;
    s.DamageProgressionStep = 0.15f;
    s.PlayerTeam = {
        {"hero", 120, 120, 4, 100, 7, 2, Deck({"bite", "slow", "haste", "claw", "shield", "crush"})},
        {"ally", 70, 70, 1, 100, 5, 1, Deck({"weaken", "guard", "stun"})}};
    s.EnemyTeam = {{"bat", 40, 40, 0, 100, 9, 0, Deck({"bite", "stun", "claw"})},
                   {"wolf", 55, 55, 3, 100, 6, 1, Deck({"crush", "weaken", "bite", "guard"})},
                   {"brute", 80, 80, 5, 100, 3, 2, Deck({"slow", "claw"})}};
    return s;
}

}  // namespace BenchBattles
