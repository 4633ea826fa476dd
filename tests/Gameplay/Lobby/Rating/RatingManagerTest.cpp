// The rate-us prompt: when it is due (the stored rating, the per-run flag, the saved counter), what each
// rating leads to (the feedback form, or the store's review and then the thanks) and that every road ends
// the chain once.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/StoreReview.h"
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Gameplay/Lobby/RateUs/RateUsPopup.h"
#include "Gameplay/Lobby/Rating/RatingManager.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace GameplayTests {
namespace {

using Engine::ReviewErrorCode;
using Gameplay::Lobby::Feedback::ThanksForFeedbackPopupViewModel;
using Gameplay::Lobby::RateUs::RateUsPopupViewModel;
using Gameplay::Lobby::Rating::RatingManager;

// A review client whose two steps answer with the given codes, at once or when the test says so.
class ReviewClientDouble final : public Engine::IStoreReviewClient {
public:
    // Both codes are read at the moment a step is called, so with answerAtOnce they must be set
    // before the manager gets that far.
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    // When false, each step returns an operation that stays open until the test calls Complete on
    // the kept request or launch.
    bool answerAtOnce = true;
    // Null until the matching step has been called; a further call replaces the pointer with a new
    // operation.
    std::shared_ptr<Engine::ReviewFlowRequest> request;
    std::shared_ptr<Engine::ReviewOperation> launch;
    std::vector<std::string> launchedFlows;

    std::shared_ptr<Engine::ReviewFlowRequest> RequestReviewFlow() override {
        request = std::make_shared<Engine::ReviewFlowRequest>();
        // The id is filled in before Complete, so whoever sees the request as answered also finds
        // its info. It returns through LaunchReviewFlow, which shows that the manager launches
        // with the info of this very request.
        request->info.flowId = "flow-7";
        if (answerAtOnce) request->Complete(requestError);
        return request;
    }
    std::shared_ptr<Engine::ReviewOperation> LaunchReviewFlow(const Engine::ReviewInfo& info) override {
        // Recorded before the outcome is known, so a launch that ends in an error still counts as
        // launched.
        launchedFlows.push_back(info.flowId);
        launch = std::make_shared<Engine::ReviewOperation>();
        if (answerAtOnce) launch->Complete(launchError);
        return launch;
    }
};

// Shows nothing on its own: it keeps the popup models and callbacks it is given, and the test
// plays the user by calling ProcessClickYes, ProcessClickClose or feedbackClose on them. The order
// of a chain can thus be checked one step at a time.
class RatingEnvironmentDouble final : public Gameplay::Lobby::Rating::IRatingEnvironment {
public:
    std::vector<std::shared_ptr<RateUsPopupViewModel>> starPopups;
    std::vector<std::shared_ptr<ThanksForFeedbackPopupViewModel>> thanks;
    std::vector<std::int32_t> events;
    std::vector<std::int32_t> sent;
    std::vector<std::uint8_t> feedbackForms;
    // Ends the chain when the test calls it, as closing the form would. It is empty until
    // ShowSendFeedback has run, and calling an empty std::function throws.
    std::function<void()> feedbackClose;
    bool serverFails = false;
    // CreateReviewClient hands out this same instance each time, so the test can set its codes
    // beforehand and read launchedFlows afterwards.
    std::shared_ptr<ReviewClientDouble> review = std::make_shared<ReviewClientDouble>();

