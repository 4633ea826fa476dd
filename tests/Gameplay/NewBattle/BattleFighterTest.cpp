/*
 * Tests the numbers behind a fighter: damage, defence and bounds of BattleCharacter, cooldowns of
 * BattleEquipment and modifiers on an actor. Tables of cases hold the arithmetic, each row
 * starting from a new object so that no state carries over. The character keeps plain fields for
 * the rules and separate observables for the view, which change when UpdateObservables is called.
 */
#include <gtest/gtest.h>

#include "BattleFixtures.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"

namespace {

using namespace BattleFixtures;
using namespace Gameplay::NewBattle::Core::Modifiers;

// Health is passed twice, as the current and the highest value, so a character starts at full
// health and cannot be healed beyond it.
BattleCharacter Character(std::uint32_t health, std::uint32_t defence, std::int32_t speed = 0,
                          std::uint32_t maxDefence = 100) {
    return BattleCharacter(std::make_shared<Gameplay::NewBattle::Data::BattleCharacterData>(
        "f", health, health, defence, maxDefence, speed, 0, 0u, "v"));
}

TEST(BattleCharacterTest, TakeDamageWeighsTotalDefenceAndTheIgnoredPart) {
    struct Case {
        std::int32_t tempDefence;  // on top of Defence 0
        std::uint32_t defence;
        std::uint32_t damage;
        // Ignoring takes a positive total down to 0 at most, so 4 with 5 ignored lets through 10,
        // not 11. With a total that is already negative the ignored part is added as extra damage.
        std::int32_t ignore;
        std::uint32_t healthLeft;  // of 100
    } cases[] = {
        {4, 0, 10, 0, 94},    // total 4: 6 taken
        {15, 0, 10, 0, 100},  // total 15: none
        {-3, 0, 10, 0, 87},   // negative total: 13
        {-3, 0, 10, 5, 82},   // 10 + 5 + 3
        {4, 0, 10, 5, 90},    // the ignore takes the defence to 0
        {0, 6, 10, 2, 94},    // permanent defence 6 less 2 ignored
        {0, 0, 150, 0, 0},    // never below 0
    };
    for (const auto& c : cases) {
        auto ch = Character(100, c.defence);
        ch.SetTempDefence(c.tempDefence);
        ch.TakeDamage(c.damage, c.ignore);
        EXPECT_EQ(ch.Health, c.healthLeft) << c.tempDefence << " " << c.damage << " " << c.ignore;
        EXPECT_EQ(ch.Defence, c.defence) << "taking damage never uses defence up";
    }
}

TEST(BattleCharacterTest, DamageDefenceBreaksThePermanentPartFirstAndNeverLowersANegativeTotal) {
    struct Case {
        std::uint32_t defence;
        std::int32_t temp;
        std::uint32_t damage;
        std::uint32_t defenceAfter;
        std::int32_t tempAfter;
        // The total is not always the sum of the two parts. For {3, -5, 3} the permanent 3 breaks
        // to 0 and the sum would fall to -5, yet the total stays at the -2 it had before. In {5,
        // 4, 7} the permanent 5 goes first and the remaining 2 come off the temporary 4.
        std::int32_t totalAfter;
    } cases[] = {
        {5, 4, 7, 0, 2, 2}, {0, -2, 3, 0, -2, -2}, {3, -5, 3, 0, -5, -2},  // the old total -2 is the floor
        {5, 0, 9, 0, 0, 0}, {10, 0, 4, 6, 0, 6},
    };
    for (const auto& c : cases) {
        auto ch = Character(100, c.defence);
        ch.SetTempDefence(c.temp);
        ch.DamageDefence(c.damage);
        EXPECT_EQ(ch.Defence, c.defenceAfter);
        EXPECT_EQ(ch.TempDefence, c.tempAfter);
        EXPECT_EQ(ch.TotalDefence, c.totalAfter);
    }
}

TEST(BattleCharacterTest, HealthSpeedDamageAndManaStopAtTheirBounds) {
    auto ch = Character(50, 98, 3);
    ch.TakeClearDamage(20);
    ch.Heal(100);
    EXPECT_EQ(ch.Health, 50u);
    ch.TakeClearDamage(70);
    EXPECT_EQ(ch.Health, 0u);
    EXPECT_TRUE(ch.IsDead());
    // 98 plus 5 is cut to the maximum of 100, and the total follows the cut value, not the sum of
    // 103.
    ch.AddDefence(5);
    EXPECT_EQ(ch.Defence, 100u);
    EXPECT_EQ(ch.TotalDefence, 100);

    ch.RemoveSpeed(-5);
    EXPECT_EQ(ch.Speed, 3) << "removing a negative speed never raises it";
    ch.AddSpeed(-5);
    EXPECT_EQ(ch.Speed, 0);
    ch.RemoveBaseDamage(4);
    EXPECT_EQ(ch.BaseDamage, 0);
    ch.AddBaseDamage(-1);
    EXPECT_EQ(ch.BaseDamage, 0);
    ch.AddMana(5);
    // Mana is unsigned, so taking 9 from 5 has to stop at 0, as a plain subtraction would wrap
    // round to a huge number.
    ch.RemoveMana(9);
    EXPECT_EQ(ch.Mana, 0u);
}

TEST(BattleCharacterTest, ObservablesMoveOnlyWhenTheViewAsks) {
    auto ch = Character(40, 5);
    ch.TakeClearDamage(10);
    ch.AddTempDefence(3);
    EXPECT_EQ(ch.HealthObservable.Value(), 40u);
    EXPECT_EQ(ch.DefenceObservable.Value(), 5);
    int updates = 0;
    auto sub = ch.OnModifiersUpdated.Subscribe([&] { ++updates; });
    // Publishes the current fields in one go: health 30 and the total defence 5 + 3 = 8, with a
    // single OnModifiersUpdated. Until then the view keeps showing 40 and 5.
    ch.UpdateObservables();
    EXPECT_EQ(ch.HealthObservable.Value(), 30u);
    EXPECT_EQ(ch.DefenceObservable.Value(), 8);
    EXPECT_EQ(updates, 1);
}

// Equipment with just a skill whose cooldown the test chooses. The config is a member because
// Config returns a reference, which must stay valid after the call.
struct SwordData : Gameplay::Equipment::EquipmentData {
    explicit SwordData(std::uint32_t cooldown) : skill(MakeSkill("sword")) { skill->cooldown = cooldown; }
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> EquipmentSkill() const override {
        return skill;
    }
    const Gameplay::Equipment::EquipmentConfig& Config() const override { return config; }
    std::shared_ptr<SkillData> skill;
    Gameplay::Equipment::EquipmentConfig config;
};

TEST(BattleEquipmentTest, CooldownsStartFullTickDownAndResumeFromTheLastUse) {
    BattleEquipment piece(std::make_shared<SwordData>(3));
    EXPECT_FALSE(piece.IsReady());
    EXPECT_EQ(piece.CurrentCooldownObservable.Value(), 3u);
    for (int i = 0; i < 3; ++i) piece.TickCooldown();
    EXPECT_TRUE(piece.IsReady());
    // One tick more than needed must leave the cooldown at 0, since an unsigned counter would
    // otherwise wrap round.
    piece.TickCooldown();
    EXPECT_EQ(piece.CurrentCooldown, 0u);
    piece.ResetCooldown(7);
    EXPECT_EQ(piece.CurrentCooldown, 3u);
    EXPECT_EQ(piece.LastRoundUsedEquipment, 7u);

    // The remaining cooldown is 3 less the rounds since the last use, not below 0: used in 5,
    // round 6 leaves 2 and round 9 leaves 0. A last use of 0 counts from round 1, so round 1 still
    // has the full 3 and round 2 has 2.
    struct Case {
        std::uint32_t lastUsed, round, cooldown;
    } cases[] = {{0, 2, 2}, {5, 6, 2}, {5, 9, 0}, {0, 1, 3}};
    for (const auto& c : cases) {
        BattleEquipment p(std::make_shared<SwordData>(3));
        p.SetLastRoundUsedEquipment(c.lastUsed, c.round);
        EXPECT_EQ(p.CurrentCooldown, c.cooldown) << c.lastUsed << " " << c.round;
    }

    BattleEquipment instant(std::make_shared<SwordData>(0));
    EXPECT_TRUE(instant.IsReady());
    // A reset with a cooldown of 0 leaves the piece ready, so it can be used again at once.
    instant.ResetCooldown(2);
    EXPECT_TRUE(instant.IsReady());
}

TEST(BattleActorTest, ExpiredModifiersAreNotAddedAndClearingUndoesInReverse) {
    auto actor = Actor("a", 10, 0, 6);
    // Differs from the live modifier below in its third argument, 4 instead of 1, which makes it
    // expired. It must neither be listed nor touch the speed of 6.
    auto expired = std::make_shared<SpeedModifier>(1, 2, 4, 5, false);
    actor->AddModifier(expired);
    EXPECT_TRUE(actor->Modifiers().empty());
    EXPECT_EQ(actor->BattleCharacter().Speed, 6);

    actor->AddModifier(std::make_shared<SpeedModifier>(1, 2, 1, 4, false));
    actor->AddModifier(std::make_shared<StunModifier>(1, 1, 1, false));
    EXPECT_EQ(actor->BattleCharacter().Speed, 10);
    EXPECT_TRUE(actor->BattleCharacter().SkipNextStep);
    // Clearing has to undo the effects as well as empty the list: the speed goes from 10 back to 6
    // and the skipped step is withdrawn.
    actor->ClearModifiers();
    EXPECT_TRUE(actor->Modifiers().empty());
    EXPECT_EQ(actor->BattleCharacter().Speed, 6);
    EXPECT_FALSE(actor->BattleCharacter().SkipNextStep);
}

}  // namespace
