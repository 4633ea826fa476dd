// The location runtime in the whole client against the loopback server: the player's position sends and a
// checkpoint of the story location, with its restart and blood penalty; the location's frame step as the
// set-up runs it, from its screen flow's main loop to the completion popup and the finish. The built-in world
// places no player actor yet, so the tests stand one in; everything else is the running client's.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Core/UI/UIElement.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Gameplay/GameplayFlow/AppLocationEnvironment.h"
#include "Gameplay/GameplayFlow/AppLocationUiEnvironment.h"
#include "Gameplay/GameplayFlow/GameFlow.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/Checkpoints/CheckpointsService.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Gameplay/Location/GameLocationNetwork.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationCompletePopups.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Location/Rpc/LocationStateRequests.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Support/ConfigRootJson.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Location::LocationController;
using Gameplay::Location::Checkpoints::CheckpointsService;

constexpr const char* Device = "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e";

// The screens around the runtime: nothing blocks, no popup is due. The completion checks of the 1 s tick
// are where the location's completion popup comes in.
class QuietEnvironment final : public Gameplay::Location::ILocationControllerEnvironment {
public:
    bool RefreshInputBlockedByUI() override { return false; }
    bool TryOpenQuestComplete() override { return false; }
    bool CheckLocationAutocomplete() override { return false; }
    bool CheckCurrentLocationExpired() override { return false; }
    bool TryShowShareBloodPopup() override { return false; }
    void TryShowDailyCheckIn() override {}
    void SaveLocationState(Gameplay::Saving::Data::LocationSaveData&) override {}
};

// The location's actors with a stand-in player.
class PlayerOnly final : public Core::Gameplay::ActorSystem::IActorManager {
public:
    explicit PlayerOnly(Core::Gameplay::ActorSystem::IActor* player) : _player(player), _actors{player} {}
    const std::vector<Core::Gameplay::ActorSystem::IActor*>& Actors() override { return _actors; }
    Core::Gameplay::ActorSystem::IActor* Get(const std::string&) override { return nullptr; }
    Core::Gameplay::ActorSystem::IActor* GetPlayerActor() override { return _player; }
    void Register(Core::Gameplay::ActorSystem::IActor&) override {}
    void Unregister(Core::Gameplay::ActorSystem::IActor&) override {}
    Core::Gameplay::ActorSystem::IActor* CreateActor(
        std::shared_ptr<const Gameplay::Configuration::Actors::IActorConfiguration>, const std::string&,
        Engine::Transform*, Engine::Vector3, Engine::Vector3, Core::Gameplay::States::StateNames) override {
        return nullptr;
    }
    void SetActorState(Core::Gameplay::ActorSystem::IActor&, Core::Gameplay::States::StateNames) override {}
    void DestroyActor(Core::Gameplay::ActorSystem::IActor&) override {}
    void Clear() override {}
    void SetActorEnabled(const std::string&, GameShared::Config::EnableStatus) override {}
    void SetActorExist(const std::string&, GameShared::Location::Data::ExistStatus) override {}
    void SetActorInteracted(const std::string&, GameShared::Location::Data::InteractedStatus) override {}
    void RefreshActorsOnScene(bool, bool) override {}
    void Dispose() override {}

private:
    Core::Gameplay::ActorSystem::IActor* _player;
    std::vector<Core::Gameplay::ActorSystem::IActor*> _actors;
};

class LocationRuntimeRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                         std::ios::binary);
        server.SetConfigRoot({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, std::nullopt);
        for (const char* command : {"SetLocationPlayerPositionCommand", "SetLocationCheckpointCommand"})
            server.OnCall(command, [](const TestServer::CallInfo&) {
                return TestServer::Reply(GameShared::EmptyResponse{});
            });
        server.OnCall("UseLocationCheckpointCommand", [](const TestServer::CallInfo&) {
            return TestServer::Reply(Network::RpcCommands::UseLocationCheckpointCommand::Response{});
        });
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    template <class T>
    void Await(Tasks::Task<T>& task) {
        ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        task.Result();
    }
    std::vector<TestServer::CallInfo> CallsOf(const std::string& name) const {
        std::vector<TestServer::CallInfo> calls;
        for (const auto& call : server.Calls())
            if (call.CommandName == name) calls.push_back(call);
        return calls;
    }
};

