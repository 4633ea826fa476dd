/*
 * Runs DailyCheckInService against in-memory doubles of the server, the ads, the shop conditions
 * and the subscriptions, which the fixture holds as shared pointers. A test first scripts the
 * doubles, above all the saved check-in, then builds a service with Make, calls it, and compares
 * both the service's state and what the doubles recorded. Time is counted in whole periods since a
 * fixed Wednesday, and the clock stays in period 10, so a saved period of 9, 10 or 8 means taken
 * last time, taken already or one missed. The doubles never reset themselves, so tests that loop
 * over cases clear the records they count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Ads/IAdsService.h"
#include "Gameplay/DailyCheckIn/DailyCheckInService.h"
#include "Gameplay/Shop/IOffersConditionFactory.h"
#include "Gameplay/Shop/SubscriptionsDouble.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/GameConstants.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/TaskCompletionSource.h"

namespace DailyCheckInTests {
namespace {

using Gameplay::DailyCheckIn::DailyCheckInService;
using Gameplay::Items::InventoryItemPair;
using GameShared::User::Data::AdWatchedData;
using GameShared::User::Data::DailyCheckInDto;
using GameShared::User::Rpc::TakeDailyCheckInResponse;
using Pairs = std::vector<InventoryItemPair>;

// Serves both as the configured length of a period and as the unit for building test times; the
// two must agree for InPeriod to land in the period it is given.
constexpr Wire::TimeSpan Day = std::chrono::hours(24);

// The three extra hours put the moment well inside the period instead of on its edge: InPeriod(10)
// is 243 hours after the start, which divides by 24 to 10.
Wire::DateTime InPeriod(std::int64_t period) {
    return GameShared::GameConstants::StartOfWednesday + Day * period + std::chrono::hours(3);
}

class Environment final : public Gameplay::DailyCheckIn::IDailyCheckInEnvironment {
public:
    Wire::DateTime ServerNow() const override { return now; }
    std::optional<DailyCheckInDto> SavedCheckIn() const override { return saved; }
    Tasks::Task<TakeDailyCheckInResponse> TakeDailyCheckInRewardAsync(
        std::optional<AdWatchedData> ad) override {
        // Recorded before the refusal is raised, so a take the server turns down still counts as
        // one that was sent.
        takes.push_back(ad);
        if (refusal) throw GameShared::ExceptionWithCode(*refusal);
        co_return response;
    }
    // Replaces the saved check-in with what the server is scripted to hold, so a service that
    // reads it again after a refresh sees different data. With serverState left empty a refresh
    // would wipe the saved check-in.
    Tasks::Task<void> RefreshPlayerProgressAsync() override {
        ++refreshes;
        saved = serverState;
        co_return;
    }
    void GiveReward(Pairs items) override { granted.push_back(std::move(items)); }
    void ShowDailyCheckInPopup(std::shared_ptr<Gameplay::DailyCheckIn::IDailyCheckInService>) override {
        ++popups;
    }

    // The saved periods in the tests are chosen relative to this 10.
    Wire::DateTime now = InPeriod(10);
    std::optional<DailyCheckInDto> saved;
    std::optional<DailyCheckInDto> serverState;
    TakeDailyCheckInResponse response;
    // While set, each take throws this code; it stays set until a test changes it.
    std::optional<GameShared::RpcErrorCode> refusal;
    // One entry per take sent; an empty optional inside means the take carried no ad.
    std::vector<std::optional<AdWatchedData>> takes;
    std::vector<Pairs> granted;
    int refreshes = 0;
    int popups = 0;
};

class Ads final : public Gameplay::Ads::IAdsService {
public:
    Tasks::Task<void> Initialize() override { co_return; }
    // Notes the requested type whether or not an ad counts as watched; an empty watched is the
    // answer for an ad the player did not finish or get.
    Tasks::Task<std::optional<AdWatchedData>> TryShowAd(Gameplay::Ads::AdType type) override {
        asked.push_back(type);
        co_return watched;
    }
    void Dispose() override {}
    std::optional<AdWatchedData> watched;
    std::vector<Gameplay::Ads::AdType> asked;
};

class Condition final : public Gameplay::Shop::IOfferCondition {
public:
    bool IsTrigger() const override { return false; }
    void Dispose() override { ++disposed; }
    int disposed = 0;
    // Counts the call whatever the answer, so a test can tell a condition that failed from one
    // that was never reached.
    bool Check() override {
        ++checks;
        return holds;
    }
    bool holds = true;
    int checks = 0;
};

class Conditions final : public Gameplay::Shop::IOffersConditionFactory {
public:
    // The config is ignored, since tests steer the conditions through their holds field. A shared
    // pointer is kept here so a condition can still be inspected after the service has disposed
    // it.
    std::shared_ptr<Gameplay::Shop::IOfferCondition> Create(
        const GameShared::Static::Core::OffersConditionClientConfig&) override {
        made.push_back(std::make_shared<Condition>());
        return made.back();
    }
    // Grows across all services built in one test, in creation order: after Make(3) and then
    // Make(1), indexes 0 to 2 belong to the first service and back() to the second.
    std::vector<std::shared_ptr<Condition>> made;
};

// Three rewards of 5, 6 and 7 blood drops, a period of one day and an ad multiplier of 2.
class DailyCheckInServiceTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameShared::Config::SharedConfigRoot root;
        root.DailyCheckInCommon.NextRewardTime = Day;
        root.Common.AdWatchedRewardMultiplier = 2;
        for (std::uint32_t i = 0; i < 3; ++i) {
            GameShared::Config::DailyCheckInRewardConfig reward;
            reward.StaticId = i;
            // Reward i is worth 5 + i, so each index has its own amount and a grant shows which
            // index was used: index 1 gives 6 plain and 12 doubled, while index 0 would give 5.
            reward.Reward = GameShared::Config::RewardConfig({{"currency_blooddrop", 5 + i}});
            reward.Visual = "blood";
            reward.Count = 5 + i;
            root.DailyCheckInRewards.push_back(reward);
        }
        statics->Initialize(root);
    }

    // Passes on the fixture's members as they are at this moment, so a test that swaps statics or
    // changes the saved check-in does it before the call. conditionCount default-constructed
    // configs make the factory create that many conditions.
    std::shared_ptr<DailyCheckInService> Make(std::size_t conditionCount = 0) {
        DailyCheckInService::Dependencies dependencies;
        dependencies.statics = statics;
        dependencies.showConditions.resize(conditionCount);
        dependencies.conditionFactory = conditions;
        dependencies.subscriptions = subscriptions;
        // The init capture copies the shared pointer, so the accessor owns a reference of its own
        // and does not reach back into the fixture.
        dependencies.ads = [ads = ads] { return ads; };
        dependencies.environment = environment;
        auto service = std::make_shared<DailyCheckInService>(std::move(dependencies));
        service->Initialize();
        return service;
    }
    // Leaves a record in place even when both values are empty; having no record at all is a
    // different case, made with environment->saved.reset().
    void Saved(std::optional<std::uint32_t> index, std::optional<std::int64_t> period) {
        environment->saved = DailyCheckInDto{index, period};
    }
    // The take's result, or the code it failed with.
    struct TakeResult {
        // After Take exactly one of these two is set: taken when the call completed, failure when
        // it threw an ExceptionWithCode. Other exceptions pass through to the test.
        std::optional<bool> taken;
        std::optional<GameShared::RpcErrorCode> failure;
    };
    TakeResult Take(DailyCheckInService& service, bool watchAd) {
        TakeResult result;
        try {
            // None of the doubles awaits anything, so the result is read at once without running
            // frames. A refusal surfaces inside this try block.
            result.taken = service.TryTakeReward(watchAd).Result();
        } catch (const GameShared::ExceptionWithCode& error) {
            result.failure = error.Code;
        }
        return result;
    }

    // GoogleTest builds a new fixture object for each test, so these doubles start fresh per test
    // but are shared by all services made within one.
    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
    std::shared_ptr<Environment> environment = std::make_shared<Environment>();
    std::shared_ptr<Ads> ads = std::make_shared<Ads>();
    std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
    std::shared_ptr<ShopTests::TestSubscriptions> subscriptions =
        std::make_shared<ShopTests::TestSubscriptions>();
};

TEST(DailyCheckInPeriodTest, PeriodsStartAtWholeMultiplesFromTheWednesdayAndTruncateTowardZero) {
    const auto start = GameShared::GameConstants::StartOfWednesday;
    // The smallest step a TimeSpan can hold, used to probe either side of a boundary.
    const Wire::TimeSpan tick{1};
    for (std::int64_t k = 1; k <= 3; ++k) {
        // For k = 1, one tick before start + 24 h is still period 0, and start + 24 h itself is
        // period 1: a period includes its start and excludes its end.
        EXPECT_EQ(DailyCheckInService::PeriodIndex(start + Day * k - tick, Day), k - 1) << k;
        EXPECT_EQ(DailyCheckInService::PeriodIndex(start + Day * k, Day), k) << k;
    }
    // Just under one day before the start the quotient is a fraction between -1 and 0, which
    // truncates to 0; flooring would give -1. Period 0 therefore reaches almost a full day back as
    // well as forward.
    EXPECT_EQ(DailyCheckInService::PeriodIndex(start - Day + tick, Day), 0);
    // Slightly more than one day back the quotient lies just below -1 and truncates to -1, where
    // flooring would give -2.
    EXPECT_EQ(DailyCheckInService::PeriodIndex(start - Day - tick, Day), -1);
}

TEST_F(DailyCheckInServiceTest, TheSavedPeriodDecidesWhetherARewardCanBeTakenAndWhetherTheSeriesBroke) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> lastPeriod;
        bool canTake;
        bool failed;
    };
    // With the clock in period 10 the distance to the last period decides: 0 blocks the take, 1
    // continues the series, 2 allows the take but marks the series as failed, and -1 allows it
    // without a failure.
    const std::vector<Case> cases = {
        {"no saved check-in", std::nullopt, true, false}, {"taken this period", 10, false, false},
        {"taken the period before", 9, true, false},      {"a whole period missed", 8, true, true},
        {"the server clock moved back", 11, true, false},
    };
    for (const auto& c : cases) {
        // An index is saved only along with a period, so the first row stores a record with both
        // fields empty.
        Saved(c.lastPeriod ? std::optional<std::uint32_t>(1) : std::nullopt, c.lastPeriod);
        auto service = Make();
        EXPECT_EQ(service->CanTakeReward(), c.canTake) << c.name;
        EXPECT_EQ(service->IsDailyPeriodFailed(), c.failed) << c.name;
        EXPECT_EQ(service->TryShowDailyCheckIn(), c.canTake) << c.name;
    }
    // The environment is shared by the five rounds, so the count adds up: every row but "taken
    // this period" shows the popup once.
    EXPECT_EQ(environment->popups, 4);
}

TEST_F(DailyCheckInServiceTest, ACalendarWithoutRewardsOffersNothing) {
    // The fixture's filled statics are replaced before Make, which hands on whatever the member
    // points to by then.
    statics = std::make_shared<GameShared::Static::Statics>();
    statics->Initialize(GameShared::Config::SharedConfigRoot{});
    auto service = Make();
    EXPECT_TRUE(service->GetRewards().empty());
    // Taking is judged by the saved period alone, and nothing is saved here, so this stays true;
    // it is the empty list that holds the popup back.
    EXPECT_TRUE(service->CanTakeReward());
    EXPECT_FALSE(service->TryShowDailyCheckIn());
    EXPECT_EQ(environment->popups, 0);
}

TEST_F(DailyCheckInServiceTest, TheRewardListMirrorsTheRecordsAndTheSavedIndex) {
    Saved(1u, 9);
    auto service = Make();
    const auto& rewards = service->GetRewards();
    ASSERT_EQ(rewards.size(), 3u);
    // The same list object comes back on a second call, so callers may keep the reference rather
    // than expect a fresh copy.
    EXPECT_EQ(&rewards, &service->GetRewards());
    // Everything up to and including the saved index counts as activated: index 1 marks 0 and 1
    // and leaves 2 open.
    EXPECT_TRUE(rewards[0]->Activated.Value());
    EXPECT_TRUE(rewards[1]->Activated.Value());
    EXPECT_FALSE(rewards[2]->Activated.Value());
    EXPECT_EQ(rewards[2]->Count, 7u);
    EXPECT_EQ(rewards[2]->RewardWithAd.Reward, (Pairs{{"currency_blooddrop", 7}}));
    // The configured multiplier of 2 applied to the plain amount: 7 becomes 14.
    EXPECT_EQ(rewards[2]->RewardWithAd.RewardWithAdWatched, (Pairs{{"currency_blooddrop", 14}}));
    EXPECT_EQ(service->LastActivatedRewardIndex(), 1u);

    // No record at all, as opposed to one with empty fields, must also leave every flag off.
    environment->saved.reset();
    auto fresh = Make();
    for (const auto& reward : fresh->GetRewards()) EXPECT_FALSE(reward->Activated.Value());
}

TEST_F(DailyCheckInServiceTest, ShowConditionsAreCheckedInOrderUntilTheFirstThatFails) {
    Saved(std::nullopt, std::nullopt);
    auto service = Make(3);
    ASSERT_EQ(conditions->made.size(), 3u);
    // Failing the middle one of three separates the cases: the first is asked, the third must not
    // be.
    conditions->made[1]->holds = false;
    EXPECT_FALSE(service->TryShowDailyCheckIn());
    EXPECT_EQ(conditions->made[0]->checks, 1);
    EXPECT_EQ(conditions->made[2]->checks, 0);
    EXPECT_EQ(environment->popups, 0);
    conditions->made[1]->holds = true;
    EXPECT_TRUE(service->TryShowDailyCheckIn());
    // Showing the popup does not take the reward, so a second call shows it again.
    EXPECT_TRUE(service->TryShowDailyCheckIn());
    EXPECT_EQ(environment->popups, 2);

    // Not takeable: the conditions are not even asked.
    Saved(0u, 10);
    auto taken = Make(1);
    EXPECT_FALSE(taken->TryShowDailyCheckIn());
    EXPECT_EQ(conditions->made.back()->checks, 0);

    // The service's end disposes its conditions, so none stays subscribed.
    service->Dispose();
    // Only the first three belong to the disposed service; the fourth was created for the other
    // one. The count of 1 also rules out a double disposal.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(conditions->made[i]->disposed, 1) << i;
}

// The saved index is 0 and the response names 1, so the amounts of 6 and 12 prove that the grant
// follows the response. VIP together with an ad stays at 12 and does not become 24.
TEST_F(DailyCheckInServiceTest, ATakeGrantsThePlainOrTheDoubledRewardOfTheIndexTheServerNames) {
    struct Case {
        const char* name;
        bool vip;
        bool watchAd;
        Pairs granted;
    };
    const std::vector<Case> cases = {
        {"plain", false, false, {{"currency_blooddrop", 6}}},
        {"with an ad", false, true, {{"currency_blooddrop", 12}}},
        {"VIP without an ad", true, false, {{"currency_blooddrop", 12}}},
        {"VIP and an ad: doubled once", true, true, {{"currency_blooddrop", 12}}},
    };
    for (const auto& c : cases) {
        Saved(0u, 9);
        environment->granted.clear();
        environment->takes.clear();
        subscriptions->CurrentVipCategoryObservable().SetValue(
            c.vip ? std::optional(GameShared::User::Data::VipCategory::Gold) : std::nullopt);
        // An ad is ready in every row, so a take carries one only if the service asked for it;
        // that is what the check on takes[0] tells apart.
        ads->watched = AdWatchedData{"4200", "unit"};
        environment->response = TakeDailyCheckInResponse{1u, 10};
        auto service = Make();
        EXPECT_EQ(service->IsVipFree(), c.vip) << c.name;
        const auto result = Take(*service, c.watchAd);
        // An optional compared with true is unequal when empty, so a take that threw fails here
        // too.
        EXPECT_EQ(result.taken, true) << c.name;
        ASSERT_EQ(environment->granted.size(), 1u) << c.name;
        EXPECT_EQ(environment->granted[0], c.granted) << c.name;
        ASSERT_EQ(environment->takes.size(), 1u);
        EXPECT_EQ(environment->takes[0].has_value(), c.watchAd) << c.name;
        EXPECT_EQ(service->LastActivatedRewardIndex(), 1u);
        EXPECT_EQ(service->LastActivatedRewardPeriod(), 10);
        // The environment's saved record still says period 9, so this answer comes from the period
        // 10 that the service took over from the response.
        EXPECT_FALSE(service->CanTakeReward());
        // The flags of the list stay as they were read.
        EXPECT_FALSE(service->GetRewards()[1]->Activated.Value());
    }
}

TEST_F(DailyCheckInServiceTest, AnAdThatWasNotWatchedSendsNothingAndChangesNothing) {
    Saved(0u, 9);
    ads->watched.reset();
    auto service = Make();
    // An unwatched ad is reported as a plain false, not as an exception, and the reward stays open
    // for another try.
    EXPECT_EQ(Take(*service, true).taken, false);
    EXPECT_EQ(ads->asked, std::vector<Gameplay::Ads::AdType>{Gameplay::Ads::AdType::DailyLogin});
    EXPECT_TRUE(environment->takes.empty());
    EXPECT_EQ(service->LastActivatedRewardIndex(), 0u);
    EXPECT_TRUE(service->CanTakeReward());
}

TEST_F(DailyCheckInServiceTest, ATakeInAPeriodAlreadyTakenIsRefusedLocally) {
    Saved(0u, 10);
    auto service = Make();
    EXPECT_EQ(Take(*service, false).taken, false);
    // The last period equals the current one, so the service refuses by itself before any request
    // leaves it.
    EXPECT_TRUE(environment->takes.empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Failed to take reward [time period check]"));
}

TEST_F(DailyCheckInServiceTest, ANotAllowedAnswerRefreshesTheProgressAndTheStateThenFails) {
    Saved(0u, 9);
    // The client believes period 9 while the server already holds period 10. The local check
    // passes, the server refuses, and the refresh then brings the server's record in.
    environment->serverState = DailyCheckInDto{1u, 10};
    environment->refusal = GameShared::RpcErrorCode::NotAllowed;
    auto service = Make();
    const auto result = Take(*service, false);
    EXPECT_EQ(result.failure, GameShared::RpcErrorCode::NotAllowed);
    EXPECT_EQ(environment->refreshes, 1);
    EXPECT_TRUE(log->Contains(
        "Trying to take daily reward with incorrect time, NotAllowed, refresh player progress"));
    EXPECT_EQ(service->LastActivatedRewardIndex(), 1u);
    EXPECT_FALSE(service->CanTakeReward());
    // Unlike after a successful take, the flags follow here, because the refreshed record with
    // index 1 has been read into the list.
    EXPECT_TRUE(service->GetRewards()[1]->Activated.Value());
    EXPECT_TRUE(environment->granted.empty());

    // Another refusal passes through without a refresh.
    Saved(0u, 9);
    environment->refusal = GameShared::RpcErrorCode::ProgressNotFound;
    auto other = Make();
    EXPECT_EQ(Take(*other, false).failure, GameShared::RpcErrorCode::ProgressNotFound);
    // Still the one refresh from the first half. serverState holds index 1 all along, so the index
    // of 0 below confirms that nothing was read again.
    EXPECT_EQ(environment->refreshes, 1);
    EXPECT_EQ(other->LastActivatedRewardIndex(), 0u);
}

TEST_F(DailyCheckInServiceTest, AGrantWithoutAnIndexOrOutOfRangeStillCountsAsTakenAndGrantsNothingLocally) {
    // The first response names no index, the second names 7 in a list of 3; neither can be matched
    // to a reward.
    for (const auto& response : {TakeDailyCheckInResponse{}, TakeDailyCheckInResponse{7u, 10}}) {
        Saved(0u, 9);
        environment->response = response;
        auto service = Make();
        EXPECT_EQ(Take(*service, false).taken, true);
        // The service adopts the response as it is, even an empty or out-of-range index, since the
        // server has the last word on what was taken.
        EXPECT_EQ(service->LastActivatedRewardIndex(), response.CurrentRewardIndex);
        EXPECT_EQ(service->LastActivatedRewardPeriod(), response.LastRewardTakenPeriod);
        EXPECT_TRUE(environment->granted.empty());
    }
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "the server granted reward 7, the list holds 3"));
}

}  // namespace
}  // namespace DailyCheckInTests
