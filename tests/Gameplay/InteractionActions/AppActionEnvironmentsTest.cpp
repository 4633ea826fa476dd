// The app environments of the world's interaction actions: the skill requirement's screen with the
// player's answer, the shops and the lootbox through the purchasing manager with the ids of where the
// player came from, and the session's services read through the source each environment is made with.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Gameplay/GameplaySystem/Actions/ILocationActionsEnvironment.h"
#include "Core/Gameplay/GameplaySystem/Actions/OnlineRoomActivityAction.h"
#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/InteractionActions/AppLocationActionsEnvironment.h"
#include "Gameplay/InteractionActions/AppRewardActionsEnvironment.h"
#include "Gameplay/InteractionActions/AppStagingEnvironment.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/Online/Actions/AppRoomActivityEnvironment.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/ShopDoubles.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/SkillCardName.h"
#include "Tasks/Task.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace {

using Core::Purchases::InAppShopCategory;
using Gameplay::GameplayFlow::SessionServicesSource;
using Gameplay::InteractionActions::AppLocationActionsEnvironment;
using Gameplay::InteractionActions::AppRewardActionsEnvironment;
using Gameplay::Lobby::Skills::UI::SkillRequiredPopupView;
using Gameplay::Lobby::Skills::UI::SkillRequiredPopupViewModel;
using Gameplay::Online::Actions::AppRoomActivityEnvironment;

// The shipped screens, a player and a purchasing manager over the shop double, in a locator of the test's
// own that the environments read through their source.
class AppActionEnvironmentsTest : public UITests::ShippedUIFixture {
protected:
    // The order matters: the player and the shop double exist before the manager that takes them
    // as dependencies, and the manager is initialized before the locator offers it to the
    // environments.
    void SetUp() override {
        ShippedUIFixture::SetUp();
        // The skill requirement's screen draws a card for fang at level 1, so the statics need
        // that skill at that level.
        GameShared::Config::SkillConfig fang;
        fang.StaticId = "fang";
        fang.Level = 1;
        shipped->config->InitializeStatics(ConfigRootFixtures::ConfigRootBuilder()
                                               .Add(&GameShared::Config::SharedConfigRoot::Skills, fang)
                                               .Root());
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        shop = std::make_shared<ShopTests::PurchasingEnvironmentDouble>();
        purchasing = std::make_shared<Gameplay::Shop::PurchasingManager>(
            Gameplay::Shop::PurchasingManager::Dependencies{
                std::make_shared<Gameplay::Shop::Configs::InAppModuleConfig>(), nullptr, player, shop});
        purchasing->Initialize();
        services.Register<Gameplay::Player::PlayerInfo>(player);
        services.Register<Gameplay::Shop::PurchasingManager>(purchasing);
    }
    // The locator lets go of its services first, while the UI that the base fixture tears down is
    // still there.
    void TearDown() override {
        services.Dispose();
        ShippedUIFixture::TearDown();
    }

    // Hands out the address of the fixture's locator and not a copy, so services registered or
    // disposed after an environment was made still count at its next call. The lambda holds this
    // and must not outlive the fixture.
    SessionServicesSource Source() {
        return [this] { return &services; };
    }
    // A source for the time outside a session: it can be called, but yields a null locator.
    static SessionServicesSource NoSession() {
        return [] { return static_cast<Core::Patterns::ServiceLocator*>(nullptr); };
    }

    Core::Patterns::ServiceLocator services;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    std::shared_ptr<ShopTests::PurchasingEnvironmentDouble> shop;
    std::shared_ptr<Gameplay::Shop::PurchasingManager> purchasing;
};

