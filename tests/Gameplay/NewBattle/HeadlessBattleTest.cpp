/*
 * Plays battles with no view from a setup and a seeded random source, then compares their outcomes
 * and logs. PlayWhole gives the uninterrupted run that the parameterized tests take as reference,
 * and ExpectSameOutcome compares two runs by end, round and, where there is one, result. The
 * resume test cuts a battle at a round end, carries it over as JSON and joins the two skill logs.
 * Two more tests use small hand-made decks to pin the turn cap and the cleanup at a round end.
 */
#include <gtest/gtest.h>

#include "BattleScenarios.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"

namespace {

using namespace BattleFixtures;
using Gameplay::NewBattle::Dev::HeadlessBattle;
using Gameplay::NewBattle::Dev::HeadlessBattleEnd;
using Gameplay::NewBattle::Dev::HeadlessBattleOutcome;
using Gameplay::NewBattle::Dev::HeadlessBattleSetup;

struct Played {
    HeadlessBattleOutcome outcome;
    std::vector<std::string> skillLog;
    std::vector<std::string> battleLog;
};

Played PlayWhole(const HeadlessBattleSetup& setup, int seed) {
    SeededRandom random(seed);
    Logging::MemoryBattleLog log;
    Logging::MemorySkillActionLogger skills;
    HeadlessBattle battle(setup, random, log, skills);
    // The braces evaluate from left to right, so PlayToEnd has filled both logs before their lines
    // are copied.
    Played played{battle.PlayToEnd(), skills.Lines, log.Lines};
    return played;
}

// The fighters' states in team order (the snapshot's keys differ from battle to battle).
std::vector<BattleCharacterStateSnapshot> States(const TeamStates& team) {
    std::vector<BattleCharacterStateSnapshot> states;
    for (const auto& [actor, state] : team) states.push_back(state);
    return states;
}

void ExpectSameOutcome(const HeadlessBattleOutcome& a, const HeadlessBattleOutcome& b,
                       const std::string& where) {
    ASSERT_EQ(a.End, b.End) << where;
    // Both sides must agree on having a result, because the check below looks at a alone before
    // both are dereferenced.
    ASSERT_EQ(a.Result.has_value(), b.Result.has_value()) << where;
    EXPECT_EQ(a.CurrentRound, b.CurrentRound) << where;
    if (!a.Result) return;
    EXPECT_EQ(a.Result->ResultType, b.Result->ResultType) << where;
    EXPECT_EQ(a.Result->PlayerHealthLeft, b.Result->PlayerHealthLeft) << where;
    EXPECT_EQ(a.Result->TurnsCount, b.Result->TurnsCount) << where;
    EXPECT_EQ(States(a.Result->AfterBattleSnapshot.SkillUserTeamStates),
              States(b.Result->AfterBattleSnapshot.SkillUserTeamStates))
        << where;
    EXPECT_EQ(States(a.Result->AfterBattleSnapshot.SkillTargetTeamStates),
              States(b.Result->AfterBattleSnapshot.SkillTargetTeamStates))
        << where;
}

class HeadlessBattleTest : public ::testing::TestWithParam<int> {
protected:
    Skill::SkillStaticTable skills = ScenarioSkills();
};

TEST_P(HeadlessBattleTest, TheSameSeedPlaysTheSameBattleAndLog) {
    for (const auto& setup : {OneOnOne(skills), TwoOnThree(skills)}) {
        const auto first = PlayWhole(setup, GetParam());
        const auto second = PlayWhole(setup, GetParam());
        ASSERT_EQ(first.outcome.End, HeadlessBattleEnd::Finished) << setup.BattleId;
        ExpectSameOutcome(first.outcome, second.outcome, setup.BattleId);
        EXPECT_EQ(first.skillLog, second.skillLog);
        EXPECT_EQ(first.battleLog, second.battleLog);
        EXPECT_GT(first.outcome.CurrentRound, 6u) << setup.BattleId << " should last a while";
        EXPECT_EQ(first.battleLog.back(),
                  std::string("[BATTLE][OFFLINE] Battle finished. Win result ") +
                      (first.outcome.Result->ResultType == BattleResultType::Win ? "True" : "False"));
    }
}

// Stopped after any round, saved to JSON and resumed (the random source goes on where it was), a battle
// plays on to the same end and the same log as one never stopped.
TEST_P(HeadlessBattleTest, ABattleResumedAfterAnyRoundEndsAsOneNeverStopped) {
    for (const auto& setup : {OneOnOne(skills), TwoOnThree(skills)}) {
        const auto reference = PlayWhole(setup, GetParam());
        const std::uint32_t rounds = reference.outcome.CurrentRound - 1;
        for (std::uint32_t stop = 1; stop < rounds; ++stop) {
            const std::string where = setup.BattleId + " stopped after round " + std::to_string(stop);
            // Declared outside the inner block so that both halves draw from it; a new source for
            // the second half would repeat the first rolls.
            SeededRandom random(GetParam());
            Logging::MemoryBattleLog log;
            Logging::MemorySkillActionLogger before;
            std::string saved;
            {
                // PlayRound moves the counter on, so for stop 3 the loop ends when it reads 4. The
                // block ends this battle's life before the resumed one is built.
                HeadlessBattle battle(setup, random, log, before);
                while (battle.Processor().CurrentRound() <= stop && !battle.Finished()) battle.PlayRound();
                // Leaves the loop over the stops: a finished battle has nothing to resume.
                if (battle.Finished()) break;
                saved = battle.Save().ToJson();
            }
            const auto record = Gameplay::Battle::BattleStateData::FromJson(
                saved, {setup.PlayerTeam.size(), setup.EnemyTeam.size()});
            EXPECT_EQ(record.RoundIndex, stop + 1) << where;
            // A logger of its own keeps the resumed lines apart, so the join below shows a line
            // lost or played twice at the cut.
            Logging::MemorySkillActionLogger after;
            HeadlessBattle resumed(setup, random, log, after, &record);
            const auto outcome = resumed.PlayToEnd();
            ExpectSameOutcome(reference.outcome, outcome, where);
            auto joined = before.Lines;
            joined.insert(joined.end(), after.Lines.begin(), after.Lines.end());
            EXPECT_EQ(joined, reference.skillLog) << where;
            // Catches a failed ASSERT inside ExpectSameOutcome too, which returns from that helper
            // only, and keeps later stops from repeating the report.
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HeadlessBattleTest, ::testing::Values(1, 7, 42, 1234));

TEST(HeadlessBattleDriverTest, ATurnCapEndsABattleTheRulesWouldNeverEnd) {
    auto skills = ScenarioSkills();
    HeadlessBattleSetup setup;
    setup.Skills = &skills;
    setup.PlayerTeam = {{"hero", 10, 10, 0, 100, 1, 0, Deck({"idle", "guard"})}};
    setup.EnemyTeam = {{"rock", 10, 10, 0, 100, 1, 0, Deck({"idle"})}};
    // The cap counts skill uses, not rounds. Decks of two and one give rounds of 2 and 1 uses, so
    // 48 uses fill 32 rounds, the last 2 fill round 33, and the counter stands at 34.
    setup.TurnCap = 50;
    SeededRandom random(3);
    HeadlessBattle battle(setup, random, Logging::SilentBattleLog::Instance(),
                          Logging::SilentSkillActionLogger::Instance());
    const auto outcome = battle.PlayToEnd();
    EXPECT_EQ(outcome.End, HeadlessBattleEnd::TurnCap);
    EXPECT_FALSE(outcome.Result.has_value());
    EXPECT_EQ(outcome.TurnsPlayed, 50u);
    EXPECT_EQ(outcome.CurrentRound, 34u) << "rounds of 2 and 1 uses: 50 uses end round 33";
}

TEST(HeadlessBattleDriverTest, ARoundEndForgetsTheIgnoreRolls) {
    auto skills = ScenarioSkills();
    HeadlessBattleSetup setup;
    setup.Skills = &skills;
    setup.PlayerTeam = {{"hero", 50, 50, 0, 100, 9, 0, Deck({"shield", "idle"})}};
    setup.EnemyTeam = {{"rock", 50, 50, 0, 100, 1, 0, Deck({"idle", "bite"})}};
    SeededRandom random(3);
    Logging::MemorySkillActionLogger log;
    HeadlessBattle battle(setup, random, Logging::SilentBattleLog::Instance(), log);
    auto& hero = battle.Processor().PlayerTeamActors()[0]->BattleCharacter();
    // Round 1 plays the hero's shield and the rock's idle, so the bite comes after the shield.
    battle.PlayRound();
    battle.PlayTurn();  // round 2: the hero idles
    EXPECT_TRUE(battle.PlayTurn()) << "the bite rolls against the shield and ends round 2";
    // The roll is the last line but one, and the 4 says that four characters stand before the
    // text.
    ASSERT_EQ(log.Lines[log.Lines.size() - 2].find("rock -> hero bite:1: Negative effect ignore result: ["),
              4u);
    // The line checked above proves that a roll took place, so an empty value means it was
    // cleared, not that it was never set.
    EXPECT_FALSE(hero.IgnoreNegativeEffects.has_value());
}

}  // namespace
