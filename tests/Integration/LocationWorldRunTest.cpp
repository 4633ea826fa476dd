// The location world in the whole client against the loopback server: the gameplay camera of the camera
// stack following the player's camera (and the encounter marker with it), the points of interest of the
// story location, its world-map markers from the server's progress, the scenario pass and its item, the
// interact panel following the VIP category, and the location's battle and end events.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/CameraBrain.h"
#include "Engine/GameObject.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/GameplayFlow/GameFlow.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Lobby/Map/MapItem.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/EncounterPanel.h"
#include "Gameplay/Location/UI/InteractPanel.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Integration/StoryRunFixture.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Network/GameShared/EmptyResponse.h"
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

constexpr const char* Device = "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f";

// The client in the story location's free-movement HUD.
class LocationWorldRunTest : public StoryRunFixture {
protected:
    void SetUp() override {
        StoryRunFixture::SetUp();
        StartStoryRun(Device);
    }

    void EnterStory() {
        ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        manager = GameplayServices::LocationManager();
        ASSERT_TRUE(FramesUntil([&] { return manager->UiFlow() && manager->UiFlow()->IsInMainLoop(); }, 200));
        Frame();
    }
    // The trip to the lobby, until the location is unloaded.
    void LeaveForTheLobby() {
        auto flow = std::dynamic_pointer_cast<Gameplay::GameplayFlow::GameFlow>(
            GameplayServices::Instance()->GameFlow());
        ASSERT_NE(flow, nullptr);
        flow->TryMoveToLocationAsync("", std::nullopt,
                                     Gameplay::GameplayFlow::GameFlow::DefaultLoadingLocalizationKey)
            .Forget();
        ASSERT_TRUE(FramesUntil(
            [&] { return log->Contains("LocationManager UnloadCurrentLocationAsync done"); }, 400));
    }
    template <class T>
    T* Screen(const char* id) const {
        auto ui = Core::App::UIManager();
        return ui ? ui->GetUiElement<T>(id, false) : nullptr;
    }

    std::shared_ptr<Gameplay::Location::LocationManager> manager;
};

TEST_F(LocationWorldRunTest, TheGameplayCameraFollowsThePlayersCameraAndTheEncounterMarkerTurnsWithIt) {
    // Before the location the gameplay camera is off and the UI camera is its own base.
    auto* cameras = Core::App::CameraManager();
    ASSERT_NE(cameras, nullptr) << "the start scene has the camera stack";
    auto* gameplay = cameras->GameplayCamera();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_FALSE(gameplay->GetGameObject()->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(EnterStory());

    // The location's start state switched it on as the base, under the UI camera.
    EXPECT_TRUE(gameplay->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cameras->CurrentBaseCamera(), gameplay);
    EXPECT_TRUE(cameras->UICameraIsOverlay());
    EXPECT_FALSE(cameras->UIAudioListenerEnabled());
    EXPECT_TRUE(log->Contains("CameraManager CurrentBaseCameraData = GameplayCamera"));

    // It stands where the player's follow camera is, and turns when that camera turns.
    auto* follow = GameplayServices::Instance()->PlayerCamera();
    ASSERT_NE(follow, nullptr);
    auto* brain = gameplay->GetComponent<Engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    const auto at = follow->StatePosition();
    EXPECT_NEAR((gameplay->GetTransform()->Position() - at).Magnitude(), 0.0f, 1e-3f);

    // The pursuer's marker: the peasant stands ahead and to the right of a camera looking along +z; a
    // camera turned to look along +x sees it ahead and to the left.
    auto* encounter = Screen<Gameplay::Location::UI::EncounterPanel>("EncounterPanel");
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->IsVisible());
    auto* peasant = GameplayServices::ActorManager()->Get(TestServer::StoryPeasantId);
    ASSERT_NE(peasant, nullptr);
    auto* pov = follow->GetPovAim();
    ASSERT_NE(pov, nullptr);
    pov->VerticalAxis.Value = 0;
    pov->HorizontalAxis.Value = 0;
    encounter->OnPursueStarted(peasant);
    Frame();
    Frame();
    auto* marker = encounter->attackSectorRect.Get();
    ASSERT_NE(marker, nullptr);
    // The marker's edge shows in its rotation (the headless panel's rects have no size to slide along).
    const float beforeTurn = marker->LocalEulerAngles().z;
    pov->HorizontalAxis.Value = 90;
    Frame();
    Frame();
    EXPECT_NEAR(gameplay->GetTransform()->Forward().x, 1.0f, 1e-3f) << "the camera looks along +x";
    EXPECT_NEAR(beforeTurn, 90.0f, 1e-3f) << "the right edge";
    EXPECT_NE(marker->LocalEulerAngles().z, beforeTurn) << "the marker points from another edge";
    encounter->OnPursueFinished(peasant);

    // Leaving for the lobby switches the camera off and gives the UI camera the listener back.
    ASSERT_NO_FATAL_FAILURE(LeaveForTheLobby());
    EXPECT_FALSE(gameplay->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cameras->CurrentBaseCamera(), nullptr);
    EXPECT_TRUE(cameras->UIAudioListenerEnabled());
}

