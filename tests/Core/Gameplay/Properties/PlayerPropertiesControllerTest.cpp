/*
 * Tests how the controller applies impacts, healing with blood, regeneration of maximum health and
 * equipment skills to one player. A test fills the player, the worn equipment and the environment
 * double, calls Make, and then reads back both the player and what the double recorded. Time is
 * moved by hand through the double's server clock, and Refresh must follow for regeneration and
 * skill timers to notice it. What the controller reads at creation, such as saved skill timers,
 * has to be in place before Make.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "PropertiesDoubles.h"
#include "Tasks/Scheduler.h"

namespace PropertiesTests {
namespace {

using Core::Gameplay::Properties::BuffState;
using Core::Gameplay::Properties::ImpactResult;
using Core::Gameplay::Properties::PlayerBuff;
using Core::Gameplay::Properties::PlayerPropertiesController;
using GameShared::Config::LocationSkillType;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;
using Services::Analytics::AnalyticValue;

class PlayerPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink switch and the main scheduler are shared by the whole process. Both are put
        // back in TearDown, so work left by one test does not run in the next.
        Engine::Debug::SetDefaultSinkEnabled(false);
        Tasks::Scheduler::Main().Reset();
    }
    void TearDown() override {
        // A test may end without a controller, for example when its creation failed, hence the
        // check.
        if (controller) controller->Dispose();
        controller.reset();
        Tasks::Scheduler::Main().Reset();
        // Undoes the device clock set by hand in one of the tests; the setting would otherwise
        // reach later tests.
        Engine::Clock::UseSystemClock();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    // Sets limit, maximum and current in that order, so a value's upper bound is in place before
    // the value itself.
    void Health(std::uint32_t current, std::uint32_t max, std::uint32_t limit = 100) {
        player->SetHealthLimit(limit);
        player->SetMaxHealth(max);
        player->SetCurrentHealth(current);
    }
    void Blood(int count) { player->Inventory().SetItem("currency_blooddrop", count); }
    // Asks for the item or creates it, so there is an item to count on a player who has no blood
    // yet.
    int BloodCount() { return player->Inventory().GetItemOrCreate("currency_blooddrop")->Count(); }

    PlayerPropertiesController& Make() {
        // Uses the player, equipment and environment the fixture holds at this moment, so a table
        // case that wants fresh ones replaces them before the call. If the constructor throws,
        // nothing is assigned and the fixture keeps its earlier controller.
        controller = std::make_shared<PlayerPropertiesController>(
            PlayerPropertiesController::Dependencies{player, equipment, environment, environment->screens});
        // Assigned anew on each call, so the recordings follow the latest controller.
        impacts = controller->OnTakeImpact.Subscribe([this](const ImpactResult& r) { results.push_back(r); });
        protections =
            controller->OnImpactProtected.Subscribe([this](PropertyNames property, ImpactType type) {
                protectedSeen.push_back({property, type});
            });
        return *controller;
    }

    // Lifetime and cooldown are in seconds. The cooldown is counted from the end of the buff, not
    // from its start.
    std::shared_ptr<EquipmentDouble> Piece(const std::string& id, LocationSkillType type, float multiplier,
                                           float lifetime = 10, float cooldown = 20) {
        return std::make_shared<EquipmentDouble>(id, LocationSkill(type, multiplier, lifetime, cooldown));
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<WornEquipmentDouble> equipment = std::make_shared<WornEquipmentDouble>();
    std::shared_ptr<PropertiesEnvironmentDouble> environment =
        std::make_shared<PropertiesEnvironmentDouble>();
    std::shared_ptr<PlayerPropertiesController> controller;
    std::vector<ImpactResult> results;
    std::vector<std::pair<PropertyNames, ImpactType>> protectedSeen;
    Engine::Subscription impacts, protections;
};

// ---- TakeImpact ----

struct ImpactCase {
    const char* name;
    std::uint32_t current, max;
    PropertyNames property;
    // Positive values take away and negative values add: 20 is damage of 20, and -30 heals by up
    // to 30.
    std::int32_t value;
    ImpactType type;
    // Puts the case's own impact type among the protected ones.
    bool isProtected;
    bool changed;
    std::uint32_t currentAfter, maxAfter;
    std::int32_t delta;  // of the one OnTakeImpact when changed
};

// Results are clamped between 0 and the upper bound, and the reported delta is what really
// changed. A maximum of 95 with value -20 would become 115, stops at the limit of 100 and reports
// 5. A maximum lowered from 100 to 70 pulls health from 80 to 70 and reports -30, the change of
// the maximum. The smallest 32-bit value has no positive counterpart in 32 bits, so plain negation
// would overflow; it has to act as a very large heal.
TEST_F(PlayerPropertiesTest, TakeImpactClampsProtectsAndReportsByTheTable) {
    const std::vector<ImpactCase> cases = {
        {"damage", 50, 100, PropertyNames::Health, 20, ImpactType::Common, false, true, 30, 100, -20},
        {"damage beyond health stops at 0", 30, 100, PropertyNames::Health, 50, ImpactType::Sun, false, true,
         0, 100, -30},
        {"heal stops at maximum", 90, 100, PropertyNames::Health, -30, ImpactType::Common, false, true, 100,
         100, 10},
        {"heal at full health changes nothing", 100, 100, PropertyNames::Health, -5, ImpactType::Common,
         false, false, 100, 100, 0},
        {"zero value changes nothing", 60, 100, PropertyNames::Health, 0, ImpactType::Common, false, false,
         60, 100, 0},
        {"lower maximum pulls health down", 80, 100, PropertyNames::MaxHealth, 30, ImpactType::Cold, false,
         true, 70, 70, -30},
        {"maximum gain stops at the limit", 50, 95, PropertyNames::MaxHealth, -20, ImpactType::Common, false,
         true, 50, 100, 5},
        {"maximum never below 0", 10, 20, PropertyNames::MaxHealth, 500, ImpactType::Common, false, true, 0,
         0, -20},
        {"protected type blocks damage", 50, 100, PropertyNames::Health, 20, ImpactType::Sun, true, false, 50,
         100, 0},
        {"protected type blocks a zero probe too", 50, 100, PropertyNames::Health, 0, ImpactType::Water, true,
         false, 50, 100, 0},
        {"largest value", 50, 100, PropertyNames::Health, std::numeric_limits<std::int32_t>::max(),
         ImpactType::Common, false, true, 0, 100, -50},
        {"smallest value", 50, 100, PropertyNames::Health, std::numeric_limits<std::int32_t>::min(),
         ImpactType::Common, false, true, 100, 100, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own player and environment, since deaths, shown numbers and reports
        // add up in them.
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        environment = std::make_shared<PropertiesEnvironmentDouble>();
        results.clear();
        protectedSeen.clear();
        Health(c.current, c.max);
        if (c.isProtected) environment->protectedTypes.insert(c.type);
        auto& properties = Make();

        EXPECT_EQ(properties.TakeImpact(c.property, c.value, c.type, true), c.changed);
        EXPECT_EQ(player->CurrentHealth(), c.currentAfter);
        EXPECT_EQ(player->MaxHealth(), c.maxAfter);
        if (c.changed) {
            // Before and after are those of the property that was hit, even when a lower maximum
            // has pulled current health down too.
            const std::uint32_t before = c.property == PropertyNames::Health ? c.current : c.max;
            const std::uint32_t after = c.property == PropertyNames::Health ? c.currentAfter : c.maxAfter;
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], (ImpactResult{c.property, c.type, before, after, c.delta}));
            EXPECT_EQ(environment->shown, std::vector<std::int32_t>{c.delta}) << "the signed delta is shown";
            // The report carries current health, also when the impact was on the maximum.
            EXPECT_EQ(environment->healthReports, std::vector<std::uint32_t>{c.currentAfter});
        } else {
            EXPECT_TRUE(results.empty());
            EXPECT_TRUE(environment->shown.empty());
            EXPECT_TRUE(environment->healthReports.empty());
        }
        // A blocked impact is announced once, even with a value of 0.
        EXPECT_EQ(protectedSeen.size(), c.isProtected ? 1u : 0u);
        if (c.isProtected) EXPECT_EQ(protectedSeen[0], std::make_pair(c.property, c.type));
        // Death follows from health reaching 0 by either road. The case that takes the maximum
        // from 20 to 0 counts as well.
        EXPECT_EQ(environment->deaths, c.changed && c.currentAfter == 0 ? 1 : 0);
    }
}

TEST_F(PlayerPropertiesTest, DeathHappensOnceAndADeadPlayerTakesNothing) {
    Health(40, 100);
    // Protected from the start, so the later Sun hit can show which check comes first: being dead
    // ends the call before protection is looked at.
    environment->protectedTypes.insert(ImpactType::Sun);
    auto& properties = Make();
    EXPECT_TRUE(properties.TakeImpact(PropertyNames::Health, 100, ImpactType::Common, true));
    EXPECT_EQ(environment->deaths, 1);

    EXPECT_FALSE(properties.TakeImpact(PropertyNames::Health, 10, ImpactType::Common, true));
    EXPECT_FALSE(properties.TakeImpact(PropertyNames::Health, -10, ImpactType::Common, true)) << "no healing";
    EXPECT_FALSE(properties.TakeImpact(PropertyNames::MaxHealth, -10, ImpactType::Common, true));
    EXPECT_FALSE(properties.TakeImpact(PropertyNames::Health, 10, ImpactType::Sun, true));
    EXPECT_TRUE(protectedSeen.empty()) << "a dead player is not even asked about protection";
    EXPECT_EQ(environment->deaths, 1);
    // The fatal hit is the only impact reported; the four refused calls add nothing.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(player->MaxHealth(), 100u);
}

TEST_F(PlayerPropertiesTest, TheHealthReportIsSentOnlyWhenAsked) {
    Health(50, 100);
    auto& properties = Make();
    // Takes health from 50 to 45 without a report. The next hit reports 40, the resulting health
    // and not the loss of 5.
    EXPECT_TRUE(properties.TakeImpact(PropertyNames::Health, 5, ImpactType::Common, false));
    EXPECT_TRUE(environment->healthReports.empty());
    EXPECT_TRUE(properties.TakeImpact(PropertyNames::Health, 5, ImpactType::Common, true));
    EXPECT_EQ(environment->healthReports, std::vector<std::uint32_t>{40});
}

TEST_F(PlayerPropertiesTest, SpeedTakesNoImpact) {
    Health(50, 100);
    auto& properties = Make();
    // Speed is changed by buffs and not by impacts, so asking for one is an error of the caller
    // and throws.
    EXPECT_THROW(properties.TakeImpact(PropertyNames::Speed, 1, ImpactType::Common, true), std::out_of_range);
    environment->protectedTypes.insert(ImpactType::Sun);
    // The same call returns false for a protected type, because protection is checked before the
    // property is looked up.
    EXPECT_FALSE(properties.TakeImpact(PropertyNames::Speed, 1, ImpactType::Sun, true)) << "protection first";
}

// ---- healing with blood ----

std::int64_t Int(const AnalyticValue& value) {
    // Parameters may hold either integer width. Widening both lets the table compare them as one
    // type; a value of another kind throws in std::get.
    if (auto* wide = std::get_if<std::int64_t>(&value)) return *wide;
    return std::get<std::int32_t>(value);
}

TEST_F(PlayerPropertiesTest, RestoreHealsWhatTheBloodAllowsAndReportsIt) {
    struct Case {
        const char* name;
        std::uint32_t current;
        int blood;
        // 0 asks for as much as possible; any other number is an upper bound.
        std::uint32_t request;
        bool healed;
        std::uint32_t currentAfter;
        int bloodAfter;
    };
    // One unit of blood restores one point, and the amount is the smallest of blood, missing
    // health and request. At 70 of 100 with 12 blood the missing 30 is cut to 12, giving 82 and no
    // blood left. At 95 only 5 are missing, so 7 of the 12 remain.
    const std::vector<Case> cases = {
        {"all blood when less than missing", 70, 12, 0, true, 82, 0},
        {"only what is missing", 95, 12, 0, true, 100, 7},
        {"the amount asked", 70, 12, 3, true, 73, 9},
        {"no blood", 70, 0, 0, false, 70, 0},
        {"full health", 100, 12, 0, false, 100, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        environment = std::make_shared<PropertiesEnvironmentDouble>();
        Health(c.current, 100);
        Blood(c.blood);
        auto& properties = Make();
        auto task = properties.RestoreHealthAsync(c.request, true);
        // No pending answer was queued, so the double accepts at once and the result may be read
        // without running the scheduler.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(std::move(task).Result(), c.healed);
        EXPECT_EQ(player->CurrentHealth(), c.currentAfter);
        EXPECT_EQ(BloodCount(), c.bloodAfter);
        EXPECT_TRUE(results.empty()) << "healing raises no impact";
        EXPECT_TRUE(environment->shown.empty()) << "healing shows no number";
        if (!c.healed) {
            // A heal of nothing must not reach the server, the analytics or the sound.
            EXPECT_TRUE(environment->bloodSpent.empty());
            EXPECT_TRUE(environment->screens->events.empty());
            EXPECT_EQ(environment->restoredSounds, 0);
            continue;
        }
        const std::uint32_t amount = c.currentAfter - c.current;
        EXPECT_EQ(environment->bloodSpent, std::vector<std::uint32_t>{amount});
        EXPECT_EQ(environment->restoredSounds, 1);
        ASSERT_EQ(environment->screens->events.size(), 1u);
        EXPECT_EQ(environment->screens->events[0].first, AnalyticEventId::RestoreLife);
        const auto& parameters = environment->screens->events[0].second;
        // Stops the test on a wrong count, because the loop below indexes the parameters by
        // position. Their order is part of what is checked.
        ASSERT_EQ(parameters.size(), 5u);
        const std::vector<std::pair<AnaliticParameterId, std::int64_t>> expected = {
            {AnaliticParameterId::PlayerMaxHealth, 100},
            {AnaliticParameterId::PlayerHealthOld, c.current},
            {AnaliticParameterId::PlayerHealth, c.currentAfter},
            {AnaliticParameterId::BloodAmountOld, c.blood},
            {AnaliticParameterId::BloodAmount, c.bloodAfter}};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(parameters[i].first, expected[i].first) << i;
            EXPECT_EQ(Int(parameters[i].second), expected[i].second) << i;
        }
    }
}

TEST_F(PlayerPropertiesTest, RestoreWaitsForTheServerAndRollsBackARefusal) {
    Health(60, 100);
    Blood(25);
    // Queues an answer that stays open. The copy taken next completes the same answer, so the test
    // decides when the server replies.
    environment->bloodAnswers.emplace_back();
    auto answer = environment->bloodAnswers.front();
    auto& properties = Make();

    auto task = properties.RestoreHealthAsync(0, false);
    EXPECT_FALSE(task.IsCompleted()) << "waits for the server's answer";
    // All 25 blood are spent ahead of the answer: 60 becomes 85 and the count drops to 0.
    EXPECT_EQ(player->CurrentHealth(), 85u) << "the heal shows at once";
    EXPECT_EQ(BloodCount(), 0);

    answer.TrySetException(std::make_exception_ptr(
        GameShared::ExceptionWithCode(GameShared::RpcErrorCode{}, "not enough blood on the server")));
    ASSERT_TRUE(task.IsCompleted());
    // The refusal is caught inside and comes back as false; the caller sees no exception.
    EXPECT_FALSE(std::move(task).Result());
    EXPECT_EQ(player->CurrentHealth(), 60u);
    EXPECT_EQ(BloodCount(), 25);
    // Taking the heal back leaves 60 health, so it must not be mistaken for a death.
    EXPECT_EQ(environment->deaths, 0);
}

TEST_F(PlayerPropertiesTest, RestoreKeepsTheHealWhenTheServerAccepts) {
    Health(60, 100);
    Blood(25);
    environment->bloodAnswers.emplace_back();
    auto answer = environment->bloodAnswers.front();
    auto& properties = Make();
    // Asks for 10 of the 25 blood, so after the acceptance 70 health and 15 blood show that
    // nothing was rolled back.
    auto task = properties.RestoreHealthAsync(10, false);
    answer.TrySetResult();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(std::move(task).Result());
    EXPECT_EQ(player->CurrentHealth(), 70u);
    EXPECT_EQ(BloodCount(), 15);
}

// Health goes from 10 to 30 with the heal and to 5 with the damage. The refusal wants 20 back but
// finds 5, so it stops at 0 instead of wrapping below it, and the player dies.
TEST_F(PlayerPropertiesTest, ARefusalAfterDamageTakesBackOnlyWhatIsLeft) {
    Health(10, 100);
    Blood(20);
    environment->bloodAnswers.emplace_back();
    auto answer = environment->bloodAnswers.front();
    auto& properties = Make();
    properties.RestoreHealth(0, false);  // the reward grant's form, not awaited
    EXPECT_EQ(player->CurrentHealth(), 30u);
    EXPECT_TRUE(properties.TakeImpact(PropertyNames::Health, 25, ImpactType::Common, true));
    // A plain runtime error this time: a lost link is rolled back in the same way as a coded
    // refusal.
    answer.TrySetException(std::make_exception_ptr(std::runtime_error("link lost")));
    EXPECT_EQ(player->CurrentHealth(), 0u);
    // The blood comes back in full, although the health could only be taken back in part.
    EXPECT_EQ(BloodCount(), 20);
    EXPECT_EQ(environment->deaths, 1) << "the health the server never granted is gone";
}

// ---- maximum-health regeneration ----

TEST_F(PlayerPropertiesTest, MaximumHealthRegeneratesInWholeStepsOnTheServerClock) {
    Health(60, 60);
    // Regeneration counts from this stamp, so it is set to the present server time before the
    // first refresh.
    player->SetLastMaxHealthChange(environment->serverNow);
    auto& properties = Make();
    // One second short of the 600 s period.
    environment->Advance(std::chrono::seconds(599));
    properties.Refresh(0.02f);
    EXPECT_EQ(player->MaxHealth(), 60u) << "not one whole step yet";

    // 1,900 s hold three whole periods, 1,800 s, so the maximum grows by 3 x 5 from 60 to 75. The
    // remaining 100 s are lost, because the stamp moves to the present.
    environment->Advance(std::chrono::seconds(1'301));  // 1,900 s after the change
    properties.Refresh(0.02f);
    EXPECT_EQ(player->MaxHealth(), 75u) << "three steps of 5";
    ASSERT_EQ(results.size(), 1u);
    // Regeneration is reported like a common impact with a positive delta, as one step of 15 and
    // not three of 5.
    EXPECT_EQ(results[0], (ImpactResult{PropertyNames::MaxHealth, ImpactType::Common, 60, 75, 15}));
    EXPECT_EQ(player->LastMaxHealthChange(), environment->serverNow) << "restamped: the rest is dropped";
    EXPECT_EQ(environment->healthReports.size(), 1u);

    // Had the 100 s been kept, the next step would be due after 500 s and show here. The step
    // comes only after the full 600.
    environment->Advance(std::chrono::seconds(599));
    properties.Refresh(0.02f);
    EXPECT_EQ(player->MaxHealth(), 75u);
    environment->Advance(std::chrono::seconds(1));
    properties.Refresh(0.02f);
    EXPECT_EQ(player->MaxHealth(), 80u);
}

// A period of zero or less means no regeneration; it must be caught before the elapsed time is
// divided by it.
TEST_F(PlayerPropertiesTest, RegenerationStopsAtTheLimitAndNeverRunsWithoutAPeriod) {
    struct Case {
        const char* name;
        std::uint32_t max;
        std::int32_t period;
        std::uint32_t maxAfter;
    };
    const std::vector<Case> cases = {
        {"period 0", 50, 0, 50},
        {"negative period", 50, -600, 50},
        {"at the limit", 100, 600, 100},
        {"clamped at the limit", 98, 600, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        environment = std::make_shared<PropertiesEnvironmentDouble>();
        environment->restore = {5, c.period};
        Health(c.max, c.max);
        player->SetLastMaxHealthChange(environment->serverNow);
        auto& properties = Make();
        // A day holds 144 periods of 600 s, which would give 720 points, so the two cases with a
        // valid period test the clamp at 100.
        environment->Advance(std::chrono::hours(24));
        properties.Refresh(0.02f);
        EXPECT_EQ(player->MaxHealth(), c.maxAfter);
    }
}

TEST_F(PlayerPropertiesTest, SettingTheDeviceClockForwardGrantsNothing) {
    Health(60, 60);
    auto& properties = Make();
    // A loss of maximum health: the regeneration counts from then.
    EXPECT_TRUE(properties.TakeImpact(PropertyNames::MaxHealth, 10, ImpactType::Common, true));
    EXPECT_EQ(player->MaxHealth(), 50u);
    results.clear();

    // Thirty days are 4,320 periods, enough to fill the maximum to its limit if the device clock
    // counted.
    Engine::Clock::SetUtcNow(Engine::Clock::UtcNow() + std::chrono::hours(24 * 30));
    properties.Refresh(0.02f);
    EXPECT_EQ(player->MaxHealth(), 50u) << "the device clock is not the regeneration's clock";
    EXPECT_TRUE(results.empty());

    environment->Advance(std::chrono::seconds(600));
    properties.Refresh(0.02f);
    EXPECT_EQ(player->MaxHealth(), 55u) << "the server's time does count";
}

// ---- speed buffs and skill timers ----

TEST_F(PlayerPropertiesTest, PassiveAndActiveBuffsMultiplyBothSpeeds) {
    auto boots = Piece("boots", LocationSkillType::Passive, 1.5f);
    auto cloak = Piece("cloak", LocationSkillType::Active, 0.5f, 10, 20);
    equipment->worn = {boots, cloak};
    auto& properties = Make();
    EXPECT_FLOAT_EQ(properties.Speed().Value(), 6.0f);
    EXPECT_FLOAT_EQ(properties.SprintSpeed().Value(), 12.0f);
    EXPECT_FLOAT_EQ(properties.SpeedEffectTreshold(), 6.0f);
    EXPECT_EQ(properties.CurrentActiveSkillEquipment(), cloak);

    std::vector<std::string> seen;
    auto a = properties.OnSkillActivated.Subscribe(
        [&](const std::shared_ptr<PlayerBuff>&) { seen.push_back("on"); });
    auto b = properties.OnSkillCooldownStarted.Subscribe(
        [&](const std::shared_ptr<PlayerBuff>&) { seen.push_back("cooldown"); });
    auto r =
        properties.OnSkillReady.Subscribe([&](const std::shared_ptr<Gameplay::Equipment::EquipmentData>& e) {
            seen.push_back("ready " + e->StaticId());
        });

    ASSERT_TRUE(properties.CanActivateSkill(cloak));
    properties.ActivateEquipmentSkill(cloak);
    EXPECT_FLOAT_EQ(properties.Speed().Value(), 3.0f);  // base x 0.75
    EXPECT_FLOAT_EQ(properties.SprintSpeed().Value(), 6.0f);
    EXPECT_FALSE(properties.CanActivateSkill(cloak));
    auto record = player->GetEquipmentSkillStates("cloak");
    // The record holds points in time on the server clock: 10 s of effect, then 20 s of cooldown
    // after it, which ends at 30.
    EXPECT_EQ(record->ActiveBuffEndTime.Value, environment->serverNow + std::chrono::seconds(10));
    EXPECT_EQ(record->CooldownEndTime.Value, environment->serverNow + std::chrono::seconds(30));

    // Still one second to go. At exactly 10 s the buff is over, so the end time itself no longer
    // belongs to it.
    environment->Advance(std::chrono::seconds(9));
    properties.Refresh(0.02f);
    EXPECT_FLOAT_EQ(properties.Speed().Value(), 3.0f);
    environment->Advance(std::chrono::seconds(1));
    properties.Refresh(0.02f);
    EXPECT_FLOAT_EQ(properties.Speed().Value(), 6.0f) << "cooling down: only the passive buff";
    EXPECT_FLOAT_EQ(properties.SprintSpeed().Value(), 12.0f);
    EXPECT_FALSE(properties.CanActivateSkill(cloak));

    // Reaches the end of the cooldown at 30 s. The buff is dropped and the piece can be used
    // again.
    environment->Advance(std::chrono::seconds(20));
    properties.Refresh(0.02f);
    EXPECT_TRUE(properties.CanActivateSkill(cloak));
    EXPECT_EQ(properties.GetEquipmentBuff(cloak), nullptr);
    // One event per change of state, in order. The last one carries the equipment instead of a
    // buff.
    EXPECT_EQ(seen, (std::vector<std::string>{"on", "cooldown", "ready cloak"}));
}

TEST_F(PlayerPropertiesTest, TakingOffAnActiveSkillStartsItsCooldownAtOnce) {
    auto cloak = Piece("cloak", LocationSkillType::Active, 2.0f, 10, 20);
    auto boots = Piece("boots", LocationSkillType::Passive, 1.5f);
    equipment->worn = {cloak, boots};
    auto& properties = Make();
    properties.ActivateEquipmentSkill(cloak);
    // 4 x 1.5 x 2.
    EXPECT_FLOAT_EQ(properties.Speed().Value(), 12.0f);
    environment->Advance(std::chrono::seconds(3));
    const auto takenOff = environment->serverNow;

    // No Refresh follows: the controller reacts to the taking off itself. The cooldown is moved
    // forward to end 23 s after activation instead of 30.
    equipment->TakeOff(cloak);
    // The buff survives without its piece being worn, because the cooldown still has to run.
    auto buff = properties.GetEquipmentBuff(cloak);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->State(), BuffState::Cooldown);
    EXPECT_EQ(buff->CooldownEndTime(), takenOff + std::chrono::seconds(20));
    EXPECT_FLOAT_EQ(properties.Speed().Value(), 6.0f);
    EXPECT_EQ(properties.CurrentActiveSkillEquipment(), nullptr);

    environment->Advance(std::chrono::seconds(5));
    // A cooldown restarted here would end 5 s later.
    equipment->TakeOff(cloak);  // again during the cooldown: nothing changes
    EXPECT_EQ(buff->CooldownEndTime(), takenOff + std::chrono::seconds(20));

    equipment->TakeOff(boots);
    // A passive buff has no cooldown and goes with its piece, leaving the base speed of 4.
    EXPECT_EQ(properties.GetEquipmentBuff(boots), nullptr);
    EXPECT_FLOAT_EQ(properties.Speed().Value(), 4.0f);
}

TEST_F(PlayerPropertiesTest, SavedSkillsComeBackOrAreDroppedAtCreation) {
    auto cloak = Piece("cloak", LocationSkillType::Active, 2.0f, 10, 20);
    auto ring = Piece("ring", LocationSkillType::Active, 3.0f, 10, 20);
    auto boots = Piece("boots", LocationSkillType::Passive, 1.5f);
    equipment->worn = {cloak, ring, boots};
    const auto now = environment->serverNow;
    using Gameplay::Saving::Data::DateTimeValue;
    // Both offsets are counted from the present server time, and a negative one is already past.
    // The two signs together decide whether a skill returns active, returns cooling down or is
    // dropped.
    auto set = [&](const std::string& id, std::chrono::seconds active, std::chrono::seconds cooldown) {
        player->GetEquipmentSkillStates(id)->SetTimers(DateTimeValue::Utc(now + active),
                                                       DateTimeValue::Utc(now + cooldown));
    };
    set("cloak", std::chrono::seconds(5), std::chrono::seconds(25));   // still active
    set("ring", std::chrono::seconds(-5), std::chrono::seconds(15));   // cooling down
    set("gone", std::chrono::seconds(50), std::chrono::seconds(70));   // not worn
    set("boots", std::chrono::seconds(50), std::chrono::seconds(70));  // not an active skill
    auto expired = Piece("old", LocationSkillType::Active, 2.0f);
    // Worn and active like the cloak, so its passed timers are the one reason to drop it.
    equipment->worn.push_back(expired);
    set("old", std::chrono::seconds(-50), std::chrono::seconds(-30));  // both passed

    // The saved records are read during creation, so they had to be written before this call.
    auto& properties = Make();
    ASSERT_NE(properties.GetEquipmentBuff(cloak), nullptr);
    EXPECT_EQ(properties.GetEquipmentBuff(cloak)->State(), BuffState::Active);
    ASSERT_NE(properties.GetEquipmentBuff(ring), nullptr);
    EXPECT_EQ(properties.GetEquipmentBuff(ring)->State(), BuffState::Cooldown);
    EXPECT_EQ(properties.GetEquipmentBuff(expired), nullptr);
    std::vector<std::string> kept;
    for (const auto& record : player->EquipmentSkillStates()) kept.push_back(record->EquipmentStaticId);
    // The dropped skills also lose their records on the player: the piece not worn, the passive
    // one and the expired one.
    EXPECT_EQ(kept, (std::vector<std::string>{"cloak", "ring"}));
    // The ring's factor of 3 is missing, because it is cooling down.
    EXPECT_FLOAT_EQ(properties.Speed().Value(), 4.0f * 1.5f * 2.0f);
    EXPECT_EQ(properties.CurrentActiveSkillEquipment(), cloak);
}

TEST_F(PlayerPropertiesTest, ABuffNeedsAMultiplierAndAPieceWithoutALocationSkillGivesNone) {
    equipment->worn = {Piece("odd", LocationSkillType::Passive, 0.0f)};
    // Caught by hand rather than with a macro, because the message is compared too. A passive buff
    // is made at creation, so Make itself must throw.
    try {
        Make();
        ADD_FAILURE() << "a passive skill without a multiplier was taken";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "CreateBuffFromEquipment with speedMultiplier = 0");
    }

    // An active piece makes no buff until it is used, so the same zero multiplier passes creation
    // and throws only on activation.
    auto still = Piece("still", LocationSkillType::Active, 0.0f);
    // Its multiplier of 2 has no effect: the skill type decides whether there is a buff at all.
    auto plain = Piece("plain", LocationSkillType::None, 2.0f);
    equipment->worn = {plain, still};
    auto& properties = Make();
    EXPECT_TRUE(properties.Buffs().empty());
    EXPECT_FALSE(properties.CanActivateSkill(plain));
    EXPECT_THROW(properties.ActivateEquipmentSkill(still), std::out_of_range);
}

}  // namespace
}  // namespace PropertiesTests
