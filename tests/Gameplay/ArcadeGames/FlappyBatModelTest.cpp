#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Gameplay/ArcadeGames/ArcadeGamesFixture.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatObstaclesController.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatRewardsController.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatSceneObjects.h"
#include "Gameplay/ArcadeGames/ParallaxController.h"
#include "Support/FlappyBatPilot.h"
#include "Utils/AnimatorHashes.h"

namespace ArcadeGamesTests {
namespace {

// Draws the scripted values in turn, then the last one again.
class ScriptedRandom final : public Engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values) : _values(std::move(values)) {}
    float Range(float min, float max) override {
        const float v = _values[std::min(_next, _values.size() - 1)];
        ++_next;
        return min + (max - min) * v;
    }

private:
    std::vector<float> _values;
    std::size_t _next = 0;
};

TEST(FlappyBatObstaclesCountTest, ThePoolCoversTheViewWithAnEvenCountOfAtLeastFour) {
    struct Case {
        float width, space;
        int count;
    };
    for (const auto& c :
         std::vector<Case>{{10.0f, 4.5f, 6}, {8.0f, 4.5f, 4}, {20.0f, 4.5f, 8}, {13.5f, 4.5f, 6}})
        EXPECT_EQ(FB::FlappyBatObstaclesCount(c.width, c.space), c.count) << c.width;
}

// A camera 6 high and 10 wide around the origin (the screen is 5:3), and a pool over it.
class FlappyBatObstaclesTest : public ArcadeGamesFixture {
protected:
    void Make(Engine::RandomSource& source) {
        auto* cameraObject = Engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(3.0f);
        bat = Engine::GameObject::Create("Bat")->GetTransform();
        // Values exact in binary: the pass line is at -2, the pairs move 1 unit a second.
        bat->SetPosition({-2.5f, 0.0f, 0.0f});
        config.PassObstacleOffset = 0.5f;
        config.ObstaclesMinSpeed = 1.0f;
        config.ObstaclesMaxSpeed = 2.0f;
        obstacles = std::make_unique<FB::FlappyBatObstaclesController>(nullptr, &assets, source);
        heights = obstacles->OnObstacleHeightChanged.Subscribe([this](int i, float) { placed.push_back(i); });
        passes = obstacles->OnObstaclePassed.Subscribe([this](int i) { passed.push_back(i); });
        touches = obstacles->OnCollisionDetected.Subscribe([this] { ++collisions; });
        obstacles->Initialize(config, camera);
        obstacles->SetCharacterReference(bat);
    }

    Engine::Camera* camera = nullptr;
    Engine::Transform* bat = nullptr;
    std::unique_ptr<FB::FlappyBatObstaclesController> obstacles;
    std::vector<int> placed, passed;
    int collisions = 0;
    Engine::Subscription heights, passes, touches;
};

