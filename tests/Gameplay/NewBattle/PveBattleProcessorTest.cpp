/*
 * Plays single skill uses on a PvE processor with hand-made actors and checks the counters, health
 * and results they leave. Make turns two teams and an optional resume point into an initialized
 * processor that works on the fixture's random source, skill records and logs, and the finished
 * counter shows how often the battle reported its end. The tests cover rounds of unequal length,
 * the end of a battle, modifiers at a round end, uses outside the turn order and the changes that
 * call for a new queue. The last test covers the choice of phrases to offer and needs no
 * processor.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BattleFixtures.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"

namespace {

using namespace BattleFixtures;
using namespace Gameplay::NewBattle::Core::Modifiers;

class PveBattleProcessorTest : public ::testing::Test {
protected:
    // Registers the skill records of both teams, wires the rules to the fixture's members and
    // initializes the processor before handing it out. The rules hold pointers to those members,
    // so a processor must not outlive the test.
    std::unique_ptr<PveBattleProcessor> Make(std::vector<std::shared_ptr<BattleActor>> player,
                                             std::vector<std::shared_ptr<BattleActor>> enemy,
                                             std::uint32_t round = 1, std::uint32_t skillIndex = 0,
                                             std::uint32_t strategyRound = 0, float step = 0.0f) {
        for (auto team : {&player, &enemy})
            for (auto& actor : *team)
                for (const auto& skill : actor->BattleSkills()) {
                    // Skills whose data is of another type are passed over and get no record here.
                    if (auto* data = dynamic_cast<const SkillData*>(skill->Data.get()))
                        AddRecordOf(records, *data);
                }
        PveBattleRules rules;
        rules.DamageProgressionStep = step;
        rules.Random = &random;
        rules.SkillStatics = &records;
        rules.BattleLog = &log;
        // A vector of BattleActor pointers does not convert to a vector of interface pointers, so
        // both are rebuilt element by element.
        std::vector<std::shared_ptr<IBattleActor>> p(player.begin(), player.end()),
            e(enemy.begin(), enemy.end());
        auto processor = std::make_unique<PveBattleProcessor>(BattleType::PvE, "enemy_1", p, e, skillLog,
                                                              round, skillIndex, strategyRound, rules);
        processor->Initialize();
        finishedSub = processor->OnBattleFinished.Subscribe([this](const BattleResult&) { ++finished; });
        return processor;
    }

    ScriptedRandom random;
    Skill::SkillStaticTable records;
    Logging::MemoryBattleLog log;
    Logging::MemorySkillActionLogger skillLog;
    int finished = 0;
    Engine::Subscription finishedSub;
};

TEST_F(PveBattleProcessorTest, RoundsAndStrategyRoundsOfUnequalStrategies) {
    auto guard = MakeSkill("guard", 1);
    guard->tempDefenceChange = 4;
    auto drain = MakeSkill("drain", 2);
    drain->lifeStealMultiplier = 1.0f;
    auto p = Actor("p", 100, 0, 10, {guard, drain, MakeSkill("c", 1)});
    auto e = Actor("e", 100, 0, 5, {MakeSkill("x", 1), MakeSkill("y", 1)});
    auto processor = Make({p}, {e});
    std::vector<std::pair<std::uint32_t, bool>> played;
    // Strategies of three and two skills give rounds of 2, 2 and 1 uses, so these five turns are
    // one strategy round: guard, x, drain, y, c.
    for (int i = 0; i < 5; ++i) {
        const auto turn = processor->PlayNextTurn();
        played.emplace_back(turn.Round, turn.IsLastTurn);
        // At y, the fourth use, guard's defence from the first use still stands.
        if (i == 3) {
            EXPECT_EQ(p->BattleCharacter().TempDefence, 4);
        }
    }
    // A turn reports the round it was played in, even when it closes that round and moves the
    // counter on.
    const std::vector<std::pair<std::uint32_t, bool>> expected{
        {1, false}, {1, true}, {2, false}, {2, true}, {3, true}};
    EXPECT_EQ(played, expected);
    EXPECT_EQ(processor->CurrentRound(), 4u);
    EXPECT_EQ(processor->CurrentStrategyRound(), 1u);
    EXPECT_EQ(p->BattleCharacter().TempDefence, 0) << "temporary defence lasts one strategy round";
    EXPECT_EQ(p->BattleCharacter().TotalDefence, 0);
    // Leaves room for the heal to show: 50 + 1 + 2 is 53, while x takes nothing. The 4 damage of
    // the strategy round before is not counted, or it would be 57.
    p->BattleCharacter().Health = 50;
    (void)processor->PlayNextTurn();  // guard deals 1 and raises the temporary defence to 4
    (void)processor->PlayNextTurn();  // x: 1 against 4
    (void)processor->PlayNextTurn();  // drain: 2, and heals what the strategy round dealt, 1 + 2
    EXPECT_EQ(p->BattleCharacter().Health, 53u);
}

TEST_F(PveBattleProcessorTest, ResumingInsideUnequalStepsKnowsWhereTheRoundIs) {
    // Lengths 2, 2 and 1: steps hold 3 and 2 uses; the second step starts at number 3.
    auto a = Actor("a", 100, 0, 9, {MakeSkill("s", 1), MakeSkill("t", 1)});
    auto b = Actor("b", 100, 0, 8, {MakeSkill("s", 1), MakeSkill("t", 1)});
    auto e = Actor("e", 100, 0, 1, {MakeSkill("x", 1)});
    // Round 2, use counter 3 and strategy round 0: three uses are behind, so the next is the first
    // of the second step.
    auto processor = Make({a, b}, {e}, 2, 3, 0);
    // The position within the step is the counter less the step's start: 3 - 3 is 0 and 4 - 3 is
    // 1.
    EXPECT_EQ(processor->GetCurrentRoundStep(3), 0);
    EXPECT_EQ(processor->GetCurrentRoundStep(4), 1);
    EXPECT_FALSE(processor->PlayNextTurn().IsLastTurn) << "the resumed round plays both of its uses";
    const auto last = processor->PlayNextTurn();
    EXPECT_TRUE(last.IsLastTurn);
    EXPECT_EQ(last.Round, 2u);
    EXPECT_EQ(processor->CurrentRound(), 3u);
    EXPECT_EQ(processor->CurrentStrategyRound(), 1u);
}

TEST_F(PveBattleProcessorTest, KillingTheLastEnemyWinsOnce) {
    // The enemy goes from 35 to 15 and falls to the second hit; in between one poke takes p from
    // 30 to 29. The ally starts at 0 health and adds nothing to the health left.
    auto p = Actor("p", 30, 0, 10, {MakeSkill("hit", 20)});
    auto ally = Actor("ally", 0, 0, 9, {MakeSkill("hit", 20)});
    auto e = Actor("e", 35, 0, 5, {MakeSkill("poke", 1)});
    auto processor = Make({p, ally}, {e});
    (void)processor->PlayNextTurn();
    (void)processor->PlayNextTurn();  // the dead ally's use is skipped; the battle goes on
    EXPECT_FALSE(processor->BattleFinished());
    (void)processor->PlayNextTurn();
    (void)processor->PlayNextTurn();
    ASSERT_TRUE(processor->BattleFinished());
    const auto& result = *processor->BattleResult();
    EXPECT_EQ(result.ResultType, BattleResultType::Win);
    EXPECT_EQ(result.PlayerHealthLeft, 29u);
    EXPECT_EQ(result.TurnsCount, 1u) << "the round had moved on to 2";
    EXPECT_EQ(result.BattleId, "enemy_1");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Lines.back(), "[BATTLE][OFFLINE] Battle finished. Win result True");
    // Only the finish counter matters here, so one empty snapshot serves as both states.
    BattleCharactersStatesSnapshot after;
    processor->TickModifiers(processor->PlayerTeamActors(), processor->EnemyTeamActors(), after, after);
    EXPECT_EQ(finished, 1) << "a second finish is ignored";
}

TEST_F(PveBattleProcessorTest, PeriodicDamageAtTheRoundEndLosesAndStillClearsExpiredModifiers) {
    auto p = Actor("p", 3, 0, 10, {MakeSkill("hit", 1)});
    // The poke deals 0, so p's 3 health can go only through the periodic damage.
    auto e = Actor("e", 50, 0, 5, {MakeSkill("poke", 0)});
    auto processor = Make({p}, {e});
    p->AddModifier(std::make_shared<TickDamageModifier>(1, 0, 1, 5, false));
    p->AddModifier(std::make_shared<SpeedModifier>(1, 0, 1, 2, false));
    (void)processor->PlayNextTurn();
    (void)processor->PlayNextTurn();
    const auto before = Gameplay::NewBattle::Utils::BattleUtils::GetStateSnapshot(
        processor->PlayerTeamActors(), processor->EnemyTeamActors());
    const auto after =
        processor->TickModifiers(processor->PlayerTeamActors(), processor->EnemyTeamActors(), before);
    ASSERT_TRUE(processor->BattleFinished());
    EXPECT_EQ(processor->BattleResult()->ResultType, BattleResultType::Lose);
    // Losing during the tick must not cut it short: expired modifiers still go, and the returned
    // snapshot shows the speed of 10 that p was made with.
    EXPECT_TRUE(p->Modifiers().empty());
    EXPECT_EQ(after.SkillUserTeamStates.At(p.get()).Speed, 10);
}

TEST_F(PveBattleProcessorTest, EquipmentUsesHitAtFactorOneAndLeaveTheCounter) {
    auto p = Actor("p", 30, 0, 10, {MakeSkill("hit", 1)});
    auto e = Actor("e", 100, 0, 5, {MakeSkill("poke", 0)});
    // With a damage step of 0.5 in strategy round 3, a factor other than 1 would show in the
    // health; 100 - 10 leaves 90.
    auto processor = Make({p}, {e}, 7, 6, 3, 0.5f);
    auto axe = MakeSkill("axe", 10);
    // Make registers only the skills in the actors' strategies, so the axe needs a record added by
    // hand.
    AddRecordOf(records, *axe);
    const auto result = processor->UseSkill(axe, processor->EnemyTeamActors());
    EXPECT_EQ(e->BattleCharacter().Health, 90u);
    EXPECT_EQ(result.SkillCounter, 6u);
    EXPECT_EQ(processor->SkillIndex(), 6u);
    EXPECT_THROW(processor->UseSkill(nullptr, processor->EnemyTeamActors()), std::invalid_argument);
}

TEST_F(PveBattleProcessorTest, AnActionPhraseIsUsedAsAnEquipmentUseOfItsSkill) {
    auto p = Actor("p", 30, 0, 10, {MakeSkill("hit", 1)});
    auto e = Actor("e", 100, 0, 5, {MakeSkill("poke", 0)});
    auto processor = Make({p}, {e}, 7, 6, 3, 0.5f);
    auto shout = MakeSkill("skill_pve_chat_shout", 10);
    AddRecordOf(records, *shout);
    GameShared::Config::PhraseConfig config;
    config.StaticId = "currency_chat_phrase_shout";
    config.SkillId = shout->id;
    const auto record = std::make_shared<GameShared::Static::Core::PhraseStatic>(config);
    const Gameplay::Battle::Chat::ActionPhraseData phrase(record, shout);

    const auto result = processor->UseActionPhrase(phrase, processor->EnemyTeamActors());
    EXPECT_EQ(e->BattleCharacter().Health, 90u) << "damage factor 1";
    EXPECT_EQ(p->BattleCharacter().Health, 30u);
    EXPECT_EQ(result.SkillCounter, 6u);
    EXPECT_EQ(processor->SkillIndex(), 6u);
    // The same record without its skill is refused: the id in the record is not enough for a use.
    const Gameplay::Battle::Chat::ActionPhraseData mute(record, nullptr);
    EXPECT_THROW(processor->UseActionPhrase(mute, processor->EnemyTeamActors()), std::invalid_argument);
}

TEST_F(PveBattleProcessorTest, OnlySpeedStunAndDeathRebuildTheQueue) {
    auto p = Actor("p", 30, 0, 10, {MakeSkill("hit", 1)});
    auto e = Actor("e", 100, 0, 5, {MakeSkill("poke", 0)});
    auto processor = Make({p}, {e});
    auto state = [&] {
        return Gameplay::NewBattle::Utils::BattleUtils::GetStateSnapshot(processor->PlayerTeamActors(),
                                                                         processor->EnemyTeamActors());
    };
    // Compares the state before and after one change. Changes stay on the actors, so each call
    // starts from what the earlier ones left; 5 damage leaves e alive, and the 500 at the end
    // kills it.
    auto check = [&](const std::function<void()>& change) {
        const auto before = state();
        change();
        return processor->IsNeedToRecalculateQueue(before, state());
    };
    EXPECT_FALSE(check([&] { e->BattleCharacter().AddDefence(5); }));
    EXPECT_FALSE(check([&] { e->BattleCharacter().TakeClearDamage(5); }));
    EXPECT_TRUE(check([&] { e->BattleCharacter().AddSpeed(1); }));
    EXPECT_TRUE(check([&] { p->AddModifier(std::make_shared<SpeedModifier>(1, 1, 1, 0, false)); }));
    EXPECT_TRUE(check([&] { e->BattleCharacter().SetSkipNextStep(true); }));
    EXPECT_TRUE(check([&] { e->BattleCharacter().TakeClearDamage(500); }));
    EXPECT_EQ(processor->StrategyRoundTurnsData().size(), 10u);
}

}  // namespace

#include "Gameplay/NewBattle/Core/ActionPhrases.h"

namespace {

TEST(ActionPhrasesTest, OnlyPhrasesWithASkillAreOffered) {
    GameShared::Config::PhraseConfig with, without;
    with.StaticId = "phrase_hiss";
    with.SkillId = GameShared::Config::SkillId("skill_pve_chat_hiss", 1);
    without.StaticId = "phrase_sigh";
    auto a = std::make_shared<const GameShared::Static::Core::PhraseStatic>(with);
    auto b = std::make_shared<const GameShared::Static::Core::PhraseStatic>(without);
    // The phrase with no skill id and the null entry are both dropped; the null has to be passed
    // over before its record is read.
    const auto offered = Gameplay::NewBattle::Core::OfferablePhrases({b, a, nullptr});
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->StaticId, "phrase_hiss");
}

}  // namespace