TEST_F(LocationRuntimeRunTest, ThePlayerWalksTheStoryLocationSendingMovesAndStoringACheckpoint) {
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    for (int i = 0; i < 10; ++i) Frame();
    auto manager = GameplayServices::LocationManager();
    ASSERT_EQ(manager->CurrentLocationId(), "location1");
    auto game =
        std::dynamic_pointer_cast<Meta::NetworkManager::GameNetworkManager>(Core::App::NetworkManager());
    ASSERT_NE(game, nullptr);
    Gameplay::Location::GameLocationNetwork network(*game);
    auto player = GameplayServices::PlayerInfo();

    auto* playerObject = Engine::GameObject::Create("Player");
    auto* actor = playerObject->AddComponent<CoreTests::ActorDoubles::FakeActor>("player");
    PlayerOnly actors(actor);
    auto* controller = Engine::GameObject::Create("location1_runtime")->AddComponent<LocationController>();
    controller->Initialize({manager.get(), &network, player.get(), &actors,
                            GameplayServices::GameplayManager().get(), std::make_shared<QuietEnvironment>()});

    // The walk: a first send, a step of exactly 1 that sends nothing, then a longer one.
    const std::vector<std::pair<Engine::Vector3, bool>> walk = {
        {{1, 0, 2}, true}, {{2, 0, 2}, false}, {{3.5f, 0, 2}, true}};
    std::size_t sends = 0;
    for (const auto& [position, sent] : walk) {
        playerObject->GetTransform()->SetPosition(position);
        auto send = controller->TrySendPosition();
        Await(send);
        if (sent) ++sends;
        const auto calls = CallsOf("SetLocationPlayerPositionCommand");
        ASSERT_EQ(calls.size(), sends);
        const auto request =
            TestServer::RequestOf<GameShared::Location::Rpc::SetLocationPlayerPositionRequest>(calls.back());
        EXPECT_EQ(request.LocationStaticId, "location1");
        if (sent) EXPECT_EQ(request.PlayerPosition, GameShared::Config::SharedVector3(position.x, 0, 2));
    }

    // A checkpoint: stored once, a second reach within the cooldown is dropped.
    manager->SetCheckpointsService(std::make_unique<CheckpointsService>(*manager, network, *player,
                                                                        CheckpointsService::Settings{5, 30}));
    for (int reach = 0; reach < 2; ++reach) {
        auto visit = manager->CheckpointsService().CheckpointVisitedAsync("cp_well", {4, 0, 5});
        Await(visit);
    }
    const auto stored = CallsOf("SetLocationCheckpointCommand");
    ASSERT_EQ(stored.size(), 1u);
    const auto checkpoint =
        TestServer::RequestOf<GameShared::Location::Rpc::SetLocationCheckpointRequest>(stored[0]);
    EXPECT_EQ(checkpoint.LocationStaticId, "location1");
    EXPECT_EQ(checkpoint.Position, GameShared::Config::SharedVector3(4, 0, 5));
    EXPECT_TRUE(log->Contains("CheckpointSaved cp_well | Position: [X: 4.00, Y: 0.00, Z: 5.00]"));

    // The restart from it uses the checkpoint and takes its blood.
    player->Inventory().SetItem("currency_blooddrop", 8);
    auto restart = manager->RestartLocationAsync("location1", true);
    Await(restart);
    EXPECT_EQ(CallsOf("UseLocationCheckpointCommand").size(), 1u);
    EXPECT_TRUE(CallsOf("RestartLocationCommand").empty());
    EXPECT_EQ(player->Inventory().GetItemOrCreate("currency_blooddrop")->Count(), 3);

    controller->Deinitialize();
}