TEST_F(LocationWorldRunTest, TheStoryLocationsPointsOfInterestAndItsMapMarkersComeFromTheRunningWorld) {
    ASSERT_NO_FATAL_FAILURE(EnterStory());
    // The two trash piles of the story location's props stand on the villagers' floor.
    const auto points = manager->PointsOfInterest();
    ASSERT_EQ(points->size(), 2u);
    for (const auto* point : *points) {
        ASSERT_TRUE(point->NavMeshPoint.has_value());
        EXPECT_NEAR(point->NavMeshPoint->y, 0.0f, 0.3f);
    }

    // The world map's victim marker of the story location counts its living peasant from the server's
    // progress, and goes to zero once the server has the peasant drunk.
    const auto victims = [&] {
        std::vector<std::string> out;
        for (const auto& item :
             manager->GetMapActors("location1", Gameplay::Configuration::Actors::ActorConfigType::Victim))
            out.push_back(item->Config()->id + " " + std::to_string(item->Current()) + "/" +
                          std::to_string(item->Total()));
        return out;
    };
    EXPECT_EQ(victims(), (std::vector<std::string>{"map_victim_peasant 1/1"}));
    server.OnCall("GetLocationProgressCommand", [](const TestServer::CallInfo&) {
        Network::RpcCommands::GetLocationProgressCommand::Response answer;
        answer.LocationProgress = TestServer::StoryLocationProgress();
        answer.LocationProgress.Victims[0].Interacted =
            GameShared::Location::Data::InteractedStatus::Interacted;
        return TestServer::Reply(answer, TestServer::BodyForm::Lz4Block);
    });
    auto refresh = manager->RefreshLocationProgressAsync("location1");
    ASSERT_TRUE(FramesUntil([&] { return refresh.IsCompleted(); }));
    EXPECT_EQ(victims(), (std::vector<std::string>{"map_victim_peasant 0/1"}));
    EXPECT_TRUE(
        manager->GetMapActors("location1", Gameplay::Configuration::Actors::ActorConfigType::Enemy).empty());

    // Leaving the location unregisters them with their scene.
    ASSERT_NO_FATAL_FAILURE(LeaveForTheLobby());
    EXPECT_TRUE(manager->PointsOfInterest()->empty());
}

TEST_F(LocationWorldRunTest, TheScenarioPassSpendsThePlayersItemOfTheShopsProduct) {
    ASSERT_NO_FATAL_FAILURE(EnterStory());
    const auto& product = manager->ScenarioPassProduct();
    ASSERT_NE(product, nullptr) << "the checked-in shop has the product";
    EXPECT_EQ(product->InventoryItemId(), "currency_scenario_pass");
    auto player = GameplayServices::PlayerInfo();
    auto item = player->Inventory().GetItemOrCreate("currency_scenario_pass");
    ASSERT_EQ(manager->ScenarioPassCurrency(), item);
    item->SetCount(3);
    auto pass = manager->ScenarioPassAsync();
    ASSERT_TRUE(FramesUntil([&] { return pass.IsCompleted(); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    pass.Result();
    EXPECT_EQ(CallsOf("ForceStartPredictedScenarioCommand"), 1u);
    EXPECT_EQ(item->Count(), 2);
    // The product's own id is no item: nothing was taken or made under it.
    for (const auto& held : player->Inventory().Items()) EXPECT_NE(held->Id(), "shop_scenario_pass");
}

TEST_F(LocationWorldRunTest, TheInteractPanelsAmuletOfferFollowsTheVipCategory) {
    ASSERT_NO_FATAL_FAILURE(EnterStory());
    auto* panel = Screen<Gameplay::Location::UI::InteractTriggerPanel>("InteractPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsVisible());
    ASSERT_NE(panel->_amuletsPanel.Get(), nullptr);
    EXPECT_TRUE(panel->_amuletsPanel->ActiveSelf()) << "no VIP: the amulets are offered";

    // A platinum subscription frees the amulets; the subscriptions' category announces it.
    auto player = GameplayServices::PlayerInfo();
    auto& vip = GameplayServices::SubscriptionsManager()->CurrentVipCategoryObservable();
    using VipCategory = Gameplay::Shop::ISubscriptionsManager::VipCategory;
    Gameplay::Player::PlayerInfo::PlayerSubscription subscription{};
    subscription.VipCategory = VipCategory::Platinum;
    player->SetSubscription(subscription);
    vip.SetValue(VipCategory::Platinum);
    EXPECT_FALSE(panel->_amuletsPanel->ActiveSelf());
    player->SetSubscription(std::nullopt);
    vip.SetValue(std::nullopt);
    EXPECT_TRUE(panel->_amuletsPanel->ActiveSelf());
}

TEST_F(LocationWorldRunTest, ALocationBattlesEventsAndItsEndReachTheirSubscribers) {
    ASSERT_NO_FATAL_FAILURE(EnterStory());
    auto& events = manager->LocationEvents();
    int started = 0;
    std::vector<Gameplay::NewBattle::Core::BattleResultType> ended;
    int destroyed = 0;
    auto start = events.OnBattleStarted.Subscribe([&] { ++started; });
    auto end = events.OnBattleEnded.Subscribe(
        [&](const Gameplay::NewBattle::Core::BattleResult& result) { ended.push_back(result.ResultType); });
    auto gone = events.OnBeforeLocationDestroyed.Subscribe([&] { ++destroyed; });
    events.BattleStarted();
    events.BattleEnded(Gameplay::NewBattle::Core::BattleResult(
        Gameplay::NewBattle::Core::BattleType::PvE, "ghoul_fight", 30,
        Gameplay::NewBattle::Core::BattleResultType::Win, 0, 4, {}, {}));
    EXPECT_EQ(started, 1);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], Gameplay::NewBattle::Core::BattleResultType::Win);
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "LocationEvents BattleEnded Win"));

    // The location's end: raised once, when the player leaves for the lobby.
    EXPECT_EQ(destroyed, 0);
    ASSERT_NO_FATAL_FAILURE(LeaveForTheLobby());
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace IntegrationTests
