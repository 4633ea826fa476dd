// The actors of the story location in the whole client against the loopback server: a targeted actor that
// leaves the scene is dropped by the player's interactor, and the pursuit of the play session follows the
// battle configuration and gives the pursuers the player's position.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/Fields/TargetPointProviders.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Gameplay/States/State.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Pursuing/PursuingManager.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "UI/uGUIManager/UIManager.h"

namespace IntegrationTests {
namespace {

using Core::Gameplay::ActorSystem::IActor;
using Gameplay::GameplayFlow::GameplayServices;

constexpr const char* Device = "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f";
constexpr const char* Peasant = "location1_peasant_1";
constexpr std::int32_t MinHealthForPursue = 37;

class LocationActorsRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
        StartApp(3, true);
        // The game's battle module with a pursuit limit of this test's, in place of the shipped one.
        auto global = Core::App::GlobalConfig();
        auto modules = global->ModuleConfigs();
        std::erase_if(modules, [](const auto& module) {
            return std::dynamic_pointer_cast<Gameplay::Battle::BattleModuleConfig>(module) != nullptr;
        });
        battle->minHealthForPursue = MinHealthForPursue;
        modules.push_back(battle);
        global->SetModuleConfigs(modules);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    void EnterLocation() { PlayIn("location1"); }

    std::shared_ptr<Gameplay::Battle::BattleModuleConfig> battle =
        std::make_shared<Gameplay::Battle::BattleModuleConfig>();
};

TEST_F(LocationActorsRunTest, ATargetWhoseActorLeavesTheSceneIsDroppedByThePlayersInteractor) {
    EnterLocation();
    log->Clear();
    auto actors = GameplayServices::ActorManager();
    IActor* player = actors->GetPlayerActor();
    ASSERT_NE(player, nullptr);
    auto* interactor = player->SceneObject()->GetComponent<Core::Gameplay::InteractionSystem::Interactor>();
    ASSERT_NE(interactor, nullptr);
    IActor* peasant = actors->Get(Peasant);
    ASSERT_NE(peasant, nullptr);
    ASSERT_TRUE(peasant->IsExistOnScene());

    // The peasant becomes something to interact with that can be hidden (the built-in world's actors have no
    // states of their own), and comes into the player's reach.
    using Core::Gameplay::States::StateNames;
    auto* actor = dynamic_cast<Core::Gameplay::ActorSystem::Actor*>(peasant);
    ASSERT_NE(actor, nullptr);
    std::vector<std::shared_ptr<Core::Gameplay::States::IState>> states;
    for (auto state : {StateNames::Main, StateNames::Hidden})
        states.push_back(std::make_shared<Core::Gameplay::States::State>(state, std::vector<StateNames>{}));
    actor->_states = std::make_shared<Core::Gameplay::States::StatesController>(StateNames::Main, states);
    actor->_states->SetSceneObject(actor->GetGameObject());
    actor->_states->Initialize();
    actor->_states->SetState(StateNames::Main);
    auto* body = peasant->SceneObject()->AddComponent<Engine::BoxCollider>();
    auto* interactable =
        peasant->SceneObject()->AddComponent<Core::Gameplay::InteractionSystem::Interactable>();
    interactor->OnTriggerEnter(body);
    ASSERT_EQ(interactor->TargetsCount(), 1);
    ASSERT_TRUE(interactor->Targets().contains(interactable));

    // The quests switch it off: the location's loop takes the hidden actor off the scene.
    actors->SetActorEnabled(Peasant, GameShared::Config::EnableStatus::Disabled);
    ASSERT_TRUE(
        FramesUntil([&] { return actors->Get(Peasant) && !actors->Get(Peasant)->IsExistOnScene(); }, 100))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_TRUE(log->Contains("SetActorEnabled " + std::string(Peasant) + " Hidden"));
    EXPECT_EQ(interactor->TargetsCount(), 0);
    EXPECT_TRUE(interactor->Targets().empty()) << "no pointer to the destroyed interactable is kept";

    // The client plays on; the peasant comes back as a new actor on the scene.
    for (int i = 0; i < 20; ++i) Frame();
    actors->SetActorEnabled(Peasant, GameShared::Config::EnableStatus::Enabled);
    ASSERT_TRUE(
        FramesUntil([&] { return actors->Get(Peasant) && actors->Get(Peasant)->IsExistOnScene(); }, 100));
    EXPECT_EQ(interactor->TargetsCount(), 0);
    EXPECT_EQ(log->Lines(Engine::LogType::Error), std::vector<std::string>{}) << "in the location";
}

TEST_F(LocationActorsRunTest, PursuitFollowsTheBattleConfigurationAndLeadsToThePlayer) {
    EnterLocation();
    auto pursuit = GameplayServices::PursuingManager();
    ASSERT_NE(pursuit, nullptr);
    EXPECT_EQ(pursuit->MinHealthForPursue(), MinHealthForPursue);
    auto actors = GameplayServices::ActorManager();
    IActor* player = actors->GetPlayerActor();
    IActor* peasant = actors->Get(Peasant);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(peasant, nullptr);

    // The peasant's interaction makes the player its target.
    pursuit->SetTarget(Peasant, player);
    auto playerInfo = GameplayServices::PlayerInfo();
    playerInfo->SetMaxHealth(100);
    struct Case {
        std::uint32_t health;
        bool allowed;
    };
    for (const Case& c :
         {Case{MinHealthForPursue, false}, Case{MinHealthForPursue + 1, true}, Case{100, true}}) {
        playerInfo->SetCurrentHealth(c.health);
        EXPECT_EQ(pursuit->CanPursue(Peasant), c.allowed) << "health " << c.health;
    }

    // A pursuer's target point is where the player stands, from the session's pursuit.
    Core::Gameplay::Fields::PursuitTargetPointProvider provider;
    provider._actor = peasant;
    Engine::Vector3 point;
    ASSERT_TRUE(provider.TryGetTargetPoint(peasant->SceneObject()->GetTransform()->Position(), {}, point));
    EXPECT_EQ(point, player->SceneObject()->GetTransform()->Position());
    pursuit->ResetTarget(Peasant);
    EXPECT_FALSE(provider.TryGetTargetPoint({}, {}, point));
}

}  // namespace
}  // namespace IntegrationTests
