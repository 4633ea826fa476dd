// The facilities manager with the app's surroundings on the client's own screens: an upgrade from a level
// card of the facility popup through the blood confirmation to the announcements, the game server's
// answer given by the test.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Gameplay/Facilities/AppFacilitiesEnvironment.h"
#include "Gameplay/Facilities/FacilitiesManager.h"
#include "Gameplay/Facilities/LairFixture.h"
#include "Gameplay/Facilities/LairModel.h"
#include "Gameplay/Facilities/UI/LairPopups.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Statics.h"
#include "UI/Doubles/ShippedUI.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace LairTests {
namespace {

using Gameplay::Facilities::AppFacilitiesEnvironment;
using Gameplay::Facilities::FacilitiesManager;
using Gameplay::Facilities::IFacilitiesManager;
using Gameplay::Facilities::LairFacility;
using Gameplay::Facilities::LairFacilityLevel;
using Gameplay::Facilities::LairLocation;
using Gameplay::Facilities::LairZone;
namespace LairUI = Gameplay::Facilities::UI;
namespace Popups = ::UI::UIElements::Popups;

// The app's surroundings, but the game server's answer comes from the test.
class AnsweringEnvironment final : public AppFacilitiesEnvironment {
public:
    // A coroutine, so the exception thrown here ends up in the returned task and not in the
    // caller. The request is recorded before the failure, which lets a test see that a refused
    // upgrade was really sent. It never suspends, so the answer is there as soon as the call
    // returns.
    Tasks::Task<void> UpgradeLairFacilityAsync(std::string facilityId, std::int32_t targetLevel) override {
        requests.push_back(facilityId + " " + std::to_string(targetLevel));
        if (fails) throw std::runtime_error("refused");
        co_return;
    }

    // One entry for each request, the facility and the target level, as in "altar 3".
    std::vector<std::string> requests;
    bool fails = false;
};

// Joins a real FacilitiesManager to the shipped screens. Only the server's answer is replaced, so
// popups, buttons and the blood check run as they do in the app.
class FacilitiesManagerScreensTest : public LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
        // One zone in the lair: the facility, the zone and the lair reach a level together.
        root.LairZones = {ZoneRecord("hall", "lair")};
        // The altar is set to level 2 and the coffin to 3 below, so buying level 3 for the altar
        // brings the last one up and the hall and the lair reach 3 with it.
        root.LairFacilities = {FacilityRecord("altar", "hall", 5), FacilityRecord("coffin", "hall", 5)};
        statics->Initialize(root);
        player->GetOrCreateLairFacility("altar")->Level.SetValue(2);
        player->GetOrCreateLairFacility("coffin")->Level.SetValue(3);
        // Level 3 costs 30, so the blood is enough and 70 must be left.
        player->Inventory().SetItem(Blood, 100);
        GameShared::Static::Core::LairConfig lairConfig;
        // As many as the static levels, so the popup offers a card for each of the five.
        lairConfig.LevelMax = 5;
        // The null is the analytics manager: upgrades here have to work without one.
        manager = std::make_shared<FacilitiesManager>(
            FacilitiesManager::Dependencies{statics, player, LookFor(root, 5), lairConfig, actors, nullptr,
                                            environment, Core::App::ScreenOperations()});
        manager->Initialize();
    }
    void TearDown() override {
        // The manager goes before the screens, because its environment shows popups on them.
        manager->Dispose();
        manager.reset();
        shipped.reset();
        LairFixture::TearDown();
    }

    // The view of id, after a frame, while it is shown; else nullptr.
    template <class TView>
    TView* Visible(const char* id) {
        // A popup opened or closed by the step before is judged after one frame, so each call also
        // moves the screens on by a frame.
        Frames(1);
        auto* view = shipped->ui->GetUiElement<TView>(id, false);
        return view && view->IsVisible() ? view : nullptr;
    }
    // A button that is not set gives false, so a broken reference in a screen shows up as a failed
    // expectation.
    static bool Press(const Engine::Ref<Engine::Button>& button) { return button.Get() && button->Press(); }
    template <class TView>
    bool CloseShown(const char* id) {
        // False when the popup is not shown or has no close button. Closing an announcement brings
        // up the next one, so the order of these calls is part of what is tested.
        auto* view = Visible<TView>(id);
        return view && !view->closeButtons.empty() && Press(view->closeButtons[0]);
    }

    // Opens the altar's popup and presses the card of level 3.
    void BuyAltarLevelThree() {
        // The assertions need a void function and end only this helper; the calling test runs on
        // and fails again at its own first check.
        ASSERT_TRUE(manager->OpenBuildingFacility(*manager->GetFacility("altar")));
        auto* popup = Visible<LairUI::LairFacilityPopupView>("LairFacilityPopupView");
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->_levelsCollectionDrawer.Get(), nullptr);
        const auto& cards = popup->_levelsCollectionDrawer->Items();
        // The cards run from level 1, so index 2 is level 3.
        ASSERT_EQ(cards.size(), 5u);
        auto* card = dynamic_cast<LairUI::LairFacilityLevelSelector*>(cards[2]);
        ASSERT_NE(card, nullptr);
        ASSERT_FALSE(card->_buttons.empty());
        ASSERT_TRUE(Press(card->_buttons[0]));
    }

    std::unique_ptr<UITests::ShippedUI> shipped;
    GameShared::Config::SharedConfigRoot root;
    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<AnsweringEnvironment> environment = std::make_shared<AnsweringEnvironment>();
    std::shared_ptr<FacilitiesManager> manager;
};

