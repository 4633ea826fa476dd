/*
 * Pins down how BattleTurnCalculator orders the skill uses of two teams and how it finds a use by
 * its running counter. In a strategy round each fighter goes through its skill list step by step:
 * step 0 holds every first skill, step 1 every second one, and fighters with shorter lists drop
 * out. Within a step the uses are sorted by mana cost and speed. The tests cover the sort and its
 * ties, the lookup by counter, target selection, the failures, and the ten-round preview,
 * including a preview list that is filled again and again.
 */
#include <gtest/gtest.h>

#include "BattleFixtures.h"
#include "Gameplay/NewBattle/Core/BattleTurnCalculator.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"

namespace {

using namespace BattleFixtures;

std::shared_ptr<SkillData> Costing(const std::string& id, std::uint32_t manaCost) {
    auto s = MakeSkill(id, 1);
    s->manaCost = manaCost;
    return s;
}

std::vector<std::string> Order(const std::vector<TurnData>& turns) {
    std::vector<std::string> names;
    for (const auto& t : turns) names.push_back(t.SkillUser->Name());
    return names;
}

// A skill with a mana cost goes before one without, a lower cost goes before a higher one, and
// then the higher speed wins. With p 3 mana at speed 5 and e no mana at speed 50, p is first.
// Equal keys do not always keep their input order: for p 5, a 5, e 7 the exchange of p and e alone
// gives e, a, p, which puts a ahead of p.
TEST(TurnQueueTest, OrderByKeyWithTheTiesTheSortLeaves) {
    struct Fighter {
        std::string name;
        std::int32_t speed;
        std::uint32_t mana;
        bool player;
    };
    struct Case {
        const char* what;
        std::vector<Fighter> fighters;
        std::vector<std::string> order;
    } cases[] = {
        {"faster first", {{"p", 10, 0, true}, {"e", 5, 0, false}}, {"p", "e"}},
        {"mana cost goes before speed", {{"p", 5, 3, true}, {"e", 50, 0, false}}, {"p", "e"}},
        {"cheaper mana first", {{"p", 7, 4, true}, {"e", 7, 2, false}}, {"e", "p"}},
        {"two equal keep input order", {{"p", 5, 0, true}, {"e", 5, 0, false}}, {"p", "e"}},
        {"three equal stay", {{"p", 5, 0, true}, {"a", 5, 0, true}, {"e", 5, 0, false}}, {"p", "a", "e"}},
        // (0,1) no swap, (0,2) swaps p and e, (1,2) swaps a and p
        {"three by compare-and-swap",
         {{"p", 5, 0, true}, {"a", 5, 0, true}, {"e", 7, 0, false}},
         {"e", "a", "p"}},
        {"four by insertion, equal keys stable",
         {{"p", 3, 0, true}, {"a", 9, 0, true}, {"e1", 3, 0, false}, {"e2", 9, 0, false}},
         {"a", "e2", "p", "e1"}},
    };
    for (const auto& c : cases) {
        // The teams hold raw pointers, so this vector keeps the actors alive while the calculator
        // uses them.
        std::vector<std::shared_ptr<BattleActor>> owners;
        BattleTeam player, enemy;
        for (const auto& f : c.fighters) {
            owners.push_back(
                Actor(f.name, 10, 0, f.speed, {f.mana ? Costing("s", f.mana) : MakeSkill("s", 1)}));
            (f.player ? player : enemy).push_back(owners.back().get());
        }
        BattleTurnCalculator calculator(player, enemy);
        // Passed by reference and moved on by the number of turns made: with two fighters it goes
        // from 4 to 6, and the turns carry the numbers 4 and 5.
        std::uint32_t counter = 4;
        const auto turns = calculator.GetStrategyTurns(0, counter);
        EXPECT_EQ(Order(turns), c.order) << c.what;
        EXPECT_EQ(counter, 4u + c.fighters.size());
        for (std::size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i].SkillCounter, 4u + i);
    }
}

