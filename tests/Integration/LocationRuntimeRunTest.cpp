// The location runtime in the whole client against the loopback server: the player's position sends and a
// checkpoint of the story location, with its restart and blood penalty; the location's frame step as the
// set-up runs it, from its screen flow's main loop to the completion popup and the finish. The player is the
// built-in world's own player character; everything is the running client's.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Core/UI/UIElement.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Gameplay/GameplayFlow/GameFlow.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/Checkpoints/CheckpointsService.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Gameplay/Location/GameLocationNetwork.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/AppLocationUiEnvironment.h"
#include "Gameplay/Location/UI/LocationCompletePopups.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/LocationWorld/AppLocationEnvironment.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CreationWalkSupport.h"
#include "Integration/StoryLocationServer.h"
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

class LocationRuntimeRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
        server.OnCall("SetLocationCheckpointCommand", [](const TestServer::CallInfo&) {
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
    auto manager = GameplayServices::LocationManager();
    ASSERT_EQ(manager->CurrentLocationId(), "location1");
    ASSERT_TRUE(FramesUntil([&] { return manager->UiFlow() && manager->UiFlow()->IsInMainLoop(); }, 200));
    auto game =
        std::dynamic_pointer_cast<Meta::NetworkManager::GameNetworkManager>(Core::App::NetworkManager());
    ASSERT_NE(game, nullptr);
    Gameplay::Location::GameLocationNetwork network(*game);
    auto player = GameplayServices::PlayerInfo();
    Engine::Ref<LocationController> controller(Engine::Object::FindObjectOfType<LocationController>());
    ASSERT_NE(controller.Get(), nullptr);
    auto* actor = GameplayServices::ActorManager()->GetPlayerActor();
    ASSERT_NE(actor, nullptr);
    auto* body = actor->ActorObject()->GetTransform();

    // The walk from where the player stands: a send for the first move, a step of exactly 1 that sends
    // nothing, then a longer one. Each move is sent at once, so the 5 s work finds nothing new.
    auto send = controller->TrySendPosition();
    Await(send);
    const auto start = body->Position();
    const std::size_t before = CallsOf("SetLocationPlayerPositionCommand").size();
    const std::vector<std::pair<float, bool>> walk = {{10.0f, true}, {11.0f, false}, {12.5f, true}};
    std::size_t sends = before;
    for (const auto& [x, sent] : walk) {
        const Engine::Vector3 position{x, start.y, start.z};
        body->SetPosition(position);
        auto step = controller->TrySendPosition();
        Await(step);
        if (sent) ++sends;
        const auto calls = CallsOf("SetLocationPlayerPositionCommand");
        ASSERT_EQ(calls.size(), sends) << x;
        const auto request =
            TestServer::RequestOf<GameShared::Location::Rpc::SetLocationPlayerPositionRequest>(calls.back());
        EXPECT_EQ(request.LocationStaticId, "location1");
        if (sent) {
            EXPECT_EQ(request.PlayerPosition,
                      GameShared::Config::SharedVector3(position.x, position.y, position.z));
        }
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
}

// The quests the location manager reads: the session's quest service, with the story location's quests
// replaced by one visible main quest, done when the test says so, whose completing actor is the exit point.
class StoryQuests final : public Gameplay::Progression::Quest::IQuestService {
public:
    explicit StoryQuests(std::shared_ptr<bool> mainQuestDone) : _done(std::move(mainQuestDone)) {}
    void Dispose() override {}
    bool IsQuestJournalUnlocked() override { return Session().IsQuestJournalUnlocked(); }
    std::unordered_set<std::string> PinnedQuestsActorsIds() const override {
        return Session().PinnedQuestsActorsIds();
    }
    void Initialize() override {}
    void UpdateQuests(const std::vector<GameShared::Location::Data::LocationQuestDto>& dto) override {
        Session().UpdateQuests(dto);
    }
    QuestPtr GetQuest(const std::string& id) override { return Session().GetQuest(id); }
    std::vector<QuestPtr> GetLocationQuests(const std::string& locationId, const std::string&) override {
        if (locationId != "location1") return {};
        Gameplay::Location::LocationQuestInfo main;
        main.ID = "q_location1_main";
        main.IsVisible = main.IsQuest = main.IsMain = true;
        main.Completed = *_done;
        main.CompletesLocation = true;
        main.InteractActorId = "exit_point";
        return {std::make_shared<LocationTests::RecordQuest>(main)};
    }
    Tasks::Task<void> TakeQuestReward(std::string id, bool notify) override {
        return Session().TakeQuestReward(std::move(id), notify);
    }
    void SetQuestPinState(const QuestPtr& quest, bool pinned) override {
        Session().SetQuestPinState(quest, pinned);
    }
    std::vector<QuestPtr> CurrentLocationPinnedQuests() override {
        return Session().CurrentLocationPinnedQuests();
    }

private:
    static Gameplay::Progression::Quest::IQuestService& Session() {
        return *GameplayServices::QuestService();
    }
    std::shared_ptr<bool> _done;
};

// The client's world with the story location finished through the general complete popup.
class LocationFrameStepRunTest : public LocationRuntimeRunTest {
protected:
    static constexpr const char* CompletePopupId = "LocationGeneralCompletePopupView";

    void SetUp() override {
        GameplayServices::SetLocationWorldMaker([done = mainQuestDone] {
            GameplayServices::LocationWorld world;
            world.quests = [quests = std::make_shared<StoryQuests>(done)] { return quests; };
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
    // The finish leads through the clan stage to the lobby.
    WalkCreationStages();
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
    for (const auto& id : Gameplay::Location::UI::AppLocationUiEnvironment::PanelsOfUnshippedSubsystems())
        EXPECT_TRUE(log->Contains("AppLocationUiEnvironment " + id + " is not shipped")) << id;

    // The location's component was initialized by the set-up.
    Engine::Ref<LocationController> controller(Engine::Object::FindObjectOfType<LocationController>());
    ASSERT_NE(controller.Get(), nullptr);
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_TRUE(log->Contains("Location Initialize location1"));

    // The walk: the 5 s work sends where the player stands, a step of 0.5 sends nothing at the next 5 s, a
    // longer one is sent then.
    auto* player = GameplayServices::ActorManager()->GetPlayerActor();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !CallsOf("SetLocationPlayerPositionCommand").empty(); }, 200));
    const std::size_t first = CallsOf("SetLocationPlayerPositionCommand").size();
    auto* body = player->ActorObject()->GetTransform();
    const auto start = body->Position();
    const std::vector<std::pair<Engine::Vector3, std::size_t>> walk = {
        {{start.x + 0.5f, start.y, start.z}, first}, {{start.x + 4, start.y, start.z}, first + 1}};
    for (const auto& [position, sends] : walk) {
        body->SetPosition(position);
        Seconds(5.5);
        const auto calls = CallsOf("SetLocationPlayerPositionCommand");
        ASSERT_EQ(calls.size(), sends) << position.x;
        const auto request =
            TestServer::RequestOf<GameShared::Location::Rpc::SetLocationPlayerPositionRequest>(calls.back());
        EXPECT_EQ(request.LocationStaticId, "location1");
    }
    const auto last = TestServer::RequestOf<GameShared::Location::Rpc::SetLocationPlayerPositionRequest>(
                          CallsOf("SetLocationPlayerPositionCommand").back())
                          .PlayerPosition;
    EXPECT_NEAR(last.X, start.x + 4, 0.01f);
    EXPECT_NEAR(last.Z, start.z, 0.01f);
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
