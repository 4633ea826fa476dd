// The lair's coffin building of the story location in the whole client against the loopback server: the
// player walks up to it and interacts, its building popup opens, and the upgrade of its first level is
// confirmed, paid and kept by the server; the building then shows its built model.

#include <gtest/gtest.h>

#include <string>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Facilities/Interaction/FacilityView.h"
#include "Gameplay/Facilities/LairModel.h"
#include "Gameplay/Facilities/UI/LairDrawers.h"
#include "Gameplay/Facilities/UI/LairPopups.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/LocationWorld/Dev/LocationPlayer.h"
#include "Integration/AppRunFixture.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"

namespace IntegrationTests {
namespace {

// The same id signs the guest in and later finds his account on the server, so both uses must
// agree.
constexpr const char* Device = "1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a";

// A test starts the guest, enters the location and waits for the location player to open the
// building's popup. It then presses the upgrade and the confirmation itself, and compares the
// level held by the server, the client's facility and the view.
class LairRunTest : public AppRunFixture {
protected:
    std::string Tail() {
        const auto lines = log->Lines();
        std::string text;
        // Starts 60 lines before the end, so 100 lines begin at index 40. With 60 or fewer it
        // starts at 0, because the unsigned subtraction would wrap around.
        for (std::size_t i = lines.size() > 60 ? lines.size() - 60 : 0; i < lines.size(); ++i)
            text += lines[i] + "\n";
        return text;
    }

    // A guest who starts next to the lair building, with the location player walking for him.
    void Start() {
        StartAsGuest(Device, GameShared::Config::SharedVector3{-18.5f, 0.0f, -18.5f});
        auto* object = Engine::GameObject::Create("LocationPlayer");
        object->AddComponent<Gameplay::Location::Dev::LocationPlayer>();
        // Entering the location can load scenes, and the walking player has to outlive that.
        Engine::Object::DontDestroyOnLoad(object);
    }

    // Gives null both for a view that does not exist and for one that is hidden, so callers need a
    // single check.
    template <class T>
    T* Shown(const char* id) {
        auto* view = Core::App::UIManager()->GetUiElement<T>(id, false, nullptr, -1);
        return view && view->IsVisible() ? view : nullptr;
    }

    // Each link may be absent: the actor manager, the actor, its object in the scene or the view
    // on it. Any gap gives null, and the tests assert on that.
    Gameplay::Facilities::Interaction::FacilityView* LairView() {
        auto actors =
            Gameplay::GameplayFlow::TryGameplayService<Core::Gameplay::ActorSystem::IActorManager>();
        auto* actor = actors ? actors->Get(TestServer::StoryLairId) : nullptr;
        auto* object = actor && actor->IsExistOnScene() ? actor->SceneObject() : nullptr;
        return object ? object->GetComponentInChildren<Gameplay::Facilities::Interaction::FacilityView>()
                      : nullptr;
    }

    // Presses the spending confirmation once its button listens.
    bool ConfirmSpending() {
        using Confirm = UI::UIElements::Popups::ActionActivationConfirmPopupView;
        Engine::Button* button = nullptr;
        // The result is not used, because the return line checks the same conditions again. The
        // popup is looked up anew on each try, since it may not be open yet.
        FramesUntil(
            [&] {
                auto* confirm = Shown<Confirm>("ActionActivationConfirmPopupView");
                button = confirm ? confirm->confirmButton.Get() : nullptr;
                // The button can be visible before its handler is attached, and a press at that
                // moment would reach nobody.
                return button && button->OnClick().ListenerCount() > 0;
            },
            200);
        return button && button->OnClick().ListenerCount() > 0 && button->Press();
    }

