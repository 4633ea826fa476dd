/*
 * Exercises the battle modifiers on a real actor: adding one changes a stat or flag, removing it
 * takes the change back, and the processor ticks and expires periodic ones round by round. Further
 * tests pin the description texts, the observable count of turns left, and the lifetime of
 * modifiers made from a pool. Most cases build an actor through the shared fixtures and read the
 * result from its battle character.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BattleFixtures.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"

namespace {

using namespace BattleFixtures;
using namespace Gameplay::NewBattle::Core::Modifiers;

// The applied change is the amount that restores the stat, so its sign is opposite to the effect.
// It records what really happened after clamping: speed 6 with -10 stops at 0 and stores 6, since
// 0 + 6 gives 6 back. Defence 98 with +5 stops at 100 and stores -2, not -5. Undoing by the
// nominal amount would leave a clamped stat wrong.
TEST(BattleModifierTest, StatChangesAreTakenBackExactlyAsApplied) {
    struct Case {
        const char* name;
        std::function<ModifierPtr()> make;
        std::uint32_t defence;
        std::int32_t speed;
        std::int32_t baseDamage;
        std::int32_t activeValue;
        std::int32_t applied;
    } cases[] = {
        {"speed +4", [] { return std::make_shared<SpeedModifier>(1, 1, 1, 4, false); }, 0, 6, 0, 10, -4},
        {"speed -10", [] { return std::make_shared<SpeedModifier>(1, 1, 1, -10, false); }, 0, 6, 0, 0, 6},
        {"damage +3", [] { return std::make_shared<DamageModifier>(1, 1, 1, 3, false); }, 0, 0, 2, 5, -3},
        {"damage -5", [] { return std::make_shared<DamageModifier>(1, 1, 1, -5, false); }, 0, 0, 2, 0, 2},
        {"defence +5", [] { return std::make_shared<DefenceModifier>(1, 1, 1, 5, false); }, 98, 0, 0, 100,
         -2},
        {"defence -7", [] { return std::make_shared<DefenceModifier>(1, 1, 1, -7, false); }, 4, 0, 0, 0, 4},
    };
    for (const auto& c : cases) {
        auto actor = Actor("a", 10, c.defence, c.speed, {}, c.baseDamage);
        auto& ch = actor->BattleCharacter();
        // Reads the one stat the modifier works on, so a single set of checks serves all the
        // cases. Defence is unsigned on the character and takes the default branch, converted to
        // match the signed expectations.
        auto value = [&](const ModifierPtr& m) -> std::int32_t {
            switch (m->ModifierType()) {
                case BattleActorModifierType::Speed:
                    return ch.Speed;
                case BattleActorModifierType::Damage:
                    return ch.BaseDamage;
                default:
                    return static_cast<std::int32_t>(ch.Defence);
            }
        };
        auto modifier = c.make();
        // Taken before the modifier is added, because the last check compares the stat after
        // removal with this value.
        const auto before = value(modifier);
        actor->AddModifier(modifier);
        EXPECT_EQ(value(modifier), c.activeValue) << c.name;
        EXPECT_EQ(modifier->AppliedChange(), c.applied) << c.name;
        actor->RemoveModifier(modifier);
        EXPECT_EQ(value(modifier), before) << c.name;
    }
}

TEST(BattleModifierTest, StunLastsWhileAnyStunRemains) {
    auto actor = Actor("a", 10, 0, 1);
    auto shortStun = std::make_shared<StunModifier>(1, 1, 1, false);
    auto longStun = std::make_shared<StunModifier>(1, 3, 1, false);
    actor->AddModifier(shortStun);
    actor->AddModifier(longStun);
    // The stun with the shorter duration goes first while the other is still on the actor. A
    // removal that simply cleared the flag would let the actor act too early, so the flag must
    // depend on the stuns that remain.
    actor->RemoveModifier(shortStun);
    EXPECT_TRUE(actor->BattleCharacter().SkipNextStep);
    actor->RemoveModifier(longStun);
    EXPECT_FALSE(actor->BattleCharacter().SkipNextStep);

    auto lost = std::make_shared<LostControlModifier>(1, 1, 1, false);
    actor->AddModifier(lost);
    EXPECT_TRUE(actor->BattleCharacter().LostControl);
    actor->RemoveModifier(lost);
    EXPECT_FALSE(actor->BattleCharacter().LostControl);
}

TEST(BattleModifierTest, TickTimingActsForDurationPlusOneRoundEnds) {
    // Round ends as the battle plays them: the round number has already moved on when ticks run.
    auto actor = Actor("a", 20, 0, 1);
    auto tick = std::make_shared<TickDamageModifier>(1, 2, 1, 3, false);
    actor->AddModifier(tick);
    EXPECT_EQ(tick->TurnsLeftValue(), 2u);
    BattleActorModifierProcessor processor;
    std::vector<std::uint32_t> turnsLeft;
    for (std::uint32_t nextRound = 2; nextRound <= 5; ++nextRound) {
        // Ticking comes before clearing in each round. With start round 1 and duration 2, the
        // turns left are 1 + 2 - nextRound: 1 at round 2, 0 at round 3, and below zero at round 4.
        // A modifier with 0 turns left must survive the clearing, because it still deals damage in
        // the next pass.
        processor.TickModifiers(*actor, nextRound);
        turnsLeft.push_back(tick->TurnsLeftValue());
        processor.ClearExpiredModifiers(*actor, nextRound);
    }
    // Three ticks of 3 take 20 down to 11. The loop makes a fourth pass at round 5, which finds
    // the modifier gone and leaves the health alone.
    EXPECT_EQ(actor->BattleCharacter().Health, 11u) << "damage at the end of rounds 1, 2 and 3";
    EXPECT_TRUE(actor->Modifiers().empty());
    EXPECT_EQ(turnsLeft[0], 1u);
    EXPECT_EQ(turnsLeft[1], 0u);
    // The counter is unsigned, so 1 + 2 - 4 gives the largest 32-bit value instead of -1. Code
    // that tests for expiry can't rely on the count being small or negative.
    EXPECT_EQ(turnsLeft[2], 0xFFFFFFFFu) << "the last tick wraps";
}

TEST(BattleModifierTest, TextsAndTheViewObservable) {
    EXPECT_EQ(DamageModifier(1, 1, 1, -3, false).ToString(), "Changes damage: [-3]");
    EXPECT_EQ(DefenceModifier(1, 1, 1, 5, false).ToString(), "Changes defence: [5]");
    EXPECT_EQ(SpeedModifier(1, 1, 1, 2, false).ToString(), "Changes speed: [2]");
    EXPECT_EQ(TickDamageModifier(1, 1, 1, 4, false).ToString(), "Tick damage: [4]");
    EXPECT_EQ(StunModifier(1, 1, 1, false).ToString(), "Stuns");
    EXPECT_EQ(LostControlModifier(1, 1, 1, false).ToString(), "Lost control");
    EXPECT_EQ(NegativeEffectIgnoreModifier(1, 1, 1, 0.25f, false).ToString(),
              "Ignore damage, chance: [0.25]");
    EXPECT_FALSE(DamageModifier(1, 1, 1, -3, false).IsPositive());
    EXPECT_TRUE(SpeedModifier(1, 1, 1, 2, false).IsPositive());

    SpeedModifier m(3, 4, 3, 1, false);
    // The reference is taken once and read again after the update, so the count must change inside
    // the same observable. At round 5 it shows 3 + 4 - 5 = 2.
    auto& observable = m.TurnsLeft();
    EXPECT_EQ(observable.Value(), 4u);
    m.UpdateTurnsLeft(5);
    EXPECT_EQ(observable.Value(), 2u);
    int finished = 0;
    auto sub = m.OnModifierFinished().Subscribe([&] { ++finished; });
    m.FinishModifier();
    EXPECT_EQ(finished, 1);
}

TEST(ModifierFactoryTest, PooledModifiersOutliveTheirFactory) {
    ModifierPtr kept;
    {
        ModifierFactory factory(ModifierFactory::MakePool());
        // Assigned to a variable of the outer scope, so this modifier is still held when the
        // factory goes. The stun below is released while the factory still exists, which covers
        // both orders of destruction.
        kept = factory.Make<SpeedModifier>(1, 2, 1, 3, false);
        auto other = factory.Make<StunModifier>(1, 2, 1, false);
    }
    // Using the object after the factory's scope has ended requires its pooled storage to stay
    // alive as long as a modifier holds on to it.
    EXPECT_EQ(kept->ToString(), "Changes speed: [3]");
}

}  // namespace