TEST_F(FlappyBatObstaclesTest, PairsStartFromTheShiftedEdgeOneSpaceApartWithGapsClampedIntoTheView) {
    ScriptedRandom extremes({0.0f, 1.0f, 0.5f, 1.0f, 0.0f, 0.25f});
    config.ObstaclesRandomFlipProbability = 0.0f;
    Make(extremes);
    ASSERT_EQ(obstacles->ObstaclesCount(), 6);
    EXPECT_EQ(assets.created,
              (std::vector<std::string>{
                  "FlappyBatPillarTop", "FlappyBatPillarBottom_1", "FlappyBatPillarTop",
                  "FlappyBatPillarBottom_2", "FlappyBatPillarTop", "FlappyBatPillarBottom_1",
                  "FlappyBatPillarTop", "FlappyBatPillarBottom_2", "FlappyBatPillarTop",
                  "FlappyBatPillarBottom_1", "FlappyBatPillarTop", "FlappyBatPillarBottom_2"}));
    const std::vector<float> xs{3.0f, 7.5f, 12.0f, 16.5f, 21.0f, 25.5f};
    // A gap of 4 in a view 6 high: every centre lies within -1 to 1 (shift -2.1 and 2.1 both clamp).
    const std::vector<float> centres{-1.0f, 1.0f, 0.0f, 1.0f, -1.0f, -1.0f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(obstacles->UpperX(i), xs[static_cast<std::size_t>(i)], 1e-4f) << i;
        EXPECT_NEAR(obstacles->GapCenters()[static_cast<std::size_t>(i)].y,
                    centres[static_cast<std::size_t>(i)], 1e-4f)
            << i;
        EXPECT_NEAR(obstacles->UpperY(i), centres[static_cast<std::size_t>(i)] + 2.0f, 1e-4f);
        EXPECT_NEAR(obstacles->LowerY(i),
                    centres[static_cast<std::size_t>(i)] - 2.0f - obstacles->LowerHeight(i), 1e-4f);
    }
    EXPECT_EQ(obstacles->LowerHeight(0), FB::FlappyBatPrefabs::PillarBottom1Height);
    EXPECT_EQ(obstacles->LowerHeight(1), FB::FlappyBatPrefabs::PillarBottom2Height);
    EXPECT_EQ(placed, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(FlappyBatObstaclesTest, BalancingMirrorsASecondShiftOnTheSameSideWhenTheDrawIsBelowTheProbability) {
    // Draws: the six gaps of the set-up, then the flip chance of the second call (0.5 < 0.65 flips) and of
    // the third (0.95 stays).
    ScriptedRandom draws({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.95f});
    config.ObstaclesRandomFlipProbability = 0.0f;
    Make(draws);
    // The exact middle counts as the upper side; the first call has no previous side.
    EXPECT_FLOAT_EQ(obstacles->ApplySideBalancing(0.0f, -2.0f, 2.0f, 0.65f), 0.0f);
    EXPECT_FLOAT_EQ(obstacles->ApplySideBalancing(1.5f, -2.0f, 2.0f, 0.65f), -1.5f);
    // Now on the lower side: another lower value stays where it is when the draw is above the chance.
    EXPECT_FLOAT_EQ(obstacles->ApplySideBalancing(-0.5f, -2.0f, 2.0f, 0.65f), -0.5f);
}

TEST_F(FlappyBatObstaclesTest, APairCountsOnceWhenItReachesThePassLineAndTheRampStartsThere) {
    ScriptedRandom middle({0.5f});
    config.ObstaclesRandomFlipProbability = 0.0f;
    config.AccelerationStartCheckpoint = 1;
    config.AccelerationTime = 0.0f;
    Make(middle);
    obstacles->SetIsMoving(true);
    // The first pair goes from 3 to exactly the pass line in one frame; the bat is in the gap's middle.
    obstacles->Update(5.0f);
    EXPECT_EQ(passed, std::vector<int>{0});
    EXPECT_EQ(obstacles->ActiveObstacleIndex(), 1);
    EXPECT_EQ(collisions, 0);
    // With no ramp time the speed is the maximum from that pass on.
    EXPECT_FLOAT_EQ(obstacles->CurrentSpeed(), config.ObstaclesMaxSpeed);
    obstacles->Update(0.01f);
    EXPECT_EQ(passed, std::vector<int>{0});
}

TEST_F(FlappyBatObstaclesTest, TheRampWaitsForItsCheckpointThenRisesLinearlyToTheMaximum) {
    ScriptedRandom middle({0.5f});
    config.ObstaclesRandomFlipProbability = 0.0f;
    config.AccelerationStartCheckpoint = 2;
    config.AccelerationTime = 10.0f;
    Make(middle);
    obstacles->SetIsMoving(true);
    obstacles->Update(5.0f);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_FLOAT_EQ(obstacles->CurrentSpeed(), 1.0f);
    obstacles->Update(4.5f);
    ASSERT_EQ(passed, (std::vector<int>{0, 1}));
    // The ramp started in the frame of the second pass, with that frame's time on its timer.
    const float afterPass = 1.0f + (2.0f - 1.0f) * 4.5f / 10.0f;
    EXPECT_NEAR(obstacles->CurrentSpeed(), afterPass, 1e-4f);
    obstacles->SetIsMoving(false);
    obstacles->Update(100.0f);
    EXPECT_NEAR(obstacles->CurrentSpeed(), afterPass, 1e-4f);
    obstacles->SetIsMoving(true);
    obstacles->Update(0.5f);
    obstacles->Update(20.0f);
    EXPECT_FLOAT_EQ(obstacles->CurrentSpeed(), config.ObstaclesMaxSpeed);
    obstacles->Reset();
    EXPECT_FLOAT_EQ(obstacles->CurrentSpeed(), config.ObstaclesMinSpeed);
}

TEST_F(FlappyBatObstaclesTest, TheBatTouchingAPillarIsACollisionAndTheGapIsNot) {
    ScriptedRandom middle({0.5f});
    config.ObstaclesRandomFlipProbability = 0.0f;
    Make(middle);
    obstacles->SetIsMoving(true);
    // Pair 0 moves onto the bat's x (-2.5): the gap spans -2 to 2 around centre 0.
    bat->SetPosition({-2.5f, 1.7f, 0.0f});
    obstacles->Update(5.5f);
    EXPECT_EQ(collisions, 0);
    bat->SetPosition({-2.5f, 1.8f, 0.0f});  // top of the box at 2.05, above the upper pillar's bottom at 2
    obstacles->Update(0.0f);
    EXPECT_EQ(collisions, 1);
}

TEST_F(FlappyBatObstaclesTest, APairLeavingOnTheLeftIsPlacedOneSpaceBehindTheRightmost) {
    ScriptedRandom middle({0.5f});
    config.ObstaclesRandomFlipProbability = 0.0f;
    Make(middle);
    bat->SetPosition({-2.5f, 100.0f, 0.0f});
    obstacles->SetIsMoving(true);
    placed.clear();
    // Pair 0 from 3 to the left edge (-5) minus half the pillar's width: 8.75 units.
    obstacles->Update(8.74f);
    EXPECT_TRUE(placed.empty());
    obstacles->Update(0.02f);
    EXPECT_EQ(placed, std::vector<int>{0});
    EXPECT_NEAR(obstacles->UpperX(0), obstacles->UpperX(5) + 4.5f, 1e-3f);
}

class FlappyBatGameTest : public ArcadeGamesFixture {
protected:
    void Play() {
        environment->start->ProcessClickPlayGame();
        environment->Take();
    }
};

TEST_F(FlappyBatGameTest, OneTapGivesTheJumpSpeedAndTheBatRisesAboutAThirdOfASecond) {
    MakeService();
    auto& game = StartFlappyBat();
    Play();
    auto* controller = game.GameController();
    auto* bat = controller->BatTransform();
    EXPECT_FLOAT_EQ(bat->Position().x, -2.4f);
    EXPECT_FLOAT_EQ(bat->Position().y, 1.4f);
    // The first tap only starts the run: the bat falls from rest.
    environment->play->OnTapButtonClicked();
    EXPECT_TRUE(controller->IsGameRunning());
    EXPECT_FLOAT_EQ(controller->VerticalVelocity(), 0.0f);
    EXPECT_TRUE(controller->BatAnimator()->GetBool(Utils::AnimatorHashes::Animate));
    Frames(1, 0.001f);
    EXPECT_LT(bat->Position().y, 1.4f);
    environment->play->OnTapButtonClicked();
    EXPECT_FLOAT_EQ(controller->VerticalVelocity(), 3.5f);
    EXPECT_EQ(environment->Take(), std::vector<std::string>{"sound 214"});
    const float from = bat->Position().y;
    float top = from;
    int risingFrames = 0;
    for (int i = 0; i < 1000 && controller->VerticalVelocity() > 0.0f; ++i, ++risingFrames) {
        Frames(1, 0.001f);
        top = std::max(top, bat->Position().y);
    }
    EXPECT_NEAR(risingFrames * 0.001f, 3.5f / 9.8f, 0.002f);
    EXPECT_NEAR(top - from, 3.5f * 3.5f / (2.0f * 9.8f), 0.01f);
}

TEST_F(FlappyBatGameTest, ABoxExactlyAtTheTopEdgeStaysInTheViewAndOneJustAboveEndsTheRun) {
    config.Gravity = 0.0f;
    MakeService();
    auto& game = StartFlappyBat();
    Play();
    auto* controller = game.GameController();
    int gameOvers = 0;
    auto over = controller->OnGameOver.Subscribe([&] { ++gameOvers; });
    environment->play->OnTapButtonClicked();
    // The prefab's camera: orthographic size 5 at y 0.
    controller->BatTransform()->SetPosition({-2.4f, 5.0f - config.BatCollisionSize / 2.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(gameOvers, 0);
    EXPECT_TRUE(controller->IsGameRunning());
    controller->BatTransform()->SetPosition({-2.4f, 5.0f - config.BatCollisionSize / 2.0f + 0.001f, 0.0f});
    Frames(1);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(controller->IsGameRunning());
    EXPECT_FALSE(controller->BatAnimator()->GetBool(Utils::AnimatorHashes::Animate));
}

TEST_F(FlappyBatGameTest, DropsMarkThePairsWhosePassReachesACheckpointOnlyWhileRewardsAreAvailable) {
    MakeService(3);
    auto& game = StartFlappyBat();
    Play();
    auto* rewards = game.GameController()->RewardsController();
    ASSERT_EQ(rewards->RewardsCount(), 6);
    // Checkpoints at 3 and 6: the third and sixth pairs ahead.
    std::vector<bool> shown;
    for (int i = 0; i < 6; ++i) shown.push_back(rewards->Reward(i)->HasReward());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
    const auto& gap = game.GameController()->ObstaclesController()->GapCenters()[2];
    EXPECT_FLOAT_EQ(rewards->Reward(2)->CachedTransform()->Position().x, gap.x);
    EXPECT_FLOAT_EQ(rewards->Reward(2)->CachedTransform()->Position().y, gap.y);

    // The same game without a rewarded play left: no drop at the next entry to play.
    for (int i = 0; i < 3; ++i) player->AddArcadeGamesLastPlayedWithReward(environment->now);
    game.GameController()->SetRewardsAvailability(false);
    game.GameController()->Reset();
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(rewards->Reward(i)->HasReward()) << i;
}

TEST_F(FlappyBatGameTest, PassingACheckpointPairReportsItOnceAndPlaysItsDrop) {
    MakeService(3);
    auto& game = StartFlappyBat();
    Play();
    std::vector<std::uint32_t> collected;
    auto c =
        game.OnRewardCollected.Subscribe([&](const GameShared::Static::Core::RewardCheckpoint& checkpoint) {
            collected.push_back(checkpoint.Points);
        });
    auto* controller = game.GameController();
    auto* obstacles = controller->ObstaclesController();
    // Passing is driven by the pairs' motion; the bat is kept in each gap by placing it there.
    environment->play->OnTapButtonClicked();
    for (int frame = 0; frame < 60 * 20 && game.Score() < 3; ++frame) {
        // The gap of the nearest pair the bat is not yet clear of.
        float y = 0.0f, nearest = 1e9f;
        for (const auto& gap : obstacles->GapCenters())
            if (gap.x > -3.4f && gap.x < nearest) {
                nearest = gap.x;
                y = gap.y;
            }
        environment->play->OnTapButtonClicked();
        controller->BatTransform()->SetPosition({-2.4f, y, 0.0f});
        Frames(1);
    }
    ASSERT_EQ(game.Score(), 3u);
    EXPECT_EQ(collected, std::vector<std::uint32_t>{3});
    EXPECT_TRUE(game.HasCollectedRewards());
    EXPECT_FALSE(controller->RewardsController()->Reward(2)->HasReward());
    const auto lines = environment->Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "sound 212"), lines.end());
}

TEST_F(FlappyBatGameTest, AScriptedRunIsTheSameFromTheSameSeedAndMakesNoObjectDuringPlay) {
    struct Run {
        std::uint32_t score = 0;
        int frames = 0;
        std::vector<std::string> lines;
        std::size_t madeAtStart = 0, madeAtEnd = 0;
    };
    // The scripted player stops tapping at the fourth point.
    const auto play = [this] {
        Run run;
        assets.created.clear();
        MakeService(3, 1234);
        auto& game = StartFlappyBat();
        run.madeAtStart = assets.created.size();
        environment->start->ProcessClickPlayGame();
        auto* controller = game.GameController();
        bool over = false;
        auto subscription = controller->OnGameOver.Subscribe([&] { over = true; });
        environment->play->OnTapButtonClicked();
        for (; run.frames < 60 * 120 && !over; ++run.frames) {
            if (game.Score() != 4 && TestSupport::FlappyBatPilotWantsTap(*controller))
                environment->play->OnTapButtonClicked();
            Frames(1);
        }
        run.score = game.Score();
        run.madeAtEnd = assets.created.size();
        service->StopActiveGame();
        service->Dispose();
        service = nullptr;
        run.lines = environment->Take();
        return run;
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(first.score, 4u);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_EQ(first.madeAtEnd, first.madeAtStart);
    // The run reached the checkpoint at 3 and its score was sent.
    EXPECT_NE(std::find(first.lines.begin(), first.lines.end(), "sound 212"), first.lines.end());
    EXPECT_NE(std::find(first.lines.begin(), first.lines.end(), "result 1 4"), first.lines.end());
}

TEST_F(FlappyBatGameTest, TheBackgroundCoversTheViewAndWrapsTheCopyLeavingOnTheLeft) {
    MakeService();
    auto& game = StartFlappyBat();
    Play();
    auto* parallax = game.GameController()->Parallax();
    // A view 16.67 wide over copies 8 wide: ceil(2.08) + 1 = 4 copies, edge to edge from the left edge.
    ASSERT_EQ(parallax->ParalaxTransforms().size(), 4u);
    const float left = -5.0f * 1000.0f / 600.0f;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(parallax->ParalaxTransforms()[i].Get()->Position().x,
                    left + 4.0f + 8.0f * static_cast<float>(i), 1e-4f);
    EXPECT_NEAR(parallax->ParalaxTransforms()[0].Get()->Position().y, -5.0f + 5.0f, 1e-4f);
    parallax->SetIsMoving(true);
    // Just short of its right edge passing the view's left edge, the first copy stays.
    parallax->Step(7.99f / config.ParalaxSpeed);
    EXPECT_NEAR(parallax->ParalaxTransforms()[0].Get()->Position().x, left + 4.0f - 7.99f, 1e-3f);
    parallax->Step(0.02f / config.ParalaxSpeed);
    EXPECT_NEAR(parallax->ParalaxTransforms()[0].Get()->Position().x, left + 4.0f + 8.0f * 4.0f - 8.01f,
                1e-3f);
}

TEST_F(FlappyBatGameTest, PauseHoldsTheRunAndAnUnpausedRunWaitsForTheNextTap) {
    MakeService();
    auto& game = StartFlappyBat();
    Play();
    auto* controller = game.GameController();
    environment->play->OnTapButtonClicked();
    environment->play->OnTapButtonClicked();
    Frames(3);
    const float velocity = controller->VerticalVelocity();
    controller->SetPaused(true);
    EXPECT_FALSE(controller->IsGameRunning());
    const auto y = controller->BatTransform()->Position().y;
    Frames(10);
    EXPECT_FLOAT_EQ(controller->BatTransform()->Position().y, y);
    environment->Take();
    // A tap while paused only unpauses; the next one restarts without a jump; the one after jumps.
    environment->play->OnTapButtonClicked();
    EXPECT_FALSE(controller->IsPaused());
    EXPECT_FALSE(controller->IsGameRunning());
    environment->play->OnTapButtonClicked();
    EXPECT_TRUE(controller->IsGameRunning());
    EXPECT_FLOAT_EQ(controller->VerticalVelocity(), velocity);
    EXPECT_TRUE(environment->Take().empty());
    environment->play->OnTapButtonClicked();
    EXPECT_FLOAT_EQ(controller->VerticalVelocity(), 3.5f);
}

TEST_F(FlappyBatGameTest, TheRewardShownAtGameOverNeedsARewardedSetUpAndACollectedCheckpoint) {
    MakeService(3);
    auto& game = StartFlappyBat();
    // No checkpoint reached: nothing, whatever the score.
    for (int i = 0; i < 6; ++i) game.OnObstaclePassed(i);
    game.CalculateRewards();
    EXPECT_TRUE(game.CurrentRewards().Items.empty());
    game.NotifyRewardCollected({GameShared::Config::ItemPair("blood", 1), 3});
    game.CalculateRewards();
    ASSERT_EQ(game.CurrentRewards().Items.size(), 1u);
    EXPECT_EQ(game.CurrentRewards().Items[0].Count, 2u);
    // A run set up without a rewarded play left gives nothing even with a checkpoint.
    for (int i = 0; i < 3; ++i) player->AddArcadeGamesLastPlayedWithReward(environment->now);
    std::vector<std::uint32_t> scores;
    auto s = game.OnScoreChanged.Subscribe([&](std::uint32_t score) { scores.push_back(score); });
    game.Reset();
    EXPECT_EQ(scores, std::vector<std::uint32_t>{0});
    EXPECT_FALSE(game.HasCollectedRewards());
    game.NotifyRewardCollected({GameShared::Config::ItemPair("blood", 1), 3});
    for (int i = 0; i < 6; ++i) game.OnObstaclePassed(i);
    game.CalculateRewards();
    EXPECT_TRUE(game.CurrentRewards().Items.empty());
}

}  // namespace
}  // namespace ArcadeGamesTests
