/*
 * Makes actors from the prefab factories in the world files and checks that they work in a small
 * scene with one floor. The fixture lays the floor and sets the walking speed; MakePlayer then
 * builds the player, gives it its properties and initializes its actor with the actor manager, in
 * that order. The tests look at the wiring between the parts, walk the player for several
 * simulated seconds, and compare it with an actor that is not the player.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ActorSystem/ActorManager.h"
#include "Core/Gameplay/Impact/Impactable.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Interfaces/SessionServicesSource.h"
#include "Gameplay/LocationWorld/ActorPrefabs.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/LocationWorld/LocationWorld.h"
#include "Gameplay/LocationWorld/WorldKinds.h"
#include "Rendering/NearCamFadeObject.h"

namespace CoreTests {
namespace {

using Gameplay::Location::World::ActorPrefabs;
using Gameplay::Location::World::LocationGround;

// Part of the log line written when a character is pulled back to the navigation mesh; the walking
// test expects it to be absent.
constexpr const char* ReturnLine = "NavmeshTeleportBehaviour ReturnAgentOnNavmesh";

// The story location's floor (top at y = 0 over x and z -10..10) and the player's character made by its
// prefab factory from the shipped world files, registered with an actor manager.
class PlayerCharacterPrefabTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The character's model is spawned through the app's assets manager.
        ::Core::App::SetAssetsManager(std::make_shared<::Core::Data::AssetsManager::AssetsManager>());
        auto* ground = Engine::GameObject::Create("Ground");
        // The box is 1 high and centred at y = -0.5, so its top lies at -0.5 + 0.5 = 0, the height
        // at which the players are placed.
        ground->GetTransform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});
        ground->AddComponent<LocationGround>()->Build(10.0f, 0.5f);
        // The walking test's distance limits depend on this speed.
        properties->Speed().SetValue(4.0f);
    }

    // Makes the player and leaves it ready for use: character and actor are set, the actor is
    // registered, and one frame has run. Tests read those two fields only after this call.
    Engine::GameObject* MakePlayer(Engine::Vector3 at) {
        auto* object = ActorPrefabs::MakePlayerCharacter(*files, nullptr);
        object->GetTransform()->SetPosition(at);
        character = object->GetComponent<Gameplay::CharacterControl::PlayerCharacterController>();
        // The speed comes from these properties, so they are handed over before the actor is
        // initialized and the first frame runs.
        character->thirdPersonController->_playerPropertiesController = properties;
        actor = object->GetComponent<Core::Gameplay::ActorSystem::Actor>();
        // Registers the actor with the manager and puts it into its main state.
        actor->Initialize(actors, Core::Gameplay::States::StateNames::Main);
        Frames(1);
        return object;
    }

    // Holds the factories by which both the player and the plain actor are made.
    std::shared_ptr<Engine::World::WorldFiles> files =
        std::make_shared<Engine::World::WorldFiles>(Gameplay::Location::World::MakeWorldKinds(
            Gameplay::Location::World::LocationActionEnvironments::MakeApp(
                Gameplay::GameplayFlow::CurrentSessionServices())));
    Core::Gameplay::ActorSystem::ActorManager actors;
    std::shared_ptr<Core::Gameplay::Properties::PlayerPropertiesController> properties =
        std::make_shared<Core::Gameplay::Properties::PlayerPropertiesController>();
    // Both stay null until MakePlayer runs; the plain actor's test leaves them unused.
    Gameplay::CharacterControl::PlayerCharacterController* character = nullptr;
    Core::Gameplay::ActorSystem::Actor* actor = nullptr;
};

TEST_F(PlayerCharacterPrefabTest, BecomesThePlayerActorWithItsPartsWired) {
    auto* player = MakePlayer({2, 0, 2});
    EXPECT_EQ(actors.GetPlayerActor(), actor);
    EXPECT_TRUE(log->Contains("Register playerActor"));
    // This text in the log would mean that the actor was set up with no states to enter.
    EXPECT_FALSE(log->Contains("without states"));
    ASSERT_NE(actor->States().Current(), nullptr);
    EXPECT_EQ(actor->States().Current()->Id(), Core::Gameplay::States::StateNames::Main);

    auto* movement = character->thirdPersonController;
    ASSERT_NE(movement, nullptr);
    EXPECT_EQ(character->locationCharacter.Get(), player);
    EXPECT_EQ(character->characterInputs,
              player->GetComponent<Gameplay::CharacterControl::CharacterInputs>());
    ASSERT_NE(movement->CameraTarget(), nullptr);
    // The camera target is a child of the player, so it moves along with it.
    EXPECT_EQ(movement->CameraTarget()->Parent(), player->GetTransform());
    ASSERT_NE(movement->VirtualCamera(), nullptr);
    EXPECT_NE(movement->VirtualCamera()->GetPovAim(), nullptr);
    // Damage numbers must appear above the character's origin, not at its feet.
    EXPECT_GT(character->DamageTextPosition().y, player->GetTransform()->Position().y);
    EXPECT_TRUE(movement->IsInputAvailable());

    auto* interactor = player->GetComponent<Core::Gameplay::InteractionSystem::Interactor>();
    ASSERT_NE(interactor, nullptr);
    EXPECT_EQ(interactor->Actor(), actor);
    ASSERT_NE(interactor->_trigger.Get(), nullptr);
    // The interactor needs a trigger, which reports what it overlaps without blocking it.
    EXPECT_TRUE(interactor->_trigger->IsTrigger());

    // What hazards hit leads to the player's impactable.
    auto* impactable = player->GetComponent<Core::Gameplay::Impact::Impactable>();
    ASSERT_NE(impactable, nullptr);
    // The collider sits on the player or below it and has to lead back to the impactable on the
    // player itself; otherwise a hit on the body would not reach it.
    auto* body = player->GetComponentInChildren<Core::Gameplay::Impact::ImpactableCollider>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Impactable(), impactable);
    EXPECT_NE(body->GetComponent<Engine::Collider>(), nullptr);
    // The return to the start fades this body out and in.
    EXPECT_NE(player->GetComponentInChildren<Rendering::NearCamFadeObject>(true), nullptr);

    Engine::Object::Destroy(player);
    // Destruction takes effect with the frame, so the manager is asked only after one has run.
    Frames(1);
    EXPECT_EQ(actors.GetPlayerActor(), nullptr);
}

TEST_F(PlayerCharacterPrefabTest, WalksTheFloorWithoutBeingPulledBackToTheNavigationMesh) {
    MakePlayer({-5, 0, -5});
    // Full input along z, held for the next 100 frames.
    character->characterInputs->move = {0, 1};
    Frames(100);
    // The input is released before the long wait, so the player stands on the floor instead of
    // walking off its edge at z = 10.
    character->characterInputs->move = {};
    Frames(300);  // eight seconds in all, past the time off the mesh that pulls a character back
    const auto walked = character->LocationCharacterPosition();
    // 400 frames make eight seconds, so a frame is 0.02 s and the walk lasts 2 s. At speed 4 that
    // is about 8 units, from z = -5 to about 3; the limits leave room for starting and stopping.
    EXPECT_GT(walked.z, 1.0f);
    EXPECT_LT(walked.z, 5.0f);
    // No drift to the side, and the height stays that of the floor.
    EXPECT_NEAR(walked.x, -5.0f, 0.01f);
    EXPECT_NEAR(walked.y, 0.0f, 0.05f);
    EXPECT_FALSE(log->Contains(ReturnLine));
}

TEST_F(PlayerCharacterPrefabTest, APlainActorHasItsMainStateAndIsNoPlayer) {
    // Made straight from its factory, without MakePlayer, so it gets no player properties.
    auto* object = files->InstantiatePrefab(Gameplay::Location::World::LocationWorld::AltarFactory, nullptr);
    auto* peasant = object->GetComponent<Core::Gameplay::ActorSystem::Actor>();
    ASSERT_NE(peasant, nullptr);
    peasant->Initialize(actors, Core::Gameplay::States::StateNames::Main);
    ASSERT_NE(peasant->States().Current(), nullptr);
    EXPECT_EQ(peasant->States().Current()->Id(), Core::Gameplay::States::StateNames::Main);
    // It is registered like the player, as the count of one shows, but does not become the player
    // actor.
    EXPECT_EQ(actors.GetPlayerActor(), nullptr);
    EXPECT_EQ(actors.Actors().size(), 1u);
}

}  // namespace
}  // namespace CoreTests