TEST_F(AppActionEnvironmentsTest, TheSkillRequirementShowsItsScreenAndHandsThePlayersAnswerBack) {
    struct Case {
        const char* name;
        bool hasSkill;
        bool confirm;
        bool dontAskAgain;
    };
    const std::vector<Case> cases = {
        {"the player has the skill and goes on", true, true, false},
        {"the player lacks it and closes the screen", false, false, false},
        {"going on, never to be asked again", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player is shared by the rounds, so the choice a round may have stored is reset
        // before the next one starts.
        player->AutoConfirmUseSkillForObstacles.SetValue(false);
        AppLocationActionsEnvironment environment(Source());
        // A list and not a single flag, so that an answer given twice, or given before a button is
        // pressed, fails the test.
        std::vector<bool> answers;
        environment.ShowSkillRequiredPopup(GameShared::Config::SkillId("fang", 1), c.hasSkill,
                                           [&](bool answer) { answers.push_back(answer); });
        Frames(2);
        auto* view =
            shipped->ui->GetUiElement<SkillRequiredPopupView>(SkillRequiredPopupViewModel::ViewId, false);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->IsVisible());
        EXPECT_EQ(SkillsTest::CardName(view->skillDataDrawer), "fang")
            << "the card of the skill the obstacle needs";
        EXPECT_EQ(view->hasSkillStateObjects[0]->ActiveSelf(), c.hasSkill);
        EXPECT_EQ(view->hasNoSkillStateObjects[0]->ActiveSelf(), !c.hasSkill);
        EXPECT_TRUE(answers.empty()) << "the obstacle waits for the player";
        // The toggle has to be set before the button, because the press is what ends the screen
        // and reports the choice.
        view->showAgainToggle->SetIsOn(c.dontAskAgain);
        if (c.confirm)
            view->confirmButton->Press();
        else
            view->closeButtons[0]->Press();
        Frames(2);
        // Exactly one answer, and it follows the button: true for confirm, false for close,
        // whether or not the player has the skill.
        EXPECT_EQ(answers, std::vector<bool>{c.confirm});
        EXPECT_EQ(player->AutoConfirmUseSkillForObstacles.Value(), c.dontAskAgain)
            << "the session's player keeps the choice";
    }
}

