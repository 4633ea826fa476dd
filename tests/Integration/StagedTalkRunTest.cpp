// The village elder's conversation in the whole client against the loopback server: before the talk the
// player slides up to the elder, to the meeting distance and facing him, and can move again afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/LocationWorld/Dev/LocationPlayer.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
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
};

TEST_F(StagedTalkRunTest, ThePlayerSlidesUpToTheElderBeforeTheTalkAndMovesAgainAfterIt) {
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

    auto* elderActor = GameplayServices::ActorManager()->Get(TestServer::StoryElderId);
    auto* playerActor = GameplayServices::ActorManager()->GetPlayerActor();
    ASSERT_TRUE(elderActor && elderActor->ActorObject());
    ASSERT_TRUE(playerActor && playerActor->ActorObject());
    Engine::Ref<Engine::GameObject> elder = elderActor->ActorObject();
    Engine::Ref<Engine::GameObject> character = playerActor->ActorObject();
    Engine::Ref<Gameplay::CharacterControl::ThirdPersonController> movement =
        character->GetComponentInChildren<Gameplay::CharacterControl::ThirdPersonController>(true);
    ASSERT_TRUE(movement);

    player->GetGameObject()->SetActive(true);
    const std::string interacts = std::string("LocationPlayer interacts with ") + TestServer::StoryElderId;
    ASSERT_TRUE(FramesUntil([&] { return log->Contains(interacts); }, 1200))
        << testing::PrintToString(log->Lines());
    // The slide runs on while the talk opens (the dialog holds the player's controller meanwhile).
    ASSERT_TRUE(FramesUntil(
        [&] {
            return log->Contains("UIManager ViewShow LocationDialoguePopup") && movement->_isMoveAvailabe;
        },
        200));
    // Without the slide he would stand at the reach of his trigger, about two units away.
    const auto a = character->GetTransform()->Position();
    const auto b = elder->GetTransform()->Position();
    EXPECT_NEAR(std::hypot(a.x - b.x, a.z - b.z), MeetingDistance, 0.02f);
    const auto toElder = Engine::Vector3(b.x - a.x, 0.0f, b.z - a.z).Normalized();
    EXPECT_GT(Engine::Vector3::Dot(character->GetTransform()->Forward(), toElder), 0.99f)
        << "he faces the elder";

    // The talk goes on to its end and the player walks on to the hunter.
    ASSERT_TRUE(FramesUntil(
        [&] { return log->Contains("LocationPlayer walks to " + std::string(TestServer::StoryEnemyId)); },
        2400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_TRUE(log->Contains("LocationPlayer answers location/elder_promise"));
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "MoveToInteractionAction"));
}

}  // namespace
}  // namespace IntegrationTests
