/*
 * Checks the service that starts, pauses and stops arcade games, the limit on rewarded plays, the
 * Dino stub and the validation of the config. The service tests act on the service or raise an
 * event of the fake environment, then compare the lines it logged, mostly as a whole list, so an
 * added, missing or moved call fails them. Take is called between steps to separate the lines of
 * one step from the next. The Dino and config tests need no service and build their objects
 * directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Gameplay/ArcadeGames/ArcadeGamesFixture.h"
#include "Gameplay/ArcadeGames/Dino/DinoGame.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/FlappyBat/States/FlappyBatFlow.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace ArcadeGamesTests {
namespace {

using Lines = std::vector<std::string>;

class ArcadeGamesServiceTest : public ArcadeGamesFixture {};

// The lines logged when the HUD is hidden, in the order the service must produce them. The list is
// compared element by element, so a new or moved panel has to be changed here too.
const Lines HiddenHud{"clear hidden",         "hide EncounterPanel", "hide CharacterControllerPanel",
                      "hide PlayerInfoPanel", "hide MissionsPanel",  "hide InteractPanel",
                      "hide ChatPanel",       "hide NavigationPanel"};

// Nothing is taken from the log after the start, so the first comparison covers the whole start.
// On stop the panels come back in the order they were hidden, and "clear hidden" follows them
// instead of leading. The game's own cleanup, its music and screen, falls between the camera and
// the unblocking of unions.
TEST_F(ArcadeGamesServiceTest, StartHidesTheHudInOrderBlocksUnionsAndStopUndoesItAll) {
    MakeService();
    auto& game = StartFlappyBat();
    int completed = 0;
    auto completion = game.OnGameComplete.Subscribe([&](AG::IArcadeGame*) { ++completed; });

    Lines expected{"sound 9008"};
    expected.insert(expected.end(), HiddenHud.begin(), HiddenHud.end());
    // The game's start screen comes up between the HUD and the blocker.
    expected.insert(expected.end(), {"show screen FlappyBatStartPopupView", "music 54 on 3", "block unions"});
    EXPECT_EQ(environment->Take(), expected);

    service->StopActiveGame();
    EXPECT_EQ(environment->Take(),
              (Lines{"sound 9009", "show EncounterPanel", "show CharacterControllerPanel",
                     "show PlayerInfoPanel", "show MissionsPanel", "show InteractPanel", "show ChatPanel",
                     "show NavigationPanel", "clear hidden", "gameplay camera on", "stop music 3",
                     "hide screen FlappyBatStartPopupView", "unblock unions"}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(service->CurrentGame(), nullptr);
    // The container and everything in it went back to the assets manager.
    EXPECT_GT(assets.destroyed, 0);
    // With no game running a second stop must be silent: no sound, and no panels shown again.
    service->StopActiveGame();
    EXPECT_TRUE(environment->Take().empty());
}

// Covers three refusals. None leaves no trace in the environment, a second game is turned down
// with a plain log message while the first keeps running, and an unknown value is reported as an
// error.
TEST_F(ArcadeGamesServiceTest, OnlyOneGameRunsAndNoneOrAnUnknownTypeChangesNothing) {
    MakeService();
    Engine::CapturingLogSink logs;
    service->StartGame(ArcadeGameType::None);
    EXPECT_TRUE(environment->Take().empty());
    EXPECT_EQ(service->CurrentGame(), nullptr);

    StartFlappyBat();
    environment->Take();
    // Kept to compare identity: the same game object must still be current after the refused
    // start, not a fresh one.
    const auto running = service->CurrentGame();
    service->StartGame(ArcadeGameType::Dino);
    EXPECT_EQ(service->CurrentGame(), running);
    EXPECT_TRUE(environment->Take().empty());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log,
                              "Cannot start game Dino. Another game (FlappyBat) is already active"));
    // The running game has to go first. Otherwise the next start would be refused for that reason
    // and never reach the creation of the unknown type.
    service->StopActiveGame();

    service->StartGame(static_cast<ArcadeGameType>(9));
    EXPECT_EQ(service->CurrentGame(), nullptr);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Failed to create game for type: Unknown"));
}

// Both events carry 2 as their first number, so it is the second one that decides. The log still
// holds the lines of the start, which is why the test searches for the camera line. The last line
// is enough to prove the stop, because a start ends with "block unions".
TEST_F(ArcadeGamesServiceTest, LeavingTheRoomStopsTheGameAndOtherRoomStatesDoNot) {
    MakeService();
    StartFlappyBat();
    environment->roomsState.Invoke(2, 3);
    EXPECT_NE(service->CurrentGame(), nullptr);
    environment->roomsState.Invoke(2, AG::ArcadeGamesService::LeavingRoomState);
    EXPECT_EQ(service->CurrentGame(), nullptr);
    const auto lines = environment->Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "gameplay camera on"), lines.end());
    EXPECT_EQ(lines.back(), "unblock unions");
}

// Opening the error pauses the controller silently. Closing it announces the pause but does not
// lift it, so the player does not drop straight back into a moving game.
TEST_F(ArcadeGamesServiceTest, AConnectionErrorPausesAndItsCloseAnnouncesThePauseStillInForce) {
    MakeService();
    auto& game = StartFlappyBat();
    auto* controller = game.GameController();
    std::vector<bool> announced;
    auto subscription =
        controller->OnPauseStateChanged.Subscribe([&](bool paused) { announced.push_back(paused); });
    environment->internetError.Invoke(true);
    EXPECT_TRUE(controller->IsPaused());
    EXPECT_TRUE(announced.empty());
    environment->internetError.Invoke(false);
    EXPECT_EQ(announced, std::vector<bool>{true});
    EXPECT_TRUE(controller->IsPaused());
}

// Dispose differs from StopActiveGame in that subscribers hear of no completion. TearDown disposes
// the service again, so a second Dispose must be harmless.
TEST_F(ArcadeGamesServiceTest, DisposeDropsTheGameWithoutCompletingIt) {
    MakeService();
    auto& game = StartFlappyBat();
    int completed = 0;
    auto completion = game.OnGameComplete.Subscribe([&](AG::IArcadeGame*) { ++completed; });
    service->Dispose();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(service->CurrentGame(), nullptr);
    // A room event that arrives after disposal must find nothing to act on. There is no assertion;
    // the call just has to return.
    environment->roomsState.Invoke(2, AG::ArcadeGamesService::LeavingRoomState);
}

// The start alone leaves the gameplay camera on. This call turns it off, and the audio listener
// goes to the UI camera, not to the game's camera.
TEST_F(ArcadeGamesServiceTest, PlayCamerasSwitchToTheGamesCameraAndStopBringsTheGameplayCameraBack) {
    MakeService();
    StartFlappyBat();
    environment->Take();
    service->SwitchToArcadeGameCameras();
    EXPECT_EQ(environment->Take(),
              (Lines{"gameplay camera off, ui listener on", "base camera ArcadeGameCamera, listener off"}));
}

// One row of the limit table. The ages are listed oldest first, because the plays are appended in
// that order and the limit counts from the end of the list.
struct LimitCase {
    const char* name;
    std::uint32_t maxRewards;
    std::vector<std::chrono::minutes> ages;
    bool available;
    std::string rest;  // hh:mm:ss when unavailable
};

class RewardLimitTest : public ArcadeGamesFixture, public ::testing::WithParamInterface<LimitCase> {};

// The wait is the period less the age of the play that stands maxRewards from the end. If there
// are fewer plays, or that play is a full period old, the next one is rewarded and the wait is
// zero.
TEST_P(RewardLimitTest, APlayIsRewardedWhileFewerThanTheMaximumFallInOnePeriod) {
    const auto& c = GetParam();
    MakeService(c.maxRewards);
    for (const auto age : c.ages) player->AddArcadeGamesLastPlayedWithReward(environment->now - age);
    const auto [available, rest] = service->CheckRewardsAvailability();
    EXPECT_EQ(available, c.available);
    // Read after the check because the check affects it: finding a rewarded play allows the popup,
    // while on a new service finding none leaves it disallowed.
    EXPECT_EQ(service->CanShowRewardsAvailabilityPopup(), c.available);
    if (c.available) {
        EXPECT_EQ(rest, Wire::TimeSpan::zero());
    } else {
        EXPECT_EQ(AG::FormatRestTime(rest), c.rest);
    }
}

// With a period of 240 minutes, a third-last play 120 minutes old leaves 120, or 02:00:00, and one
// 200 minutes old leaves 40, or 00:40:00. At exactly 240 nothing is left, so the play no longer
// counts. The lambda names the cases; GoogleTest wants such names unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardLimitTest,
    ::testing::Values(LimitCase{"TwoOfThree", 3, {10min, 20min}, true, ""},
                      LimitCase{"ThreeInsideThePeriod", 3, {120min, 60min, 30min}, false, "02:00:00"},
                      // The third-last of five is exactly one period old.
                      LimitCase{"OneExactlyAPeriodOld", 3, {600min, 500min, 240min, 60min, 30min}, true, ""},
                      LimitCase{
                          "OnlyTheLastThreeCount", 3, {900min, 200min, 100min, 30min}, false, "00:40:00"}),
    [](const auto& info) { return std::string(info.param.name); });

// With a maximum of 0 there is no play whose ageing could free a place, so the wait is the largest
// time span instead of a computed one.
TEST_F(ArcadeGamesServiceTest, WithNoRewardedPlaysAllowedThereIsNeverOneAndTheWaitIsTheLongest) {
    MakeService(0);
    const auto [available, rest] = service->CheckRewardsAvailability();
    EXPECT_FALSE(available);
    EXPECT_EQ(rest, Wire::TimeSpan::max());
}

TEST_F(ArcadeGamesServiceTest, TheUnavailablePopupShowsTheWaitAsHoursMinutesAndSecondsWithoutDays) {
    MakeService();
    // This check finds a rewarded play available, which allows the popup. Showing it uses that
    // permission up, as the second expectation below confirms.
    service->CheckRewardsAvailability();
    ASSERT_TRUE(service->CanShowRewardsAvailabilityPopup());
    // 27 hours are one day and 3 hours. The day is dropped from the text, leaving 03:04:05.
    service->ShowRewardsUnavailablePopup(std::chrono::duration_cast<Wire::TimeSpan>(27h + 4min + 5s));
    EXPECT_FALSE(service->CanShowRewardsAvailabilityPopup());
    EXPECT_EQ(environment->Take(),
              Lines{"info arcade_games/general_confirm_play_without_rewards_title | wait 03:04:05 | "
                    "arcade_games/general_confirm_play_without_rewards_button"});
}

// The new time goes to the end of the list and the older one is kept. The limit depends on this
// order, since it counts back from the newest play.
TEST_F(ArcadeGamesServiceTest, ARecordedRewardedPlayIsAppendedAtTheServersNow) {
    MakeService();
    player->AddArcadeGamesLastPlayedWithReward(environment->now - 1h);
    service->UpdateLastRewardTimeFromCurrent();
    EXPECT_EQ(player->ArcadeGamesLastPlayedWithReward(),
              (std::vector<Wire::DateTime>{environment->now - 1h, environment->now}));
}

TEST(DinoGameTest, TheStubStartsAtZeroCompletesOnStopAndHasNoController) {
    // The game is given a pointer into statics, so statics is declared first and destroyed last.
    GameShared::Static::Core::ArcadeGamesStatic statics(ArcadeStatics(3));
    AG::Dino::DinoGame game(&statics.Dino);
    std::vector<std::uint32_t> scores;
    int completed = 0;
    auto s = game.OnScoreChanged.Subscribe([&](std::uint32_t score) { scores.push_back(score); });
    // Adds 1 only if the event passes this very game, so a wrong or null sender would leave the
    // count at 0.
    auto c = game.OnGameComplete.Subscribe([&](AG::IArcadeGame* g) { completed += g == &game; });
    game.Start();
    game.Stop();
    EXPECT_EQ(scores, std::vector<std::uint32_t>{0});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(game.GameType(), ArcadeGameType::Dino);
    // A game may have no controller, so code that handles games in general has to allow for null.
    EXPECT_EQ(game.ArcadeGameController(), nullptr);
    EXPECT_EQ(game.GameStatic(), &statics.Dino);
    // After Dispose, Stop must not report completion again; the count stays at 1.
    game.Dispose();
    game.Stop();
    EXPECT_EQ(completed, 1);
}

// Validation does not end at the first broken rule but collects them all. The messages are
// compared as one list, so their number, wording and order are fixed here.
TEST(FlappyBatConfigTest, TheDefaultsPassAndEveryBrokenRuleReportsItsMessageInFieldOrder) {
    Utils::Extensions::ValidationReport valid;
    AG::FlappyBatConfig{}.Validate(valid);
    EXPECT_TRUE(valid.items.empty());

    AG::FlappyBatConfig broken;
    broken._jumpForce = 0;
    broken._gravity = -1;
    broken._batCollisionSize = -0.1f;
    broken._paralaxSpeed = -1;
    broken._spaceBetweenObstacles = 1.9f;
    broken._gapSize = 1;
    // Only the minimum is changed, so this rule is broken against the default maximum.
    broken._minVerticalShift = 3;
    broken._obstacleCollisionWidth = -1;
    broken._obstaclesRandomFlipProbability = -0.5f;
    // The two speeds together break three rules: each is negative, and the minimum of -1 is above
    // the maximum of -2. That is why 14 broken fields give 15 messages.
    broken._obstaclesMinSpeed = -1;
    broken._obstaclesMaxSpeed = -2;
    broken._startObstacleShift = 0.49f;
    broken._accelerationTime = -1;
    broken._accelerationStartCheckpoint = -1;
    Utils::Extensions::ValidationReport report;
    // The check runs on the outer config, which shows that it passes the report on to the flying
    // game's part.
    AG::ArcadeGamesConfig{broken}.Validate(report);
    Lines messages;
    for (const auto& item : report.items) messages.push_back(item.message);
    EXPECT_EQ(messages,
              (Lines{"Jump force: Value must not be 0", "Gravity: Value must not be 0",
                     "Bat collision size: Value must not be negative",
                     "Paralax Speed: Value must not be negative", "Space between obstacles: Must be >= 2",
                     "Gap size: Must be >= 2", "Min vertical shift must be less then max vertical shift",
                     "Obstacle collision width: Value must not be negative",
                     "Obstacles random flip probability: Value must not be negative",
                     "Min obstacles speed must be less then max obstacles speed",
                     "Obstacles min speed: Value must not be negative",
                     "Obstacles max speed: Value must not be negative",
                     "Start obstacle shift: Must be between 0.5 and 1",
                     "Acceleration time: Value must not be negative",
                     "Acceleration start checkpoint: Value must not be negative"}));
}

// Only the shift differs from the defaults, which are valid, so an empty report depends on this
// value alone. 0.49 and 1.01 lie just outside the two bounds.
TEST(FlappyBatConfigTest, TheStartShiftBoundsAreInclusive) {
    for (const auto& [shift, ok] :
         std::vector<std::pair<float, bool>>{{0.5f, true}, {1.0f, true}, {0.49f, false}, {1.01f, false}}) {
        AG::FlappyBatConfig config;
        config._startObstacleShift = shift;
        Utils::Extensions::ValidationReport report;
        config.Validate(report);
        EXPECT_EQ(report.items.empty(), ok) << shift;
    }
}

// Three fields get values of their own to catch fields swapped in the conversion. The last two
// expectations are defaults left untouched, so changing those defaults means changing this test.
TEST(FlappyBatConfigTest, TheClientRecordCarriesEachValueUnderItsName) {
    AG::ArcadeGamesConfig config;
    config._flappyBatConfig._gapSize = 3.25f;
    config._flappyBatConfig._accelerationStartCheckpoint = 9;
    config._flappyBatConfig._characterStartPositionY = 0.75f;
    const auto client = config.ToArcadeGamesClientConfig().FlappyBatClientConfig;
    EXPECT_EQ(client.GapSize, 3.25f);
    EXPECT_EQ(client.AccelerationStartCheckpoint, 9);
    EXPECT_EQ(client.CharacterStartPositionY, 0.75f);
    EXPECT_EQ(client.JumpForce, 3.5f);
    EXPECT_EQ(client.ParalaxSpeed, 0.5f);
}

}  // namespace
}  // namespace ArcadeGamesTests
