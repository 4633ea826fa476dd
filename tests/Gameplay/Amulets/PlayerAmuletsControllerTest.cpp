/*
 * Drives PlayerAmuletsController through its whole life: construction from configuration,
 * inventory and save, use, expiry, offers after damage, and disposal. The fixture holds the
 * player, properties, environment and screens as shared objects, and Make() builds a controller
 * over whatever they are at that moment, so a test prepares them first. Damage arrives as
 * OnTakeImpact events, time passes when a test moves the environment's clock and calls Refresh,
 * and results show in amulet states, item counts, toasts and recorded purchases. The last tests
 * replace the bare event source with real player properties that ask the controller for
 * protection.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/Gameplay/Properties/PropertiesDoubles.h"
#include "Engine/Debug.h"
#include "Gameplay/Amulets/AmuletsEnvironmentDouble.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/Scheduler.h"
#include "Tasks/TaskCompletionSource.h"

namespace AmuletsTests {
namespace {

using namespace std::chrono_literals;
using Core::Gameplay::ImpactType;
using Core::Gameplay::PropertyNames;
using Core::Gameplay::Properties::ImpactResult;
using Core::Gameplay::Properties::PlayerPropertiesController;
using Gameplay::Amulets::IPlayerAmuletsEnvironment;
using Gameplay::Amulets::PlayerAmuletsController;
using Gameplay::Amulets::ProtectionAmulet;
using GameShared::User::Data::VipCategory;
using AmuletState = Gameplay::Saving::Data::AmuletState;

constexpr const char* Sun = "currency_sun_protection";
constexpr const char* Water = "currency_water_protection";
constexpr const char* SunWater = "currency_universal_protection";

// Builds the report of a health change that has already happened, with the old value worked back
// from the new one. The defaults give 50 - (-10) = 60 before the hit and 50 after it; a newValue
// of 0 gives 10 before. The sum is unsigned, and its wraparound still gives the right old value.
ImpactResult Hit(ImpactType type, std::uint32_t newValue = 50, std::int32_t delta = -10) {
    return {PropertyNames::Health, type, newValue - delta, newValue, delta};
}

class AmuletsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        // The main scheduler is shared by the whole process, so it is reset before and after a
        // test to keep work queued in one from reaching another.
        Tasks::Scheduler::Main().Reset();
        // The order matters, as lookups by type take the first match: Sun is found in the first
        // entry and Water in the second, ahead of the two-type amulet. Only the sun amulet has
        // damage tics, so hits alone can offer no other product.
        environment->config.Amulets = {
            Amulet(Sun, {ImpactType::Sun}, {3, 10}, "product_sun"),
            Amulet(Water, {ImpactType::Water}, {}, "product_water"),
            Amulet(SunWater, {ImpactType::Sun, ImpactType::Water}, {}, "product_both")};
        environment->config.Unlock.Level = 4;
        // Counts the updates of this first player. A test that replaces player does not carry the
        // subscription over, so saveCount says nothing about the new one.
        saves = player->OnPlayerInfoUpdated.Subscribe([this] { ++saveCount; });
    }
    void TearDown() override {
        // Null when a test built no controller through Make(). Disposal comes first, while the
        // player, properties and environment it listens to are still alive.
        if (controller) controller->Dispose();
        controller.reset();
        Tasks::Scheduler::Main().Reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    // Replaces the previous controller with one built from the fixture's current objects. Changing
    // player, properties or the configuration later does not rebuild it, so set them before the
    // call. Tables that call this in a loop rely on the replaced controller no longer reacting to
    // events.
    PlayerAmuletsController& Make() {
        controller = std::make_shared<PlayerAmuletsController>(
            PlayerAmuletsController::Dependencies{player, properties, environment, screens});
        return *controller;
    }
    // Looks in the current controller, so Make() must have run. An unknown currency gives null.
    std::shared_ptr<ProtectionAmulet> Get(const char* id) { return controller->IsAmulet(id); }
    // The terms of the toasts shown; each is a translated term shown at once for the toast time.
    std::vector<std::string> ToastTerms() const {
        std::vector<std::string> terms;
        // The flags are checked while the texts are collected, so a toast shown in the wrong way
        // fails whichever test asks for the terms.
        for (const auto& toast : screens->toasts) {
            EXPECT_TRUE(toast.term) << toast.text;
            EXPECT_FALSE(toast.queued) << toast.text;
            EXPECT_FLOAT_EQ(toast.seconds, 3.0f) << toast.text;
            terms.push_back(toast.text);
        }
        return terms;
    }
    void Items(const char* id, int count) { player->Inventory().SetItem(id, count); }
    void Vip(std::optional<VipCategory> category) {
        // No category means no subscription at all, which is a different case from a gold one.
        if (!category) return player->SetSubscription(std::nullopt);
        Gameplay::Player::PlayerInfo::PlayerSubscription subscription;
        subscription.VipCategory = *category;
        player->SetSubscription(subscription);
    }
    // Uses an amulet with its own inventory item, as the UI would. The button and window names
    // come back in a purchase record, for example "product_sun Button Window". The id must be a
    // configured one, since the amulet is dereferenced without a check.
    void Use(const char* id) {
        auto amulet = Get(id);
        controller->UseAmulet(amulet, amulet->Currency(), "Button", "Window");
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<PlayerPropertiesController> properties = std::make_shared<PlayerPropertiesController>();
    std::shared_ptr<AmuletsEnvironmentDouble> environment = std::make_shared<AmuletsEnvironmentDouble>();
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::shared_ptr<PlayerAmuletsController> controller;
    Engine::Subscription saves;
    int saveCount = 0;
};

// ---- construction ----

TEST_F(AmuletsTest, MakesOneAmuletPerEntryFromTheInventoryAndTheSave) {
    Items(Water, 2);
    auto savedWater = player->GetAmuletState(Water);
    // Stored as Active with five seconds left, so the test can tell a restored end time from a
    // newly computed one, which would be 600 seconds away.
    savedWater->SetState(AmuletState::Active,
                         Gameplay::Saving::Data::DateTimeValue::Utc(environment->now + 5s));
    player->GetAmuletState(SunWater)->State = AmuletState::None;
    // Preparing the player may raise updates too; from here the count covers construction alone.
    saveCount = 0;

    auto& amulets = Make();

    ASSERT_EQ(amulets.Amulets().size(), 3u);
    EXPECT_EQ(amulets.Amulets()[0]->CurrencyId(), Sun);
    EXPECT_EQ(amulets.Amulets()[1]->CurrencyId(), Water);
    EXPECT_EQ(amulets.Amulets()[2]->CurrencyId(), SunWater);
    // Compares pointers, not counts. Sharing the item means that a use is seen by the inventory
    // and an inventory change by the amulet.
    EXPECT_EQ(Get(Water)->Currency(), player->Inventory().GetItemOrCreate(Water))
        << "the inventory's own item";
    EXPECT_EQ(Get(Water)->Currency()->Count(), 2);
    EXPECT_EQ(Get(Water)->State(), AmuletState::Active);
    EXPECT_EQ(Get(Water)->EndTime(), environment->now + 5s);
    EXPECT_EQ(Get(Sun)->State(), AmuletState::Passive) << "a new save record";
    EXPECT_EQ(Get(SunWater)->State(), AmuletState::Passive) << "None reads as Passive";
    // The record itself is rewritten from None to Passive, although no update is raised for it.
    EXPECT_EQ(player->GetAmuletState(SunWater)->State, AmuletState::Passive);
    EXPECT_EQ(saveCount, 0) << "reading None as Passive saves nothing";
    EXPECT_EQ(Get(Sun)->Duration(), std::chrono::duration_cast<Wire::TimeSpan>(600s));
    ASSERT_TRUE(environment->watched.has_value());
    EXPECT_EQ(environment->watched->Level, 4);

    EXPECT_EQ(amulets.GetAmulet(Water), Get(Water));
    EXPECT_EQ(amulets.GetAmulet("currency_blooddrop"), nullptr);
    EXPECT_EQ(amulets.IsAmulet("currency_blooddrop"), nullptr);
}

TEST_F(AmuletsTest, TheFirstEntryOfADuplicatedCurrencyIsTheOneFound) {
    // A fourth entry with the sun currency but another type and product. It stays in the list, yet
    // both lookups stop at index 0, so it cannot be reached by its currency.
    environment->config.Amulets.push_back(Amulet(Sun, {ImpactType::Cold}, {}, "product_other"));
    auto& amulets = Make();
    ASSERT_EQ(amulets.Amulets().size(), 4u);
    EXPECT_EQ(amulets.IsAmulet(Sun), amulets.Amulets()[0]);
    EXPECT_EQ(amulets.GetAmulet(Sun), amulets.Amulets()[0]);
}

TEST_F(AmuletsTest, NeedsAPlayerAnEnvironmentAndTheScreens) {
    using Deps = PlayerAmuletsController::Dependencies;
    // Each required dependency is left out in turn. Properties are the exception: the controller
    // can be built without them and then has no damage events to follow.
    EXPECT_THROW(PlayerAmuletsController(Deps{nullptr, properties, environment, screens}),
                 std::invalid_argument);
    EXPECT_THROW(PlayerAmuletsController(Deps{player, properties, nullptr, screens}), std::invalid_argument);
    EXPECT_THROW(PlayerAmuletsController(Deps{player, properties, environment, nullptr}),
                 std::invalid_argument);
    EXPECT_NO_THROW(PlayerAmuletsController(Deps{player, nullptr, environment, screens}));
}

// ---- protection ----

TEST_F(AmuletsTest, ProtectionByVipCategoryAndActiveAmuletsByTheTable) {
    // Configured so that the table can make an amulet for Common damage Active and show that
    // Common still gets through.
    environment->config.Amulets.push_back(
        Amulet("currency_common", {ImpactType::Common}, {}, "product_common"));
    struct Case {
        const char* name;
        std::optional<VipCategory> vip;
        const char* active;  // the amulet made Active, or none
        ImpactType type;
        bool expected;
    };
    // Platinum and diamond protect from the listed weather types without an amulet, while gold
    // protects from nothing by itself. An Active amulet covers exactly its own types: the two-type
    // one stops Water but not Cold. Common is never stopped, by VIP or by amulet.
    const std::vector<Case> cases = {
        {"no VIP, no amulet: sun", std::nullopt, nullptr, ImpactType::Sun, false},
        {"gold, no amulet: sun", VipCategory::Gold, nullptr, ImpactType::Sun, false},
        {"gold, no amulet: cold", VipCategory::Gold, nullptr, ImpactType::Cold, false},
        {"platinum: sun", VipCategory::Platinum, nullptr, ImpactType::Sun, true},
        {"platinum: water", VipCategory::Platinum, nullptr, ImpactType::Water, true},
        {"diamond: cold", VipCategory::Diamond, nullptr, ImpactType::Cold, true},
        {"diamond: common", VipCategory::Diamond, nullptr, ImpactType::Common, false},
        {"diamond with a common amulet active: common", VipCategory::Diamond, "currency_common",
         ImpactType::Common, false},
        {"a common amulet active: common", std::nullopt, "currency_common", ImpactType::Common, false},
        {"gold, sun amulet active: sun", VipCategory::Gold, Sun, ImpactType::Sun, true},
        {"sun amulet active: water", std::nullopt, Sun, ImpactType::Water, false},
        {"two-type amulet active: water", std::nullopt, SunWater, ImpactType::Water, true},
        {"two-type amulet active: cold", std::nullopt, SunWater, ImpactType::Cold, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Amulet states live in the player's save records, so a fresh player keeps an amulet made
        // Active in one row from protecting in the next.
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        Vip(c.vip);
        auto& amulets = Make();
        if (c.active) Get(c.active)->SetState(AmuletState::Active);
        EXPECT_EQ(amulets.HasDamageProtection(c.type), c.expected);
        // A gold subscription does not count as VIP free, just like none at all.
        EXPECT_EQ(amulets.IsVipFree(), c.vip && *c.vip != VipCategory::Gold);
    }
}

TEST_F(AmuletsTest, OnlyAnActiveStateProtects) {
    // None is left out because construction turns it into Passive.
    for (auto state : {AmuletState::Passive, AmuletState::OnActivation, AmuletState::Unavailable}) {
        SCOPED_TRACE(static_cast<int>(state));
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        // Written before Make(), since the controller takes the state from the save when it is
        // built. A save left in OnActivation therefore gives no protection.
        player->GetAmuletState(Sun)->State = state;
        EXPECT_FALSE(Make().HasDamageProtection(ImpactType::Sun));
    }
}

TEST_F(AmuletsTest, AControllerWithoutDependenciesHasNothing) {
    // Default construction leaves the dependencies unset, so each member called here has to cope
    // with their absence, including a frame update and a disposal.
    PlayerAmuletsController empty;
    EXPECT_FALSE(empty.HasDamageProtection(ImpactType::Sun));
    EXPECT_FALSE(empty.IsAvailable());
    EXPECT_FALSE(empty.IsVipFree());
    EXPECT_EQ(empty.GetAmulet(Sun), nullptr);
    EXPECT_NO_THROW(empty.Refresh(0.1f));
    EXPECT_NO_THROW(empty.Dispose());
}

// ---- SetState ----

TEST_F(AmuletsTest, SetStateSavesRaisesAndTimesOnlyActive) {
    Make();
    auto sun = Get(Sun);
    std::vector<AmuletState> raised;
    auto changes = sun->OnStateChanged.Subscribe([&](AmuletState state) { raised.push_back(state); });

    // Setting the current state again is a no-op: it raises no event and saves nothing.
    sun->SetState(AmuletState::Passive);
    EXPECT_TRUE(raised.empty()) << "already Passive";
    EXPECT_EQ(saveCount, 0);

    sun->SetState(AmuletState::Active);
    // Becoming Active stamps the end as server time plus the duration, in the amulet and in its
    // save record alike.
    EXPECT_EQ(sun->EndTime(), environment->now + 600s);
    EXPECT_EQ(player->GetAmuletState(Sun)->EndTime.Value, environment->now + 600s);
    EXPECT_EQ(player->GetAmuletState(Sun)->State, AmuletState::Active);

    environment->now += 100s;
    sun->SetState(AmuletState::Passive);
    // The clock has moved 100 s since activation, so 600 - 100 = 500 s from now is the same moment
    // as before. Leaving Active does not clear or restamp it.
    EXPECT_EQ(sun->EndTime(), environment->now + 500s) << "other states keep the stored end time";
    EXPECT_EQ(raised, (std::vector<AmuletState>{AmuletState::Active, AmuletState::Passive}));
    // Two real changes make two saves; the repeated Passive at the start added none.
    EXPECT_EQ(saveCount, 2);
}

// ---- use ----

TEST_F(AmuletsTest, UseSpendsOneOnTheServerThenProtectsForTheDuration) {
    Items(Sun, 2);
    Make();
    auto sun = Get(Sun);
    std::vector<AmuletState> raised;
    auto changes = sun->OnStateChanged.Subscribe([&](AmuletState state) { raised.push_back(state); });
    // A queued source that nobody has completed yet keeps the spending pending, so the state
    // between click and answer can be observed.
    environment->spendAnswers.emplace_back();
    // Copied before Use, because the double removes the source from its queue when the spending
    // starts. Completing this copy completes the task the controller waits for.
    auto answer = environment->spendAnswers.front();

    Use(Sun);
    // OnActivation works as the lock: it is set before the answer arrives, so a second click finds
    // the amulet busy and cannot spend another item.
    EXPECT_EQ(sun->State(), AmuletState::OnActivation);
    EXPECT_EQ(sun->Currency()->Count(), 1) << "counted down before the answer";
    EXPECT_EQ(environment->spent, std::vector<std::string>{std::string(Sun) + " x1"});
    EXPECT_FALSE(controller->HasDamageProtection(ImpactType::Sun));
    EXPECT_TRUE(ToastTerms().empty());

    Use(Sun);
    EXPECT_EQ(environment->spent.size(), 1u) << "a second use while activating does nothing";
    EXPECT_EQ(sun->Currency()->Count(), 1);

    // The delay separates the two possible starting points. An end time counted from the click
    // would be 598 s from now, not 600 s.
    environment->now += 2s;
    // The rest of the activation runs inside this call; the test checks the state right after it
    // without running the scheduler.
    answer.TrySetResult();
    EXPECT_EQ(sun->State(), AmuletState::Active);
    EXPECT_EQ(sun->EndTime(), environment->now + 600s) << "runs from the server's answer";
    EXPECT_TRUE(controller->HasDamageProtection(ImpactType::Sun));
    EXPECT_EQ(ToastTerms(), std::vector<std::string>{"popup/amulet_protection_activated"});
    EXPECT_EQ(raised, (std::vector<AmuletState>{AmuletState::OnActivation, AmuletState::Active}));

    // One item is still left here, so it is the Active state that stops the use and not an empty
    // inventory.
    Use(Sun);
    EXPECT_EQ(environment->spent.size(), 1u) << "an Active amulet is not used again";
    EXPECT_EQ(sun->Currency()->Count(), 1);
}

TEST_F(AmuletsTest, ARefusedSpendingGivesTheItemBackAndFreesTheAmulet) {
    Items(Sun, 1);
    Make();
    std::vector<AmuletState> raised;
    auto changed = Get(Sun)->OnStateChanged.Subscribe([&](AmuletState state) { raised.push_back(state); });
    environment->spendAnswers.emplace_back();
    // The copy must be taken before Use takes the source off the queue.
    auto answer = environment->spendAnswers.front();
    Use(Sun);
    EXPECT_EQ(Get(Sun)->State(), AmuletState::OnActivation);
    EXPECT_EQ(Get(Sun)->Currency()->Count(), 0) << "counted down while the server decides";
    // A refusal reaches the controller as an exception in the awaited task. It has to undo both
    // early steps: the count goes from 0 back to 1 and OnActivation back to Passive, otherwise the
    // amulet would stay locked and the item would be lost.
    answer.TrySetException(std::make_exception_ptr(std::runtime_error("refused")));

    EXPECT_EQ(Get(Sun)->State(), AmuletState::Passive);
    EXPECT_EQ(player->GetAmuletState(Sun)->State, AmuletState::Passive) << "the saved state follows";
    EXPECT_EQ(Get(Sun)->Currency()->Count(), 1);
    EXPECT_EQ(raised, (std::vector<AmuletState>{AmuletState::OnActivation, AmuletState::Passive}));
    EXPECT_TRUE(ToastTerms().empty());
    EXPECT_FALSE(controller->HasDamageProtection(ImpactType::Sun));

    // Freed: the next use spends again and protects.
    Use(Sun);
    // The refused attempt is in the record too, hence two entries. No answer is queued this time,
    // so the double accepts at once and the amulet is Active when Use returns.
    ASSERT_EQ(environment->spent.size(), 2u);
    EXPECT_EQ(Get(Sun)->State(), AmuletState::Active);
    EXPECT_EQ(Get(Sun)->Currency()->Count(), 0);
    EXPECT_TRUE(controller->HasDamageProtection(ImpactType::Sun));
}

TEST_F(AmuletsTest, UseOfAnAlreadyProtectedAmuletSpendsNothingByTheTable) {
    struct Case {
        const char* name;
        std::optional<VipCategory> vip;
        std::vector<const char*> active;
        const char* used;
        bool spends;
    };
    // A use is turned down when every type of the amulet is already covered, and goes through when
    // at least one is open. With sun running, the two-type amulet still adds Water, so it spends;
    // with sun and water both running it adds nothing. Platinum covers Sun by itself, gold does
    // not.
    const std::vector<Case> cases = {
        {"sun while the two-type amulet runs", std::nullopt, {SunWater}, Sun, false},
        {"two-type while sun runs: water is open", std::nullopt, {Sun}, SunWater, true},
        {"two-type while water runs: sun is open", std::nullopt, {Water}, SunWater, true},
        {"two-type while sun and water run", std::nullopt, {Sun, Water}, SunWater, false},
        {"sun for a platinum player", VipCategory::Platinum, {}, Sun, false},
        {"sun for a gold player", VipCategory::Gold, {}, Sun, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        // The environment and screens are shared by the rows, so their records are emptied while
        // the player is replaced.
        environment->spent.clear();
        screens->toasts.clear();
        Vip(c.vip);
        Items(c.used, 3);
        Make();
        // Set directly instead of through Use, which keeps the spending and the toasts of the row
        // down to those of the amulet under test.
        for (const auto* id : c.active) Get(id)->SetState(AmuletState::Active);

        Use(c.used);
        EXPECT_EQ(environment->spent.size(), c.spends ? 1u : 0u);
        // Three items were given: a spending leaves 2, a refusal leaves them untouched. The
        // refusal is also explained by its own toast and never turns into a purchase offer.
        EXPECT_EQ(Get(c.used)->Currency()->Count(), c.spends ? 2 : 3);
        EXPECT_EQ(Get(c.used)->State(), c.spends ? AmuletState::Active : AmuletState::Passive);
        EXPECT_EQ(ToastTerms(),
                  std::vector<std::string>{c.spends ? "popup/amulet_protection_activated"
                                                    : "popup/amulet_protection_already_activated"});
        EXPECT_TRUE(environment->purchases.empty());
    }
}

TEST_F(AmuletsTest, UseWithoutItemsOpensThePurchase) {
    Items(Sun, 0);
    Make();
    Use(Sun);
    // An empty count leads to the shop with the button and window names passed through. The amulet
    // does not enter OnActivation, so it can be used as soon as an item arrives.
    EXPECT_EQ(environment->purchases, std::vector<std::string>{"product_sun Button Window"});
    EXPECT_TRUE(environment->spent.empty());
    EXPECT_EQ(Get(Sun)->State(), AmuletState::Passive);
    EXPECT_TRUE(ToastTerms().empty());
}

TEST_F(AmuletsTest, UseOfAForeignAmuletOrWithoutItemsModelDoesNothing) {
    Items(Sun, 2);
    Make();
    auto sun = Get(Sun);
    // An amulet of this controller but no item to take from.
    controller->UseAmulet(sun, nullptr, "Button", "Window");
    controller->UseAmulet(nullptr, sun->Currency(), "Button", "Window");
    // Has the same configuration, currency and item as the controller's sun amulet but is a
    // separate object. Equal ids are not enough: the amulet must be the controller's own, or a use
    // would spend an item on something Refresh does not watch.
    auto stranger = std::make_shared<ProtectionAmulet>(
        environment->config.Amulets[0], sun->Currency(),
        std::make_shared<Gameplay::Saving::Data::AmuletSaveData>(Sun), environment);
    controller->UseAmulet(stranger, sun->Currency(), "Button", "Window");
    EXPECT_TRUE(environment->spent.empty());
    EXPECT_TRUE(environment->purchases.empty());
    EXPECT_TRUE(ToastTerms().empty());
    EXPECT_EQ(sun->Currency()->Count(), 2);
    EXPECT_EQ(stranger->State(), AmuletState::Passive);
}

// ---- expiry ----

TEST_F(AmuletsTest, AnEndTimeEqualToNowStaysActiveForThatFrame) {
    Make();
    Get(Sun)->SetState(AmuletState::Active);
    Get(Water)->SetState(AmuletState::Active);
    environment->now += 300s;
    Get(SunWater)->SetState(AmuletState::Active);  // ends 300 s after the others

    // Now exactly 600 s after the first two activations. The end time must lie strictly before the
    // server's time for the protection to end, so equality still counts as running.
    environment->now += 300s;
    controller->Refresh(0.016f);
    EXPECT_EQ(Get(Sun)->State(), AmuletState::Active);
    EXPECT_TRUE(ToastTerms().empty());

    // One tick of the time type, the smallest step past the end. The third amulet was started 300
    // s later and has almost 300 s left.
    environment->now += Wire::TimeSpan(1);
    controller->Refresh(0.016f);
    EXPECT_EQ(Get(Sun)->State(), AmuletState::Passive);
    EXPECT_EQ(Get(Water)->State(), AmuletState::Passive);
    EXPECT_EQ(Get(SunWater)->State(), AmuletState::Active);
    // Sun and Water end in the same frame and each brings its own toast; they are not merged.
    EXPECT_EQ(ToastTerms(), std::vector<std::string>(2, "popup/amulet_protection_done"));
    EXPECT_FALSE(controller->HasDamageProtection(ImpactType::Cold));

    // Both are Passive by now, and an ended amulet is not announced a second time.
    controller->Refresh(0.016f);
    EXPECT_EQ(ToastTerms().size(), 2u) << "one toast per ending";
}

TEST_F(AmuletsTest, AProtectionThatRanOutMeanwhileEndsAtTheFirstFrame) {
    // Stands for a save loaded an hour after the protection ran out: still marked Active, with an
    // end time in the past.
    player->GetAmuletState(Sun)->SetState(AmuletState::Active,
                                          Gameplay::Saving::Data::DateTimeValue::Utc(environment->now - 1h));
    Make();
    // HasDamageProtection looks at the state without comparing times, so an expired amulet keeps
    // protecting until Refresh has run.
    EXPECT_TRUE(controller->HasDamageProtection(ImpactType::Sun))
        << "the state alone answers before the frame";
    // A frame length of zero is enough, since expiry is decided by the server clock and not by
    // adding up frame times.
    controller->Refresh(0);
    EXPECT_EQ(Get(Sun)->State(), AmuletState::Passive);
    EXPECT_EQ(ToastTerms(), std::vector<std::string>{"popup/amulet_protection_done"});
}

// ---- offers caused by damage ----

TEST_F(AmuletsTest, DamageTicsOfferAtTheThirdAndTenthHitOnly) {
    Make();
    std::vector<int> offeredAt;
    // Runs beyond the last tic to show that the pattern neither repeats nor goes on: hits 11 to 15
    // offer nothing.
    for (int hit = 1; hit <= 15; ++hit) {
        // Emptied before each hit, so a purchase found afterwards belongs to this hit number.
        environment->purchases.clear();
        // Raises the event directly, so no health is really lost and the same report can be sent
        // as often as needed.
        properties->OnTakeImpact.Invoke(Hit(ImpactType::Sun));
        if (!environment->purchases.empty()) {
            EXPECT_EQ(environment->purchases, std::vector<std::string>{"product_sun TakeImpact Location"});
            offeredAt.push_back(hit);
        }
    }
    EXPECT_EQ(offeredAt, (std::vector<int>{3, 10}));
}

TEST_F(AmuletsTest, WhatCountsAsADamagingHitByTheTable) {
    struct Case {
        const char* name;
        std::vector<ImpactResult> hits;
        std::size_t offers;
    };
    // Health rising from 40 to 50, with a positive delta. The type is Sun, so only the direction
    // of the change keeps it from counting.
    const ImpactResult heal{PropertyNames::Health, ImpactType::Sun, 40, 50, 10};
    // The first sun tic is 3, so a row offers when three hits have counted. Sun, Cold, Sun and
    // Sun, heal, Sun both stop at 2. A third hit that leaves health at 0 raises the count to 3 but
    // holds the offer back, and the fourth hit then delivers it although 4 is not a tic. Water
    // hits do not advance the sun amulet's count, and the amulets they do concern have no tics.
    const std::vector<Case> cases = {
        {"three sun hits", {Hit(ImpactType::Sun), Hit(ImpactType::Sun), Hit(ImpactType::Sun)}, 1},
        {"a cold hit does not count", {Hit(ImpactType::Sun), Hit(ImpactType::Cold), Hit(ImpactType::Sun)}, 0},
        {"a heal does not count", {Hit(ImpactType::Sun), heal, Hit(ImpactType::Sun)}, 0},
        {"a hit to 0 counts without an offer",
         {Hit(ImpactType::Sun), Hit(ImpactType::Sun), Hit(ImpactType::Sun, 0)},
         0},
        {"the hit after a hit to 0 makes the offer up",
         {Hit(ImpactType::Sun), Hit(ImpactType::Sun), Hit(ImpactType::Sun, 0), Hit(ImpactType::Sun)},
         1},
        {"the hits of the other amulets' types count for them only",
         {Hit(ImpactType::Water), Hit(ImpactType::Water), Hit(ImpactType::Water)},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        environment->purchases.clear();
        // Hit counts belong to the controller and are not saved, so a new one starts each row at
        // zero even though the player and properties stay the same.
        Make();
        for (const auto& hit : c.hits) properties->OnTakeImpact.Invoke(hit);
        EXPECT_EQ(environment->purchases.size(), c.offers);
    }
}

TEST_F(AmuletsTest, AProtectedPlayerGetsNoOfferAndAVipPlayerTheNoticeOnce) {
    Make();
    // The two-type amulet protects, while the tics being reached are those of the sun amulet.
    // Protection is judged by impact type, not by which amulet would be offered.
    Get(SunWater)->SetState(AmuletState::Active);
    for (int hit = 0; hit < 3; ++hit) properties->OnTakeImpact.Invoke(Hit(ImpactType::Sun));
    EXPECT_TRUE(environment->purchases.empty()) << "already protected from sun";

    Vip(VipCategory::Diamond);
    // Three hits before and seven now reach the sun amulet's second tic, 10. The two-type amulet
    // is still Active, yet the VIP notice comes through: only the purchase offer is held back by
    // protection.
    for (int hit = 0; hit < 7; ++hit) properties->OnTakeImpact.Invoke(Hit(ImpactType::Sun));
    EXPECT_TRUE(environment->purchases.empty());
    EXPECT_EQ(environment->vipNotices, std::vector<std::string>{"product_sun"}) << "the tenth hit";
    EXPECT_TRUE(environment->variables["vip_seen_product_sun"]);

    // Asking by type goes through the same VIP check as damage does. The flag vip_seen_product_sun
    // is already true, so these calls show nothing and do not write it again.
    controller->ShowAmuletPurchase(ImpactType::Sun, "Button", "Window");
    controller->ShowAmuletPurchase(ImpactType::Sun, "Action", "Location");
    EXPECT_EQ(environment->vipNotices.size(), 1u) << "the notice is not shown again once seen";
    EXPECT_TRUE(environment->purchases.empty()) << "nor replaced by an offer";
    EXPECT_EQ(environment->variableWrites, 1) << "the flag is set once";
}

TEST_F(AmuletsTest, MaxHealthDropBelowTheThresholdOffersTheHealthRestore) {
    struct Case {
        const char* name;
        PropertyNames property;
        std::uint32_t oldValue, newValue;
        bool offers;
    };
    // The offer is tied to crossing the limit of 50 set in the double: the old value must be at
    // least 50 and the new one below it. 50 to 49 crosses, 60 to 50 stops on the limit, and 49 to
    // 40 began below it, so a maximum that is already low does not bring up the popup with every
    // further loss. A drop in current health is ignored.
    const std::vector<Case> cases = {
        {"60 to 40", PropertyNames::MaxHealth, 60, 40, true},
        {"50 to 49", PropertyNames::MaxHealth, 50, 49, true},
        {"50 to 50", PropertyNames::MaxHealth, 50, 50, false},
        {"49 to 40", PropertyNames::MaxHealth, 49, 40, false},
        {"60 to 50", PropertyNames::MaxHealth, 60, 50, false},
        {"health 60 to 40", PropertyNames::Health, 60, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        environment->purchases.clear();
        Make();
        // Cast to signed before subtracting: 40 - 60 must give -20, where the unsigned values
        // would wrap around.
        const auto delta = static_cast<std::int32_t>(c.newValue) - static_cast<std::int32_t>(c.oldValue);
        properties->OnTakeImpact.Invoke({c.property, ImpactType::Cold, c.oldValue, c.newValue, delta});
        EXPECT_EQ(environment->purchases, c.offers
                                              ? std::vector<std::string>{"product_health TakeImpact Location"}
                                              : std::vector<std::string>{});
    }
}

TEST_F(AmuletsTest, LockedAmuletsOfferNothingYetProtect) {
    environment->unlocked = false;
    auto& amulets = Make();
    EXPECT_FALSE(amulets.IsAvailable());
    // Twelve hits pass both sun tics, 3 and 10, so an offer would have had two chances to appear.
    for (int hit = 0; hit < 12; ++hit) properties->OnTakeImpact.Invoke(Hit(ImpactType::Sun));
    EXPECT_TRUE(environment->purchases.empty());

    // The lock covers offers and availability only; an amulet that is already Active goes on
    // protecting.
    Get(Sun)->SetState(AmuletState::Active);
    EXPECT_TRUE(amulets.HasDamageProtection(ImpactType::Sun));

    int refreshed = 0;
    auto available = amulets.OnRefreshAvailable.Subscribe([&] { ++refreshed; });
    environment->unlocked = true;
    // Checked first because calling an empty std::function would throw and hide the real cause, a
    // missing WatchUnlock.
    ASSERT_TRUE(environment->unlockChanged);
    // Changing the double's flag notifies nobody, so the test runs the callback itself. The
    // controller passes it on to its own listeners, who then find the amulets available.
    environment->unlockChanged();
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(amulets.IsAvailable());
}

// ---- explicit offers ----

TEST_F(AmuletsTest, PurchaseByCurrencyIsUnconditional) {
    // Diamond and an Active water amulet would each hold back an offer made by type. A request by
    // currency skips both checks.
    Vip(VipCategory::Diamond);
    Make();
    Get(Water)->SetState(AmuletState::Active);
    controller->ShowAmuletPurchase(std::string(Water), "Tester", "Menu");
    // A currency with no configured amulet is ignored, so the record below has a single entry.
    controller->ShowAmuletPurchase(std::string("currency_cold_protection"), "Tester", "Menu");
    EXPECT_EQ(environment->purchases, std::vector<std::string>{"product_water Tester Menu"});
    EXPECT_TRUE(environment->vipNotices.empty());
}

TEST_F(AmuletsTest, PurchaseByTypeTakesTheFirstAmuletOfTheType) {
    Make();
    // Two amulets cover Water. The single-type one comes first in the configuration, so its
    // product is offered and not product_both. Cold and Common have no amulet here and open
    // nothing.
    controller->ShowAmuletPurchase(ImpactType::Water, "Action", "Location");
    controller->ShowAmuletPurchase(ImpactType::Cold, "Action", "Location");
    controller->ShowAmuletPurchase(ImpactType::Common, "Action", "Location");
    EXPECT_EQ(environment->purchases, std::vector<std::string>{"product_water Action Location"});
}

// ---- dispose ----

TEST_F(AmuletsTest, DisposeEndsTheSubscriptions) {
    auto& amulets = Make();
    amulets.Dispose();
    EXPECT_EQ(environment->stoppedWatching, 1);
    // Three sun hits would reach the first tic, and the drop from 60 to 40 below would cross the
    // health limit. Neither may offer anything once the controller is disposed.
    for (int hit = 0; hit < 3; ++hit) properties->OnTakeImpact.Invoke(Hit(ImpactType::Sun));
    properties->OnTakeImpact.Invoke({PropertyNames::MaxHealth, ImpactType::Cold, 60, 40, -20});
    EXPECT_TRUE(environment->purchases.empty());
    // The double still reports unlocked, so this answer comes from the disposal itself.
    EXPECT_FALSE(amulets.IsAvailable());
    // Disposal can be repeated. TearDown depends on this, as it disposes the same controller once
    // more.
    amulets.Dispose();
    EXPECT_EQ(environment->stoppedWatching, 1) << "once";
}

// ---- the player properties ----

// The properties' environment whose protection answer comes from the amulets.
class AmuletProtectedEnvironment final : public Core::Gameplay::Properties::IPlayerPropertiesEnvironment {
public:
    PropertiesTests::PropertiesEnvironmentDouble inner;
    // Weak because the properties are handed this environment and the controller is handed the
    // properties; a shared pointer back to the controller could keep the three alive in a ring.
    std::weak_ptr<PlayerAmuletsController> amulets;

    // The properties run on the inner double's clock, while the amulets use the fixture's
    // environment. Moving one does not move the other.
    Wire::DateTime ServerNow() override { return inner.ServerNow(); }
    GameShared::Static::Core::MovementSpeedClientConfig MovementSpeed() override {
        return inner.MovementSpeed();
    }
    GameShared::Static::Core::RestoreConfig Restore() override { return inner.Restore(); }
    bool HasDamageProtection(ImpactType type) override {
        // The lock fails until a controller has been linked and again after it is destroyed; in
        // both cases the player counts as unprotected.
        auto controller = amulets.lock();
        return controller && controller->HasDamageProtection(type);
    }
    void ShowImpact(std::int32_t delta) override { inner.ShowImpact(delta); }
    void SendUpdateHealthCommand(Gameplay::Player::PlayerInfo& player) override {
        inner.SendUpdateHealthCommand(player);
    }
    void OnDeathOnLocation() override { inner.OnDeathOnLocation(); }
    void PlayHealthRestoredSound() override { inner.PlayHealthRestoredSound(); }
    Tasks::Task<void> UseBloodAsync(std::uint32_t count) override { return inner.UseBloodAsync(count); }
};

class AmuletsWithPropertiesTest : public AmuletsTest {
protected:
    void TearDown() override {
        // Done while the controller still exists, because the base class releases it and the
        // properties ask it about protection.
        properties->Dispose();
        AmuletsTest::TearDown();
    }
    // Real player properties (maximum health 100) whose protection answer comes from the controller.
    void MakeWithRealProperties(std::uint32_t health) {
        player->SetHealthLimit(100);
        player->SetMaxHealth(100);
        player->SetCurrentHealth(health);
        // Has to happen before Make(), which hands the fixture's current properties to the
        // controller; otherwise the controller would listen to the bare ones.
        properties = std::make_shared<PlayerPropertiesController>(PlayerPropertiesController::Dependencies{
            player, nullptr, propertiesEnvironment, propertiesEnvironment->inner.screens});
        Make();
        // Closes the circle last: the properties need their environment first, the controller
        // needs the properties, and only then is there a controller for the environment to ask.
        propertiesEnvironment->amulets = controller;
    }
    std::shared_ptr<AmuletProtectedEnvironment> propertiesEnvironment =
        std::make_shared<AmuletProtectedEnvironment>();
};

TEST_F(AmuletsWithPropertiesTest, AnActiveAmuletBlocksThePropertiesImpactUntilItEnds) {
    Items(Sun, 1);
    MakeWithRealProperties(80);
    std::vector<std::pair<PropertyNames, ImpactType>> blocked;
    auto protections = properties->OnImpactProtected.Subscribe([&](PropertyNames property, ImpactType type) {
        blocked.push_back({property, type});
    });

    // No answer is queued, so the spending succeeds at once and the amulet is Active when the call
    // returns.
    Use(Sun);
    ASSERT_EQ(Get(Sun)->State(), AmuletState::Active);
    // A blocked impact returns false, changes no value and reports itself through
    // OnImpactProtected. Health and maximum health are both covered, since protection goes by
    // impact type and not by property.
    EXPECT_FALSE(properties->TakeImpact(PropertyNames::Health, 10, ImpactType::Sun, true));
    EXPECT_FALSE(properties->TakeImpact(PropertyNames::MaxHealth, 10, ImpactType::Sun, true));
    EXPECT_EQ(player->CurrentHealth(), 80u);
    EXPECT_EQ(player->MaxHealth(), 100u);
    EXPECT_EQ(blocked,
              (std::vector<std::pair<PropertyNames, ImpactType>>{
                  {PropertyNames::Health, ImpactType::Sun}, {PropertyNames::MaxHealth, ImpactType::Sun}}));

    // The sun amulet covers neither of these types, so both impacts land: 80 - 10 - 10 = 60. This
    // shows that the earlier refusals came from the amulet and not from the properties as a whole.
    EXPECT_TRUE(properties->TakeImpact(PropertyNames::Health, 10, ImpactType::Common, true));
    EXPECT_TRUE(properties->TakeImpact(PropertyNames::Health, 10, ImpactType::Water, true));
    EXPECT_EQ(player->CurrentHealth(), 60u);

    // One second past the 600 s duration. Moving the clock is not enough: Refresh has to turn the
    // amulet Passive before sun damage gets through again and takes health from 60 to 50.
    environment->now += 601s;
    controller->Refresh(0);
    EXPECT_TRUE(properties->TakeImpact(PropertyNames::Health, 10, ImpactType::Sun, true));
    EXPECT_EQ(player->CurrentHealth(), 50u);
}

TEST_F(AmuletsWithPropertiesTest, DamageThroughThePropertiesCountsTowardsTheOffer) {
    MakeWithRealProperties(100);
    // Joins the two controllers from the other side: real impacts of 5 take health from 100 down
    // to 85, the properties report them through OnTakeImpact, and the third one reaches the sun
    // amulet's first tic.
    for (int hit = 0; hit < 3; ++hit)
        properties->TakeImpact(PropertyNames::Health, 5, ImpactType::Sun, false);
    EXPECT_EQ(environment->purchases, std::vector<std::string>{"product_sun TakeImpact Location"});
}

}  // namespace
}  // namespace AmuletsTests
