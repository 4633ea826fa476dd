// The location HUD's building button on its shipped prefab, with the gameplay services holding a facilities
// manager double and a location manager double.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Facilities/UI/BuildingButtonPanel.h"
#include "Gameplay/Facilities/UI/LairFixture.h"
#include "Gameplay/Facilities/UI/LairPopups.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace LairUITests {
namespace {

using Gameplay::Facilities::UI::BuildingButtonPanel;
using Gameplay::GameplayFlow::GameplayServices;

// Every test gets the same lair and doubles, but they reach the panel only after StartSession
// registers them; a test that skips it runs with no gameplay services at all.
class BuildingButtonPanelTest : public UITests::ShippedUIFixture {
protected:
    // The services are dropped before the base fixture takes the UI down. This also runs after the
    // test that never started a session.
    void TearDown() override {
        GameplayServices::Deinitialize();
        ShippedUIFixture::TearDown();
    }

    // Call it before showing the panel, because availability is read at Show. The current location
    // starts as "location6", the one id for which the manager double returns a location.
    void StartSession() {
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        services.Register<IFacilitiesManager>(manager);
        services.Register<Gameplay::Location::ILocationManager>(locations);
        locations->currentLocationId = lair.location.Id();
    }

    BuildingButtonPanel* Panel() {
        return shipped->ui->GetUiElement<BuildingButtonPanel>("BuildingPanel", true);
    }

    // Declared before the manager, which is built from it and keeps a plain pointer to it.
    SmallLair lair{{{"yard", {{"altar", 1}}}}};
    std::shared_ptr<FacilitiesManagerDouble> manager = std::make_shared<FacilitiesManagerDouble>(lair);
    std::shared_ptr<ProgressionTests::FakeLocationManager> locations =
        std::make_shared<ProgressionTests::FakeLocationManager>(nullptr);
};

TEST_F(BuildingButtonPanelTest, TheButtonShowsWhereTheLocationAllowsBuildingAndKeepsThatUntilShownAgain) {
    StartSession();
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        manager->available = available;
        auto* panel = Panel();
        panel->Show();
        Frames(1);
        ASSERT_NE(panel->_container.Get(), nullptr);
        EXPECT_EQ(panel->_container->ActiveSelf(), available);
        // Decided on show only.
        manager->available = !available;
        Frames(1);
        EXPECT_EQ(panel->_container->ActiveSelf(), available);
        panel->Hide();
        // Showing again reads the manager anew, with no frame in between: in the first pass the
        // button was active, availability has since turned false, and now it is inactive.
        panel->Show();
        EXPECT_EQ(panel->_container->ActiveSelf(), !available);
        panel->Hide();
    }
}

TEST_F(BuildingButtonPanelTest, TheButtonOpensTheLairPopupOfTheCurrentLocationWhileShown) {
    StartSession();
    auto* panel = Panel();
    panel->Show();
    Frames(1);
    ASSERT_TRUE(panel->_button->Press());
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"location location6"}));
    auto* popup = shipped->ui->GetUiElement<Gameplay::Facilities::UI::LairPopupView>("LairPopupView", false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(&popup->Target()->Location(), &lair.location);

    // A location without a lair opens nothing; a hidden panel does not listen.
    locations->currentLocationId = "location1";
    // The press itself still succeeds, but GetLocation returns null for "location1", so no call is
    // recorded and the count stays at 1.
    EXPECT_TRUE(panel->_button->Press());
    EXPECT_EQ(manager->calls.size(), 1u);
    locations->currentLocationId = lair.location.Id();
    panel->Hide();
    // The click event is raised directly, without Press. The location is valid again, so a
    // listener left behind would add a second call.
    panel->_button->OnClick().Invoke();
    EXPECT_EQ(manager->calls.size(), 1u);
}

TEST_F(BuildingButtonPanelTest, OutsideGameplayTheButtonStaysHiddenAndOpensNothing) {
    auto* panel = Panel();
    panel->Show();
    Frames(1);
    EXPECT_FALSE(panel->_container->ActiveSelf());
    // Open is called directly, so the hidden button is not what prevents the call: the manager
    // double exists but was never registered.
    panel->Open();
    EXPECT_TRUE(manager->calls.empty());
}

}  // namespace
}  // namespace LairUITests
