// The village elder's conversation in the whole client against the loopback server, staged as a scene:
// the player steps up to the elder, the camera cuts to the elder's zoom camera while the player fades out,
// and once the talk is over the player fades in and his own camera comes back.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/Dev/LocationPlayer.h"
#include "Gameplay/Location/World/ActorPrefabs.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Rendering/NearCamFadeObject.h"
#include "server/LocationAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;

constexpr const char* Device = "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e";
constexpr float MeetingDistance = 0.63976f;

class StagedTalkRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
    }

    Engine::GameObject* ActorObject(const std::string& id) {
        auto* actor = GameplayServices::ActorManager()->Get(id);
        return actor ? actor->ActorObject() : nullptr;
    }
};

TEST_F(StagedTalkRunTest, TheElderTalkStepsThePlayerUpCutsToTheZoomCameraAndGivesHisCameraBack) {
    StopApp();
    StartApp(3, true);
    Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    auto* driver = Engine::GameObject::Create("LocationPlayer");
    driver->SetActive(false);
    Engine::Ref<Gameplay::Location::Dev::LocationPlayer> player =
        driver->AddComponent<Gameplay::Location::Dev::LocationPlayer>();
    Engine::Object::DontDestroyOnLoad(driver);
    PlayIn("location1");
    if (HasFatalFailure()) return;

    Engine::Ref<Engine::GameObject> elder = ActorObject(TestServer::StoryElderId);
    auto* playerActor = GameplayServices::ActorManager()->GetPlayerActor();
    ASSERT_TRUE(elder);
    ASSERT_TRUE(playerActor && playerActor->ActorObject());
    Engine::Ref<Engine::GameObject> character = playerActor->ActorObject();
    Engine::Ref<Engine::GameObject> zoomCamera =
        elder->GetTransform()->Find(Gameplay::Location::World::ActorPrefabs::ZoomCameraName)->GetGameObject();
    Engine::Ref<Rendering::NearCamFadeObject> fade =
        character->GetComponentInChildren<Rendering::NearCamFadeObject>(true);
    auto* movement =
        character->GetComponentInChildren<Gameplay::CharacterControl::ThirdPersonController>(true);
    Engine::Ref<Engine::VirtualCamera> ownCamera = movement->VirtualCamera();
    auto* cameras = Core::App::CameraManager();
    ASSERT_TRUE(zoomCamera && fade && ownCamera && cameras);
    EXPECT_FALSE(zoomCamera->ActiveSelf());

    player->GetGameObject()->SetActive(true);
    const std::string interacts = std::string("LocationPlayer interacts with ") + TestServer::StoryElderId;
    ASSERT_TRUE(FramesUntil([&] { return log->Contains(interacts); }, 1200))
        << testing::PrintToString(log->Lines());
    // The player stands still for the cut (the driver would walk on to the next actor meanwhile).
    player->GetGameObject()->SetActive(false);
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("UIManager ViewShow LocationDialoguePopup"); }, 200))
        << testing::PrintToString(log->Lines());
    // The talk is on: the two face each other at the meeting distance, seen through the elder's camera.
    // Without the slide he would stand at the reach of his trigger (about two units away). The slide ends at
    // the meeting distance; the movement's remaining speed may carry him a little nearer.
    const auto a = character->GetTransform()->Position();
    const auto b = elder->GetTransform()->Position();
    const float apart = std::hypot(a.x - b.x, a.z - b.z);
    EXPECT_LT(apart, MeetingDistance + 0.01f);
    EXPECT_GT(apart, MeetingDistance / 2);
    const auto toElder = Engine::Vector3(b.x - a.x, 0.0f, b.z - a.z).Normalized();
    EXPECT_GT(Engine::Vector3::Dot(character->GetTransform()->Forward(), toElder), 0.9f)
        << "he faces the elder";
    EXPECT_EQ(cameras->ActiveDialogCamera(), zoomCamera.Get());
    EXPECT_TRUE(zoomCamera->ActiveSelf());
    EXPECT_EQ(Engine::VirtualCamera::Live(), zoomCamera->GetComponent<Engine::VirtualCamera>());
    EXPECT_FALSE(ownCamera->Enabled());
    EXPECT_EQ(fade->Progress(), 1.0f) << "the player faded out as the camera came close";
    EXPECT_TRUE(movement->_isMoveAvailabe) << "the slide is over";

    // The driver answers and walks on once the talk is over: the zoom is undone by then.
    player->GetGameObject()->SetActive(true);
    ASSERT_TRUE(FramesUntil(
        [&] { return log->Contains("LocationPlayer walks to " + std::string(TestServer::StoryEnemyId)); },
        2400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_TRUE(FramesUntil([&] { return cameras->ActiveDialogCamera() == nullptr; }, 200));
    EXPECT_FALSE(zoomCamera->ActiveSelf());
    EXPECT_TRUE(ownCamera->Enabled());
    EXPECT_EQ(Engine::VirtualCamera::Live(), ownCamera.Get());
    EXPECT_EQ(fade->Progress(), 0.0f);
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "CameraZoomAction stopped"));
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "MoveToInteractionAction"));
}

}  // namespace
}  // namespace IntegrationTests