// The quests of the story location as the quests subsystem will give them (the client has no quest service
// yet): one visible main quest, done when the test says so, whose completing actor is the exit point.
class StoryQuestsEnvironment final : public Gameplay::GameplayFlow::AppLocationEnvironment {
public:
    explicit StoryQuestsEnvironment(std::shared_ptr<bool> mainQuestDone) : _done(std::move(mainQuestDone)) {}
    std::vector<Gameplay::Location::LocationQuestInfo> GetLocationQuests(const std::string& locationId,
                                                                         const std::string&) override {
        if (locationId != "location1") return {};
        Gameplay::Location::LocationQuestInfo main;
        main.ID = "q_location1_main";
        main.IsVisible = main.IsQuest = main.IsMain = true;
        main.Completed = *_done;
        main.CompletesLocation = true;
        main.InteractActorId = "exit_point";
        return {main};
    }

private:
    std::shared_ptr<bool> _done;
};

// The client's world with the story location finished through the general complete popup.
class LocationFrameStepRunTest : public LocationRuntimeRunTest {
protected:
    static constexpr const char* CompletePopupId = "LocationGeneralCompletePopupView";

    void SetUp() override {
        GameplayServices::SetLocationWorldMaker([done = mainQuestDone] {
            GameplayServices::LocationWorld world;
            world.environment = std::make_shared<StoryQuestsEnvironment>(done);
            auto shipped = Core::App::GlobalConfig()
                               ->GetConfigOfType<Gameplay::Location::Configuration::LocationModuleConfig>();
            auto module = std::make_shared<Gameplay::Location::Configuration::LocationModuleConfig>(*shipped);
            for (auto& config : module->_locationConfigs)
                if (config && config->id == "location1") {
                    auto story = std::make_shared<Gameplay::Location::Configuration::LocationConfig>(*config);
                    story->locationCompleteScreenId = CompletePopupId;
                    config = story;
                }
            world.config = module;
            return world;
        });
        LocationRuntimeRunTest::SetUp();
    }
    void TearDown() override {
        LocationRuntimeRunTest::TearDown();
        GameplayServices::SetLocationWorldMaker({});
    }

    // The stand-in for the player actor the built-in world does not place yet: a player-tagged actor
    // registered with the running actor manager, so the location's own frame step finds it.
    CoreTests::ActorDoubles::FakeActor* StandInPlayer(Engine::Vector3 position) {
        auto* object = Engine::GameObject::Create("Player");
        object->SetTag("Player");
        object->GetTransform()->SetPosition(position);
        auto* actor = object->AddComponent<CoreTests::ActorDoubles::FakeActor>("player");
        GameplayServices::ActorManager()->Register(*actor);
        return actor;
    }
    // Runs the client for that many seconds of game time.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) Frame();
    }
    std::size_t ShownCount(const std::string& id) const {
        std::size_t count = 0;
        for (const auto& line : log->Lines())
            if (line.rfind("UIManager ViewShow " + id + " ", 0) == 0) ++count;
        return count;
    }

    std::shared_ptr<bool> mainQuestDone = std::make_shared<bool>(false);
};

