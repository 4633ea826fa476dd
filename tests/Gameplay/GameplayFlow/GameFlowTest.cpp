/*
 * Drives the gameplay flow through whole sessions over test doubles: start, trips between lobby
 * and location, failed entries, death, replay, resuming a save and log-out. The fixture fills the
 * static GameplayServices first, because the flow is created from it, and then each test moves the
 * player through the flow and steps frames until the task or the states settle. Results are read
 * from the environment's call log, the engine log, the location manager and the player. The
 * environment, player and location module are shared with the location manager, so a test changes
 * behaviour by changing those objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/ActorSystem/ActorManager.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/GameplayFlow/GameFlow.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/LocationWorld/AppLocationEnvironment.h"
#include "Gameplay/Online/OnlineRoomsDoubles.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/OffersDouble.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Results/GetProgressResult.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/LoadingManager.h"

namespace GameplayFlowTests {
namespace {

using Gameplay::GameplayFlow::GameFlow;
using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::GameplayFlow::LocationState;
using Gameplay::Location::AppLocationEnvironment;
using LocationTests::FakeLocationEnvironment;
namespace Location = Gameplay::Location;

// Full names as State() returns them. The failed-entry test also builds its expected error line
// from the second one.
constexpr const char* Init = "Gameplay.GameplayFlow.GameplayInitState";
constexpr const char* InLocation = "Gameplay.GameplayFlow.LocationState";

// The location world of the unit tests, with a progress refusal or hold that starts once a location's
// loading screen is up (the access check before it still gets its progress).
class FlowEnvironment final : public FakeLocationEnvironment {
public:
    // Both flags are read only when a loading screen is shown, so a test sets them before the
    // trip. Turning one off later does not remove the failure or hold it has already put into the
    // network; the tests clear that themselves.
    bool refuseProgressWhileLoading = false;
    bool holdProgressWhileLoading = false;
    // The failure or hold is in place before the base class shows the screen, so a progress call
    // made after this point meets it. Loading screens with another id leave the network as it is.
    Location::LoadingHandle ShowLoading(const std::string& id, const std::string& key) override {
        if (refuseProgressWhileLoading && id == "location_loading")
            network.failures["GetLocationProgress"] = GameShared::RpcErrorCode::NotFound;
        if (holdProgressWhileLoading && id == "location_loading") network.holds["GetLocationProgress"] = true;
        return FakeLocationEnvironment::ShowLoading(id, key);
    }
};

// A session with the services the flow reaches, a location manager over the doubles with the story
// location "story", the screen manager with the navigation bar and the error popup, and the flow run into
// the lobby.
class GameFlowTest : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        assets->RegisterElement<Gameplay::Lobby::Navigation::NavigationPanel>(
            GameplayServices::NavigationPanelId);
        // The lobby opens its map tab.
        assets->RegisterElement<Gameplay::Lobby::Map::UI::MapPopupView>(
            Gameplay::Lobby::Map::UI::MapPopupViewModel::ViewId);
        assets->RegisterElement<UI::UIElements::Popups::InfoPopupView>(
            AppLocationEnvironment::ErrorPopupId, [](UI::UIElements::Popups::InfoPopupView& view) {
                view.popupHeaderIconView =
                    view.GetGameObject()->AddComponent<::Core::UI::Generic::PopupHeaderIconView>();
            });
        player->Initialize();
        AddLocation("story");
        // The first story location, which a fresh save's start looks at.
        AddLocation("location1");
        // Gives back an empty result and counts the calls, which is how the replay test sees a new
        // fetch. The lambda captures the fixture and is stored statically, so TearDown has to
        // clear it before the fixture is gone.
        Meta::AccountManager::AccountPrefsManager::SetProgressSource(
            [this]() -> Tasks::Task<Meta::AccountManager::GetProgressResult> {
                ++progressRefreshes;
                co_return Meta::AccountManager::GetProgressResult{};
            });
        // Starts from an empty service container. The registrations below must be complete before
        // StartFlow, which creates the flow from this same instance.
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        services.Register<Gameplay::Player::PlayerInfo>(player);
        services.Register<Gameplay::Customization::CustomizationController>(
            std::make_shared<Gameplay::Customization::CustomizationController>());
        services.Register<Core::Gameplay::ActorSystem::IActorManager>(
            std::make_shared<Core::Gameplay::ActorSystem::ActorManager>());
        services.Register<Location::LocationManager>(manager);
        services.Register<Gameplay::Online::OnlineRoomsManager>(
            std::make_shared<Gameplay::Online::OnlineRoomsManager>(
                OnlineRoomsTests::RoomsWithoutFights(player)));
        services.Register<Gameplay::Dungeons::DungeonService>(
            std::make_shared<Gameplay::Dungeons::DungeonService>());
        services.Register<Gameplay::Shop::IOffersService>(offers);
    }
    // The flow is disposed while the services still exist, and the services go before the base
    // fixture's objects. The null check covers a test that never started the flow or has already
    // dropped it.
    void TearDown() override {
        if (flow) flow->Dispose();
        flow.reset();
        GameplayServices::Deinitialize();
        Meta::AccountManager::AccountPrefsManager::SetProgressSource(nullptr);
        UIManagerFixture::TearDown();
    }

    // Adds a location and its scene set, joined by the scene id. For "story" that gives the scene
    // id "story_scene", the scenes "story_main" and "story_props" and the triggers key
    // "story_triggers". The order of the scenes matters: the trip test expects the first to be
    // loaded single and the second additive.
    void AddLocation(const std::string& id) {
        auto config = std::make_shared<Location::Configuration::LocationConfig>();
        config->id = id;
        config->locationSceneId = id + "_scene";
        module->_locationConfigs.push_back(config);
        auto scene = std::make_shared<Location::Configuration::LocationSceneConfig>();
        scene->id = id + "_scene";
        scene->locationScenes = {id + "_main", id + "_props"};
        scene->locationTriggersKey = id + "_triggers";
        module->_locationScenes.push_back(scene);
    }

    // The flow as the initializer's last step makes it.
    void StartFlow() {
        GameplayServices::Instance()->CreateAndRunGameFlow(Tasks::CancellationToken{});
        flow = std::dynamic_pointer_cast<GameFlow>(GameplayServices::Instance()->GameFlow());
        // A fatal assertion in a helper ends just the helper, so the calling test goes on and
        // notices a flow that is not there through its own checks.
        ASSERT_NE(flow, nullptr);
    }
    // Gives "none" both without a flow and with a flow that has no current state yet.
    std::string State() const {
        return flow && flow->CurrentState() ? flow->CurrentState()->FullName() : "none";
    }
    // Runs frames until the task is done and gives its result.
    template <class T>
    T Await(Tasks::Task<T> task, int limit = 400) {
        // The frame limit turns a task that never ends into a test failure instead of a hang.
        // EXPECT is used because gtest's ASSERT macros need a function that returns void, and the
        // constexpr check lets the same helper wait for tasks without a result.
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) Frames(1);
        EXPECT_TRUE(task.IsCompleted());
        if constexpr (!std::is_void_v<T>) return task.Result();
    }
    // Runs a fixed number of frames and does not look at whether anything is still going on, so a
    // caller with more work to wait for has to pass a larger number.
    void RunUntilIdle(int frames = 60) { Frames(frames); }
    bool Logged(const std::string& entry) const { return env->Logged(entry); }
    // Gives the position of the first matching entry, or the log's size when there is none. That
    // size is larger than any found position, so an EXPECT_LT fails when its left entry was not
    // logged. When the right entry has to exist as well, check it with Logged.
    std::size_t IndexOf(const std::string& entry) const {
        return static_cast<std::size_t>(std::find(env->log.begin(), env->log.end(), entry) -
                                        env->log.begin());
    }
    bool ErrorPopupShown(const std::string& textKey) {
        auto* popup = ui->GetUiElement<UI::UIElements::Popups::InfoPopupView>(
            AppLocationEnvironment::ErrorPopupId, false);
        // A popup that exists but is hidden, or that has no model, counts as not shown. The
        // model's text is compared with the key.
        if (!popup || !popup->IsVisible()) return false;
        auto model = popup->Target();
        return model && model->Text == textKey;
    }
    Gameplay::Lobby::Navigation::NavigationPanel* NavigationBar() {
        return GameplayServices::Instance()->NavigationPanel();
    }

    // The tests keep this pointer to steer the network and to read the call log while the location
    // manager works on the same object.
    std::shared_ptr<FlowEnvironment> env = std::make_shared<FlowEnvironment>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<ShopTests::TestOffers> offers = std::make_shared<ShopTests::TestOffers>();
    std::shared_ptr<Location::Configuration::LocationModuleConfig> module =
        std::make_shared<Location::Configuration::LocationModuleConfig>();
    // Declared after env, player and module on purpose: members are initialized in declaration
    // order, and this initializer uses all three.
    std::shared_ptr<Location::LocationManager> manager = LocationTests::MakeManager(env, player, module);
    std::shared_ptr<GameFlow> flow;
    int progressRefreshes = 0;
};

TEST_F(GameFlowTest, ATripLeavesTheLobbyLoadsTheLocationAndComesBackThroughTheSameState) {
    // Full health keeps the death on entry out of this trip, which the check for ShowLose confirms
    // below.
    player->SetMaxHealth(100);
    player->SetCurrentHealth(100);
    StartFlow();
    EXPECT_EQ(State(), Init);
    RunUntilIdle();
    ASSERT_EQ(State(), InLocation) << testing::PrintToString(log->Lines());
    // An empty location id stands for the lobby, here and in the calls that travel back.
    EXPECT_EQ(manager->CurrentLocationId(), "");
    ASSERT_NE(NavigationBar(), nullptr) << "the lobby brings the navigation bar back";
    EXPECT_TRUE(NavigationBar()->IsVisible());
    // The two spaces are where the id of the place left behind would stand. It is empty on the way
    // into the lobby, while the return trip below logs "story => " with nothing after the arrow.
    EXPECT_TRUE(log->Contains("LocationTransitionedAsync  => "));

    ASSERT_TRUE(Await(flow->TryMoveToLocationAsync("story", std::nullopt, "loading_location")));
    EXPECT_EQ(manager->CurrentLocationId(), "story");
    EXPECT_EQ(player->CurrentLocationObservable.Value(), "story");
    // The lobby was left (unloaded) before the location's scenes loaded.
    EXPECT_LT(IndexOf("LoadEmptyScene"), IndexOf("LoadScene story_main single"));
    EXPECT_LT(IndexOf("LoadScene story_main single"), IndexOf("LoadScene story_props additive"));
    EXPECT_LT(IndexOf("InitializeGameplay story"), IndexOf("CharacterActive off"));
    EXPECT_TRUE(Logged("ShowLoading location_loading:loading_location"));
    EXPECT_TRUE(log->Contains("LocationTransitionedAsync  => story"));
    EXPECT_FALSE(Logged("ShowLose")) << "alive";

    // The trip out has already logged LoadEmptyScene, so without clearing the log the check below
    // could pass on that older entry.
    env->log.clear();
    ASSERT_TRUE(Await(flow->TryMoveToLocationAsync("", std::nullopt, "loading_location")));
    RunUntilIdle(10);
    EXPECT_EQ(manager->CurrentLocationId(), "");
    EXPECT_EQ(manager->LastLocationId(), "story");
    EXPECT_EQ(player->CurrentLocationObservable.Value(), "");
    EXPECT_TRUE(Logged("DeinitializeGameplay"));
    EXPECT_TRUE(Logged("DestroyObject"));
    EXPECT_TRUE(Logged("LoadEmptyScene"));
    EXPECT_TRUE(log->Contains("LocationTransitionedAsync story => "));
    // Lobby and location are played in the same state class, so a trip changes the location id and
    // not the state's name.
    EXPECT_EQ(State(), InLocation);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u)
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
}

TEST_F(GameFlowTest, ARefusedTargetMakesNoTripAndKeepsTheEnterPointAndLoadingText) {
    StartFlow();
    RunUntilIdle();
    // Both values differ from the "gate" and "room_key" passed to the refused trip, so the test
    // can tell kept values from overwritten ones.
    manager->SetLocationEnterPoint("old_point");
    manager->SetLoadingLocalizationKey("old_key");
    // The refusal is set before the trip, so it already meets the access check. The failed-entry
    // test delays it until the loading screen is up to get past that check.
    env->network.failures["GetLocationProgress"] = GameShared::RpcErrorCode::NotFound;
    env->log.clear();
    EXPECT_FALSE(Await(flow->TryMoveToLocationAsync("story", std::string("gate"), "room_key")));
    EXPECT_EQ(manager->TargetLocationEnterPointId(), "old_point");
    EXPECT_EQ(manager->LoadingLocalizationKey(), "old_key");
    EXPECT_FALSE(Logged("LoadEmptyScene")) << "the lobby was not left";
    EXPECT_EQ(manager->CurrentLocationId(), "");
}

// An entry that fails leaves no loading screen up: the screen goes, the player is taken to the lobby and
// an error is shown. Both a failed load and a set-up that fails on a progress refused while loading.
TEST_F(GameFlowTest, AFailedEntryHidesTheLoadingScreenGoesToTheLobbyAndShowsTheError) {
    struct Case {
        const char* name;
        bool refuseProgress;
        std::string sceneKey;
    };
    // The two cases fail in different places. The first keeps a valid triggers key and is refused
    // its progress during the load; the second gets its progress but has an empty key for the
    // triggers object.
    const std::vector<Case> cases{
        {"set-up after a refused progress", true, "story_triggers"},
        {"no triggers object to set up", false, ""},
    };
    StartFlow();
    RunUntilIdle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env->network.failures.clear();
        env->refuseProgressWhileLoading = c.refuseProgress;
        // The lookup returns a const scene, so the cast is what allows the key to be changed in
        // the module the manager shares. Each case writes its own key, so neither depends on what
        // the other left.
        const_cast<Location::Configuration::LocationSceneConfig&>(
            *module->LocationSceneById("story_scene", false))
            .locationTriggersKey = c.sceneKey;
        // The location's loading screen as the real screens show it.
        ui->LoadingManager().ShowLoading("location_loading", "loading_location",
                                         UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Image,
                                         nullptr);
        // Cleared just before the trip, so the error found below belongs to this case. The trip's
        // own result is dropped on purpose: the test judges the failure by the log, the screens
        // and where the player ends up.
        log->Clear();
        (void)Await(flow->TryMoveToLocationAsync("story", std::nullopt, "loading_location"));
        RunUntilIdle();
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, std::string(InLocation) + " OnEnter catch error"));
        // The handle of the screen shown above was not kept, so nothing in the test takes it down.
        // An empty list means that the flow hid it.
        EXPECT_TRUE(ui->LoadingManager().ActiveViewModels().empty()) << "the loading screen is gone";
        EXPECT_EQ(manager->CurrentLocationId(), "") << "back in the lobby";
        EXPECT_EQ(player->CurrentLocationObservable.Value(), "");
        EXPECT_TRUE(ErrorPopupShown(LocationState::EnterErrorTextKey));
        ASSERT_NE(NavigationBar(), nullptr);
        EXPECT_TRUE(NavigationBar()->IsVisible());
        // The flag and the failure it installed are separate, so both have to be reset.
        env->refuseProgressWhileLoading = false;
        env->network.failures.clear();
    }
}

TEST_F(GameFlowTest, DyingOnEntryRunsTheDeathAfterTheSetUpAndBeforeThePlayerIsPlaced) {
    player->SetMaxHealth(100);
    // No health left out of 100 is what makes the entry run the death.
    player->SetCurrentHealth(0);
    StartFlow();
    RunUntilIdle();
    env->log.clear();
    ASSERT_TRUE(Await(flow->TryMoveToLocationAsync("story", std::nullopt, "loading_location")));
    // Fatal, because the order checks below compare positions and mean little if ShowLose was
    // never logged. The character being switched off marks the start of placing the player.
    ASSERT_TRUE(Logged("ShowLose"));
    EXPECT_LT(IndexOf("InitializeGameplay story"), IndexOf("ShowLose"));
    EXPECT_LT(IndexOf("ShowLose"), IndexOf("CharacterActive off"));
}

// A replay re-enters the same location; clearing the progress restarts it on the server (a checkpoint that
// is not found falls back to the full restart) and counts the replay; without it only the local progress
// is dropped and the player's progress fetched again.
TEST_F(GameFlowTest, AReplayReentersTheLocationAndOnlyAClearingOneRestartsAndCounts) {
    struct Case {
        const char* name;
        bool clearProgress;
        int restarts;
        int replays;
    };
    // The order of the cases matters. The network calls are cleared for each pass, but the
    // manager's replay count carries over, so the case that expects 0 has to run before the one
    // that brings it to 1.
    const std::vector<Case> cases{{"keeping progress", false, 0, 0}, {"clearing progress", true, 1, 1}};
    player->SetMaxHealth(100);
    player->SetCurrentHealth(100);
    StartFlow();
    RunUntilIdle();
    ASSERT_TRUE(Await(flow->TryMoveToLocationAsync("story", std::nullopt, "loading_location")));
    // With the checkpoint answered by NotFound, a clearing replay has to fall back to the full
    // restart, which is the call counted below.
    env->network.failures["UseLocationCheckpoint"] = GameShared::RpcErrorCode::NotFound;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A save is added on each pass, because the replay before it has dropped the one that was
        // there. Without it the final loop would have nothing to find and would prove nothing.
        player->LocationsSaveData.Add(std::make_shared<Gameplay::Saving::Data::LocationSaveData>(
            "story", "", Gameplay::Saving::Data::DateTimeValue{}));
        env->log.clear();
        env->network.calls.clear();
        // The counter also includes fetches from earlier steps, so the check is on the difference:
        // exactly one more than before this replay.
        const int refreshesBefore = progressRefreshes;
        Await(flow->ReplayLocationAsync(c.clearProgress, true));
        EXPECT_TRUE(Logged("Location.Deinitialize"));
        EXPECT_TRUE(Logged("LoadScene story_main single")) << "entered again";
        EXPECT_EQ(manager->CurrentLocationId(), "story");
        EXPECT_EQ(env->network.Count("RestartLocation"), c.restarts);
        EXPECT_EQ(manager->GetLocationReplay("story"), c.replays);
        EXPECT_EQ(progressRefreshes, refreshesBefore + 1);
        for (const auto& save : player->LocationsSaveData)
            EXPECT_NE(save->locationId, "story") << "the local progress is dropped";
    }
}

TEST_F(GameFlowTest, TheInitStateResumesTheStoredLocationOrTheLobbyWhenItIsRefused) {
    struct Case {
        const char* name;
        bool refused;
        const char* expectedLocation;
    };
    const std::vector<Case> cases{{"allowed", false, "story"}, {"refused", true, ""}};
    player->SetMaxHealth(100);
    player->SetCurrentHealth(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second pass must not find "story" left over from the first. The old flow is ended
        // first, then the location is unloaded and the last and target locations are emptied.
        if (flow) flow->Dispose();
        Await(manager->UnloadCurrentLocationAsync());
        manager->SetLastLocation("", "");
        Await(manager->TrySetTargetLocationAsync("", false));
        env->network.failures.clear();
        if (c.refused) env->network.failures["GetLocationProgress"] = GameShared::RpcErrorCode::NotFound;
        // Written after the resets and right before the start, since this is the value the init
        // state resumes from.
        player->CurrentLocationObservable.SetValue("story");
        StartFlow();
        // The frames have to cover the start as well as the full load of the resumed location.
        RunUntilIdle(120);
        EXPECT_EQ(State(), InLocation);
        EXPECT_EQ(manager->CurrentLocationId(), c.expectedLocation);
        EXPECT_EQ(player->CurrentLocationObservable.Value(), c.expectedLocation);
    }
}

// A stored location that the configuration does not know (a damaged or foreign save) starts the player in
// the lobby, as one that is not stored would, with one error line that quotes at most the start of the id;
// the id is not kept as visited and the rest of the visited list stays.
TEST_F(GameFlowTest, AnUnknownStoredLocationStartsInTheLobbyWithOneShortErrorLine) {
    player->SetMaxHealth(100);
    player->SetCurrentHealth(100);
    // One id is short enough to be quoted whole, as "no_such_location" has exactly 16 characters.
    // The other is 10 << 20, or 10,485,760, characters long and shows whether some path writes it
    // out.
    for (const std::string& stored : {std::string("no_such_location"), std::string(10u << 20, 'x')}) {
        // Cut to 20 characters so that a failure does not print the huge id as its trace.
        SCOPED_TRACE(stored.substr(0, 20));
        if (flow) flow->Dispose();
        player->VisitedLocations.Clear();
        // A valid entry that was there before must survive, so the later comparison proves that
        // just the unknown id was taken out of the list.
        player->VisitedLocations.Add("story");
        player->CurrentLocationObservable.SetValue(stored);  // kept as visited, as a loaded save's is
        log->Clear();
        StartFlow();
        RunUntilIdle(120);
        EXPECT_EQ(State(), InLocation);
        EXPECT_EQ(manager->CurrentLocationId(), "");
        EXPECT_EQ(player->CurrentLocationObservable.Value(), "");
        EXPECT_EQ(player->VisitedLocations.Items(), std::vector<std::string>{"story"});
        const auto errors = log->Lines(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors).substr(0, 2000);
        EXPECT_NE(errors[0].find("is not in the configuration; the player starts in the lobby"),
                  std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find(stored.substr(0, 16)), std::string::npos) << errors[0];
        std::size_t logged = 0;
        // Adds up the lines of all log types, not just the errors. A single full copy of the long
        // id would exceed the limit of 100,000 about a hundred times over.
        for (const auto& line : log->Lines()) logged += line.size();
        EXPECT_LT(logged, 100'000u) << "the id is never written out whole";
    }
}

// A stored battle that cannot be resumed is cleared and the location plays as without one: an enemy that
// no longer exists (the usual end of a fight whose kill the server has: an info line, no error), an event
// battle while the location runs no scenario, and a stale or foreign record that names an actor which is
// not an enemy or has no scene form (one warning each).
TEST_F(GameFlowTest, AStoredBattleThatCannotBeResumedIsClearedWithItsLogLine) {
    using Gameplay::Battle::BattleStateData;
    using Gameplay::Battle::EventLocationBattleStateData;
    using Gameplay::Battle::LocationBattleStateData;
    // How the actor named by the battle record appears in the registry: not at all, present on the
    // scene but not an enemy, or known without a form on the scene.
    enum class Named { Nothing, NotAnEnemy, NotOnTheScene };
    struct Case {
        const char* name;
        bool eventBattle;
        Named actor;
        Engine::LogType type;
        const char* logLine;
    };
    // The event case also runs with an empty registry, like the first, so its log line is what
    // tells the two apart. The type column further decides how many warnings are allowed.
    const std::vector<Case> cases{
        {"missing enemy", false, Named::Nothing, Engine::LogType::Log,
         "BattleStateData cleared: the enemy ghoul_1 is not in the location, its battle is settled"},
        {"event battle without a scenario", true, Named::Nothing, Engine::LogType::Log,
         "BattleStateData currentScenario is null, cleaning battle state."},
        {"an actor that is not an enemy", false, Named::NotAnEnemy, Engine::LogType::Warning,
         "BattleStateData cleared: it names the actor ghoul_1, which is not an enemy"},
        {"an actor without a scene form", false, Named::NotOnTheScene, Engine::LogType::Warning,
         "BattleStateData cleared: the actor ghoul_1 is not on the scene"},
    };
    player->SetMaxHealth(100);
    player->SetCurrentHealth(100);
    StartFlow();
    RunUntilIdle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The location's actors as the record finds them: a registry that holds only the named one.
        auto actors = std::make_shared<CoreTests::ActorDoubles::FakeActorManager>();
        Engine::GameObject* named = nullptr;
        if (c.actor != Named::Nothing) {
            named = Engine::GameObject::Create("ghoul_1");
            auto* actor = named->AddComponent<CoreTests::ActorDoubles::FakeActor>("ghoul_1");
            // The actor that is not an enemy does exist on the scene, so its kind is the one
            // reason left for clearing the record.
            actor->existOnScene = c.actor != Named::NotOnTheScene;
            actors->actors.push_back(actor);
        }
        // Registered under the same interface for each case and before the trip, so the entry
        // looks up "ghoul_1" in this case's actors.
        GameplayServices::Instance()->Services().Register<Core::Gameplay::ActorSystem::IActorManager>(actors);
        std::optional<EventLocationBattleStateData> event;
        // The optional stays empty for the other cases, which makes their record an ordinary
        // location battle.
        if (c.eventBattle) event.emplace("sc_story", Gameplay::Battle::BattleClock::time_point{});
        player->SetBattleStateData(std::make_shared<BattleStateData>(
            "ghoul_1",
            LocationBattleStateData(GameShared::Config::SharedVector3(1.f, 0.f, 1.f),
                                    GameShared::Config::SharedVector3(2.f, 0.f, 2.f), 90.f, 270.f, event),
            0u));
        log->Clear();
        ASSERT_TRUE(Await(flow->TryMoveToLocationAsync("story", std::nullopt, "loading_location")));
        RunUntilIdle(20);
        EXPECT_TRUE(log->Contains(c.type, c.logLine)) << testing::PrintToString(log->Lines());
        // A case of type Warning must log exactly one warning and the others none, so an extra
        // message fails the test even when the expected line is there.
        EXPECT_EQ(log->Lines(Engine::LogType::Warning).size(), c.type == Engine::LogType::Warning ? 1u : 0u)
            << testing::PrintToString(log->Lines(Engine::LogType::Warning));
        EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty())
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        EXPECT_EQ(player->BattleStateData(), nullptr);
        EXPECT_EQ(manager->CurrentLocationId(), "story");
        // Going back to the lobby makes the next case enter the location anew, which is when the
        // stored battle is looked at.
        ASSERT_TRUE(Await(flow->TryMoveToLocationAsync("", std::nullopt, "loading_location")));
        // Destroyed only after the location has been left. Cases that name no actor leave the
        // pointer null.
        if (named) Engine::Object::DestroyImmediate(named);
    }
}

TEST_F(GameFlowTest, LeavingTheGameplayExitsTheLocationAndHidesTheNavigationBar) {
    StartFlow();
    RunUntilIdle();
    ASSERT_NE(NavigationBar(), nullptr);
    ASSERT_TRUE(NavigationBar()->IsVisible());
    // Entering the lobby may have logged scene calls of its own, so the log is emptied to tie
    // LoadEmptyScene to the exit.
    env->log.clear();
    GameplayServices::Instance()->ExitGameplay();
    RunUntilIdle(20);
    EXPECT_TRUE(Logged("LoadEmptyScene")) << "the lobby was left";
    EXPECT_FALSE(NavigationBar()->IsVisible());
    // The services no longer hand out a flow, though the fixture still holds its own reference.
    // Dropping that one next makes TearDown skip the dispose.
    EXPECT_EQ(GameplayServices::Instance()->GameFlow(), nullptr);
    flow.reset();
}

TEST_F(GameFlowTest, ALogOutDuringALoadsProgressCallEndsTheLoadAndReleasesItsLocationManager) {
    StartFlow();
    RunUntilIdle();
    ASSERT_EQ(State(), InLocation);
    // Takes effect once the loading screen is up, so the access check gets its answer and the load
    // is the part left waiting.
    env->holdProgressWhileLoading = true;
    auto trip = flow->TryMoveToLocationAsync("story", std::nullopt, "loading_location");
    Frames(5);
    // One call comes from the access check and one from the load, which gives 2. This proves that
    // the trip really stands inside the held call before the session ends.
    ASSERT_EQ(env->network.Count("GetLocationProgress story"), 2) << "the access check and the load";
    ASSERT_FALSE(trip.IsCompleted()) << "the load waits for its progress";

    // The fixture's own reference has to go before the session ends, or the manager could never
    // expire. After Deinitialize, a weak pointer that is still alive would mean that something,
    // such as the suspended load, keeps it.
    const std::weak_ptr<Location::LocationManager> watched = manager;
    manager.reset();
    GameplayServices::Deinitialize();
    EXPECT_TRUE(flow->Token().IsCancellationRequested()) << "the flow's token ends with the session";
    Frames(3);
    EXPECT_TRUE(trip.IsCompleted());
    EXPECT_TRUE(watched.expired()) << "the ended session's location manager is still kept";
    const auto preloaded = [this] {
        // Calling rfind with position 0 matches only at the start of the entry, so this asks
        // whether some log entry begins with "Preload ", whatever follows it.
        return std::any_of(env->log.begin(), env->log.end(),
                           [](const std::string& entry) { return entry.rfind("Preload ", 0) == 0; });
    };
    EXPECT_FALSE(preloaded()) << "the load went on after the log-out";

    // The answer that comes after the log-out is dropped.
    env->network.holds["GetLocationProgress"] = false;
    // Lets the released call come back and gives a resumed load the frames to show itself. The log
    // can still be read, as the fixture owns the environment.
    Frames(3);
    EXPECT_FALSE(preloaded());
}

}  // namespace
}  // namespace GameplayFlowTests
