/*
 * Runs single skill uses through OfflineBattleSkillProcessor and checks what they do to health,
 * stats, modifiers, counters and log lines. A test sets up the actors, calls Build, and then calls
 * Use once or more. The round data, the random source and the loggers belong to the fixture and
 * carry over from one use to the next, which the lifesteal, ignore and stun tests rely on. Random
 * values are scripted, so the number of draws is checked as well as the outcome.
 */
#include <gtest/gtest.h>

#include "BattleFixtures.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Gameplay/NewBattle/Core/Skill/OfflineBattleSkillProcessor.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategy.h"

namespace {

using namespace BattleFixtures;
using namespace Gameplay::NewBattle::Core::Modifiers;
using GameShared::Config::AmountDurationModifer;
using GameShared::Config::AmountDurationStat;
using GameShared::Config::MultiplierDurationModifer;
using GameShared::Config::MultiplierDurationStat;

// One user against one or two targets, with the battle's processor and a scripted random source.
class SkillResolutionTest : public ::testing::Test {
protected:
    // Must run before Use, which dereferences the processor. The step is the damage growth per
    // strategy round, and 0 keeps damage flat. A second call makes a new context and processor but
    // does not reset the loggers, the records or the round data.
    void Build(float step = 0.0f) {
        context = std::make_unique<Skill::Processors::SkillProcessorContext>(
            Skill::Processors::SkillProcessorContext{logger, random, records, step, ModifierFactory()});
        processor =
            std::make_unique<Skill::OfflineBattleSkillProcessor>(nullptr, modifiers, *context, log, 0);
    }
    Skill::SkillUseResult Use(const std::shared_ptr<SkillData>& skill, bool equipment = false,
                              std::uint32_t round = 1) {
        // The skill's record has to be in the table before the processor handles the use.
        AddRecordOf(records, *skill);
        Skill::SkillUseResult result;
        // The team is put together on each call, so a test may replace target or set target2
        // between two uses.
        BattleTeam targets = target2 ? BattleTeam{target.get(), target2.get()} : BattleTeam{target.get()};
        processor->ProcessSkillUse(roundData.RoundIndex, round, *user, userTeam, targets, targets,
                                   std::make_shared<BattleSkill>(skill), equipment, roundData, result);
        return result;
    }