    void ShowRateUsPopup(std::shared_ptr<RateUsPopupViewModel> model) override {
        starPopups.push_back(model);
    }
    void ShowThanksPopup(std::shared_ptr<ThanksForFeedbackPopupViewModel> model) override {
        thanks.push_back(model);
    }
    void FireRateUsEvent(std::int32_t rate) override { events.push_back(rate); }
    Tasks::Task<void> SetUserGameRatingAsync(std::int32_t rate) override {
        sent.push_back(rate);
        // The rate is already recorded when this throws, so a lost rating still appears in sent.
        // The co_return below makes the function a coroutine, so the exception goes to the task's
        // promise.
        if (serverFails) throw std::runtime_error("socket closed");
        co_return;
    }
    void ShowSendFeedback(std::uint8_t rate, std::function<void()> onComplete) override {
        feedbackForms.push_back(rate);
        feedbackClose = std::move(onComplete);
    }
    std::shared_ptr<Engine::IStoreReviewClient> CreateReviewClient() override { return review; }
};

class RatingManagerTest : public CoreTests::EngineFixture {
protected:
    // Takes the player and env members as they are at the time of the call. A test that replaces
    // either of them must do so before Make, or the manager works with the old objects.
    std::shared_ptr<RatingManager> Make(std::optional<std::uint8_t> storedRating = std::nullopt) {
        return std::make_shared<RatingManager>(RatingManager::Dependencies{player, storedRating, env});
    }
    Tasks::Task<void> Ask(RatingManager& manager) { return manager.RateUsIfNeededAsync(); }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<RatingEnvironmentDouble> env = std::make_shared<RatingEnvironmentDouble>();
};

TEST_F(RatingManagerTest, ThePromptIsDueOncePerRunBelowTenShowingsAndNeverAfterARating) {
    struct Case {
        const char* name;
        std::optional<std::uint8_t> stored;
        bool shownThisRun;
        std::int32_t counter;
        bool shows;
        std::int32_t counterAfter;
    };
    // The limit is ten showings: a counter of 9 still shows and becomes 10, while 10 shows nothing
    // and stays 10. In the rows that do not show, the counter keeps its value, so a withheld
    // prompt uses up no showing.
    const Case cases[] = {
        {"a new player", std::nullopt, false, 0, true, 1},
        {"the ninth showing was the last but one", std::nullopt, false, 9, true, 10},
        {"ten showings in all", std::nullopt, false, 10, false, 10},
        {"a stored rating", std::uint8_t{2}, false, 0, false, 0},
        {"already shown in this run", std::nullopt, true, 3, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New objects for each row: the popup list must start empty for the size check to speak of
        // this row alone.
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        env = std::make_shared<RatingEnvironmentDouble>();
        player->SetRateUsWasShown(c.shownThisRun);
        player->RateUsShownCounter.SetValue(c.counter);
        auto manager = Make(c.stored);
        auto asked = Ask(*manager);
        EXPECT_EQ(env->starPopups.size(), c.shows ? 1u : 0u);
        EXPECT_EQ(player->RateUsShownCounter.Value(), c.counterAfter);
        EXPECT_EQ(asked.IsCompleted(), !c.shows) << "a shown prompt waits for its chain";
        if (c.shows) {
            EXPECT_TRUE(player->RateUsWasShown());
            EXPECT_TRUE(
                log->Contains("RatingManager RateUsIfNeededAsync count: " + std::to_string(c.counterAfter)));
            // Closing without a rating also ends the chain, and only then does the task returned
            // by RateUsIfNeededAsync complete.
            env->starPopups.front()->ProcessClickClose();
            EXPECT_TRUE(asked.IsCompleted());
        }
    }
}

TEST_F(RatingManagerTest, TheNextRunAfterTheTenthShowingAsksNoMore) {
    // One below the limit, so the first manager may still show the prompt and brings the counter
    // to 10.
    player->RateUsShownCounter.SetValue(9);
    auto first = Make();
    auto asked = Ask(*first);
    env->starPopups.front()->ProcessClickClose();  // closed without rating
    ASSERT_TRUE(asked.IsCompleted());
    EXPECT_FALSE(first->UserGameRating().has_value());
    EXPECT_EQ(player->RateUsShownCounter.Value(), 10);

    // A new run: a new player model with the saved counter.
    const auto saved = player->RateUsShownCounter.Value();
    // The new model does not carry over the per-run flag, so only the saved counter of 10 can hold
    // the prompt back. The environment stays the same, which is why one popup in total means that
    // the second manager showed none.
    player = std::make_shared<Gameplay::Player::PlayerInfo>();
    player->RateUsShownCounter.SetValue(saved);
    auto second = Make();
    auto again = Ask(*second);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(env->starPopups.size(), 1u);
}

TEST_F(RatingManagerTest, EachProgressRecordReplacesTheRatingItKnows) {
    // Starts with a rating so that the empty record below has something to clear; a manager that
    // ignored records without a rating would still report 5 and would not prompt.
    auto manager = Make(std::uint8_t{5});
    GameShared::User::Data::PlayerProgressDto record;
    record.UserGameRating = std::nullopt;
    player->OnPlayerProgressDtoInitialized.Invoke(record);
    EXPECT_FALSE(manager->UserGameRating().has_value());
    auto asked = Ask(*manager);
    EXPECT_EQ(env->starPopups.size(), 1u) << "no rating left in the new record";
    env->starPopups.front()->ProcessClickClose();

    record.UserGameRating = 4;
    player->OnPlayerProgressDtoInitialized.Invoke(record);
    EXPECT_EQ(manager->UserGameRating(), std::optional<std::uint8_t>(4));

    // Dispose ends the subscription to the player's event: the record with 1 that follows must
    // leave the 4 in place.
    manager->Dispose();
    record.UserGameRating = 1;
    player->OnPlayerProgressDtoInitialized.Invoke(record);
    EXPECT_EQ(manager->UserGameRating(), std::optional<std::uint8_t>(4)) << "no longer listening";
}

TEST_F(RatingManagerTest, LowRatingsOpenTheFeedbackFormAndHighOnesTheStoreReviewThenTheThanks) {
    struct Case {
        std::int32_t stars;  // 0: confirmed without touching them
        std::int32_t rate;
        bool feedback;
    };
    // The border lies between 3 and 4: up to 3 the feedback form opens, from 4 on the store
    // review. The last row never calls SetRate, so the preselected 5 is sent and takes the store
    // road.
    const Case cases[] = {{1, 1, true}, {3, 3, true}, {4, 4, false}, {5, 5, false}, {0, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        env = std::make_shared<RatingEnvironmentDouble>();
        auto manager = Make();
        auto asked = Ask(*manager);
        ASSERT_EQ(env->starPopups.size(), 1u);
        auto popup = env->starPopups.front();
        EXPECT_EQ(popup->rate(), RatingManager::RateMax) << "five stars preselected";
        if (c.stars > 0) popup->SetRate(c.stars);
        popup->ProcessClickYes();
        // Gives the asynchronous steps time to reach the point where the chain waits for the user:
        // the open feedback form, or the thanks popup after the review.
        Frames(3);

        EXPECT_EQ(env->events, (std::vector<std::int32_t>{c.rate}));
        EXPECT_EQ(env->sent, (std::vector<std::int32_t>{c.rate}));
        // No progress record has arrived in this test, so the manager itself must have kept the
        // rating.
        EXPECT_EQ(manager->UserGameRating(), std::optional<std::uint8_t>(static_cast<std::uint8_t>(c.rate)));
        EXPECT_EQ(env->starPopups.size(), 1u) << "the stars never come again";
        if (c.feedback) {
            EXPECT_EQ(env->feedbackForms, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(c.rate)}));
            EXPECT_TRUE(env->thanks.empty()) << "the form shows its own thanks after sending";
            EXPECT_TRUE(env->review->launchedFlows.empty());
            // Sending the rating is not the end: the task stays open until the form reports its
            // close through feedbackClose. On the other branch, closing the thanks popup plays
            // that part.
            EXPECT_FALSE(asked.IsCompleted());
            env->feedbackClose();
        } else {
            EXPECT_TRUE(env->feedbackForms.empty());
            EXPECT_EQ(env->review->launchedFlows, (std::vector<std::string>{"flow-7"}));
            ASSERT_EQ(env->thanks.size(), 1u);
            EXPECT_TRUE(log->Contains("RatingManager RequestGooglePlayReviewAsync launch: NoError"));
            EXPECT_FALSE(asked.IsCompleted());
            env->thanks.front()->ProcessClickClose();
        }
        EXPECT_TRUE(asked.IsCompleted());
        popup->ProcessClickClose();  // the star popup's callbacks are gone: nothing runs twice
        EXPECT_TRUE(log->Contains("RatingManager RateUsInternal " + std::to_string(c.rate)));
    }
}

TEST_F(RatingManagerTest, AFailingStoreReviewOrServerStillEndsWithTheThanks) {
    struct Case {
        const char* name;
        ReviewErrorCode request;
        ReviewErrorCode launch;
        bool serverFails;
        const char* errorLine;
        bool launched;
    };
    // Each row breaks one step. A refused request leaves no info to launch with, so nothing is
    // launched; a refused launch has been tried and is recorded; a failing server does not keep
    // the store review from running. All three must still reach the thanks.
    const Case cases[] = {
        {"request refused", ReviewErrorCode::StoreNotFound, ReviewErrorCode::NoError, false,
         "RatingManager RequestGooglePlayReviewAsync request: StoreNotFound", false},
        {"launch refused", ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, false,
         "RatingManager RequestGooglePlayReviewAsync launch: ErrorLaunchingFlow", true},
        {"rating lost on the way", ReviewErrorCode::NoError, ReviewErrorCode::NoError, true,
         "RatingManager SetUserGameRatingAsync catch error socket closed", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        env = std::make_shared<RatingEnvironmentDouble>();
        // Set before yes is clicked, because the double answers at once with the codes it finds.
        env->review->requestError = c.request;
        env->review->launchError = c.launch;
        env->serverFails = c.serverFails;
        // The rows share one log. Without clearing it, the closing "done" line of an earlier row
        // would satisfy the check in a later one.
        log->Clear();
        auto manager = Make();
        auto asked = Ask(*manager);
        env->starPopups.front()->ProcessClickYes();
        Frames(3);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.errorLine));
        EXPECT_EQ(env->review->launchedFlows.size(), c.launched ? 1u : 0u);
        ASSERT_EQ(env->thanks.size(), 1u);
        EXPECT_TRUE(log->Contains("RatingManager RequestGooglePlayReviewAsync done"));
        // Yes was clicked without touching the stars, hence 5. The rating stays known even in the
        // row where the server call failed.
        EXPECT_EQ(manager->UserGameRating(), std::optional<std::uint8_t>(5)) << "kept until the next record";
        env->thanks.front()->ProcessClickClose();
        EXPECT_TRUE(asked.IsCompleted());
    }
}

