/*
 * Supplies ready-made battles for scenario tests: a table of skills covering the different
 * effects, and two setups, a duel and an ambush of two against three. The setups draw their decks
 * from the ids in that table and keep a pointer to the table they are given. A caller therefore
 * builds the table first, keeps it alive, and passes it to a setup function.
 */
#pragma once

#include "BattleFixtures.h"
#include "Gameplay/NewBattle/Dev/HeadlessBattleDriver.h"

namespace BattleFixtures {

using GameShared::Config::DurationModifer;
using GameShared::Config::DurationStat;

// The skills of the scenario battles: damage, lifesteal, periodic damage, temporary defence, self and other
// modifiers of every kind, stuns, ignore chances, defence damage.
inline Skill::SkillStaticTable ScenarioSkills() {
    using GameShared::Config::AmountDurationModifer;
    using GameShared::Config::AmountDurationStat;
    using GameShared::Config::MultiplierDurationModifer;
    using GameShared::Config::MultiplierDurationStat;
    Skill::SkillStaticTable table;
    // Takes the config by value, so the record gets its own copy and the caller can go on reusing
    // its variable.
    auto add = [&](SkillConfig c) { table.Add(Record(std::move(c))); };
    auto c = Config("bite", 6);
    c.LifeStealMultiplier = 0.25f;
    add(c);
    // Each skill starts again from a fresh config, so effects set for the previous one don't carry
    // over.
    c = Config("claw", 4);
    // Modifier pairs have two slots: the boosts of guard, haste, shield and rage fill the first,
    // the harmful effects of claw, stun, weaken and slow the second. Inside a stat the duration
    // comes before the amount, so weaken's {1, -2} is one turn of -2.
    c.TickDamage = AmountDurationModifer{std::nullopt, AmountDurationStat{2, 2}};
    add(c);
    c = Config("guard", 0);
    c.TempDefence = 5;
    c.DefenceModifier = AmountDurationModifer{AmountDurationStat{1, 3}, std::nullopt};
    add(c);
    c = Config("haste", 2);
    c.SpeedModifier = AmountDurationModifer{AmountDurationStat{2, 4}, std::nullopt};
    c.ManaCost = 3;
    add(c);
    c = Config("stun", 3);
    c.StunModifier = MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{1, 0.35f}};
    add(c);
    c = Config("shield", 0);
    c.NegativeEffectIgnoreModifier = MultiplierDurationModifer{MultiplierDurationStat{1, 0.5f}, std::nullopt};
    add(c);
    c = Config("crush", 5);
    c.DefenceDamage = 3;
    c.DefenceIgnore = 2;
    add(c);
    c = Config("weaken", 3);
    c.DamageModifier = AmountDurationModifer{std::nullopt, AmountDurationStat{1, -2}};
    add(c);
    c = Config("slow", 2);
    c.SpeedModifier = AmountDurationModifer{std::nullopt, AmountDurationStat{1, -3}};
    c.TargetType = GameShared::Config::SkillTargetType::Multiple;
    add(c);
    c = Config("rage", 1);
    c.DamageModifier = AmountDurationModifer{AmountDurationStat{2, 3}, std::nullopt};
    // Rage fills both sides: a damage boost in the first slot above and lost control in the second
    // slot here.
    c.LostControl = DurationModifer{std::nullopt, DurationStat{1}};
    add(c);
    c = Config("idle", 0);
    add(c);
    return table;
}

// Pairs each id with level 1 and keeps the given order, so a deck can only name skills by their
// first level.
inline std::vector<SkillId> Deck(std::initializer_list<const char*> ids) {
    std::vector<SkillId> deck;
    for (const char* id : ids) deck.emplace_back(id, 1);
    return deck;
}

// The setup stores the address of the table, not a copy. The table must outlive the setup and any
// battle started from it; passing the result of ScenarioSkills() directly would leave the pointer
// dangling once the statement ends. The two decks share no skill, so an effect in this battle can
// be traced to its side by the skill alone.
inline Gameplay::NewBattle::Dev::HeadlessBattleSetup OneOnOne(const Skill::SkillStaticTable& skills) {
    Gameplay::NewBattle::Dev::HeadlessBattleSetup s;
    s.Skills = &skills;
    s.DamageProgressionStep = 0.1f;
    s.BattleId = "duel";
    s.PlayerTeam = {
        {"hero", 90, 90, 3, 100, 6, 1, Deck({"bite", "guard", "haste", "claw", "shield", "rage"})}};
    s.EnemyTeam = {{"ghoul", 100, 100, 2, 100, 5, 0, Deck({"stun", "crush", "weaken", "slow"})}};
    return s;
}

// Keeps a pointer to the table under the same lifetime rule as OneOnOne. Here the decks overlap,
// within a team and across both: bite, for example, is held by hero, bat and wolf, so the skill id
// alone doesn't tell who acted.
inline Gameplay::NewBattle::Dev::HeadlessBattleSetup TwoOnThree(const Skill::SkillStaticTable& skills) {
    Gameplay::NewBattle::Dev::HeadlessBattleSetup s;
    s.Skills = &skills;
    s.DamageProgressionStep = 0.15f;
    s.BattleId = "ambush";
    s.PlayerTeam = {
        {"hero", 120, 120, 4, 100, 7, 2, Deck({"bite", "slow", "haste", "claw", "shield", "crush"})},
        {"ally", 70, 70, 1, 100, 5, 1, Deck({"weaken", "guard", "stun"})}};
    s.EnemyTeam = {{"bat", 40, 40, 0, 100, 9, 0, Deck({"bite", "stun", "claw"})},
                   {"wolf", 55, 55, 3, 100, 6, 1, Deck({"crush", "rage", "weaken", "bite", "guard"})},
                   {"brute", 80, 80, 5, 100, 3, 2, Deck({"slow", "claw"})}};
    return s;
}

}  // namespace BattleFixtures