TEST_F(AppActionEnvironmentsTest, ShopsAndLootboxesGoThroughThePurchasingManagerWithWhereThePlayerCameFrom) {
    auto lootbox = std::make_shared<Gameplay::Shop::Configs::LootboxProductConfig>();
    lootbox->_productId = "lootbox_coffin";
    struct Case {
        const char* name;
        // The request is kept as a function so that it runs inside the loop, after the shop
        // double's records were cleared.
        std::function<void()> ask;
        std::vector<InAppShopCategory> windows;
        std::vector<Gameplay::Shop::PurchasePopupKind> popups;
        // The two origin strings as the shop double records them, joined by a space: "Activate"
        // and "BreakObstacle" become "Activate BreakObstacle".
        std::string openedFrom;
    };
    const std::vector<Case> cases = {
        {"the obstacle's way into the shop",
         [this] { AppLocationActionsEnvironment(Source()).ShowStore("Activate", "BreakObstacle"); },
         {InAppShopCategory::HotOffers},
         {},
         "Activate BreakObstacle"},
        {"the bar's unique goods",
         [this] {
             // Kept in a named variable so that the environment lives through the frames in which
             // its task may still be running.
             AppRoomActivityEnvironment environment(Source());
             auto shown = environment.ShowUniqueShop();
             Frames(2);
             EXPECT_TRUE(shown.IsCompleted()) << "a shop that shows no screen counts as closed";
         },
         {InAppShopCategory::MagicalSkills},
         {},
         "Interaction Bar"},
        {"the lootbox on its stand",
         [this, lootbox] {
             AppRewardActionsEnvironment(Source()).ShowLootboxPurchasePopup(
                 lootbox, "location2_00_lootbox", "location2_00", "lootbox_coffin", true);
         },
         {},
         {Gameplay::Shop::PurchasePopupKind::Lootbox},
         "location2_00_lootbox location2_00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The double collects across calls; without clearing, a round would also see the windows
        // and popups of the rounds before it.
        shop->shopWindows.clear();
        shop->popups.clear();
        shop->openedFrom.clear();
        c.ask();
        EXPECT_EQ(shop->shopWindows, c.windows);
        // Has to stop the test on a mismatch, since the loop below indexes both lists up to the
        // expected size.
        ASSERT_EQ(shop->popups.size(), c.popups.size());
        for (std::size_t i = 0; i < c.popups.size(); ++i) {
            EXPECT_EQ(shop->popups[i].kind, c.popups[i]);
            EXPECT_EQ(shop->popups[i].productId, "lootbox_coffin");
        }
        // A list with one entry: each request reports its origin once, whether it opens a window
        // or a popup.
        EXPECT_EQ(shop->openedFrom, std::vector<std::string>{c.openedFrom});
    }
}

// Records what the room's re-customization asks of the controller, and answers whether a stage ran.
class RecustomizationControllerDouble final : public Gameplay::Customization::CustomizationController {
public:
    // Both methods write into this one list, which is what makes their order visible to the test.
    std::vector<std::string> calls;
    bool ran = true;

    // Written as the stage's number, so the expected text depends on the values of the
    // CustomizationStage enum and changes if they are renumbered.
    void SetWaitedCustomization(Gameplay::Customization::CustomizationStage value) override {
        calls.push_back("wait " + std::to_string(static_cast<int>(value)));
    }
    // Awaits nothing, so the task can finish without a frame passing; the test relies on this when
    // it asserts completion right after the call.
    Tasks::Task<bool> ApplyWaitedCustomization() override {
        calls.push_back("apply");
        co_return ran;
    }
};

TEST_F(AppActionEnvironmentsTest, TheRoomsReCustomizationWaitsForThatStageBeforeItAppliesIt) {
    auto controller = std::make_shared<RecustomizationControllerDouble>();
    // Registered under the base type, the key by which the environment finds its controller; under
    // the double's own type it would not be found.
    services.Register<Gameplay::Customization::CustomizationController>(controller);
    for (const bool ran : {true, false}) {
        controller->calls.clear();
        controller->ran = ran;
        auto run = AppRoomActivityEnvironment(Source()).RunRecustomization();
        ASSERT_TRUE(run.IsCompleted());
        // The controller's answer comes through unchanged, also when no stage ran.
        EXPECT_EQ(run.Result(), ran);
        // The stage has to be set before the apply, because ApplyWaitedCustomization takes no
        // argument and works on what was set.
        EXPECT_EQ(controller->calls, (std::vector<std::string>{"wait 5", "apply"}));
    }
}

TEST_F(AppActionEnvironmentsTest, WithoutAPurchasingManagerNothingOpensAndTheErrorIsLogged) {
    // Empties the whole locator and puts back the player alone, which leaves a session that exists
    // but has no purchasing manager.
    services.Dispose();
    services.Register<Gameplay::Player::PlayerInfo>(player);
    AppLocationActionsEnvironment(Source()).ShowStore("Activate", "BreakObstacle");
    AppRoomActivityEnvironment rooms(Source());
    auto shown = rooms.ShowUniqueShop();
    Frames(1);
    // The task must complete even though no shop opened, or the activity waiting for the shop to
    // close would never go on.
    EXPECT_TRUE(shown.IsCompleted());
    // The shop double belongs to the fixture and outlives the locator's Dispose, so it can still
    // tell that nothing reached it.
    EXPECT_TRUE(shop->openedFrom.empty());
    EXPECT_TRUE(log->Contains(
        "AppLocationActionsEnvironment no purchasing manager for the shop (Activate, BreakObstacle)"));
    EXPECT_TRUE(
        log->Contains("AppRoomActivityEnvironment no purchasing manager for the shop (Interaction, Bar)"));
}

TEST_F(AppActionEnvironmentsTest, EachEnvironmentReadsTheSessionOfItsSourceAtTheTimeOfTheCall) {
    player->CurrentHealthObservable.SetValue(42);
    const auto made = Gameplay::Location::World::LocationActionEnvironments::MakeApp(Source());
    ASSERT_NE(made.locationActions, nullptr);
    ASSERT_NE(made.rewards, nullptr);
    ASSERT_NE(made.roomActivities, nullptr);
    ASSERT_NE(made.staging, nullptr);
    ASSERT_NE(made.online, nullptr);
    EXPECT_EQ(made.locationActions->PlayerCurrentHealth(), 42u) << "the player of the source's session";
    // The count is set after the environments were made, so a value copied at their creation would
    // miss the 7.
    player->Inventory().GetItemOrCreate("currency_blooddrop")->SetCount(7);
    EXPECT_EQ(made.rewards->PlayerItemCount("currency_blooddrop"), 7);

    // Outside a session: the location actions fail naming what they miss, the staging skips.
    AppLocationActionsEnvironment outside(NoSession());
    // A missing session is an error for the location actions, while the staging environment below
    // answers with neutral values: false for a variable and an empty location id.
    EXPECT_THROW(outside.PlayerCurrentHealth(), std::logic_error);
    Gameplay::InteractionActions::AppStagingEnvironment staging(NoSession());
    EXPECT_FALSE(staging.GetTutorialVariable("tutor_obstacle"));
    EXPECT_EQ(staging.CurrentLocationId(), "");
}

}  // namespace
