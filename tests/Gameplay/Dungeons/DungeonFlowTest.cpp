/*
 * Drives the dungeon service through a station battle, from loading the scenes to reporting the
 * result, with a fake environment in place of real scenes and battles. The fake writes its actions
 * into steps, each with a frame counter that the fixture raises before it steps the runtime, so
 * one comparison checks both order and timing. A battle ends through a callback: the fake keeps it
 * in onFinished, and a test calls it later with a made-up result. Switches on the fake, such as
 * unknownLocation or choiceClosed, must be set before the flow reaches the call that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/Dungeons/DungeonDoubles.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/States/DungeonFlow.h"
#include "Tasks/TaskCompletionSource.h"

namespace DungeonTests {
namespace {

using Gameplay::Dungeons::DungeonService;
using Gameplay::Dungeons::DungeonState;
using Gameplay::Dungeons::StationBattleResult;

// The location, the scenes and the battle manager as the nested flow sees them; each step is written to
// steps with the frame it ran in.
class FakeFlowEnvironment final : public Gameplay::Dungeons::IDungeonFlowEnvironment {
public:
    void SwitchLocationUiToEmpty() override { Step("ui empty"); }
    // The asynchronous fakes wait for no frame themselves, so a gap between frame numbers in steps
    // comes from the flow being tested.
    Tasks::Task<void> UnloadCurrentLocationAsync() override {
        Step("unload");
        co_return;
    }
    void ClearHiddenUI() override { Step("clear hidden ui"); }
    Gameplay::Dungeons::DungeonLocationScene LocationSceneOf(const std::string& key) override {
        // Written before the throw, so a failed lookup still leaves its trace in steps.
        Step("scene of " + key);
        if (unknownLocation) throw std::invalid_argument("Could not find location config with id: " + key);
        return scene;
    }
    Tasks::Task<void> PreloadLocationBundles(const Gameplay::Dungeons::DungeonLocationScene&,
                                             Tasks::CancellationToken) override {
        Step("preload");
        co_return;
    }
    void HideDownloadingPopup() override { Step("hide downloading"); }
    Tasks::Task<void> LoadSceneAsync(const std::string& name, bool additive) override {
        Step((additive ? "additive " : "single ") + name);
        co_return;
    }
    void InitializeLocationTriggers(const std::string& key) override { Step("triggers " + key); }
    void CreateUIFlow(bool empty) override { Step(empty ? "ui flow empty" : "ui flow"); }
    // Puts the awaited work between two entries. If the work throws, co_await rethrows here and
    // "loading hidden" is never written.
    Tasks::Task<void> ShowLoadingWhileExecuting(Tasks::Task<void> work) override {
        Step("loading shown");
        co_await std::move(work);
        Step("loading hidden");
    }
    // False means the choice was closed before a battle began; finished is then dropped and
    // onFinished stays as it was. True means the battle is under way and its end will come through
    // the stored callback.
    Tasks::Task<bool> StartDungeonBattle(std::function<void(const StationBattleResult&)> finished) override {
        if (choiceClosed) {
            Step("choice closed");
            co_return false;
        }
        Step("battle");
        onFinished = std::move(finished);
        co_return true;
    }
    bool HasStationResultScreens() const override { return resultScreens; }
    void LoadLobby() override { Step("lobby"); }
    std::shared_ptr<Gameplay::Dungeons::IDungeonCinematic> CreateCinematic(const std::string& id) override {
        Step("cinematic " + id);
        // The flow and the test share this object, so a test ends playback by clearing playing on
        // it.
        cinematic = std::make_shared<Cinematic>();
        return cinematic;
    }
    void DestroyCinematic(const std::shared_ptr<Gameplay::Dungeons::IDungeonCinematic>&) override {
        Step("cinematic destroyed");
    }
    void PlayCinematicSound(bool open) override { Step(open ? "sound open" : "sound close"); }
    // Just under 60, so the analytics check for 60 tells rounding from truncation, which would
    // give 59.
    float SmoothedFps() const override { return 59.6f; }

    struct Cinematic final : Gameplay::Dungeons::IDungeonCinematic {
        bool IsPlaying() const override { return playing; }
        std::string TimelineName() const override { return "intro_timeline"; }
        bool playing = true;
    };

    // An entry is the frame, one space and the text: "battle" in frame 3 becomes "3 battle". Work
    // done before the first call to Frames is stamped 0.
    void Step(std::string what) { steps.push_back(std::to_string(frame) + " " + what); }

    int frame = 0;
    bool resultScreens = true;
    bool unknownLocation = false;
    bool choiceClosed = false;
    // The first scene is loaded as single, the other two as additive in this order.
    Gameplay::Dungeons::DungeonLocationScene scene{
        {"arena_base", "arena_props", "arena_light"}, "arena_triggers", "", ""};
    // Empty until a battle has started. Calling an empty std::function throws, so a test can
    // assert it first.
    std::function<void(const StationBattleResult&)> onFinished;
    std::shared_ptr<Cinematic> cinematic;
    std::vector<std::string> steps;
};

class DungeonFlowTest : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        // Assigned after the base SetUp, so nothing done there can replace the fake, and before a
        // test body calls Started.
        flowEnvironment = flow;
    }
    // Hides the base version and opens "crypt" with no completed station, so st_hall is a first
    // attempt unless a test saves a battle for it.
    DungeonService& Started(Gameplay::Dungeons::DungeonClientConfig clientConfig = MakeClientConfig()) {
        return DungeonFixture::Started(Dungeon("crypt", {}), std::move(clientConfig));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Raised before the step, so work resumed by the first step is stamped 1 and stays
            // distinct from work done inside the starting call.
            ++flow->frame;
            runtime->Step(0.02f);
        }
    }

    std::shared_ptr<FakeFlowEnvironment> flow = std::make_shared<FakeFlowEnvironment>();
};

// Everything up to the loading screen happens inside StartStationBattle, in frame 0. The additive
// scenes take frames 1 and 2; triggers, the end of loading and the battle share frame 3. Frames(5)
// runs two frames more, so a late or repeated step would break the comparison.
TEST_F(DungeonFlowTest, AStationBattleUnloadsTheLocationLoadsItsScenesOneFrameApartAndStartsTheBattle) {
    auto& dungeons = Started();
    dungeons.StartStationBattle("st_hall", false);
    // Both checks come before any frame has run: the countdown is already stopped while scenes are
    // still loading.
    EXPECT_TRUE(dungeons.InBattle());
    EXPECT_FALSE(dungeons.Timer()->IsRunning());
    Frames(5);
    EXPECT_EQ(
        flow->steps,
        (std::vector<std::string>{
            "0 ui empty", "0 unload", "0 clear hidden ui", "0 scene of dungeon_arena", "0 preload",
            "0 single arena_base", "0 loading shown", "1 additive arena_props", "2 additive arena_light",
            "3 triggers arena_triggers", "3 loading hidden", "3 ui flow empty", "3 battle"}));
    EXPECT_FALSE(dungeons.Flow()->IsNotInDungeon());
    // A second start is refused while the first runs.
    dungeons.StartStationBattle("st_hall", false);
    EXPECT_EQ(log->Lines(Engine::LogType::Error), (std::vector<std::string>{"Already in dungeon battle"}));
}

TEST_F(DungeonFlowTest, TheEndOfTheBattleViewReportsTheZeroHealthEnemiesAndDropsTheSavedBattle) {
    auto& dungeons = Started();
    dungeons.StartStationBattle("st_hall", false);
    Frames(5);
    ASSERT_TRUE(flow->onFinished);
    // A saved battle has to exist first, or the null check below would pass without anything
    // having been removed.
    auto saved = std::make_shared<Gameplay::Battle::BattleStateData>("", std::nullopt, 0);
    saved->DungeonBattleStateData.emplace(Gameplay::Battle::BattleClock::time_point{}, "st_hall");
    player->SetBattleStateData(saved);
    // Lost, with two of three enemies down: index 2 whatever the outcome.
    flow->onFinished(StationBattleResult{false, 0, 0, {0, 7, 0}});
    EXPECT_EQ(environment->calls.front(), "SetDungeonStationResultCommand loss 0 st_hall 2 0");
    EXPECT_EQ(player->BattleStateData(), nullptr);
    EXPECT_FALSE(dungeons.InBattle());
    EXPECT_EQ(dungeons.State(), DungeonState::Activated);  // the fake server still answers an open dungeon
    // Result screens are on here, so the test leaves by hand and then gives the flow one frame to
    // finish.
    dungeons.Leave(true);
    Frames(1);
    EXPECT_TRUE(dungeons.Flow()->IsNotInDungeon());
}

TEST_F(DungeonFlowTest, WithoutResultScreensTheDungeonLeavesOnceTheResultIsReported) {
    flow->resultScreens = false;
    // Starting on the map makes the final check see a real change to the dungeon screen.
    environment->screen = DungeonNavigationScreen::Map;
    auto& dungeons = Started();
    dungeons.StartStationBattle("st_hall", false);
    Frames(5);
    ASSERT_TRUE(flow->onFinished);
    // Changed before the callback runs, so the answer that follows the report already lists
    // st_hall as completed. That makes it the current station and opens st_well.
    environment->dungeon = Dungeon("crypt", {"st_hall"});
    flow->onFinished(StationBattleResult{true, 20, 0, {0, 0}});
    Frames(1);
    EXPECT_EQ(environment->calls.back(), "RefreshPlayerProgress");
    EXPECT_TRUE(dungeons.Flow()->IsNotInDungeon());
    EXPECT_EQ(environment->screen, DungeonNavigationScreen::Dungeon);
    EXPECT_EQ(dungeons.CurrentStationConfig()->StaticId, "st_hall");
    EXPECT_TRUE(dungeons.IsStationAvailable("st_well"));
}

TEST_F(DungeonFlowTest, TheStationCinematicPlaysOnAFirstAttemptOnly) {
    auto config = MakeClientConfig();
    // Both entries name st_hall and differ in Scenario; the second one carries "crypt", the
    // dungeon that Started opens.
    auto other = std::make_shared<Gameplay::Dungeons::DungeonCinematicClientConfig>();
    other->Scenario = "tutorial";
    other->StationId = "st_hall";
    other->CinematicAssetId = "wrong_scenario";
    auto match = std::make_shared<Gameplay::Dungeons::DungeonCinematicClientConfig>();
    match->Scenario = "crypt";
    match->StationId = "st_hall";
    match->CinematicAssetId = "hall_intro";
    config.Cinematics = {other, match};
    auto& dungeons = Started(config);
    dungeons.StartStationBattle("st_hall", false);
    // The cinematic opens in frame 3, where the battle would otherwise start, and is still playing
    // in frame 6. Clearing playing is noticed in the next frame, so the battle is stamped 7.
    Frames(6);
    ASSERT_NE(flow->cinematic, nullptr);
    EXPECT_EQ(flow->steps.back(), "3 sound open");
    flow->cinematic->playing = false;
    Frames(2);
    EXPECT_EQ(flow->steps.back(), "7 battle");
    ASSERT_EQ(screens->events.size(), 2u);
    EXPECT_EQ(screens->events[0].id, Services::Analytics::AnalyticEventId::CutsceneStart);
    EXPECT_EQ(screens->events[0].parameters,
              (Services::Analytics::AnalyticParameters{
                  {Services::Analytics::AnaliticParameterId::CutsceneId, std::string("intro_timeline")},
                  {Services::Analytics::AnaliticParameterId::Fps, std::int32_t(60)}}));
    EXPECT_EQ(screens->events[1].id, Services::Analytics::AnalyticEventId::CutsceneEnd);

    // Resumed: the saved dungeon battle skips the cinematic.
    flow->onFinished(StationBattleResult{true, 5, 0, {0}});
    dungeons.Leave(false);
    Frames(1);
    // Cleared so that nothing left from the first attempt can satisfy the checks below.
    flow->steps.clear();
    flow->cinematic = nullptr;
    auto saved = std::make_shared<Gameplay::Battle::BattleStateData>("", std::nullopt, 0);
    saved->DungeonBattleStateData.emplace(Gameplay::Battle::BattleClock::time_point{}, "st_hall");
    player->SetBattleStateData(saved);
    dungeons.StartStationBattle("st_hall", false);
    Frames(5);
    EXPECT_EQ(flow->cinematic, nullptr);
    // Nine frames have run before this second start, so the frame number now has two digits and
    // the text has to be found by its space.
    EXPECT_EQ(flow->steps.back().substr(flow->steps.back().find(' ') + 1), "battle");
}

// A failed lookup hides the download popup, loads the lobby, logs one error and sets the timer
// running again.
TEST_F(DungeonFlowTest, AFailedStationLoadReturnsToTheLobbyAndLaterResolvesStillWork) {
    auto& dungeons = Started();
    flow->unknownLocation = true;
    dungeons.StartStationBattle("st_hall", false);
    Frames(2);
    EXPECT_FALSE(dungeons.InBattle());
    EXPECT_TRUE(dungeons.Flow()->IsNotInDungeon());
    EXPECT_NE(std::find(flow->steps.begin(), flow->steps.end(), "0 hide downloading"), flow->steps.end());
    // No more than two frames have run, so the number is one digit and the text begins at index 2.
    EXPECT_EQ(flow->steps.back().substr(2), "lobby");
    const auto errors = log->Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Could not find location config with id: dungeon_arena"), std::string::npos);
    EXPECT_TRUE(dungeons.Timer()->IsRunning());
    dungeons.ProcessStateAndResolve(0).Forget();
    // Equality with a single resolve also shows that the failed start sent no command of its own.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"ResolveDungeonCommand"}));
    // And the station can be tried again.
    flow->unknownLocation = false;
    dungeons.StartStationBattle("st_hall", false);
    Frames(5);
    EXPECT_EQ(flow->steps.back().substr(flow->steps.back().find(' ') + 1), "battle");
}

// The choice is closed in frame 3, after the scenes have loaded, so the flow has to return from a
// fully loaded location.
TEST_F(DungeonFlowTest, AClosedStrategyChoiceReturnsToTheLobbyAndTheStationCanBeStartedAgain) {
    auto& dungeons = Started();
    flow->choiceClosed = true;
    dungeons.StartStationBattle("st_hall", false);
    Frames(5);
    // Guards the end() - 3 below, which is undefined on a shorter vector.
    ASSERT_GE(flow->steps.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(flow->steps.end() - 3, flow->steps.end()),
              (std::vector<std::string>{"3 choice closed", "3 hide downloading", "3 lobby"}));
    EXPECT_FALSE(dungeons.InBattle());
    EXPECT_TRUE(dungeons.Flow()->IsNotInDungeon());
    EXPECT_TRUE(dungeons.Timer()->IsRunning());
    // The player's own choice: no error, and nothing was reported to the server.
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
    EXPECT_TRUE(environment->calls.empty());

    flow->choiceClosed = false;
    flow->steps.clear();
    dungeons.StartStationBattle("st_hall", false);
    Frames(5);
    ASSERT_FALSE(flow->steps.empty());
    // The counter is not reset with steps: five frames from the first attempt plus three of
    // loading give 8.
    EXPECT_EQ(flow->steps.back(), "8 battle");
    EXPECT_TRUE(dungeons.InBattle());
    ASSERT_TRUE(flow->onFinished);
    flow->onFinished(StationBattleResult{true, 20, 0, {0, 0}});
    // Matching by prefix ignores the station and the numbers. Exactly one win means the closed
    // attempt added no report.
    EXPECT_EQ(std::count_if(environment->calls.begin(), environment->calls.end(),
                            [](const std::string& call) {
                                return call.rfind("SetDungeonStationResultCommand win", 0) == 0;
                            }),
              1);
}

}  // namespace
}  // namespace DungeonTests