TEST_F(FacilitiesManagerScreensTest, ALevelBoughtOnTheScreensIsConfirmedSentAndAnnouncedToTheLair) {
    BuyAltarLevelThree();
    auto* confirm = Visible<Popups::ActionActivationConfirmPopupView>("ActionActivationConfirmPopupView");
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(environment->requests.empty()) << "asked first";
    ASSERT_TRUE(Press(confirm->confirmButton));

    // No frame is needed after the press: the environment answers at once, so the request, the
    // payment and the new level are all in place when Press returns.
    EXPECT_EQ(environment->requests, (std::vector<std::string>{"altar 3"}));
    EXPECT_EQ(player->Inventory().GetItemOrCreate(Blood)->Count(), 70);
    EXPECT_EQ(manager->GetFacility("altar")->Level(), 3);
    EXPECT_EQ(Visible<LairUI::LairFacilityPopupView>("LairFacilityPopupView"), nullptr)
        << "closed with its closing group";
    // Each close opens the next announcement: facility, then zone, then lair. The lair's appears
    // only because its single zone has reached level 3 as well.
    EXPECT_TRUE(CloseShown<LairUI::LairFacilityUpgradedPopupView>("LairFacilityUpgradedPopupView"));
    EXPECT_TRUE(CloseShown<LairUI::LairZoneUpgradedPopupView>("LairZoneUpgradedPopupView"));
    EXPECT_NE(Visible<LairUI::LairUpgradedPopupView>("LairUpgradedPopupView"), nullptr);
}

TEST_F(FacilitiesManagerScreensTest, ARefusedUpgradeLeavesTheFacilityPopupAndShowsNoAnnouncement) {
    // Skips the confirmation, so pressing the card goes straight to the request.
    player->AutoConfirmLairUpgradesObstacles.SetValue(true);
    environment->fails = true;
    BuyAltarLevelThree();
    EXPECT_EQ(environment->requests, (std::vector<std::string>{"altar 3"}));
    EXPECT_EQ(manager->GetFacility("altar")->Level(), 2);
    // The popup closes only after the server agreed, so after a refusal it is still there for
    // another try.
    EXPECT_NE(Visible<LairUI::LairFacilityPopupView>("LairFacilityPopupView"), nullptr);
    EXPECT_EQ(Visible<LairUI::LairFacilityUpgradedPopupView>("LairFacilityUpgradedPopupView"), nullptr);
    // The guard set while a request runs must be released on failure too, or no further upgrade
    // could start.
    EXPECT_FALSE(manager->IsRequestsBlocked());
}

}  // namespace
}  // namespace LairTests
