// The whole client against the loopback server double with the checked-in configuration root, the login
// played as guest, on into the gameplay: the session's initializer, the gameplay flow into the lobby, and
// trips to the story location on the real scene manager and asset catalogue: there and back, a finish
// with its server calls and rewards, a death and a restart; and the power upgrade from the lobby.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Core/App.h"
#include "Core/AppFlow/AppFlow.h"
#include "Core/AppFlow/StartScene.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Gameplay/GameplayFlow/GameFlow.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Items/View/GloryFragmentsDrawer.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Power/UI/PowerPopup.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/LocationWorld/LocationWorld.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Integration/CreationWalkSupport.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/Authentication/AuthenticationManager.h"
#include "Meta/NetworkManager/TlsSettings.h"
#include "Network/GameShared/Location/Rpc/GetLocationProgressRequest.h"
#include "Network/GameShared/Location/Rpc/LocationActorRequests.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Network/GameShared/User/Rpc/UpgradePowerLevelRequest.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Services/Wallets/WalletManager.h"
#include "Support/ConfigRootJson.h"
#include "Support/TempDir.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameFlow;
using Gameplay::GameplayFlow::GameplayServices;
using LosePopupView = Gameplay::NewBattle::View::UI::Popups::SplashLosePopupView;

// Compared with CurrentState() while the client starts. It shares its name with the Gameplay
// namespace, which still works: a name in front of :: is looked up among namespaces and types
// only, so Gameplay::Location and the like do not find this constant.
constexpr const char* Gameplay = "Core.AppFlow.GameplayState";
// The guest signs in with this device id, and the power test finds the same guest's account on the
// server through it.
constexpr const char* Device = "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e";

// Plays the client as guest up to the first arrival and gives the tests their tools: trips through
// the game flow, and filtered views of what the run left in the events, the server's call record
// and the scene manager. The helpers read those records as they stand, so a test that wants one
// leg of the run clears them first or compares counts.
class GameplayRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        StartAsGuest(Device, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    }

    // Null while there is no services instance, or when its flow is not a GameFlow.
    // PlayIntoTheGameplay checks this once, and Trip then uses the result without a check, so Trip
    // must come after it.
    std::shared_ptr<GameFlow> Flow() const {
        auto instance = GameplayServices::Instance();
        return instance ? std::dynamic_pointer_cast<GameFlow>(instance->GameFlow()) : nullptr;
    }
    // Signs in as guest and waits until the gameplay flow has made its first arrival: a new player starts
    // in the story location.
    void PlayIntoTheGameplay() {
        // Reaching the state is not yet the arrival, so a second wait follows for the first
        // transition to be logged.
        ASSERT_TRUE(FramesUntil([&] { return CurrentState() == Gameplay; }))
            << "stopped in " << CurrentState() << "\n"
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        // The two spaces before the arrow matter: on the first arrival the line names no location
        // to come from, while later transitions have location1 there.
        ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        ASSERT_NE(Flow(), nullptr);
        for (int i = 0; i < 10; ++i) Frame();
    }
    // Moves through the game flow and waits for the move to end. A move that ends without success
    // fails here with its target. The ten frames afterwards let the work that the arrival set off
    // run before the test looks at the result.
    void Trip(const std::string& target) {
        auto trip =
            Flow()->TryMoveToLocationAsync(target, std::nullopt, GameFlow::DefaultLoadingLocalizationKey);
        Await(trip);
        ASSERT_TRUE(trip.Result()) << target;
        for (int i = 0; i < 10; ++i) Frame();
    }

    // The loading steps in the order they were fired, without the common prefix: "fire
    // location_step login_step=setup done location_id=location1" becomes "setup done
    // location_id=location1". rfind with position 0 matches at the start of the event only, so
    // other events are left out.
    std::vector<std::string> LocationSteps() const {
        std::vector<std::string> steps;
        const std::string prefix = "fire location_step login_step=";
        for (const auto& event : *events)
            if (event.rfind(prefix, 0) == 0) steps.push_back(event.substr(prefix.size()));
        return steps;
    }
    // Copies of the recorded calls with exactly this command name, in the server's order. They
    // cover the run so far, not just the last step, which is why the tests expect totals or
    // compare with an earlier count.
    std::vector<TestServer::CallInfo> CallsOf(const std::string& name) const {
        std::vector<TestServer::CallInfo> calls;
        for (const auto& call : server.Calls())
            if (call.CommandName == name) calls.push_back(call);
        return calls;
    }
    // Names in the scene manager's own order. The tests compare whole lists, so a scene left over
    // from the previous place or a changed loading order fails them.
    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < Engine::SceneManager::SceneCount(); ++i)
            names.push_back(Engine::SceneManager::GetSceneAt(i).Name());
        return names;
    }
};

