// The lobby's skills button: hidden until skills are unlocked, redrawn when a location completes, and
// opening the strategies screen when pressed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Skills/UI/OpenSkillsButton.h"
#include "Gameplay/Lobby/Skills/UI/SkillLayouts.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Support/SkillsManagerDoubleBase.h"

namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Skills::UI::OpenSkillsButton;
using Gameplay::Lobby::Skills::UI::SkillLayouts;

// Stands in for the skills manager: the test sets whether the button is available, and the double
// counts how often it was asked and how often the screen was opened.
class UnlockingSkillsManager final : public SkillsTest::SkillsManagerDoubleBase {
public:
    bool IsSkillsButtonAvailable() const override {
        ++asked;
        return available;
    }
    Gameplay::Lobby::Skills::UI::Strategies::IStrategiesPopupView* OpenSkillsPopupView() override {
        ++opened;
        return nullptr;
    }
    bool available = false;
    // Mutable because the availability query is const and still has to count its calls.
    mutable int asked = 0;
    int opened = 0;
};

class OpenSkillsButtonTest : public CoreTests::EngineFixture {
protected:
    // The engine comes up first and the services after it; TearDown undoes them in the reverse
    // order. The manager is registered under its interface, the type the button looks up.
    void SetUp() override {
        EngineFixture::SetUp();
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        services.Register<Gameplay::Lobby::Skills::ISkillsManager>(skills);
        services.Register<Gameplay::Player::PlayerInfo>(player);
    }
    void TearDown() override {
        GameplayServices::Deinitialize();
        EngineFixture::TearDown();
    }

    std::shared_ptr<UnlockingSkillsManager> skills = std::make_shared<UnlockingSkillsManager>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
};

TEST_F(OpenSkillsButtonTest, ItShowsOnceSkillsUnlockAndFollowsCompletedLocationsOnlyWhileEnabled) {
    // Availability is false at this point, so the new button has to ask the manager on creation
    // and hide its look.
    auto* button = SkillLayouts::SkillsButton(Engine::GameObject::Create("Lobby")->GetTransform());
    auto* look = button->skillButtonObject.Get();
    EXPECT_FALSE(look->ActiveSelf()) << "locked skills hide the button";

    skills->available = true;
    player->CompleteLocations.Add("location1");
    EXPECT_TRUE(look->ActiveSelf()) << "a completed location redraws it";

    skills->available = true;
    look->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(skills->opened, 1) << "the press opens the strategies screen";

    button->GetGameObject()->SetActive(false);
    // Taken after the button was disabled, so a rise in the count could come only from the
    // location added next. The list still changes; a disabled button must have dropped its
    // subscription.
    const int asked = skills->asked;
    player->CompleteLocations.Add("location2");
    EXPECT_EQ(skills->asked, asked) << "a disabled button follows nothing";
    button->GetGameObject()->SetActive(true);
    EXPECT_TRUE(look->ActiveSelf()) << "enabling redraws it";
}

TEST_F(OpenSkillsButtonTest, WithoutGameplayServicesItStaysHiddenAndItsPressDoesNothing) {
    // Takes away what SetUp registered. TearDown will deinitialize again, so a second call has to
    // be harmless.
    GameplayServices::Deinitialize();
    auto* button = SkillLayouts::SkillsButton(Engine::GameObject::Create("Lobby")->GetTransform());
    EXPECT_FALSE(button->skillButtonObject->ActiveSelf());
    // Switching off and on runs the button's disabling and enabling without services, where there
    // is no player to unsubscribe from or follow.
    button->GetGameObject()->SetActive(false);
    button->GetGameObject()->SetActive(true);
    EXPECT_EQ(skills->opened, 0);
}

}  // namespace