    // The upgrade button of the first level the facility popup lists.
    Engine::Button* FirstLevelUpgrade(Gameplay::Facilities::UI::LairFacilityPopupView& popup) {
        auto* levels = popup._levelsCollectionDrawer.Get();
        if (!levels) return nullptr;
        const auto drawers =
            levels->GetGameObject()
                ->GetComponentsInChildren<Gameplay::Facilities::UI::LairFacilityLevelDrawer>();
        // The drawers come in hierarchy order, so the front one is the first level listed. An
        // empty list gives null.
        return drawers.empty() ? nullptr : drawers.front()->_upgradeButton.Get();
    }
};

TEST_F(LairRunTest, ThePlayerOpensTheLairBuildingAndTheServerKeepsTheUpgrade) {
    Start();
    PlayIn("location1");
    // A fatal assertion inside PlayIn returns from PlayIn alone, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address.has_value());
    // The starting level is pinned at 0, so the 1 found at the end can only come from this
    // upgrade.
    EXPECT_EQ(server.ProgressLairFacilityLevel(*address, "fac_coffin"), 0);
    auto* view = LairView();
    ASSERT_NE(view, nullptr) << "the story location places the lair building";
    ASSERT_NE(view->Facility(), nullptr) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(view->CurrentViewLevel(), 0);

    // Nothing in the test opens this popup. The location player must first walk to the building
    // and interact, hence the much larger limit than for the later waits.
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("UIManager ViewShow LairFacilityPopupView"); }, 1200))
        << testing::PrintToString(log->Lines());
    EXPECT_TRUE(log->Contains(std::string("LocationPlayer interacts with ") + TestServer::StoryLairId));
    using Gameplay::Facilities::UI::LairFacilityPopupView;
    auto* popup = Shown<LairFacilityPopupView>("LairFacilityPopupView");
    ASSERT_NE(popup, nullptr);
    auto* upgrade = FirstLevelUpgrade(*popup);
    ASSERT_NE(upgrade, nullptr);
    // This press leads to the spending confirmation; the upgrade goes ahead once that is confirmed
    // below.
    ASSERT_TRUE(upgrade->Press());

    ASSERT_TRUE(ConfirmSpending()) << Tail();
    // The closing popup marks the end of the upgrade, so the levels are read after it.
    ASSERT_TRUE(
        FramesUntil([&] { return log->Contains("UIManager ViewShow LairFacilityUpgradedPopupView"); }, 400))
        << Tail();
    EXPECT_TRUE(log->Contains("[FacilitiesManager] Upgrade fac_coffin 1"));
    EXPECT_EQ(server.ProgressLairFacilityLevel(*address, "fac_coffin"), 1);
    EXPECT_EQ(view->Facility()->Level(), 1);
    EXPECT_EQ(view->CurrentViewLevel(), 1) << "the building shows its built model";
    EXPECT_FALSE(log->Contains("[FacilitiesManager] Upgrade catch exception"));
}

TEST_F(LairRunTest, ARefusedUpgradeLeavesTheBuildingAsItWas) {
    // Set before the client starts, so the refusal is in force whenever the upgrade arrives.
    server.SetRefuseLairUpgrades(true);
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("UIManager ViewShow LairFacilityPopupView"); }, 1200));
    auto* popup = Shown<Gameplay::Facilities::UI::LairFacilityPopupView>("LairFacilityPopupView");
    ASSERT_NE(popup, nullptr);
    auto* upgrade = FirstLevelUpgrade(*popup);
    ASSERT_TRUE(upgrade && upgrade->Press());
    ASSERT_TRUE(ConfirmSpending()) << Tail();
    // A refused upgrade has no closing popup to wait for, so the logged exception marks its end.
    // The levels must then still be 0 in all three places.
    ASSERT_TRUE(
        FramesUntil([&] { return log->Contains("[FacilitiesManager] Upgrade catch exception"); }, 400))
        << Tail();
    const auto address = server.DeviceAccount(Device);
    EXPECT_EQ(server.ProgressLairFacilityLevel(*address, "fac_coffin"), 0);
    auto* view = LairView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Facility()->Level(), 0);
    EXPECT_EQ(view->CurrentViewLevel(), 0);
    EXPECT_FALSE(log->Contains("UIManager ViewShow LairFacilityUpgradedPopupView"));
}

}  // namespace
}  // namespace IntegrationTests
