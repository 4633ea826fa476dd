// The tester menu's level loader in the whole client against the loopback server: opened by its screen id
// from the lobby, its first location's button closes it and takes the player into the story location; its
// coven button takes the player from the story location into the coven's room scene, at one of its spawn
// points, counted as "location3".

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Develop/DevLoadLevelPopup.h"
#include "Gameplay/GameplayFlow/DevPopupsMaker.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/PointOfInterest/LocationSpawnPointsContainer.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "UI/uGUIManager/UIManager.h"

namespace IntegrationTests {
namespace {

using Gameplay::Develop::DevLoadLevelPopupView;
using Gameplay::Develop::DevLoadLevelPopupViewModel;
using Gameplay::GameplayFlow::GameplayServices;

class DevLoadLevelRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        StartAsGuest("5d5d5d5d5d5d5d5d5d5d5d5d5d5d5d5d", GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    }

    // The level loader as the tester menu opens it, and the press of one of its buttons.
    void PressInTheLoader(const std::string& button) {
        auto* view = Core::App::UIManager()->ViewShow<DevLoadLevelPopupView, DevLoadLevelPopupViewModel>(
            DevLoadLevelPopupViewModel::ViewId, Gameplay::GameplayFlow::MakeDevLoadLevelPopupViewModel());
        ASSERT_NE(view, nullptr);
        auto* child = view->GetTransform()->Find(button);
        ASSERT_NE(child, nullptr) << button;
        auto* press = child->GetGameObject()->GetComponent<Engine::Button>();
        ASSERT_TRUE(
            FramesUntil([&] { return view->IsVisible() && press->OnClick().ListenerCount() > 0; }, 50));
        ASSERT_TRUE(press->Press());
        Frame();
        EXPECT_EQ(Shown<DevLoadLevelPopupView>(DevLoadLevelPopupViewModel::ViewId), nullptr)
            << "closed at once";
    }
    // Frames until the location is loaded and its screens are in their main loop.
    void ArriveIn(const std::string& locationId) {
        auto manager = GameplayServices::LocationManager();
        ASSERT_TRUE(FramesUntil([&] {
            return manager->CurrentLocationId() == locationId && manager->UiFlow() &&
                   manager->UiFlow()->IsInMainLoop();
        })) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    }
};

TEST_F(DevLoadLevelRunTest, TheFirstLocationsButtonTakesThePlayerFromTheLobbyIntoTheStoryLocation) {
    TravelFromTheFirstLocationToTheLobby();
    if (HasFatalFailure()) return;
    ASSERT_EQ(GameplayServices::LocationManager()->CurrentLocationId(), "");
    PressInTheLoader("location01Button");
    if (HasFatalFailure()) return;
    ArriveIn("location1");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(log->Contains("TryMoveToLocationAsync location1")) << testing::PrintToString(log->Lines());
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

TEST_F(DevLoadLevelRunTest, TheCovenButtonPlacesThePlayerAtASpawnPointOfTheRoomScene) {
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ArriveIn("location1");
    if (HasFatalFailure()) return;
    PressInTheLoader("location03CovenButton");
    if (HasFatalFailure()) return;
    ArriveIn("location_koven");
    if (HasFatalFailure()) return;
    auto player = GameplayServices::PlayerInfo();
    ASSERT_TRUE(FramesUntil([&] { return player->CurrentLocationObservable.Value() == "location3"; }, 200))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));

    const auto* container =
        Engine::Object::FindObjectOfType<Gameplay::Location::PointOfInterest::LocationSpawnPointsContainer>();
    ASSERT_NE(container, nullptr);
    auto actors = GameplayServices::ActorManager();
    auto* actor = actors->Get(DevLoadLevelPopupViewModel::LocalPlayerStaticId);
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(actor->ActorObject(), nullptr);
    const auto at = actor->ActorObject()->GetTransform()->Position();
    const auto& points = container->Points();
    EXPECT_TRUE(std::any_of(
        points.begin(), points.end(),
        [&](const auto& point) { return point.Get() && (point.Get()->Position() - at).Magnitude() < 0.01f; }))
        << at.x << " " << at.y << " " << at.z;
    ASSERT_NE(GameplayServices::Instance()->PlayerCharacter(), nullptr);
    EXPECT_EQ(GameplayServices::Instance()->PlayerCharacter()->GetGameObject(), actor->ActorObject());
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace IntegrationTests

#endif