TEST_F(GameplayRunTest, TheClientTravelsBetweenTheLobbyAndTheStoryLocationDiesRestartsAndFinishesIt) {
    // One run of the client (its app-wide state is set up once per process run): the trips, then a
    // death and the restart, then the finish of the location (and the clan stage after it).
    PlayIntoTheGameplay();
    // This pointer is kept for the whole run, across all trips, while the navigation panel is
    // asked for again after a move.
    auto instance = GameplayServices::Instance();
    EXPECT_TRUE(instance->InitializerCompleted());
    auto manager = GameplayServices::LocationManager();
    // A new player begins in the first story location.
    EXPECT_EQ(manager->CurrentLocationId(), "location1");
    // The location's screen flow took the navigation bar; its main loop shows it with the HUD.
    ASSERT_NE(instance->NavigationPanel(), nullptr);
    EXPECT_TRUE(instance->NavigationPanel()->IsVisible());
    ASSERT_NE(manager->UiFlow(), nullptr);
    EXPECT_TRUE(manager->UiFlow()->IsInMainLoop());

    Trip("");
    EXPECT_EQ(manager->CurrentLocationId(), "");
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Empty"}));
    ASSERT_NE(instance->NavigationPanel(), nullptr);
    EXPECT_TRUE(instance->NavigationPanel()->IsVisible());
    EXPECT_TRUE(log->Contains("LocationTransitionedAsync location1 => "));

    // The first arrival was in location1 too. Its steps and log lines would mix with those of this
    // trip, and the exact list of steps below would not hold.
    events->clear();
    log->Clear();
    Trip("location1");
    EXPECT_EQ(manager->CurrentLocationId(), "location1");
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"location1_main", "location1_props"}));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "location1_props");
    EXPECT_NE(Engine::Object::FindObjectOfType<Gameplay::Location::World::LocationTriggers>(), nullptr);
    EXPECT_TRUE(log->Contains("AppLocationEnvironment InitializeGameplay location1"));
    // The whole list is compared, so a missing, repeated or swapped step fails: the progress is
    // refreshed before the scenes load, and the setup starts only after the load is done.
    EXPECT_EQ(LocationSteps(),
              (std::vector<std::string>{
                  "refresh progress location_id=location1", "load scene location_id=location1",
                  "load scene done location_id=location1", "load done location_id=location1",
                  "setup location_id=location1", "setup done location_id=location1"}));
    // The trip began in the lobby, yet the left side says location1: it names the last location
    // visited, as LastLocationId() does below, not the place just left.
    EXPECT_TRUE(log->Contains("LocationTransitionedAsync location1 => location1"));
    EXPECT_TRUE(GameplayServices::PlayerInfo()->CurrentLocationObservable.Value() == "location1");
    auto ui = Core::App::UIManager();
    EXPECT_TRUE(ui->LoadingManager().ActiveViewModels().empty()) << "the loading screen is gone on arrival";

    // The line looked for after this trip, "LocationTransitionedAsync location1 => ", is also the
    // beginning of the one the previous trip wrote. Without clearing the log the check would pass
    // on the old line.
    log->Clear();
    Trip("");
    EXPECT_EQ(manager->CurrentLocationId(), "");
    EXPECT_EQ(manager->LastLocationId(), "location1");
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Empty"}));
    EXPECT_EQ(Engine::Object::FindObjectOfType<Gameplay::Location::World::LocationTriggers>(), nullptr);
    EXPECT_TRUE(log->Contains("LocationTransitionedAsync location1 => "));
    EXPECT_TRUE(instance->NavigationPanel()->IsVisible());
    // Other error lines are tolerated here; only a failure reported with "catch error" counts
    // against the trips.
    for (const auto& line : log->Lines(Engine::LogType::Error))
        EXPECT_EQ(line.find("catch error"), std::string::npos) << line;
    {
        SCOPED_TRACE("a death and a restart");
        auto player = GameplayServices::PlayerInfo();
        // The health is zero before the trip starts, so the player arrives dead and the arrival
        // itself leads to the lose screen.
        player->SetCurrentHealth(0);
        Trip("location1");
        EXPECT_TRUE(log->Contains("AppLocationEnvironment lose screen SplashEndLose"));
        ASSERT_EQ(manager->CurrentLocationId(), "location1");

        // The number of progress fetches before the restart. The entries begin with the command's
        // name and may go on after it, so they are matched by prefix, here and in the second
        // count.
        const auto before = server.ProgressCalls();
        const auto selected = std::count_if(before.begin(), before.end(), [](const std::string& call) {
            return call.rfind("GetSelectedProgressCommand", 0) == 0;
        });
        events->clear();
        // The lose splash's way back: its restart closes it and replays the location.
        auto* splash = Core::App::UIManager()->GetUiElement<LosePopupView>("SplashEndLose", false);
        ASSERT_NE(splash, nullptr) << "the death shows the lose splash";
        EXPECT_TRUE(splash->IsVisible());
        ASSERT_TRUE(splash->restartLevelButton &&
                    splash->restartLevelButton->GetGameObject()->ActiveInHierarchy());
        // The trip just made logged the same "location1 => location1" line that the wait below
        // looks for. If it stayed in the log, the wait would end at once, before the restart had
        // done anything.
        log->Clear();
        splash->restartLevelButton->Press();
        // No frame runs between the press and this check: the splash closes within the press,
        // while the restart goes on over the following frames.
        EXPECT_FALSE(splash->IsVisible());
        ASSERT_TRUE(
            FramesUntil([&] { return log->Contains("LocationTransitionedAsync location1 => location1"); }));
        for (int i = 0; i < 10; ++i) Frame();
        // No checkpoint on the server: the location restarts whole.
        EXPECT_EQ(CallsOf("UseLocationCheckpointCommand").size(), 1u);
        // Both commands are sent once: the checkpoint is tried first, and as there is none the
        // restart follows.
        EXPECT_EQ(CallsOf("RestartLocationCommand").size(), 1u);
        EXPECT_TRUE(log->Contains("LocationManager Checkpoint not found, restarting location"));
        const auto progress = server.ProgressCalls();
        EXPECT_GT(std::count_if(progress.begin(), progress.end(),
                                [](const std::string& call) {
                                    return call.rfind("GetSelectedProgressCommand", 0) == 0;
                                }),
                  selected)
            << "the player's progress is fetched again";
        EXPECT_EQ(manager->CurrentLocationId(), "location1");
        // The location has been entered several times by now, but the replay count is 1, for the
        // one restart.
        EXPECT_EQ(manager->GetLocationReplay("location1"), 1);
        EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"location1_main", "location1_props"}));
        EXPECT_FALSE(LocationSteps().empty()) << "loaded again";
    }
    {
        SCOPED_TRACE("the finish");
        auto player = GameplayServices::PlayerInfo();
        // Full health before the trip, since arriving with none leads to the lose screen, as in
        // the block above.
        player->SetCurrentHealth(player->MaxHealth());
        Trip("location1");
        // Location1's own refreshes: once it is complete the map opens the harbour, whose progress it fetches
        // too.
        const auto location1Refreshes = [&] {
            // The command's name does not say which location was asked for, so each request is
            // decoded and only those for location1 count. Counting by name would take in the
            // harbour's fetch and break the exact comparison below.
            const auto calls = CallsOf("GetLocationProgressCommand");
            return std::count_if(calls.begin(), calls.end(), [](const TestServer::CallInfo& call) {
                return TestServer::RequestOf<GameShared::Location::Rpc::GetLocationProgressRequest>(call)
                           .LocationStaticId.Str() == "location1";
            });
        };
        // Taken after the trip, because an arrival refreshes the location's progress too. From
        // here on the finish alone may add to it, and exactly one is expected.
        const auto progressCalls = location1Refreshes();

        // The finish is started but not awaited yet: it leads through the clan stage, which the
        // test has to walk itself. Awaiting it here would wait for input that nobody gives.
        auto finish =
            manager->FinishLocationAsync("location1", nullptr, std::string("location1_exit"), false, false);
        // The finish credits the static record's glory fragments, then leads through the clan stage (whose
        // end takes the inventory from the server's progress) to the lobby.
        ASSERT_TRUE(FramesUntil(
            [&] { return player->Inventory().ContainsItem("currency_glory_fragments", 20); }, 400))
            << "the static record's glory fragments";
        // Comes after the check for the 20 fragments, since the stage's end replaces the inventory
        // with the server's and the credited amount need not be there any more.
        WalkCreationStages();
        Await(finish);
        // The end of the task is not taken as the arrival in the lobby: frames go on until both
        // the location is left and its scenes are replaced.
        ASSERT_TRUE(FramesUntil([&] {
            return manager->CurrentLocationId().empty() &&
                   LoadedScenes() == std::vector<std::string>{"Empty"};
        }));

        // One for the whole run: neither the trips nor the death and restart use the exit. The
        // request carries the location and the exit that were given to FinishLocationAsync.
        const auto used = CallsOf("UseActionPointCommand");
        ASSERT_EQ(used.size(), 1u);
        const auto request = TestServer::RequestOf<GameShared::Location::Rpc::UseActionPointRequest>(used[0]);
        EXPECT_EQ(request.LocationStaticId, "location1");
        EXPECT_EQ(request.ActionPointId, "location1_exit");
        EXPECT_EQ(CallsOf("RemoveProtectionFromLocationCommand").size(), 1u);
        EXPECT_EQ(location1Refreshes(), progressCalls + 1) << "the progress is refreshed";
        EXPECT_TRUE(player->CompleteLocations.Contains("location1"));
        EXPECT_EQ(player->LastLocationCompletedObservable.Value(), "location1");
        // The events were last cleared before the restart, so this also shows that the restart
        // fired no end of the location.
        EXPECT_TRUE(std::count(events->begin(), events->end(), "fire location_end location_id=location1") ==
                    1)
            << testing::PrintToString(*events);

        // A second finish of the complete location does nothing.
        auto again =
            manager->FinishLocationAsync("location1", nullptr, std::string("location1_exit"), false, false);
        // The repeated finish still has to complete; it only sends nothing, so the count stays at
        // 1.
        Await(again);
        EXPECT_EQ(CallsOf("UseActionPointCommand").size(), 1u);
    }
}