    // The numbers are health, defence and speed.
    std::shared_ptr<BattleActor> user = Actor("user", 50, 0, 5);
    std::shared_ptr<BattleActor> target = Actor("target", 100, 0, 5);
    std::shared_ptr<BattleActor> target2;
    // Points at the actor created above, so user has to be declared first and must not be replaced
    // by a test. Changing its stats is fine.
    BattleTeam userTeam{user.get()};
    ScriptedRandom random;
    Skill::SkillStaticTable records;
    Logging::MemorySkillActionLogger logger;
    Logging::MemoryBattleLog log;
    BattleActorModifierProcessor modifiers;
    Strategies::BattleStrategyRoundData roundData;
    std::unique_ptr<Skill::Processors::SkillProcessorContext> context;
    std::unique_ptr<Skill::OfflineBattleSkillProcessor> processor;
};

TEST_F(SkillResolutionTest, DamageGrowsPerStrategyRoundAndRoundsHalfToEven) {
    // The damage is (base + skill) x (1 + step x strategy round), rounded half to even. The first
    // case is (3 + 4) x 2 = 14. The cases 12.5, 10.5 and 4.5 become 12, 10 and 4, where rounding
    // half up would give 13, 11 and 5. Equipment ignores the growth, so 10 stays 10 and does not
    // become 25.
    struct Case {
        float step;
        std::uint32_t strategyRound;
        std::int32_t baseDamage;
        std::uint32_t damage;
        bool equipment;
        std::uint32_t dealt;
    } cases[] = {
        {0.5f, 2, 3, 4, false, 14}, {0.25f, 1, 0, 10, false, 12},  // 12.5
        {0.5f, 1, 0, 7, false, 10},                                // 10.5
        {0.5f, 1, 0, 3, false, 4},                                 // 4.5
        {0.5f, 3, 0, 10, true, 10},                                // equipment: factor 1
    };
    for (const auto& c : cases) {
        // A new target with full health for each case, so that the health lost is the damage of
        // this case alone.
        target = Actor("target", 100, 0, 5);
        user->BattleCharacter().BaseDamage = c.baseDamage;
        roundData.RoundIndex = c.strategyRound;
        // Clears what earlier cases added up. The strategy round set just before survives this,
        // since the expected damage depends on it.
        roundData.Clear();
        Build(c.step);
        Use(MakeSkill("hit", c.damage), c.equipment);
        EXPECT_EQ(100u - target->BattleCharacter().Health, c.dealt) << c.step << " " << c.strategyRound;
    }
}

TEST_F(SkillResolutionTest, LifestealAddsUpWithinAStrategyRound) {
    // Low enough that none of the heals below reaches the full health of 50.
    user->BattleCharacter().Health = 10;
    Build();
    auto drain = [](std::uint32_t damage) {
        auto s = MakeSkill("drain", damage);
        s->lifeStealMultiplier = 0.5f;
        return s;
    };
    // Lifesteal takes its share of all damage dealt in the strategy round so far, not just of this
    // use: 10 x 0.5 = 5, then (10 + 20) x 0.5 = 15, then 15 again for a use that deals nothing.
    Use(drain(10));
    EXPECT_EQ(user->BattleCharacter().Health, 15u);
    Use(drain(20));
    EXPECT_EQ(user->BattleCharacter().Health, 30u) << "15 more from 30 dealt";
    Use(drain(0));
    EXPECT_EQ(user->BattleCharacter().Health, 45u)
        << "a lifesteal without damage heals from the round's damage";
    // Forgets the damage added up so far. Without this the next heal would be 40 x 0.5 = 20 and
    // not 5.
    roundData.Clear();
    user->BattleCharacter().Health = 10;
    Use(drain(10));
    EXPECT_EQ(user->BattleCharacter().Health, 15u);
    EXPECT_EQ(logger.Lines[0], "[1] user -> target drain:1: Deal damage: 10 life steal: [5]");
}

TEST_F(SkillResolutionTest, AStunnedUserSkipsAndStillCounts) {
    Build();
    user->AddModifier(std::make_shared<StunModifier>(1, 1, 1, false));
    const auto result = Use(MakeSkill("hit", 10));
    // A skipped use is reported with no skill and with equal snapshots before and after, so a
    // reader of the result has to expect a null skill.
    EXPECT_EQ(result.SkillActionUseSnapshot.SkillUseData.Skill, nullptr);
    EXPECT_EQ(result.SkillActionUseSnapshot.BeforeActionSnapshot,
              result.SkillActionUseSnapshot.AfterActionSnapshot);
    EXPECT_EQ(target->BattleCharacter().Health, 100u);
    // The result carries the counter as it was before the use, while the processor has already
    // moved on to 1.
    EXPECT_EQ(result.SkillCounter, 0u);
    EXPECT_EQ(processor->SkillCounter(), 1u);
    // The skipped use still gets its log line, with the skill left empty.
    EXPECT_EQ(
        log.Lines.back(),
        "[BATTLE][OFFLINE] Skill use. Skill user: [user]. Skill target: [target]. Skill: []. Round: [1]");

    const auto equipment = Use(MakeSkill("axe", 1), true);
    EXPECT_EQ(equipment.SkillCounter, 1u);
    EXPECT_EQ(processor->SkillCounter(), 1u) << "an equipment use leaves the counter";
}

TEST_F(SkillResolutionTest, ASelfEffectLimitsAMultipleSkillToTheFirstLivingTarget) {
    target2 = Actor("second", 100, 0, 5);
    // The first target is dead, so the first living one is the second.
    target->BattleCharacter().Health = 0;
    Build();
    auto skill = MakeSkill("haste", 5);
    skill->targetType = GameShared::Config::SkillTargetType::Multiple;
    // The self part of the modifier is what narrows the skill to one target. It also raises the
    // user's own speed from 5 to 8.
    skill->speedModifier = AmountDurationModifer{AmountDurationStat{1, 3}, std::nullopt};
    Use(skill);
    EXPECT_EQ(target2->BattleCharacter().Health, 95u);
    EXPECT_EQ(user->BattleCharacter().Speed, 8);
    EXPECT_EQ(user->Modifiers().size(), 1u);

    auto wide = MakeSkill("wide", 5);
    wide->targetType = GameShared::Config::SkillTargetType::Multiple;
    // Alive again, so the wide skill, which has no self effect, reaches both: 100 - 5 = 95 for the
    // first and 95 - 5 = 90 for the second.
    target->BattleCharacter().Health = 100;
    Use(wide);
    EXPECT_EQ(target->BattleCharacter().Health, 95u);
    EXPECT_EQ(target2->BattleCharacter().Health, 90u);
}

TEST_F(SkillResolutionTest, OwnDefenceChangesComeFirst) {
    user->BattleCharacter().Defence = 10;
    user->BattleCharacter().SetTempDefence(0);
    Build();
    // The second argument is the lasting change of defence: 10 - 4 = 6. The temporary 6 is added
    // on top, for a total of 12.
    auto guard = std::make_shared<SkillData>(SkillId("guard", 1), -4);
    guard->tempDefenceChange = 6;
    Use(guard);
    EXPECT_EQ(user->BattleCharacter().Defence, 6u);
    EXPECT_EQ(user->BattleCharacter().TotalDefence, 12);
}

TEST_F(SkillResolutionTest, AnIgnoreRollBlocksHarmUntilANewRoll) {
    Build();
    auto shield = MakeSkill("shield");
    shield->negativeEffectIgnore = MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{2, 0.6f}};
    Use(shield);
    ASSERT_EQ(target->Modifiers().size(), 1u);
    EXPECT_EQ(logger.Lines[0], "[1] user -> target shield:1: Damage Ignore:  other D:[2]M:[0.6]");