// Player p has skills a, b, c and enemy e has x, y, so a strategy round is a, x, b, y, c with p
// the faster one. Its five uses let a counter be split by division: 7 is round 1 with 2 left over,
// which is b, and 9 is round 1 with 4 left over, which is c.
TEST(TurnQueueTest, UnequalStrategiesNumberTheirStepsAndTheLookupFindsEachUse) {
    auto p = Actor("p", 10, 0, 10, {MakeSkill("a", 1), MakeSkill("b", 1), MakeSkill("c", 1)});
    auto e = Actor("e", 10, 0, 5, {MakeSkill("x", 1), MakeSkill("y", 1)});
    BattleTeam player{p.get()}, enemy{e.get()};
    BattleTurnCalculator calculator(player, enemy);
    EXPECT_EQ(calculator.MaxStrategySize(), 3);
    EXPECT_EQ(calculator.TotalSkills(), 5u);
    // In the third step only p still has a skill.
    EXPECT_EQ(calculator.StepCount(2), 1u);
    const auto round = calculator.GetAllStrategyTurns(5);
    ASSERT_EQ(round.size(), 5u);
    EXPECT_EQ(round.back().Skill->Data->Id().StaticId, "c");
    const auto& seventh = calculator.CalculateTurn(7);
    EXPECT_EQ(seventh.SkillUser, p.get()) << "counter 7 is the first use of step 1 of strategy round 1";
    EXPECT_EQ(seventh.Skill->Data->Id().StaticId, "b");
    EXPECT_EQ(seventh.SkillCounter, 7u);
    EXPECT_EQ(seventh.ToString(), "p b:1");
    EXPECT_EQ(calculator.CalculateTurn(9).Skill->Data->Id().StaticId, "c");
}

TEST(TurnQueueTest, ASpeedChangeInsideAStepReordersTheRestOfIt) {
    auto a = Actor("A", 10, 0, 10, {MakeSkill("s", 1)});
    auto b = Actor("B", 10, 0, 5, {MakeSkill("s", 1)});
    BattleTeam player{a.get()}, enemy{b.get()};
    BattleTurnCalculator calculator(player, enemy);
    EXPECT_EQ(calculator.CalculateTurn(0).SkillUser, a.get());
    // B is now faster than A. The step is ordered by the speeds of the moment, so it changes from
    // A, B to B, A, and counter 1 takes the second place, which is A once more.
    b->AddModifier(std::make_shared<Gameplay::NewBattle::Core::Modifiers::SpeedModifier>(1, 1, 1, 10, false));
    EXPECT_EQ(calculator.CalculateTurn(1).SkillUser, a.get()) << "A acts twice, B not at all in this step";
}

TEST(TurnQueueTest, TargetsAndFailures) {
    auto single = MakeSkill("one", 1);
    auto multiple = MakeSkill("all", 1);
    multiple->targetType = GameShared::Config::SkillTargetType::Multiple;
    // e1 has no health from the start, so a single-target skill must pass over it and choose e2.
    auto e1 = Actor("e1", 0, 0, 1), e2 = Actor("e2", 5, 0, 1);
    BattleTeam team{e1.get(), e2.get()};
    auto p = Actor("p", 5, 0, 1, {single});
    BattleTeam player{p.get()};
    BattleTurnCalculator calculator(player, team);
    EXPECT_EQ(calculator.GetTargets(*single, team), std::vector<IBattleActor*>{e2.get()});
    EXPECT_EQ(calculator.GetTargets(*multiple, team).size(), 2u) << "the dead are listed";
    // Now nobody in the team is alive. A single-target skill then throws instead of returning an
    // empty list.
    e2->BattleCharacter().Health = 0;
    try {
        (void)calculator.GetTargets(*single, team);
        // Reached only if nothing was thrown. The try block is used because EXPECT_THROW would
        // check the type of the exception but not its text.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Failed to find alive characters");
    }

    BattleTeam none;
    EXPECT_THROW((void)BattleTurnCalculator(none, none), std::invalid_argument);
    // A fighter without skills is enough to build the calculator, unlike two empty teams, but it
    // yields no uses, so the lookup of a counter has nothing to find.
    auto holes = Actor("h", 5, 0, 1, {});
    BattleTeam lonely{holes.get()};
    BattleTurnCalculator empty(lonely, none);
    try {
        (void)empty.CalculateTurn(3);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Failed to find turn [3]");
    }
}

