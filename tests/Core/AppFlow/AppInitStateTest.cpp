/*
 * Runs the start-up state from the first frame to the login and checks the order of its steps, the
 * host override with its retries and popup, and how it ends on a failing asset or a destroyed App.
 * Each test prepares the configuration, the queued override answers or the assets manager before
 * it steps frames, because the start-up reads them on its way. The results are then read from the
 * shared journal, the log and the App's managers. Where timing matters, the number of frames
 * stands for the elapsed time.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Core/AppFlow/AppFlowFixture.h"
#include "Engine/UI/EventSystem.h"
#include "Meta/AccountManager/HostOverridePopupViewModel.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/UIManager.h"

namespace CoreTests {
namespace {

using Meta::AccountManager::HostOverridePopupView;
using Meta::AccountManager::HostOverridePopupViewModel;
using Meta::AccountManager::HostOverrideResult;
using HostOverride = GameShared::Global::Data::HostOverride;

// Full names with the namespace, as CurrentState returns them.
constexpr const char* AppInit = "Core.AppFlow.AppInitState";
constexpr const char* Login = "Core.AppFlow.LoginState";

class AppInitStateTest : public AppFlowFixture {};

TEST_F(AppInitStateTest, MakesTheManagersInOrderAndReachesTheLoginWithTheStoredLanguage) {
    // Saved before the first frame, so the start-up finds it when it sets up the localisation.
    Meta::AccountManager::AccountPrefsManager::SetPreferredLanguage("Russian");
    accountConfig->assetsCreatedOnLoad = {"Splash", "Music"};
    // A successful answer without a host: the query counts as answered, so it is neither repeated
    // nor followed by an override.
    network->hostOverrides.push_back(HostOverrideResult(true, std::nullopt));

    ASSERT_TRUE(RunUntilState(Login));
    // The lists in brackets fix the order of creation: four managers exist when the audio
    // initialises, and the other five have joined them before the analytics start. The comparison
    // runs to the end of the journal, so an additional step would fail it as well.
    EXPECT_EQ(From("audio prepare"),
              (std::vector<std::string>{
                  "audio prepare []",
                  "audio init [bus assets pool settings]",
                  "analytics init [bus assets pool settings notifications graphics ui preview network]",
                  "fire app_launch",
                  "fire login_step login_step=app launch",
                  "fastest host",
                  "fire login_step login_step=fastest host",
                  "host override query",
                  "fire login_step login_step=host override",
                  "fire login_started",
                  "fire login_step login_step=login started",
              }));
    EXPECT_EQ(assets->created, (std::vector<std::string>{"Splash", "Music"}));
    EXPECT_TRUE(introHandler->IsShown());
    EXPECT_TRUE(introHandler->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(log->Contains("[IntroHandler Show] catch exception"));
    EXPECT_TRUE(log->Contains("[OVERRIDING HOST] There is no hosts to override. Ignore"));
    EXPECT_TRUE(Meta::AccountManager::AccountPrefsManager::IsInitialized());
    EXPECT_EQ(Core::App::LocalizationService()->Language(), "Russian");
    EXPECT_TRUE(log->Contains("FlowState Core.AppFlow.AppInitState OnEnter"));
    EXPECT_TRUE(log->Contains("FlowState Core.AppFlow.LoginState OnEnter"));
}

TEST_F(AppInitStateTest, AProductionBuildAsksForNoOverrideAndStillReportsTheStep) {
    // Replaces the build number 7 of the fixture. No answer is queued, so a query would show up in
    // the journal and then fail.
    SetBuildNumber(Core::Data::BuildData::ProductionBuildNumber);
    ASSERT_TRUE(RunUntilState(Login));
    EXPECT_EQ(Count("host override query"), 0);
    EXPECT_EQ(Count("fire login_step login_step=host override"), 1);
    EXPECT_TRUE(log->Contains("[OVERRIDING HOST] No need to override host. Ignore"));
}

TEST_F(AppInitStateTest, AnOverrideOfTheConfiguredHostIsAppliedWithoutThePopup) {
    // The host equals the configured "game.example:443" apart from the scheme, and this still
    // counts as the same host.
    network->hostOverrides.push_back(
        HostOverrideResult(true, HostOverride{"https://game.example:443", "qa"}));
    ASSERT_TRUE(RunUntilState(Login));
    // The fastest host is determined a second time after the override, and the login step is
    // reported only after that.
    EXPECT_EQ(From("host override query"),
              (std::vector<std::string>{"host override query", "clear config cache",
                                        "override host https://game.example:443", "fastest host",
                                        "fire login_step login_step=host override", "fire login_started",
                                        "fire login_step login_step=login started"}));
    EXPECT_FALSE(log->Contains("It's not a production environment"));
    // The lookup with false finds no popup, so the start-up did not open one on its way to the
    // login.
    EXPECT_EQ(Core::App::UIManager()->GetUiElement<HostOverridePopupView>(HostOverridePopupViewModel::ViewId,
                                                                          false),
              nullptr);
}

TEST_F(AppInitStateTest, AnotherHostIsAppliedOnlyAfterThePlayerClosesThePopup) {
    auto prefabs = std::make_shared<UITests::PrefabAssets>();
    prefabs->RegisterElement<HostOverridePopupView>(HostOverridePopupViewModel::ViewId, nullptr,
                                                    Core::UI::UIElement::UiGroup::Popup);
    // Takes the place of the counting assets manager, so that the UI manager can create the popup
    // from the registered element.
    assetsMaker = [prefabs] { return prefabs; };
    network->hostOverrides.push_back(HostOverrideResult(true, HostOverride{"https://qa.example", "tester"}));

    // 60 frames of 0.05 s are 3 s. The login must not be reached in that time, because the
    // start-up is waiting for the popup to be closed.
    EXPECT_FALSE(RunUntilState(Login, 60));
    EXPECT_EQ(CurrentState(), AppInit);
    EXPECT_TRUE(log->Contains("It's not a production environment. Author: tester"));
    auto* popup = Core::App::UIManager()->GetUiElement<HostOverridePopupView>(
        HostOverridePopupViewModel::ViewId, false);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsVisible());
    ASSERT_NE(popup->Target(), nullptr);
    EXPECT_EQ(popup->Target()->HostOverride().Host, "https://qa.example");
    // The popup already shows the new host, but nothing has been applied yet.
    EXPECT_EQ(Count("override host https://qa.example"), 0);

    popup->Target()->ProcessClickClose();
    ASSERT_TRUE(RunUntilState(Login));
    // The config cache is cleared before the host changes, and the fastest host is looked up after
    // it.
    EXPECT_EQ(From("clear config cache"),
              (std::vector<std::string>{"clear config cache", "override host https://qa.example",
                                        "fastest host", "fire login_step login_step=host override",
                                        "fire login_started", "fire login_step login_step=login started"}));
}

// The answers the host-override query gets, one per query (none left: the query fails), and what the
// start-up makes of them.
struct OverrideQueries {
    const char* name;
    std::deque<HostOverrideResult> answers;
    // Expected number of queries, counting the first one and the one that succeeds.
    int queries;
    // Whether the override host is set in the end. It then has to happen exactly once.
    bool applied;
    // Whether the start-up runs out of queries, logs the warning and goes on with the default
    // host.
    bool gaveUp;
};

class AppInitOverrideQueryTest : public AppInitStateTest,
                                 public ::testing::WithParamInterface<OverrideQueries> {};

// Reaches the login in each case, since a failed override must not block the start-up. The step is
// reported once, however many queries it took.
TEST_P(AppInitOverrideQueryTest, IsRetriedABoundedNumberOfTimesWithGrowingPauses) {
    const auto& c = GetParam();
    network->hostOverrides = c.answers;
    // 0.5 s, 1 s and 2 s between the queries: far more than enough frames of 0.05 s.
    ASSERT_TRUE(RunUntilState(Login, 200));
    EXPECT_EQ(Count("host override query"), c.queries);
    EXPECT_EQ(Count("override host https://game.example:443"), c.applied ? 1 : 0);
    EXPECT_EQ(log->Contains(Engine::LogType::Warning,
                            "[OVERRIDING HOST] Host override query failed 4 times. Keep the default host"),
              c.gaveUp);
    EXPECT_EQ(Count("fire login_step login_step=host override"), 1);
}

const HostOverrideResult Failed(false, std::nullopt);
// Carries the configured host, so it is applied without a popup. With another host the start-up
// would wait for a click that this test doesn't make.
const HostOverrideResult ToOther(true, HostOverride{"https://game.example:443", "qa"});

// LastAnswer succeeds on the fourth query, after pauses of 0.5 + 1 + 2 = 3.5 s, or about 70 of the
// 200 frames. NeverAnswered has an empty queue, so each query fails until the limit ends the
// attempts.
INSTANTIATE_TEST_SUITE_P(
    Answers, AppInitOverrideQueryTest,
    ::testing::Values(
        OverrideQueries{"SecondAnswer", {Failed, ToOther}, 2, true, false},
        OverrideQueries{"LastAnswer", {Failed, Failed, Failed, ToOther}, 4, true, false},
        OverrideQueries{
            "NeverAnswered", {}, Core::AppFlow::AppInitState::MaxHostOverrideQueries, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppInitStateTest, EachNewQueryWaitsTwiceAsLongAsThePreviousOne) {
    // Frames of 0.1 s; the pauses are 0.5 s, then 1 s. Returns the frames it took until the count was
    // reached.
    auto framesUntil = [&](int queries) {
        int frames = 0;
        // Stops after 40 frames, or 4 s, so a query that never comes shows as a count out of range
        // and not as an endless loop.
        for (; frames < 40 && Count("host override query") < queries; ++frames) runtime->Step(0.1f);
        return frames;
    };
    // Runs the start-up up to the first query, so that the next two calls measure nothing but the
    // pauses.
    framesUntil(1);
    ASSERT_EQ(Count("host override query"), 1);
    const int firstPause = framesUntil(2);
    const int secondPause = framesUntil(3);
    // 0.5 s take 5 frames of 0.1 s and 1 s takes 10. Two more frames are allowed for resuming
    // after the pause and sending the query.
    EXPECT_GE(firstPause, 5);
    EXPECT_LE(firstPause, 7);
    EXPECT_GE(secondPause, 10);
    EXPECT_LE(secondPause, 12);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              "[OVERRIDING HOST] Host override query 2/4 failed, asking again in 1000 ms"));
}

TEST_F(AppInitStateTest, AFailingStartUpAssetStopsTheStartUpBeforeTheLaterManagers) {
    accountConfig->assetsCreatedOnLoad = {"Splash", "Missing", "Music"};
    // "Missing" is left out of the known ids, so its creation throws after "Splash" has been made.
    assets->known = {"Splash", "Music"};
    Frames(30);
    EXPECT_EQ(CurrentState(), AppInit);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "AppInitState SetupAsync catch exception no asset with id Missing"));
    // "Music" is known but comes after the failure, so it isn't created. The pool and the later
    // managers aren't made either, and the intro stays on screen.
    EXPECT_EQ(assets->created, (std::vector<std::string>{"Splash"}));
    EXPECT_EQ(ExistingManagers(), "[bus assets]");
    EXPECT_EQ(Count("fire app_launch"), 0);
    EXPECT_TRUE(introHandler->IsShown());
}

TEST_F(AppInitStateTest, TheStartSceneHasTheEventSystemThatRoutesPointerInput) {
    Frames(1);
    // This local hides the fixture's journal of the same name for the rest of the test.
    const auto* events = Engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->GetTransform()->Parent(), app->GetTransform());
}

TEST_F(AppInitStateTest, DestroyingTheAppDuringTheStartUpEndsItQuietly) {
    // The audio initialisation takes two frames; the App goes away in between.
    for (int i = 0; i < 20 && From("audio init").empty(); ++i) runtime->Step(0.02f);
    ASSERT_FALSE(From("audio init").empty());
    Engine::Object::Destroy(app->GetGameObject());
    Frames(20);
    // The graphics manager is made after the audio is ready, so its absence shows that the
    // start-up did not continue. The missing log entry shows that the end was not treated as an
    // error.
    EXPECT_EQ(Core::App::GraphicsManager(), nullptr);
    EXPECT_EQ(Count("fire app_launch"), 0);
    EXPECT_FALSE(log->Contains("AppInitState SetupAsync catch exception"));
}

}  // namespace
}  // namespace CoreTests