// The power ladder of the checked-in data: level 1 is free, so a new player may buy it at once. The lobby's
// button says so and leads to the profile; the popup (as the profile's power button opens it) sends the
// upgrade; a refusal reloads the server's level, an accepted one shows the new level.
TEST_F(GameplayRunTest, ThePowerPopupBuysTheNextLevelOnTheServerAndARefusalReloadsTheLevel) {
    using namespace Gameplay::Player::Power::UI;
    PlayIntoTheGameplay();
    // A new player arrives in the story location, so the lobby has to be reached before its power
    // button is tried.
    Trip("");
    auto power = GameplayServices::PowerService();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->PowerLevelObservable().Value(), 0u);
    EXPECT_TRUE(power->IsUpgradeAvailable().Value());
    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address.has_value());

    auto* navigation = GameplayServices::Instance()->NavigationPanel();
    ASSERT_NE(navigation, nullptr);
    auto* button = navigation->GetGameObject()->GetComponentInChildren<PowerUpgradeButton>();
    ASSERT_NE(button, nullptr);
    // The two groups of objects are opposites: one is on while an upgrade can be bought, the other
    // is off. The same button is looked at again at the end, when the state has turned.
    EXPECT_TRUE(button->canUpgradeStateObjects[0]->ActiveSelf());
    EXPECT_FALSE(button->cannotUpgradeStateObjects[0]->ActiveSelf());
    // The press only changes the lobby's screen to the profile. The popup does not come from it,
    // so the test opens it through the service below.
    ASSERT_TRUE(button->button->Press());
    EXPECT_EQ(navigation->NavigationScreen(), Gameplay::Lobby::Navigation::LobbyScreenType::Profile);

    auto ui = Core::App::UIManager();
    power->OpenPowerPanel();
    for (int i = 0; i < 3; ++i) Frame();
    auto* popup = ui->GetUiElement<PowerPopupView>(PowerPopupViewModel::ViewId, false);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsVisible());
    // The popup shows the level to be bought, not the one held: 0 held gives "1" here, and 1 held
    // gives "2" after the purchase.
    EXPECT_EQ(popup->upgradeToPowerLocalizationParams[0]->ShownText(), "1");
    // The fragments held against those the next level needs.
    auto* fragments =
        popup->GetGameObject()->GetComponentInChildren<Gameplay::Items::View::GloryFragmentsDrawer>();
    ASSERT_NE(fragments, nullptr);
    const auto held =
        GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("currency_glory_fragments")->Count();
    const auto need = power->NextPowerLevelStatic()->GloryFragmentsForUpgrade;
    // The text is the amount held, a slash and the amount needed, so 20 held of 30 would read
    // "20/30". Both numbers are read from the game rather than written here.
    EXPECT_EQ(fragments->formatedProgressText->GetText(), std::to_string(held) + "/" + std::to_string(need));
    // Gives the view only while it is visible, otherwise null, so it serves both as a condition to
    // wait for and as access to the view. It looks the view up anew each time instead of keeping a
    // pointer over the frames.
    auto upgraded = [&] {
        auto* view = ui->GetUiElement<PowerUpgradedPopupView>(PowerUpgradedPopupViewModel::ViewId, false);
        return view && view->IsVisible() ? view : nullptr;
    };

    server.SetRefusePowerUpgrade(true);
    // Counted before the press, so that a larger number means the refusal made the client fetch
    // the progress. The loading screen alone would not do as a sign: it is also absent before the
    // press has any effect.
    const auto progressCalls = server.ProgressCalls().size();
    ASSERT_TRUE(popup->upgradeButtons[0]->Press());
    ASSERT_TRUE(FramesUntil([&] {
        return server.ProgressCalls().size() > progressCalls &&
               ui->LoadingManager().ActiveViewModels().empty();
    })) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Exception while upgrading power level: "));
    EXPECT_EQ(power->PowerLevelObservable().Value(), 0u) << "the server's level again";
    // The refusal changed nothing on either side: level 0 on the server and in the client, no
    // popup for a new level, and level 1 still on offer for the second try.
    EXPECT_EQ(server.ProgressPowerLevel(*address), std::optional<std::uint32_t>(0));
    EXPECT_EQ(upgraded(), nullptr);
    EXPECT_EQ(popup->upgradeToPowerLocalizationParams[0]->ShownText(), "1");

    server.SetRefusePowerUpgrade(false);
    ASSERT_TRUE(popup->upgradeButtons[0]->Press());
    ASSERT_TRUE(FramesUntil([&] { return upgraded() != nullptr; }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(server.ProgressPowerLevel(*address), std::optional<std::uint32_t>(1));
    const auto upgrades = CallsOf("UpgradePowerLevelCommand");
    // The refused attempt is recorded as well, so index 0 is the refusal and index 1 the accepted
    // purchase. The request names the level to reach, 1, rather than a number of steps.
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(Wire::Deserialize<GameShared::User::Rpc::UpgradePowerLevelRequest>(upgrades[1].Request)
                  .TargetPowerLevel,
              1u);
    EXPECT_EQ(upgraded()->powerParamsManagers[0]->ShownText(), "1");
    for (int i = 0; i < 3; ++i) Frame();  // its close button listens once it has shown
    upgraded()->closeButtons[0]->Press();
    // Closing takes frames too, so the test waits until the popup is no longer visible before it
    // reads the one underneath.
    ASSERT_TRUE(FramesUntil([&] { return upgraded() == nullptr; }));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(power->PowerLevelObservable().Value(), 1u);
    // The purchase popup stayed open and has moved on by itself: it now offers level 2 and its
    // price of 30 fragments.
    EXPECT_EQ(popup->upgradeToPowerLocalizationParams[0]->ShownText(), "2");
    EXPECT_EQ(popup->gloryFragmentsToUpgradeTexts[0]->GetText(), "30");
    EXPECT_FALSE(power->IsUpgradeAvailable().Value()) << "level 2 needs fragments and the crypt";
    EXPECT_FALSE(button->canUpgradeStateObjects[0]->ActiveSelf());
}

}  // namespace
}  // namespace IntegrationTests
