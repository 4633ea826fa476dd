// The battle road of the story location in the whole client against the loopback server: a guest walks up
// to location1's enemy with the location player of the test tooling and interacts with it. Below the
// battle's health the gate starts no battle and its restore-health popup can be closed; above it the battle
// runs to its end: a won battle leaves the enemy dead, on the server too, so a second start finds it dead
// and has nothing to resume; a lost one shows "SplashEndLose", whose way back leads out of the battle.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/Dev/LocationPlayer.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/Location/UI/RestoreHealthPopup.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/NewBattle/NewBattleManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"

namespace IntegrationTests {
namespace {

using Core::Gameplay::States::StateNames;
using Gameplay::GameplayFlow::GameplayServices;

constexpr const char* Device = "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e";
constexpr const char* Enemy = TestServer::StoryEnemyId;

class BattleRoadRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
    }

    // A start of the client as guest with the location player switched off until the test lets it play.
    void Start() {
        StopApp();
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        auto* object = Engine::GameObject::Create("LocationPlayer");
        object->SetActive(false);
        player = object->AddComponent<Gameplay::Location::Dev::LocationPlayer>();
        // Locations load single scenes: the player lives on across them, as in the client.
        Engine::Object::DontDestroyOnLoad(object);
    }

    Core::Gameplay::ActorSystem::IActor* EnemyActor() { return GameplayServices::ActorManager()->Get(Enemy); }
    StateNames EnemyState() {
        auto* enemy = EnemyActor();
        const auto* state = enemy ? enemy->States().Current() : nullptr;
        if (!state) throw std::logic_error("the enemy has no state");
        return state->Id();
    }

    template <class View>
    View* Shown(const char* id) {
        auto* view = Core::App::UIManager()->GetUiElement<View>(id, false, nullptr, -1);
        return view && view->IsVisible() ? view : nullptr;
    }

    Engine::Ref<Gameplay::Location::Dev::LocationPlayer> player;
};

TEST_F(BattleRoadRunTest,
       TheLocationPlayerWalksToTheEnemyAndHealthAtTheMinimumStartsNoBattleButAClosablePopup) {
    Start();
    PlayIn("location1");
    ASSERT_NE(EnemyActor(), nullptr);
    ASSERT_TRUE(EnemyActor()->IsExistOnScene());
    EXPECT_EQ(EnemyState(), StateNames::Main);
    auto battle = Core::App::GlobalConfig()->GetConfigOfType<Gameplay::Battle::BattleModuleConfig>();
    const std::int32_t minimum =
        battle ? battle->MinHealthForBattle() : Gameplay::Battle::BattleModuleConfig().MinHealthForBattle();
    ASSERT_GT(minimum, 0);
    GameplayServices::PlayerInfo()->SetCurrentHealth(static_cast<std::uint32_t>(minimum));
    log->Clear();

    player->GetGameObject()->SetActive(true);
    ASSERT_TRUE(FramesUntil(
        [&] { return log->Contains("LocationPlayer interacts with " + std::string(Enemy)); }, 600))
        << testing::PrintToString(log->Lines());
    EXPECT_TRUE(log->Contains("LocationPlayer walks to " + std::string(Enemy)));
    using Popup = Gameplay::Location::UI::RestoreHealthPopupView;
    Popup* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            return (popup = Shown<Popup>(Gameplay::Location::UI::RestoreHealthPopupViewModel::ViewId)) !=
                   nullptr;
        },
        20));
    EXPECT_EQ(GameplayServices::NewBattleManager()->CurrentBattleInstance(), nullptr);
    EXPECT_EQ(EnemyState(), StateNames::Main);

    // The way out: the popup's close button gives the controls back.
    ASSERT_FALSE(popup->closeButtons.empty());
    Engine::Button* close = popup->closeButtons.front().Get();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(FramesUntil(
        [&] { return close->GetGameObject()->ActiveInHierarchy() && close->OnClick().ListenerCount() > 0; },
        100))
        << "the popup's close button is not shown or does nothing";
    ASSERT_TRUE(close->Press());
    ASSERT_TRUE(FramesUntil(
        [&] { return Shown<Popup>(Gameplay::Location::UI::RestoreHealthPopupViewModel::ViewId) == nullptr; },
        20))
        << testing::PrintToString(log->Lines());
    EXPECT_TRUE(FramesUntil([&] { return !Core::App::UIManager()->IsInputBlockedByUI(); }, 20));
    int interactions = 0;
    for (const auto& line : log->Lines())
        interactions += line.rfind("LocationPlayer interacts with ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(interactions, 1) << "once per visit";
}

}  // namespace
}  // namespace IntegrationTests
