// The player's character in the whole client against the loopback server: entering the story location
// makes the player's actor from its static record and the server's progress, places it, gives it its
// follow camera, and its input walks it over the location's floor.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/GameObject.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationManager.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Support/ConfigRootJson.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/VirtualCameraExtensions.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;

constexpr const char* Device = "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f";

class PlayerCharacterRunTest : public AppRunFixture {
protected:
    // The client as far as the story location, with the server's saved player position.
    void EnterStoryLocation(std::optional<GameShared::Config::SharedVector3> playerPosition) {
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                         std::ios::binary);
        server.SetConfigRoot({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, playerPosition);
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        for (int i = 0; i < 10; ++i) Frame();
        ASSERT_EQ(GameplayServices::LocationManager()->CurrentLocationId(), "location1");
    }

    static Engine::GameObject* PlayerObject() {
        auto* actor = GameplayServices::ActorManager()->GetPlayerActor();
        return actor ? actor->ActorObject() : nullptr;
    }
};

TEST_F(PlayerCharacterRunTest, ThePlayerStandsAtTheServersPositionWithItsCameraAndWalks) {
    EnterStoryLocation(GameShared::Config::SharedVector3(5.0f, 0.0f, 7.0f));
    EXPECT_TRUE(log->Contains("Register playerActor"));
    auto* player = PlayerObject();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->CompareTag("Player"));
    EXPECT_NE(player->GetComponent<Core::Gameplay::ActorSystem::Actor>(), nullptr) << "a real actor";
    EXPECT_EQ(GameplayServices::ActorManager()->GetPlayerActor()->Id(), TestServer::StoryPlayerId);

    auto services = GameplayServices::Instance();
    auto* character = services->PlayerCharacter();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->GetGameObject(), player);
    ASSERT_NE(services->PlayerCamera(), nullptr);
    EXPECT_NE(services->PlayerCamera()->GetTransform()->Parent(), player->GetTransform())
        << "the follow camera left the character";
    EXPECT_TRUE(player->ActiveInHierarchy());

    const auto placed = player->GetTransform()->Position();
    EXPECT_FLOAT_EQ(placed.x, 5.0f);
    EXPECT_FLOAT_EQ(placed.z, 7.0f);
    EXPECT_NEAR(placed.y, 0.0f, 0.05f) << "on the floor";

    ASSERT_NE(character->characterInputs, nullptr);
    // The screens' blocking is refreshed by the location's frame step, which is not running here: once
    // refreshed, the loading screens that blocked the input on the way in are gone.
    Core::App::UIManager()->RefreshBlockedByUI();
    ASSERT_FALSE(character->characterInputs->IsInputBlocked());
    // Forward is where the gameplay camera looks: it follows the player's camera.
    auto* view = Core::App::CameraManager()->GameplayCamera();
    ASSERT_NE(view, nullptr);
    const auto ahead = view->GetTransform()->Forward();
    character->characterInputs->move = {0.0f, 1.0f};
    for (int i = 0; i < 20; ++i) Frame();
    character->characterInputs->move = {};
    for (int i = 0; i < 15; ++i) Frame();  // the speed eases out
    const auto walked = player->GetTransform()->Position();
    const auto step = walked - placed;
    EXPECT_GT(step.x * ahead.x + step.z * ahead.z, 1.5f) << "walked forward: " << walked.x << " " << walked.z;
    EXPECT_NEAR(step.x * ahead.z - step.z * ahead.x, 0.0f, 0.05f) << "not sideways";
    EXPECT_NEAR(walked.y, 0.0f, 0.05f) << "still on the floor";
    const auto rested = player->GetTransform()->Position();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(player->GetTransform()->Position().z, rested.z, 1e-3f) << "stops when the stick is let go";
}

TEST_F(PlayerCharacterRunTest, AZeroServerPositionLeavesThePlayerWhereItsActorWasCreated) {
    EnterStoryLocation(GameShared::Config::SharedVector3(0.0f, 0.0f, 0.0f));
    auto* player = PlayerObject();
    ASSERT_NE(player, nullptr);
    // The static record places the player at (-3, 0, 1) facing +x.
    const auto position = player->GetTransform()->Position();
    EXPECT_FLOAT_EQ(position.x, -3.0f);
    EXPECT_FLOAT_EQ(position.z, 1.0f);
    EXPECT_NEAR(player->GetTransform()->EulerAngles().y, 90.0f, 1e-3f);
    // Without a saved view the new follow camera looks the way the character's camera target does.
    auto* camera = GameplayServices::Instance()->PlayerCamera();
    ASSERT_NE(camera, nullptr);
    float pitch = -1.0f;
    float yaw = -1.0f;
    Utils::Extensions::VirtualCameraExtensions::GetRotation(camera, pitch, yaw);
    EXPECT_NEAR(pitch, 0.0f, 1e-3f);
    EXPECT_NEAR(yaw, 90.0f, 1e-3f);

    // Left alone it stays there, on the floor.
    for (int i = 0; i < 40; ++i) Frame();
    const auto later = player->GetTransform()->Position();
    EXPECT_NEAR(later.x, -3.0f, 1e-3f);
    EXPECT_NEAR(later.z, 1.0f, 1e-3f);
    EXPECT_NEAR(later.y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace IntegrationTests