    // The single draw of 0.5 against 0.6 covers the damage, the defence damage and the slowdown
    // together, so harm costs one draw and not three.
    random.values = {0.5f};  // below the chance: ignored
    auto harm = MakeSkill("harm", 10);
    harm->defenceDamage = 3;
    harm->speedModifier = AmountDurationModifer{std::nullopt, AmountDurationStat{2, -2}};
    Use(harm);
    EXPECT_EQ(random.draws, 1);
    EXPECT_EQ(target->BattleCharacter().Health, 100u);
    EXPECT_TRUE(target->Modifiers().empty()) << "the roll removes the ignore modifiers";
    EXPECT_EQ(target->BattleCharacter().IgnoreNegativeEffects, std::optional<bool>(true));
    Use(harm);
    EXPECT_EQ(random.draws, 1) << "no modifier, no roll: the stored result goes on";
    EXPECT_EQ(target->BattleCharacter().Health, 100u);

    // The shield still reaches the target although the stored result ignores harm, because it is
    // no harmful effect. Its new modifier is what makes the next use roll again.
    Use(shield);
    // 0.9 is not below 0.6, so the stored result turns to false and the harm lands: health 100 -
    // 10 and speed 5 - 2.
    random.values = {0.9f};
    Use(harm);
    EXPECT_EQ(target->BattleCharacter().IgnoreNegativeEffects, std::optional<bool>(false));
    EXPECT_EQ(target->BattleCharacter().Health, 90u);
    EXPECT_EQ(target->BattleCharacter().Speed, 3);
}

TEST_F(SkillResolutionTest, StunRollsOnlyForPresentPartsAgainstTheirChances) {
    Build();
    auto stun = MakeSkill("stun");
    stun->stunModifier =
        MultiplierDurationModifer{MultiplierDurationStat{1, 0.0f}, MultiplierDurationStat{1, 0.5f}};
    // One value for each part, the user's and the target's. A stun needs a draw strictly below the
    // chance: 0.0 is not below 0.0, but 0.4 is below 0.5.
    random.values = {0.0f, 0.4f};
    Use(stun);
    EXPECT_EQ(random.draws, 2);
    EXPECT_FALSE(user->BattleCharacter().SkipNextStep) << "a chance of 0 never stuns";
    EXPECT_TRUE(target->BattleCharacter().SkipNextStep);
    // The line names both parts with their durations, whether or not the roll succeeded.
    EXPECT_EQ(logger.Lines.back(), "[1] user -> target stun:1: Stun: self D:[1] other D:[1]");

    auto other = MakeSkill("jab");
    other->stunModifier = MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{1, 0.5f}};
    // Only the other part is present, so the total number of draws rises by one, from 2 to 3. With
    // 0.7 against 0.5 there is no stun.
    random.values = {0.7f};
    // The former target is already stunned, so a new one is needed to see that this roll fails.
    auto fresh = Actor("fresh", 10, 0, 1);
    target = fresh;
    Use(other);
    EXPECT_EQ(random.draws, 3);
    EXPECT_FALSE(fresh->BattleCharacter().SkipNextStep);
}

TEST_F(SkillResolutionTest, DefenceDamageTickDamageAndLostControl) {
    target->BattleCharacter().Defence = 5;
    target->BattleCharacter().SetTempDefence(2);
    Build();
    auto breaker = MakeSkill("breaker");
    breaker->defenceDamage = 4;
    breaker->tickDamage = AmountDurationModifer{std::nullopt, AmountDurationStat{2, 3}};
    breaker->lostControl =
        GameShared::Config::DurationModifer{std::nullopt, GameShared::Config::DurationStat{1}};
    Use(breaker);
    // Defence damage lowers the lasting defence, 5 - 4 = 1, and leaves the temporary 2 in place,
    // for a total of 3.
    EXPECT_EQ(target->BattleCharacter().Defence, 1u);
    EXPECT_EQ(target->BattleCharacter().TotalDefence, 3);
    EXPECT_TRUE(target->BattleCharacter().LostControl);
    ASSERT_EQ(logger.Lines.size(), 4u);
    EXPECT_EQ(logger.Lines[0], "[1] user -> target breaker:1: Lost control:  other D:[1]");
    EXPECT_EQ(logger.Lines[1], "[1] user -> target breaker:1: Added tick damage:  other D:[2], A:[3]");
    EXPECT_EQ(logger.Lines[2], "[1] user -> target breaker:1: Deal defence damage: 6");
    // Tick damage is dealt here and not by the use itself: 97 is one tick of 3, and a second would
    // have left 94. The temporary snapshot lives until the end of this statement, long enough for
    // the call.
    processor->TickModifiers(2, userTeam, BattleTeam{target.get()},
                             *std::make_unique<BattleCharactersStatesSnapshot>());
    EXPECT_EQ(target->BattleCharacter().Health, 97u);
}

}  // namespace