// Three uses make a strategy round here. Counter 13 lies in the round that starts at 3 * (13 / 3)
// = 12, so the first preview round is numbered from 12 and the next from 15, although use 12 is
// already past.
TEST(TurnQueueTest, ThePreviewHoldsTenStrategyRoundsFromTheCurrentOne) {
    auto p = Actor("p", 10, 0, 10, {MakeSkill("a", 1), MakeSkill("b", 1)});
    auto e = Actor("e", 10, 0, 5, {MakeSkill("x", 1)});
    BattleTeam player{p.get()}, enemy{e.get()};
    BattleTurnCalculator calculator(player, enemy);
    const auto preview = calculator.GetPreviewStrategyTurns(4, 13);
    ASSERT_EQ(preview.size(), 10u);
    EXPECT_EQ(preview.front().RoundIndex, 4u);
    EXPECT_EQ(preview.back().RoundIndex, 13u);
    ASSERT_EQ(preview.front().Turns.size(), 3u);
    EXPECT_EQ(preview.front().Turns.front().RoundIndex, 12u)
        << "numbered from the start of the counter's round";
    EXPECT_EQ(preview[1].Turns.front().RoundIndex, 15u);
    EXPECT_EQ(preview.front().Turns[2].Skill->Id().StaticId, "b");

    // Both are passed by reference and carried on: skillIndex grows by the three uses to 15, and
    // round goes from 1 to 3, in line with the two steps of p's strategy. A following call can go
    // on from there.
    std::uint32_t round = 1, skillIndex = 12;
    const auto one = calculator.CalculateStrategyTurns(4, round, skillIndex);
    EXPECT_EQ(round, 3u);
    EXPECT_EQ(skillIndex, 15u);
    ASSERT_EQ(one.Turns.size(), preview.front().Turns.size());
    for (std::size_t i = 0; i < one.Turns.size(); ++i)
        EXPECT_EQ(one.Turns[i].RoundIndex, preview.front().Turns[i].RoundIndex);
}

// The battle refills one preview list after every change; each refill must plan the ten strategy rounds as
// a plan made afresh, one round after another, does (also when a smaller battle reuses the list).
TEST(TurnQueueTest, ARefilledPreviewPlansEveryRoundAsAFreshPlanDoes) {
    auto p = Actor("p", 10, 0, 4, {MakeSkill("a"), MakeSkill("b"), MakeSkill("c")});
    auto q = Actor("q", 10, 0, 6, {MakeSkill("d")});
    auto e = Actor("e", 10, 0, 5, {MakeSkill("x"), MakeSkill("y")});
    BattleTeam both{p.get(), q.get()}, alone{p.get()}, enemy{e.get()};
    // Both calculators work on the same p and e, so a new speed for p reaches either one. The
    // first has 3 + 1 + 2 = 6 uses in a round, the second 5.
    BattleTurnCalculator three(both, enemy), two(alone, enemy);
    // Kept across the cases and never cleared, so every fill after the first finds old entries.
    // The last case needs five uses where six stood before, and a leftover would show in the size
    // check.
    std::vector<Strategies::BattleStrategyRoundTurnsData> preview;
    struct Case {
        const char* what;
        BattleTurnCalculator* calculator;
        std::int32_t speedOfP;
        std::uint32_t strategyRound, counter;
    } cases[] = {
        {"first fill", &three, 4, 0, 0},
        {"p now acts first", &three, 9, 2, 14},
        {"p now acts last", &three, 1, 3, 20},
        {"fewer uses over a longer list", &two, 7, 5, 11},
    };
    for (const auto& c : cases) {
        // Against q at 6 and e at 5, the speeds 4, 9 and 1 put p last, first and last again. In
        // the smaller battle 7 puts it ahead of e.
        p->BattleCharacter().Speed = c.speedOfP;
        c.calculator->FillPreviewStrategyTurns(c.strategyRound, c.counter, preview);
        ASSERT_EQ(preview.size(), 10u) << c.what;
        const auto total = c.calculator->TotalSkills();
        // Rounds the counter down to the start of its strategy round: counter 14 with six uses
        // gives 12, and counter 11 with five uses gives 10.
        std::uint32_t round = 1, skillIndex = total * (c.counter / total);
        for (std::uint32_t i = 0; i < 10; ++i) {
            // Each call moves round and skillIndex on to the next strategy round, so the fresh
            // plans have to be made in order, one per pass.
            const auto fresh = c.calculator->CalculateStrategyTurns(c.strategyRound + i, round, skillIndex);
            EXPECT_EQ(preview[i].RoundIndex, fresh.RoundIndex) << c.what << ", round " << i;
            ASSERT_EQ(preview[i].Turns.size(), fresh.Turns.size()) << c.what << ", round " << i;
            for (std::size_t j = 0; j < fresh.Turns.size(); ++j) {
                const auto& got = preview[i].Turns[j];
                const auto& want = fresh.Turns[j];
                EXPECT_EQ(got.Skill, want.Skill) << c.what << ", round " << i << ", use " << j;
                EXPECT_EQ(got.SkillUser, want.SkillUser) << c.what << ", round " << i << ", use " << j;
                EXPECT_EQ(got.RoundIndex, want.RoundIndex) << c.what << ", round " << i << ", use " << j;
                EXPECT_FALSE(got.IsEquipment) << c.what;
            }
        }
    }
}

}  // namespace
