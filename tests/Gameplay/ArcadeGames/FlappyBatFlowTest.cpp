/*
 * Plays the flying game through its screens, from start to run to game over, and then on to
 * another run, the leaderboard or the exit. The tests press the buttons of the view models kept by
 * the fake environment and compare the logged lines after each step. A run is ended by moving the
 * bat out of view, and points are made by calling the game directly, so no obstacle has to be
 * flown past. The server's answer to a finished run arrives when a test completes the stored
 * request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gameplay/ArcadeGames/ArcadeGamesFixture.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/FlappyBat/States/FlappyBatFlow.h"

namespace ArcadeGamesTests {
namespace {

using Lines = std::vector<std::string>;

// A started game whose run ends at once by flying out of the top of the view.
class FlappyBatFlowTest : public ArcadeGamesFixture {
protected:
    // Leaves the game on its start screen with the log emptied, so a test sees only what its own
    // steps cause. A test interested in the lines of the start has to call MakeService and
    // StartFlappyBat itself.
    FB::FlappyBatGame& Start(std::uint32_t maxRewards = 3) {
        MakeService(maxRewards);
        auto& game = StartFlappyBat();
        environment->Take();
        return game;
    }
    // Needs the play screen to have been shown, since the tap goes to its view model. The tap gets
    // the run going, and the frame after it lets the controller notice the bat at height 10 and
    // end the run.
    void DieAtTheTop(FB::FlappyBatGame& game) {
        environment->play->OnTapButtonClicked();
        game.GameController()->BatTransform()->SetPosition({-2.4f, 10.0f, 0.0f});
        Frames(1);
    }
    // A server answer that grants the given amount of blood.
    GameShared::User::Rpc::SetArcadeGameResultResponse Answer(std::uint32_t blood) {
        GameShared::User::Rpc::SetArcadeGameResultResponse response;
        response.Reward.Items.push_back(GameShared::Config::ItemPair("blood", blood));
        return response;
    }
};

// One obstacle gives one point, so the request reads "result 1 1": the game type, then the score.
// It goes out before the screens change, so the game over screen does not wait for the server.
TEST_F(FlappyBatFlowTest, PlayThenGameOverSendsTheScoreGrantsTheAnswerAndStartsTheMenuMusicLater) {
    auto& game = Start();
    environment->start->ProcessClickPlayGame();
    EXPECT_EQ(environment->Take(),
              (Lines{"hide screen FlappyBatStartPopupView", "show screen FlappyBatGamePlayPopupView",
                     "music 53 on 3", "gameplay camera off, ui listener on",
                     "base camera ArcadeGameCamera, listener off"}));
    game.OnObstaclePassed(0);
    DieAtTheTop(game);
    EXPECT_EQ(environment->Take(),
              (Lines{"result 1 1", "hide screen FlappyBatGamePlayPopupView",
                     "show screen FlappyBatGameOverPopupView", "stop music 3", "sound 210"}));
    EXPECT_EQ(environment->gameOver->LastScore(), 1u);
    // No checkpoint was reached: the run is not recorded as rewarded and shows the reward for 0 points.
    EXPECT_TRUE(player->ArcadeGamesLastPlayedWithReward().empty());
    EXPECT_TRUE(environment->gameOver->Reward().Items.empty());

    // The next line indexes the list, so the test has to stop here if no request was made.
    ASSERT_EQ(environment->results.size(), 1u);
    // 5 is more than the 2 blood the config can give, so the logged reward must come from the
    // server's answer and not from a local calculation.
    environment->results[0]->TrySetResult(Answer(5));
    Frames(1);
    EXPECT_EQ(environment->Take(), Lines{"reward bloodx5"});
    // Together with the frame above this is 471 frames, about 7.85 seconds after the run ended,
    // and still silent. The next 20 make it about 8.18 seconds, and by then the menu music has
    // started.
    Frames(7 * 60 + 50);
    EXPECT_TRUE(environment->Take().empty());
    Frames(20);
    EXPECT_EQ(environment->Take(), Lines{"music 54 on 3"});
}

TEST_F(FlappyBatFlowTest, PlayAgainWithinTheDelayCancelsTheMenuMusicAndStartsFromZero) {
    auto& game = Start();
    environment->start->ProcessClickPlayGame();
    game.OnObstaclePassed(0);
    DieAtTheTop(game);
    environment->Take();
    std::vector<std::uint32_t> scores;
    // Subscribed after the first run, so the list shows that playing again announces the reset
    // score once, as 0.
    auto s = game.OnScoreChanged.Subscribe([&](std::uint32_t score) { scores.push_back(score); });
    environment->gameOver->ProcessClickPlayAgain();
    EXPECT_EQ(scores, std::vector<std::uint32_t>{0});
    EXPECT_EQ(game.Score(), 0u);
    EXPECT_EQ(environment->Take(),
              (Lines{"hide screen FlappyBatGameOverPopupView", "show screen FlappyBatGamePlayPopupView",
                     "music 53 on 3", "gameplay camera off, ui listener on",
                     "base camera ArcadeGameCamera, listener off"}));
    // 10 seconds is past the moment when the menu music would have started. The new run has not
    // been tapped, so it stays idle and logs nothing either.
    Frames(10 * 60);
    EXPECT_TRUE(environment->Take().empty());
    // A later run of the same game shows no tutorial.
    EXPECT_FALSE(environment->play->ShouldShowStartTutorial());
    EXPECT_FALSE(environment->play->ShouldShowTapTutorial());
}

// Two of the three rewarded plays are already used, so this run takes the last one. That play was
// still available at the start, so the wait is not shown until the run is over.
TEST_F(FlappyBatFlowTest, ARewardedRunIsRecordedAndTheLastAllowedOneShowsTheWaitOnTheGameOverScreen) {
    player->AddArcadeGamesLastPlayedWithReward(environment->now - 1h);
    player->AddArcadeGamesLastPlayedWithReward(environment->now - 30min);
    auto& game = Start();
    environment->start->ProcessClickPlayGame();
    // Three points reach the first checkpoint. Passing obstacles this way does not collect the
    // reward, so the next line reports it by hand.
    for (int i = 0; i < 3; ++i) game.OnObstaclePassed(i);
    game.NotifyRewardCollected({GameShared::Config::ItemPair("blood", 1), 3});
    EXPECT_EQ(environment->Take().back(), "sound 212");
    DieAtTheTop(game);
    EXPECT_EQ(player->ArcadeGamesLastPlayedWithReward().size(), 3u);
    const auto lines = environment->Take();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "result 1 3");
    EXPECT_EQ(lines[4], "sound 210");
    // This run used the period's last rewarded play: the oldest of the three is 1 h old, 3 h to go.
    EXPECT_EQ(lines[5],
              "info arcade_games/general_confirm_play_without_rewards_title | wait 03:00:00 | "
              "arcade_games/general_confirm_play_without_rewards_button");
    // 3 of 6 points are worth one of the 2 blood, so the game over screen shows a single item with
    // a count of 1.
    ASSERT_EQ(environment->gameOver->Reward().Items.size(), 1u);
    EXPECT_EQ(environment->gameOver->Reward().Items[0].Count, 1u);
}

TEST_F(FlappyBatFlowTest, WithoutARewardedPlayTheStartScreenShowsTheWaitEveryTime) {
    // The expression has the same value as environment->now, so all three plays are one hour old.
    // The limit of 3 is used up for another 3 hours.
    for (int i = 0; i < 3; ++i)
        player->AddArcadeGamesLastPlayedWithReward(Wire::DateTime{} + std::chrono::hours(24 * 365 * 50) - 1h);
    MakeService(3);
    StartFlappyBat();
    const auto lines = environment->Take();
    // Start is not used above because it would throw these lines away. The popup comes up with the
    // start screen, so it stands just before the blocking of unions, which ends the start.
    EXPECT_EQ(lines.back(), "block unions");
    EXPECT_EQ(lines[lines.size() - 2],
              "info arcade_games/general_confirm_play_without_rewards_title | wait 03:00:00 | "
              "arcade_games/general_confirm_play_without_rewards_button");
}

TEST_F(FlappyBatFlowTest, AFailedResultGrantsNothingAndLeavesTheScreens) {
    auto& game = Start();
    environment->start->ProcessClickPlayGame();
    DieAtTheTop(game);
    environment->Take();
    // The exception stands for a refused request. It must be absorbed by the game: no reward line,
    // no screen hidden and nothing thrown out of the frames below.
    environment->results[0]->TrySetException(std::make_exception_ptr(std::runtime_error("refused")));
    Frames(2);
    EXPECT_TRUE(environment->Take().empty());
    EXPECT_NE(environment->gameOver, nullptr);
}

// Makes two runs in one game, with the leaderboard between them. The second death works through
// the play screen of the second run, because showing it replaced the stored view model.
TEST_F(FlappyBatFlowTest, TheLeaderboardLeadsToARunFromZeroAndExitEndsTheGame) {
    auto& game = Start();
    environment->start->ProcessClickPlayGame();
    game.OnObstaclePassed(0);
    DieAtTheTop(game);
    environment->gameOver->ProcessClickLeaderboard();
    environment->Take();
    environment->leaderboard->ProcessClickPlayGame();
    // Both the score and the collected rewards have to be cleared, or the second run would be
    // credited with the first one's results.
    EXPECT_EQ(game.Score(), 0u);
    EXPECT_FALSE(game.HasCollectedRewards());
    EXPECT_EQ(environment->Take()[0], "hide screen FlappyBatLeaderboardPopupView");
    DieAtTheTop(game);
    int completed = 0;
    auto c = game.OnGameComplete.Subscribe([&](AG::IArcadeGame*) { ++completed; });
    environment->Take();
    // Exit hides the screen first and then completes the game, which makes the service stop it.
    // When the service itself stops a game, the screen is hidden near the end. The game is gone
    // after this line, so the reference must not be used again.
    environment->gameOver->ProcessClickExit();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(service->CurrentGame(), nullptr);
    const auto lines = environment->Take();
    EXPECT_EQ(lines.front(), "hide screen FlappyBatGameOverPopupView");
    EXPECT_EQ(lines[1], "sound 9009");
    EXPECT_EQ(lines.back(), "unblock unions");
    // Leaving within the delay has to cancel the menu music as well, or it would start with no
    // game running.
    Frames(10 * 60);
    EXPECT_TRUE(environment->Take().empty());
}

// What the play screen shows, by its view model's two flags.
TEST_F(FlappyBatFlowTest, TheTutorialShowsUntilTheFirstTapAndThePauseBringsTheTapHintBack) {
    auto& game = Start();
    environment->start->ProcessClickPlayGame();
    auto& play = *environment->play;
    auto* controller = game.GameController();
    // A pause announced before the first tap keeps both hints.
    controller->SetPaused(true);
    controller->NotifyPauseActive();
    EXPECT_TRUE(play.ShouldShowStartTutorial());
    EXPECT_TRUE(play.ShouldShowTapTutorial());
    // The tap that ends a pause is used up by that and does not count as the first tap, so both
    // hints are still due until the next one.
    play.OnTapButtonClicked();  // unpauses only
    play.OnTapButtonClicked();  // the first tap of the game
    EXPECT_FALSE(play.ShouldShowStartTutorial());
    EXPECT_FALSE(play.ShouldShowTapTutorial());
    controller->SetPaused(true);
    controller->NotifyPauseActive();
    EXPECT_FALSE(play.ShouldShowStartTutorial());
    // The start tutorial is over for good after the first tap, but the tap hint returns with a
    // later pause, since a tap is what ends it.
    EXPECT_TRUE(play.ShouldShowTapTutorial());
    play.OnTapButtonClicked();
    EXPECT_FALSE(play.ShouldShowTapTutorial());
}

}  // namespace
}  // namespace ArcadeGamesTests
