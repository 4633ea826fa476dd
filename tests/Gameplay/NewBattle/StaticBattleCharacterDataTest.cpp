/*
 * Checks that an enemy's static record reaches a battle with the right values. The record passes
 * through two layers: StaticConfigCharacterStats wraps it and adds current health, settable
 * defence and a translated name, and StaticBattleCharacterData reads those statistics as fighter
 * values. The first two tests check one layer each. The last one plays two seeded battles, one
 * from the statistics and one from values typed by hand, and expects the same outcome and the same
 * action log. The application-wide translator is the one piece of state that outlives a test, so
 * it is cleared after use.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "BattleScenarios.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Battle/StaticConfigCharacterStats.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace {

using namespace BattleFixtures;
using Gameplay::Battle::StaticConfigCharacterStats;
using Gameplay::NewBattle::Data::StaticBattleCharacterData;
using Gameplay::NewBattle::Dev::HeadlessBattle;
using Gameplay::NewBattle::Dev::HeadlessBattleEnd;
using GameShared::Static::Location::EnemyStatic;

// The shield of the record is what later reads back as defence: Enemy(250, 40) gives MaxHealth 250
// and Defence 40. The skill list is set empty, so the record can be built against a Statics object
// that holds nothing.
std::shared_ptr<EnemyStatic> Enemy(std::uint32_t maxHealth, std::uint32_t maxShield) {
    GameShared::Config::EnemyConfig c;
    c.StaticId = "ghoul";
    c.Visual = "ghoul_visual";
    c.MaxHealth = maxHealth;
    c.MaxShield = maxShield;
    c.SkillsIds.SetEmpty();
    c.LocalizationKey = "enemies/ghoul";
    const GameShared::Static::Statics statics;  // no skills to refer to
    return std::make_shared<EnemyStatic>(c, statics);
}

// The map is moved into the lambda, so the translator owns its terms and stays valid after this
// call returns. An unknown term gives nullopt rather than an empty string, which leaves the choice
// of fallback to the caller.
StaticConfigCharacterStats::Translator Language(std::map<std::string, std::string> terms) {
    return [terms = std::move(terms)](const std::string& term) -> std::optional<std::string> {
        auto found = terms.find(term);
        if (found == terms.end()) return std::nullopt;
        return found->second;
    };
}

TEST(StaticConfigCharacterStatsTest, StartsFromTheRecordAndTranslatesItsNameOnEveryRead) {
    const auto enemy = Enemy(250, 40);
    StaticConfigCharacterStats stats(*enemy, true, Language({{"enemies/ghoul", "Ghoul"}}));
    EXPECT_EQ(stats.StaticId(), "ghoul");
    EXPECT_EQ(stats.VisualId(), "ghoul_visual");
    EXPECT_TRUE(stats.IsUnique());
    EXPECT_EQ(stats.MaxHealth(), 250u);
    EXPECT_EQ(stats.CurrentHealth(), 250u);
    EXPECT_EQ(stats.Defence(), 40u);
    EXPECT_EQ(stats.LocalizedName(), "Ghoul");
    EXPECT_EQ(StaticConfigCharacterStats(*enemy, false, Language({})).LocalizedName(), "")
        << "a key without a text gives an empty name";

    // Without a translator of its own it asks the application's, each time.
    Engine::Localize::SetTranslator(Language({{"enemies/ghoul", "Ghoul"}}));
    // No translator is passed here, so this one object must answer "Ghoul" and then "Ghul" as the
    // application's translator is exchanged. A name stored at construction would fail the second
    // check.
    StaticConfigCharacterStats app(*enemy, false);
    EXPECT_EQ(app.LocalizedName(), "Ghoul");
    Engine::Localize::SetTranslator(Language({{"enemies/ghoul", "Ghul"}}));
    EXPECT_EQ(app.LocalizedName(), "Ghul");
    // The translator is global, so it would otherwise stay in place for the tests that run after
    // this one.
    Engine::Localize::SetTranslator(nullptr);
}

TEST(StaticBattleCharacterDataTest, TheFighterValuesOfAnEnemysStatistics) {
    const auto enemy = Enemy(250, 40);
    auto wounded =
        std::make_shared<StaticConfigCharacterStats>(*enemy, false, Language({{"enemies/ghoul", "Ghoul"}}));
    // Current health moves away from the maximum, so a mix-up of the two shows: 120 must arrive as
    // Health and 250 as MaxHealth.
    wounded->SetCurrentHealth(120);
    auto fresh = std::make_shared<StaticConfigCharacterStats>(*enemy, false, Language({}));
    fresh->SetDefence(7);
    struct Case {
        const char* what;
        std::shared_ptr<StaticConfigCharacterStats> stats;
        std::string name;
        std::uint32_t health, maxHealth, defence;
    } cases[] = {
        {"wounded", wounded, "Ghoul", 120, 250, 40},
        {"fresh, without a translation, defence set", fresh, "", 250, 250, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StaticBattleCharacterData data(c.stats);
        EXPECT_EQ(data.Name(), c.name);
        EXPECT_EQ(data.Health(), c.health);
        EXPECT_EQ(data.MaxHealth(), c.maxHealth);
        EXPECT_EQ(data.Defence(), c.defence);
        // The same 100 is expected for defences of 40 and 7, so the upper bound does not follow
        // the record.
        EXPECT_EQ(data.MaxDefence(), 100u);
        EXPECT_EQ(data.Speed(), 0);
        EXPECT_EQ(data.BaseDamage(), 0);
        EXPECT_EQ(data.Mana(), 0u);
        EXPECT_EQ(data.VisualId(), "ghoul_visual");
        EXPECT_EQ(data.StaticId(), "ghoul");
    }
}

// An enemy built from its statistics fights exactly as one given the same values by hand.
TEST(StaticBattleCharacterDataTest, AnEnemyFromItsStatisticsFightsInADrivenBattle) {
    auto skills = ScenarioSkills();
    const auto enemy = Enemy(250, 4);
    auto stats =
        std::make_shared<StaticConfigCharacterStats>(*enemy, false, Language({{"enemies/ghoul", "Ghoul"}}));
    stats->SetCurrentHealth(30);

    auto setup = OneOnOne(skills);
    setup.EnemyTeam[0].Data = std::make_shared<StaticBattleCharacterData>(stats);
    auto byHand = OneOnOne(skills);
    // These must equal what the data object reports for the same enemy, including the fixed
    // values: MaxDefence 100, Speed 0 and BaseDamage 0. Any difference would change the fight or
    // its log.
    byHand.EnemyTeam[0].Name = "Ghoul";
    byHand.EnemyTeam[0].Health = 30;
    byHand.EnemyTeam[0].MaxHealth = 250;
    byHand.EnemyTeam[0].Defence = 4;
    byHand.EnemyTeam[0].MaxDefence = 100;
    byHand.EnemyTeam[0].Speed = 0;
    byHand.EnemyTeam[0].BaseDamage = 0;

    // Each call makes its own random source with seed 7 and its own log, so both battles draw the
    // same numbers and only the setup can make them differ. The lines are copied out because the
    // log ends with the call.
    auto play = [](const Gameplay::NewBattle::Dev::HeadlessBattleSetup& s, std::vector<std::string>& lines) {
        SeededRandom random(7);
        Logging::MemorySkillActionLogger log;
        HeadlessBattle battle(s, random, Logging::SilentBattleLog::Instance(), log);
        auto& ghoul = battle.Processor().EnemyTeamActors()[0]->BattleCharacter();
        // Read before the first turn, since playing the battle changes the health.
        EXPECT_EQ(ghoul.Health, 30u);
        EXPECT_EQ(ghoul.MaxHealth, 250u);
        EXPECT_EQ(ghoul.TotalDefence, 4);
        EXPECT_EQ(ghoul.Speed, 0);
        auto outcome = battle.PlayToEnd();
        lines = log.Lines;
        return outcome;
    };
    std::vector<std::string> fromStats, fromHand;
    const auto a = play(setup, fromStats);
    const auto b = play(byHand, fromHand);
    ASSERT_EQ(a.End, HeadlessBattleEnd::Finished);
    // Both results are dereferenced below, so the test has to stop here if either battle ended
    // without one.
    ASSERT_TRUE(a.Result.has_value() && b.Result.has_value());
    EXPECT_EQ(a.Result->ResultType, BattleResultType::Win) << "30 health does not last against the hero";
    EXPECT_EQ(a.Result->ResultType, b.Result->ResultType);
    EXPECT_EQ(a.Result->PlayerHealthLeft, b.Result->PlayerHealthLeft);
    EXPECT_EQ(a.TurnsPlayed, b.TurnsPlayed);
    EXPECT_EQ(fromStats, fromHand);
    // Two empty logs would also compare equal, and front() on an empty vector is undefined.
    ASSERT_FALSE(fromStats.empty());
    EXPECT_NE(std::string(fromStats.front()).find("Ghoul"), std::string::npos) << fromStats.front();
}

}  // namespace