TEST_F(LocationFrameStepRunTest, TheSetUpRunsTheFrameStepFromTheHudToTheCompletePopupAndTheFinish) {
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto manager = GameplayServices::LocationManager();
    auto ui = Core::App::UIManager();
    ASSERT_NE(ui, nullptr);

    // The screen flow reaches its main loop and shows the shipped HUD panels.
    ASSERT_TRUE(FramesUntil([&] { return manager->UiFlow() && manager->UiFlow()->IsInMainLoop(); }, 200));
    for (const char* id : {"InteractPanel", "SensePanel", "PlayerInfoPanel", "EncounterPanel"}) {
        auto* panel = ui->GetUiElement<Core::UI::UIElement>(id, false);
        ASSERT_NE(panel, nullptr) << id;
        EXPECT_TRUE(panel->IsVisible()) << id;
    }
    for (const auto& id : Gameplay::GameplayFlow::AppLocationUiEnvironment::PanelsOfUnshippedSubsystems())
        EXPECT_TRUE(log->Contains("AppLocationUiEnvironment " + id + " is not shipped")) << id;

    // The location's component was initialized by the set-up.
    Engine::Ref<LocationController> controller(Engine::Object::FindObjectOfType<LocationController>());
    ASSERT_NE(controller.Get(), nullptr);
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_TRUE(log->Contains("Location Initialize location1"));

    // The walk: the first counted frame sends, a step of 0.5 sends nothing at the next 5 s, a longer one
    // is sent then.
    StandInPlayer({1, 0, 2});
    ASSERT_TRUE(FramesUntil([&] { return CallsOf("SetLocationPlayerPositionCommand").size() == 1; }, 20));
    auto* player = GameplayServices::ActorManager()->GetPlayerActor();
    ASSERT_NE(player, nullptr);
    const std::vector<std::pair<Engine::Vector3, std::size_t>> walk = {{{1.5f, 0, 2}, 1}, {{4, 0, 2}, 2}};
    for (const auto& [position, sends] : walk) {
        player->ActorObject()->GetTransform()->SetPosition(position);
        Seconds(5.5);
        const auto calls = CallsOf("SetLocationPlayerPositionCommand");
        ASSERT_EQ(calls.size(), sends) << position.x;
        const auto request =
            TestServer::RequestOf<GameShared::Location::Rpc::SetLocationPlayerPositionRequest>(calls.back());
        EXPECT_EQ(request.LocationStaticId, "location1");
    }
    EXPECT_EQ(TestServer::RequestOf<GameShared::Location::Rpc::SetLocationPlayerPositionRequest>(
                  CallsOf("SetLocationPlayerPositionCommand").back())
                  .PlayerPosition,
              GameShared::Config::SharedVector3(4, 0, 2));
    EXPECT_EQ(ShownCount(CompletePopupId), 0u) << "the main quest is not done yet";

    // The main quest is done, as the quests subsystem reports it: the next 1 s check opens the popup, and
    // the ticks after it do not open it again.
    *mainQuestDone = true;
    controller->OnQuestUpdated({"q_location1_main", "location1", true, false, {}});
    ASSERT_TRUE(FramesUntil([&] { return ShownCount(CompletePopupId) == 1; }, 30));
    Seconds(3);
    EXPECT_EQ(ShownCount(CompletePopupId), 1u);
    auto* popup = ui->GetUiElement<Gameplay::Location::UI::LocationCompletePopupView>(CompletePopupId, false);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsVisible());
    EXPECT_TRUE(CallsOf("UseActionPointCommand").empty()) << "nothing finishes before the button";

    // Its complete button finishes the location on the server and takes the player to the lobby.
    ASSERT_NE(popup->createButton.Get(), nullptr);
    popup->createButton->Press();
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync location1 => "); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    // The finish's last step follows the end of the trip.
    ASSERT_TRUE(FramesUntil(
        [&] {
            return GameplayServices::PlayerInfo()->LastLocationCompletedObservable.Value() == "location1";
        },
        200));
    EXPECT_EQ(CallsOf("UseActionPointCommand").size(), 1u);
    EXPECT_EQ(CallsOf("RemoveProtectionFromLocationCommand").size(), 1u);
    EXPECT_TRUE(GameplayServices::PlayerInfo()->CompleteLocations.Contains("location1"));
    EXPECT_EQ(ShownCount(CompletePopupId), 1u);
    EXPECT_EQ(manager->CurrentLocationId(), "");
    EXPECT_EQ(manager->UiFlow(), nullptr);
    EXPECT_EQ(controller.Get(), nullptr) << "the location's object went with the location";
}

}  // namespace
}  // namespace IntegrationTests
