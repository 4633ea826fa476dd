/*
 * Drives AdsService through whole ad requests with a fake mediation service and simulated time. A
 * test starts a request, raises mediation callbacks in a chosen order, lets frames pass and then
 * checks the result slot, the load and show calls, the popups and the analytics lines. Most cases
 * turn on two clocks: the ten-second limit on waiting for an ad to load, and the growing delay
 * between load retries. The last tests cover initialisation, the headless mediation and the reward
 * multiplier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Ads/AdsDoubles.h"
#include "Gameplay/Ads/AdsService.h"
#include "Gameplay/Ads/HeadlessAdMediation.h"
#include "Gameplay/Ads/RewardWithAd.h"

namespace AdsTests {
namespace {

using Gameplay::Ads::AdConfig;
using Gameplay::Ads::AdsService;
using Gameplay::Ads::AdType;
using GameShared::User::Data::AdWatchedData;
using Outcome = std::optional<std::optional<AdWatchedData>>;

constexpr const char* Unit = "unit_daily";

class AdsServiceTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AdsService::Dependencies dependencies;
        dependencies.mediation = mediation;
        // Two placements with different units, so a report has to find its placement by the unit
        // it came from.
        dependencies.adConfigs = {AdConfig{AdType::OfferGift, "offer_gift", "unit_gift", ""},
                                  AdConfig{AdType::DailyLogin, "daily_login", Unit, ""}};
        dependencies.screens = screens;
        dependencies.analytics = analytics;
        // The tests expect this number as text in two places: as the mediation user id and as the
        // UserId in the proof.
        dependencies.rivuruvId = [] { return std::int64_t{4200}; };
        service = std::make_shared<AdsService>(std::move(dependencies));
        auto init = service->Initialize();
        // The fake reports its initialisation inside Initialize, so no frame has to pass first.
        EXPECT_TRUE(init.IsCompleted());
    }
    void TearDown() override {
        service->Dispose();
        service.reset();
        EngineFixture::TearDown();
    }

    // Starts a request; its result lands in the returned slot when it ends.
    std::shared_ptr<Outcome> Request(AdType type = AdType::DailyLogin) {
        // The outer optional is empty while the request runs. Once it has ended, the inner one
        // holds the proof, or nothing if no reward was earned; tests therefore check has_value
        // twice.
        auto outcome = std::make_shared<Outcome>();
        // The lambda takes parameters and captures nothing, because it is a coroutine that
        // outlives the lambda object. Parameters are kept in the coroutine's frame, whereas
        // captures would be gone after this statement.
        [](std::shared_ptr<AdsService> ads, AdType adType,
           std::shared_ptr<Outcome> slot) -> Tasks::Task<void> {
            *slot = co_await ads->TryShowAd(adType);
        }(service, type, outcome)
                                                 .Forget();
        return outcome;
    }
    // Advances in frames of 0.1 s, so 1.5 s makes 15 frames. Adding 0.5 rounds to the nearest
    // frame; a plain cast could lose one when the product falls just under a whole number.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10.0 + 0.5), 0.1f); }

    std::shared_ptr<FakeAdMediation> mediation = std::make_shared<FakeAdMediation>();
    std::shared_ptr<FakeAdsScreens> screens = std::make_shared<FakeAdsScreens>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<AdsService> service;
};

TEST_F(AdsServiceTest, AReadyAdIsShownAndItsRewardGivesTheProofEvenAfterLongerThanTheLoadTimeout) {
    // An ad that is already there is shown straight away, which is why no load call is expected
    // below.
    mediation->ready.insert(Unit);
    auto outcome = Request();
    EXPECT_EQ(mediation->shows, std::vector<std::string>{Unit});
    EXPECT_TRUE(mediation->loads.empty());
    EXPECT_EQ(screens->overlaysUp, 1);
    // An ad that shows is never timed out.
    Seconds(25);
    ASSERT_FALSE(outcome->has_value());
    mediation->Reward(Unit);
    Frames(1);
    ASSERT_TRUE(outcome->has_value());
    ASSERT_TRUE(outcome->value().has_value());
    EXPECT_EQ(outcome->value()->UserId.Str(), "4200");
    EXPECT_EQ(outcome->value()->AdId.Str(), Unit);
    EXPECT_EQ(screens->overlaysUp, 0);
    EXPECT_EQ(screens->errorPopups, 0);
    EXPECT_EQ(mediation->userId, "4200");
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"rewarded_ad_clicked ad_placement=daily_login",
                                        "rewarded_ad_watch_started ad_placement=daily_login",
                                        "rewarded_ad_watched ad_placement=daily_login"}));
}

TEST_F(AdsServiceTest, AnAdThatLoadsWithinTheTimeoutIsShownAndItsShowingIsNotTimedOut) {
    auto outcome = Request();
    EXPECT_EQ(mediation->loads, std::vector<std::string>{Unit});
    // Six seconds is within the limit, and the eight that follow bring the clock to 14 s, well
    // past it. Only a stopped load timer leaves the request open.
    Seconds(6);
    mediation->Loaded(Unit);
    EXPECT_EQ(mediation->shows, std::vector<std::string>{Unit});
    // Ten seconds after the request the ad is still showing: the load timer has stopped.
    Seconds(8);
    ASSERT_FALSE(outcome->has_value());
    mediation->Reward(Unit);
    Frames(1);
    ASSERT_TRUE(outcome->has_value() && outcome->value().has_value());
    EXPECT_EQ(screens->errorPopups, 0);
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"rewarded_ad_clicked ad_placement=daily_login",
                                        "rewarded_ad_try_load ad_placement=daily_login",
                                        "rewarded_ad_loaded ad_placement=daily_login",
                                        "rewarded_ad_watch_started ad_placement=daily_login",
                                        "rewarded_ad_watched ad_placement=daily_login"}));
}

TEST_F(AdsServiceTest, NoAdWithinTenSecondsEndsTheRequestWithTheErrorPopupAndStopsTheRetries) {
    auto outcome = Request();
    Frames(1);
    mediation->LoadFailed(Unit);  // t = 0: retry after 2 s
    Seconds(2.05);
    ASSERT_EQ(mediation->loads.size(), 2u);
    mediation->LoadFailed(Unit);  // t = 2: retry after 4 s
    Seconds(4.1);
    ASSERT_EQ(mediation->loads.size(), 3u);
    mediation->LoadFailed(Unit);  // t = 6: retry after 8 s, still running at the timeout
    // About 9.2 s have passed after this step, so the request must still be waiting. The next 1.5
    // s take it past ten.
    Seconds(3.0);
    ASSERT_FALSE(outcome->has_value());
    Seconds(1.5);
    ASSERT_TRUE(outcome->has_value());
    EXPECT_FALSE(outcome->value().has_value());
    EXPECT_EQ(screens->errorPopups, 1);
    EXPECT_EQ(screens->overlaysUp, 0);
    EXPECT_FALSE(service->HasPendingRequest());
    // The retry already waiting still loads, but its failure starts none.
    Seconds(4.0);
    ASSERT_EQ(mediation->loads.size(), 4u);
    mediation->LoadFailed(Unit, "still no fill");
    // Longer than the largest retry delay of 64 s, so a retry started by the last failure would
    // show up here.
    Seconds(70);
    EXPECT_EQ(mediation->loads.size(), 4u);
    EXPECT_EQ(analytics->events.back(),
              "rewarded_ad_load_error ad_error=still no fill ad_placement=daily_login");
}

TEST_F(AdsServiceTest, FailedLoadsAreRetriedAfterGrowingDelaysUpToSixtyFourSeconds) {
    // Without a request nothing cancels the retries.
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    // The delay doubles with each failure, from 2 s up to the cap of 64 s. Each round looks 0.3 s
    // before the delay ends, when nothing may have loaded, and 0.2 s after it, when exactly one
    // more load must have been made.
    for (std::size_t attempt = 0; attempt < expected.size(); ++attempt) {
        const auto loads = mediation->loads.size();
        mediation->LoadFailed(Unit);
        Seconds(expected[attempt] - 0.3);
        EXPECT_EQ(mediation->loads.size(), loads) << "attempt " << attempt;
        Seconds(0.5);
        EXPECT_EQ(mediation->loads.size(), loads + 1) << "attempt " << attempt;
    }
    // The counter goes on past the cap: the sixth and seventh failures both wait 64 s, yet it
    // reads 7.
    EXPECT_EQ(service->RetryAttempt(), 7);
    // A load while no request waits leaves the counter; one while a request waits resets it.
    mediation->Loaded(Unit);
    EXPECT_EQ(service->RetryAttempt(), 7);
    // Loaded left the unit ready, and a request would show that ad at once. Clearing it makes the
    // request wait for a load, which is the case that resets the counter.
    mediation->ready.clear();
    auto outcome = Request();
    mediation->Loaded(Unit);
    EXPECT_EQ(service->RetryAttempt(), 0);
}

TEST_F(AdsServiceTest, AnEarlierRequestsTimerNeverEndsALaterRequest) {
    auto first = Request();
    Seconds(3);
    mediation->Loaded(Unit);
    mediation->Reward(Unit);
    Frames(1);
    ASSERT_TRUE(first->has_value() && first->value().has_value());
    // The second request has to wait for a load, or its timer would not be tested.
    mediation->ready.clear();
    // The second request starts 4 s after the first; the first's 10 s would end at t = 10.
    Seconds(1);
    auto second = Request();
    // Now at t = 12, past the moment when the first request's timer would have fired. The second
    // has waited only 8 s, and its own limit comes at t = 14.
    Seconds(8);
    EXPECT_FALSE(second->has_value());
    Seconds(2.5);
    ASSERT_TRUE(second->has_value());
    EXPECT_FALSE(second->value().has_value());
    EXPECT_EQ(screens->errorPopups, 1);
}

TEST_F(AdsServiceTest, RequestsMadeWhileOneWaitsShareItsResult) {
    auto first = Request();
    auto second = Request(AdType::DailyLogin);
    // Each caller waits under its own overlay, although both share one ad. The single reward below
    // has to complete both.
    EXPECT_EQ(screens->overlays, 2);
    mediation->Loaded(Unit);
    mediation->Reward(Unit);
    Frames(1);
    ASSERT_TRUE(first->has_value() && second->has_value());
    ASSERT_TRUE(first->value().has_value() && second->value().has_value());
    EXPECT_EQ(first->value()->AdId.Str(), second->value()->AdId.Str());
}

TEST_F(AdsServiceTest, AnAdClosedBeforeItsRewardEndsTheRequestAsSkippedWithoutThePopup) {
    mediation->ready.insert(Unit);
    auto outcome = Request();
    // Closing the ad without a reward is the player's choice and not an error: the request ends
    // with an empty result and no popup.
    mediation->Hidden(Unit);
    Frames(1);
    ASSERT_TRUE(outcome->has_value());
    EXPECT_FALSE(outcome->value().has_value());
    EXPECT_EQ(screens->errorPopups, 0);
    // The next ad is loaded at once; a late reward callback gives nothing to anyone.
    EXPECT_EQ(mediation->loads, std::vector<std::string>{Unit});
    mediation->Reward(Unit);
    // A reward counted after the end would have added a "rewarded_ad_watched" line behind this
    // one.
    EXPECT_EQ(analytics->events.back(), "rewarded_ad_try_load ad_placement=daily_login");
}

TEST_F(AdsServiceTest, ADisplayFailureReloadsAndTheRequestWaitsUnderItsOwnLoadTimer) {
    mediation->ready.insert(Unit);
    auto outcome = Request();
    // The ad counts as showing for these 30 s, so no limit runs. The failure puts the request back
    // to waiting for a load, and its ten seconds start there: still open at 39 s, ended by 40.5 s.
    Seconds(30);
    mediation->DisplayFailed(Unit);
    EXPECT_EQ(mediation->loads, std::vector<std::string>{Unit});
    Seconds(9);
    EXPECT_FALSE(outcome->has_value());
    Seconds(1.5);
    ASSERT_TRUE(outcome->has_value());
    EXPECT_FALSE(outcome->value().has_value());
    EXPECT_EQ(screens->errorPopups, 1);
}

TEST_F(AdsServiceTest, AfterATimeoutADisplayFailureOfAReadyAdDoesNotReloadAndEndsTheRequest) {
    auto timedOut = Request();
    Seconds(10.5);
    ASSERT_TRUE(timedOut->has_value());
    // Setting the flag directly skips the loaded callback, so the service reaches the display
    // failure with no load reported since the timeout.
    mediation->ready.insert(Unit);
    const auto loads = mediation->loads.size();
    auto outcome = Request();
    mediation->DisplayFailed(Unit);
    Frames(1);
    EXPECT_EQ(mediation->loads.size(), loads);
    ASSERT_TRUE(outcome->has_value());
    EXPECT_FALSE(outcome->value().has_value());
    // One popup comes from the timeout and the other from the display failure.
    EXPECT_EQ(screens->errorPopups, 2);
}

TEST_F(AdsServiceTest, ADisposedServiceIgnoresTheCallbacks) {
    auto outcome = Request();
    service->Dispose();
    mediation->LoadFailed(Unit);
    mediation->Loaded(Unit);
    mediation->Reward(Unit);
    // Long enough for both the ten-second limit and the longest retry delay to run out, so a timer
    // that survived Dispose would be noticed.
    Seconds(80);
    // This one load was made by the request before Dispose.
    EXPECT_EQ(mediation->loads.size(), 1u);
    EXPECT_TRUE(mediation->shows.empty());
    // Dispose does not complete a waiting request; its result slot simply stays empty.
    EXPECT_FALSE(outcome->has_value());
}

TEST_F(AdsServiceTest, ThePlacementIdAndTheErrorTextGoWithEveryReport) {
    // No request is waiting here, so the placement has to come from the unit in the callback.
    mediation->RevenuePaid("unit_gift");
    mediation->LoadFailed("unit_gift", "timeout");
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"rewarded_ad_revenue_paid ad_placement=offer_gift",
                                        "rewarded_ad_load_error ad_error=timeout ad_placement=offer_gift"}));
}

TEST_F(AdsServiceTest, InitializeCompletesOnlyWhenTheMediationServiceReportsItsInitialisation) {
    auto slow = std::make_shared<FakeAdMediation>();
    slow->initializeAtOnce = false;
    auto other = std::make_shared<AdsService>(
        AdsService::Dependencies{slow, {}, std::make_shared<FakeAdsScreens>(), nullptr, {}});
    auto init = other->Initialize();
    EXPECT_FALSE(init.IsCompleted());
    // With no rivuruvId function supplied, the user id sent to the mediation service is "0". The
    // user id is set before initialisation is reported.
    EXPECT_EQ(slow->userId, "0");
    slow->handlers.initialized();
    EXPECT_TRUE(init.IsCompleted());
}

TEST_F(AdsServiceTest, TheHeadlessMediationInitialisesAtOnceAndEveryRequestEndsWithThePopup) {
    auto headless = std::make_shared<Gameplay::Ads::HeadlessAdMediation>();
    // Analytics is null here, so the request has to run to its end without reporting anything. The
    // screens are the fixture's own, whose service makes no request in this test, so the one popup
    // belongs to this service.
    auto other = std::make_shared<AdsService>(AdsService::Dependencies{
        headless, {AdConfig{AdType::DailyLogin, "daily_login", Unit, ""}}, screens, nullptr, {}});
    auto init = other->Initialize();
    EXPECT_TRUE(init.IsCompleted());
    auto outcome = std::make_shared<Outcome>();
    [](std::shared_ptr<AdsService> ads, std::shared_ptr<Outcome> slot) -> Tasks::Task<void> {
        *slot = co_await ads->TryShowAd(AdType::DailyLogin);
    }(other, outcome)
                                                                              .Forget();
    // The headless mediation never delivers an ad, so the request runs the full limit: open at 9.5
    // s, ended by 10.5 s.
    Seconds(9.5);
    EXPECT_FALSE(outcome->has_value());
    Seconds(1);
    ASSERT_TRUE(outcome->has_value());
    EXPECT_FALSE(outcome->value().has_value());
    EXPECT_EQ(screens->errorPopups, 1);
    // TearDown only disposes the fixture's service, so this one has to be disposed here.
    other->Dispose();
}

TEST(RewardWithAdTest, TheDoubledRewardFollowsTheMultiplier) {
    const GameShared::Config::RewardConfig reward({{"currency_blooddrop", 5}});
    struct Case {
        std::uint32_t multiplier;
        std::vector<Gameplay::Items::InventoryItemPair> doubled;
    };
    // Amounts are multiplied: 5 becomes 10 with a multiplier of 2 and stays 5 with 1. A multiplier
    // of 0 gives an empty list, not an item with amount 0.
    for (const auto& c :
         std::vector<Case>{{2, {{"currency_blooddrop", 10}}}, {1, {{"currency_blooddrop", 5}}}, {0, {}}}) {
        const Gameplay::Ads::RewardWithAd withAd(reward, c.multiplier);
        // The plain reward must stay at 5 whatever the multiplier is.
        EXPECT_EQ(withAd.Reward,
                  (std::vector<Gameplay::Items::InventoryItemPair>{{"currency_blooddrop", 5}}));
        EXPECT_EQ(withAd.RewardWithAdWatched, c.doubled) << c.multiplier;
    }
}

}  // namespace
}  // namespace AdsTests
