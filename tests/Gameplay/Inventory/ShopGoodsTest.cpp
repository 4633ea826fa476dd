/*
 * Checks how priced offers and ad rewards are locked, paid for and granted, by running the real
 * inventory models against a scripted environment. A test sets the clock and the player's
 * currency, starts a purchase and compares the logged steps, the remaining currency and the stored
 * period and count. Where the order around the server matters, the answer is held back, the state
 * is checked, and then the answer is released. The environment has to be set on both models before
 * they are used, which the fixture does.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Inventory/ItemsWithProgressionModel.h"
#include "Gameplay/Inventory/ShopGoodsDoubles.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/GameConstants.h"

namespace GameplayTests {
namespace {

using namespace std::chrono_literals;
using Gameplay::Inventory::InventoryModel;
using Gameplay::Items::InventoryItemPair;
using GameShared::User::Data::AdRewardItemDto;
using GameShared::User::Data::ItemWithPriceProgressionDto;
using Strings = std::vector<std::string>;

constexpr Wire::TimeSpan Day = std::chrono::duration_cast<Wire::TimeSpan>(24h);
constexpr Wire::TimeSpan Week = 7 * Day;

// Gives each test a fresh inventory whose two shop models share one environment, so their steps
// land in a single log.
class ShopGoodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The switch is static and outlives the test, so TearDown has to turn it on again for the
        // tests that follow.
        Engine::Debug::SetDefaultSinkEnabled(false);
        inventory.ItemsWithProgressionModel().SetEnvironment(environment);
        inventory.RewardsForAdModel().SetEnvironment(environment);
        // Three steps of blood a day, each purchase granting a rare coffin.
        environment->AddPriceProgression(
            "offer_blood",
            {Pairs({{"currency_blooddrop", 10}}), Pairs({{"currency_blooddrop", 20}}),
             Pairs({{"currency_blooddrop", 30}})},
            Pairs({{"coffin_rare", 1}}), Day);
        environment->AddAdReward("ad_blood", Pairs({{"currency_blooddrop", 5}}), Day);
    }
    void TearDown() override { Engine::Debug::SetDefaultSinkEnabled(true); }

    Gameplay::Inventory::ItemsWithProgressionModel& progression() {
        return inventory.ItemsWithProgressionModel();
    }
    Gameplay::Inventory::RewardsForAdModel& ads() { return inventory.RewardsForAdModel(); }
    // Reads the real inventory, from which a purchase takes its price. Rewards do not show up
    // here, because the environment only logs them.
    int Blood() { return inventory.GetItemOrCreate("currency_blooddrop")->Count(); }
    // For purchases that finish without waiting. A test that holds the server's answer back calls
    // the model directly, since the task would not be completed here. Result also rethrows a
    // failure stored in the task.
    bool Buy(const std::string& id) {
        auto purchase = progression().BuyItemWithPriceProgression(id);
        EXPECT_TRUE(purchase.IsCompleted());
        return purchase.Result();
    }

    std::shared_ptr<ShopGoodsEnvironmentDouble> environment = std::make_shared<ShopGoodsEnvironmentDouble>();
    InventoryModel inventory;
    Engine::CapturingLogSink log;
};

// Loads a server record, sets the clock and checks what is derived from the two: the time left,
// the count that still applies and the next price.
TEST_F(ShopGoodsTest, PeriodsAndLockTimesFollowTheServerClock) {
    // The last period and the bought count are what the server recorded; the period length and the
    // clock are the setting. The remaining fields are the expected answers.
    struct Case {
        const char* name;
        Wire::TimeSpan period;
        Wire::DateTime now;
        std::int64_t lastPeriod;
        std::int64_t bought;
        Wire::TimeSpan timeToUnlock;
        std::int64_t boughtAfter;
        Strings price;
    };
    // Both lengths count periods from 2025-09-24 00:00, the start of number 0. Noon on 2025-09-25
    // is 36 hours later, so it falls in day 1. 2026-12-23 is 455 days later, which is 65 weeks
    // exactly. The wait in that week is 14 hours to midnight plus two days, hence 62h.
    const Case cases[] = {
        // 2025-09-25 12:00 is day 1; every step bought in it locks until 2025-09-26 00:00.
        {"all bought in the current day", Day, Utc(2025, 9, 25, 12), 1, 3, 12h, 3, {}},
        {"a step left in the current day",
         Day,
         Utc(2025, 9, 25, 12),
         1,
         2,
         0h,
         2,
         {"currency_blooddrop x 30"}},
        // An earlier period starts the count again: the next price is the first step.
        {"all bought the day before", Day, Utc(2025, 9, 25, 12), 0, 3, 0h, 0, {"currency_blooddrop x 10"}},
        // 2026-12-27 10:00 lies in week 65 (from 2026-12-23 00:00), which ends 2026-12-30 00:00.
        {"all bought in the current week", Week, Utc(2026, 12, 27, 10), 65, 3, 62h, 3, {}},
        {"all bought in the week before",
         Week,
         Utc(2026, 12, 27, 10),
         64,
         3,
         0h,
         0,
         {"currency_blooddrop x 10"}},
        // The last instant of a period still belongs to it.
        {"one tick before the day ends",
         Day,
         Utc(2025, 9, 26) - Wire::TimeSpan{1},
         1,
         3,
         Wire::TimeSpan{1},
         3,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Registers the same id in every round; the new record replaces the last one and with it
        // the period length.
        environment->AddPriceProgression(
            "offer",
            {Pairs({{"currency_blooddrop", 10}}), Pairs({{"currency_blooddrop", 20}}),
             Pairs({{"currency_blooddrop", 30}})},
            Pairs({{"coffin_rare", 1}}), c.period);
        // The record is loaded while the clock still shows another time, so the answers below must
        // use the time at which they are asked for, not the time of loading.
        progression().Initialize({ItemWithPriceProgressionDto{"offer", c.lastPeriod, c.bought}});
        environment->now = c.now;

        // A wait is expected only when all three steps are used up in the current period; with a
        // step left it is zero.
        EXPECT_EQ(progression().GetItemWithProgressionTimeToUnlock("offer"), Wire::TimeSpan(c.timeToUnlock));
        // A count from an earlier period no longer holds: it was loaded as 3 and has to read 0
        // once the clock is in the next period.
        EXPECT_EQ(progression().GetItemWithProgression("offer")->ItemBuyInPeriod.Value(), c.boughtAfter);
        Strings price;
        // The count picks the step: 0 gives 10 blood, 2 gives 30, and 3 is past the last step, so
        // the list stays empty.
        for (const auto& pair : progression().GetItemWithProgressionCurrentPrice("offer"))
            price.push_back(pair.ToString());
        EXPECT_EQ(price, c.price);
    }
}

// Walks one offer through a whole period and into the next, with the server accepting at once.
TEST_F(ShopGoodsTest, ThreePurchasesCostTheThreeStepsThenTheItemIsRefusedUntilTheNextPeriod) {
    environment->now = Utc(2025, 9, 25, 12);
    inventory.AddItem("currency_blooddrop", 100);

    for (int step = 0; step < 3; ++step) EXPECT_TRUE(Buy("offer_blood"));
    EXPECT_EQ(Blood(), 100 - 10 - 20 - 30);
    // The same object is read again after later purchases, so the model must hand out its live
    // entry rather than a snapshot.
    const auto model = progression().GetItemWithProgression("offer_blood");
    EXPECT_EQ(model->LastPeriodItemBuy.Value(), 1);
    EXPECT_EQ(model->ItemBuyInPeriod.Value(), 3);
    EXPECT_TRUE(progression().GetItemWithProgressionCurrentPrice("offer_blood").empty());
    EXPECT_EQ(progression().GetItemWithProgressionTimeToUnlock("offer_blood"), Wire::TimeSpan(12h));

    // The empty price must not pass for free while the item is locked.
    environment->steps.clear();
    // Refused although 40 blood is left. The cleared log then shows that neither the server nor
    // the no currency dialog was reached.
    EXPECT_FALSE(Buy("offer_blood"));
    EXPECT_EQ(environment->steps, Strings{});
    EXPECT_EQ(Blood(), 40);
    EXPECT_EQ(model->ItemBuyInPeriod.Value(), 3);

    // The next day the first step is on sale again.
    environment->now = Utc(2025, 9, 26, 1);
    EXPECT_TRUE(Buy("offer_blood"));
    // The price is back at 10, taking 40 down to 30, and the count restarts at 1 instead of going
    // on to 4.
    EXPECT_EQ(Blood(), 30);
    EXPECT_EQ(model->LastPeriodItemBuy.Value(), 2);
    EXPECT_EQ(model->ItemBuyInPeriod.Value(), 1);
}

// Holds the server's answer back to look at the state between the request and the acceptance.
TEST_F(ShopGoodsTest, APurchaseAsksTheServerFirstAndGrantsOnlyAfterItAccepted) {
    environment->now = Utc(2025, 9, 25, 12);
    // Enough for the first step of 10, so the purchase gets as far as the server.
    inventory.AddItem("currency_blooddrop", 15);
    environment->pendingServer.emplace();

    auto purchase = progression().BuyItemWithPriceProgression("offer_blood");
    EXPECT_FALSE(purchase.IsCompleted());
    EXPECT_EQ(environment->steps, Strings{"server buy offer_blood"});
    // Neither the currency nor the count may move before the answer, or a refusal would have to
    // undo them.
    EXPECT_EQ(Blood(), 15);
    EXPECT_EQ(progression().GetItemWithProgression("offer_blood")->ItemBuyInPeriod.Value(), 0);

    // The rest of the purchase runs inside this call, so the task is finished on the next line
    // with no waiting.
    environment->pendingServer->TrySetResult();
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_TRUE(purchase.Result());
    // The reward comes before the popups change, so the completed popup appears only after the
    // grant. The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(environment->steps,
              (Strings{"server buy offer_blood", "grant coffin_rare x 1 notify",
                       "hide purchase popup offer_blood", "purchase completed offer_blood"}));
    EXPECT_EQ(Blood(), 5);
    const auto model = progression().GetItemWithProgression("offer_blood");
    EXPECT_EQ(model->LastPeriodItemBuy.Value(), 1);
    EXPECT_EQ(model->ItemBuyInPeriod.Value(), 1);
}

// The counterpart of the accepted purchase: the request is the only step left in the log.
TEST_F(ShopGoodsTest, ARefusedPurchaseGrantsTakesAndCountsNothing) {
    environment->now = Utc(2025, 9, 25, 12);
    inventory.AddItem("currency_blooddrop", 15);
    environment->pendingServer.emplace();

    auto purchase = progression().BuyItemWithPriceProgression("offer_blood");
    // The exception is stored in the task and reaches the caller when Result is read, not at this
    // call.
    environment->pendingServer->TrySetException(std::make_exception_ptr(
        GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotAllowed, "refused")));
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_THROW(purchase.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(environment->steps, Strings{"server buy offer_blood"});
    EXPECT_EQ(Blood(), 15);
    const auto model = progression().GetItemWithProgression("offer_blood");
    // Stays at 0 although the clock is in period 1; a period recorded here would count as a
    // purchase.
    EXPECT_EQ(model->LastPeriodItemBuy.Value(), 0);
    EXPECT_EQ(model->ItemBuyInPeriod.Value(), 0);
}

TEST_F(ShopGoodsTest, TooLittleCurrencyOffersTheShopInsteadOfCallingTheServer) {
    environment->now = Utc(2025, 9, 25, 12);
    // One short of the first step's 10.
    inventory.AddItem("currency_blooddrop", 9);

    EXPECT_FALSE(Buy("offer_blood"));
    EXPECT_EQ(environment->steps, Strings{"no currency dialog"});
    EXPECT_EQ(Blood(), 9);

    // Calling an empty std::function would throw, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(environment->dialogYes);
    // Plays the player's yes. Only then is the shop opened and the purchase popup hidden; the
    // dialog alone leaves both untouched.
    environment->dialogYes();
    EXPECT_EQ(environment->steps, (Strings{"no currency dialog", "shop Buy BuyItemWithProgression",
                                           "hide purchase popup offer_blood"}));
}

// Covers two kinds of absence: no server record, which means nothing bought yet, and no static
// record, which is an error.
TEST_F(ShopGoodsTest, AnItemWithoutAServerRecordStartsAtZeroAndUnknownRecordsFailWithTheId) {
    progression().Initialize({ItemWithPriceProgressionDto{"other", 4, 2}});
    const auto model = progression().GetItemWithProgression("offer_blood");
    EXPECT_EQ(model->LastPeriodItemBuy.Value(), 0);
    EXPECT_EQ(model->ItemBuyInPeriod.Value(), 0);
    // The environment holds no price record for this id and would throw if asked, so reading the
    // stored count must not need one.
    EXPECT_EQ(progression().GetItemWithProgression("other")->ItemBuyInPeriod.Value(), 2);
    EXPECT_EQ(ads().GetItem("ad_blood")->LastPeriodBuy.Value(), 0);

    // The environment's out_of_range has to pass through the model unchanged, with the id still in
    // its message.
    try {
        (void)progression().GetItemWithProgressionCurrentPrice("missing");
        ADD_FAILURE() << "no failure";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("missing"), std::string::npos);
    }
}

// An ad reward has a single take per period, so the last period alone decides the lock.
TEST_F(ShopGoodsTest, AnAdRewardTakenInThisPeriodIsLockedUntilTheNextOne) {
    struct Case {
        const char* name;
        Wire::DateTime now;
        std::int64_t lastPeriod;
        Wire::TimeSpan timeToUnlock;
    };
    // The lock needs the recorded period to equal the current one, which is 1 at this time. A
    // later number, such as 2, does not lock either, so a comparison by "not earlier" would fail
    // the last case.
    const Case cases[] = {
        {"taken today", Utc(2025, 9, 25, 12), 1, 12h},
        {"taken yesterday", Utc(2025, 9, 25, 12), 0, 0h},
        {"taken on a later day than now", Utc(2025, 9, 25, 12), 2, 0h},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads().Initialize({AdRewardItemDto{"ad_blood", c.lastPeriod}});
        environment->now = c.now;
        EXPECT_EQ(ads().GetItemTimeToUnlock("ad_blood"), Wire::TimeSpan(c.timeToUnlock));
    }
}

// Takes a reward with the answer held back, then tries again the next day and is refused.
TEST_F(ShopGoodsTest, TakingAnAdRewardRecordsThePeriodOnlyAfterTheServerAccepted) {
    environment->now = Utc(2025, 9, 25, 12);
    environment->pendingServer.emplace();

    auto take = ads().TakeItem("ad_blood", GameShared::User::Data::AdWatchedData{"user", "unit_7"});
    EXPECT_FALSE(take.IsCompleted());
    EXPECT_EQ(environment->steps, Strings{"server ad ad_blood unit_7"});
    EXPECT_EQ(ads().GetItem("ad_blood")->LastPeriodBuy.Value(), 0);

    environment->pendingServer->TrySetResult();
    ASSERT_TRUE(take.IsCompleted());
    // Has no value to check, but would rethrow a failure of the take.
    take.Result();
    EXPECT_EQ(environment->steps,
              (Strings{"server ad ad_blood unit_7", "grant currency_blooddrop x 5 notify"}));
    EXPECT_EQ(ads().GetItem("ad_blood")->LastPeriodBuy.Value(), 1);
    EXPECT_EQ(ads().GetItemTimeToUnlock("ad_blood"), Wire::TimeSpan(12h));

    // A refusal grants and records nothing.
    environment->now = Utc(2025, 9, 26, 12);
    // The clock is now in day 2, so the reward is unlocked and the second take reaches the server.
    // Clearing the log leaves only that take's steps.
    environment->steps.clear();
    // Replaces the source already completed above, so that this take waits for its own answer.
    environment->pendingServer.emplace();
    auto refused = ads().TakeItem("ad_blood", std::nullopt);
    environment->pendingServer->TrySetException(std::make_exception_ptr(
        GameShared::ExceptionWithCode(GameShared::RpcErrorCode::RewardAlreadyTaken, "taken")));
    EXPECT_THROW(refused.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(environment->steps, Strings{"server ad ad_blood"});
    // Still the day of the accepted take; 2 would mean that the refusal had locked the reward.
    EXPECT_EQ(ads().GetItem("ad_blood")->LastPeriodBuy.Value(), 1);
}

// A model that was never given an environment has no clock, prices or server to work with.
TEST_F(ShopGoodsTest, WithoutAnEnvironmentThePurchaseFailsInsteadOfGuessing) {
    InventoryModel bare;
    // The call itself must return normally and carry the failure in its task. The query below
    // returns a plain value, so it throws directly.
    auto purchase = bare.ItemsWithProgressionModel().BuyItemWithPriceProgression("offer_blood");
    EXPECT_THROW(purchase.Result(), std::logic_error);
    EXPECT_THROW((void)bare.RewardsForAdModel().GetItemTimeToUnlock("ad_blood"), std::logic_error);
}

}  // namespace
}  // namespace GameplayTests