TEST_F(RatingManagerTest, TheStoreReviewWaitsAcrossFramesForEachPlatformStep) {
    env->review->answerAtOnce = false;
    auto manager = Make();
    auto asked = Ask(*manager);
    env->starPopups.front()->ProcessClickYes();
    // Several frames pass with the request open, so a chain that went on without an answer would
    // show up in launchedFlows.
    Frames(3);
    ASSERT_NE(env->review->request, nullptr);
    EXPECT_TRUE(env->review->launchedFlows.empty()) << "the request has not answered";
    // The two steps are answered one at a time, with frames in between for the waiting chain to go
    // on. Only the first answer may bring the launch, and only the second the thanks.
    env->review->request->Complete(ReviewErrorCode::NoError);
    Frames(2);
    ASSERT_EQ(env->review->launchedFlows.size(), 1u);
    EXPECT_TRUE(env->thanks.empty()) << "the launch has not answered";
    env->review->launch->Complete(ReviewErrorCode::NoError);
    Frames(2);
    EXPECT_EQ(env->thanks.size(), 1u);
}

TEST_F(RatingManagerTest, ShowRateUsNeitherChecksNorCounts) {
    // A stored rating would hold back RateUsIfNeededAsync. ShowRateUs opens the stars all the
    // same, and leaves the counter at 0 and the per-run flag unset.
    auto manager = Make(std::uint8_t{3});
    int ended = 0;
    manager->ShowRateUs([&] { ++ended; });
    ASSERT_EQ(env->starPopups.size(), 1u);
    EXPECT_EQ(player->RateUsShownCounter.Value(), 0);
    EXPECT_FALSE(player->RateUsWasShown());
    env->starPopups.front()->SetRate(2);
    // No frames run between this click and the check for the form, so with a server that answers
    // at once the low-rating road must open the form before the click returns.
    env->starPopups.front()->ProcessClickYes();
    ASSERT_EQ(env->feedbackForms.size(), 1u);
    env->feedbackClose();
    EXPECT_EQ(ended, 1);
}

TEST_F(RatingManagerTest, AManagerWithoutAPlayerModelNeverPrompts) {
    // The two dependencies differ: a null player is accepted and gives a task that is complete at
    // once, while a null environment makes the constructor throw.
    RatingManager manager(RatingManager::Dependencies{nullptr, std::nullopt, env});
    auto asked = manager.RateUsIfNeededAsync();
    EXPECT_TRUE(asked.IsCompleted());
    EXPECT_TRUE(env->starPopups.empty());
    EXPECT_THROW(RatingManager(RatingManager::Dependencies{player, std::nullopt, nullptr}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace GameplayTests
