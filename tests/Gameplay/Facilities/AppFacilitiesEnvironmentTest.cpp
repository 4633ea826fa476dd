// The lair's surroundings in the app: its dependencies from the checked-in configuration, the standard
// popups on the shipped screens, and what it does when a piece is missing.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Facilities/AppFacilitiesEnvironment.h"
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Gameplay/Facilities/LairFixture.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Support/ConfigRootBuilder.h"
#include "UI/Doubles/ShippedUI.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace LairTests {
namespace {

using Gameplay::Facilities::AppFacilitiesEnvironment;
namespace Popups = ::UI::UIElements::Popups;

// Builds the shipped screens on the engine runtime for each test and takes the app-wide network
// manager away afterwards.
class AppFacilitiesEnvironmentTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Needs the runtime, which the base SetUp has to provide first; TearDown takes the two
        // down in the opposite order.
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
    }
    void TearDown() override {
        // The network manager belongs to the whole app, so one left by a test would still be there
        // for the next.
        Core::App::SetNetworkManager(nullptr);
        shipped.reset();
        EngineFixture::TearDown();
    }

    // An element that was not found counts as not shown, so a missing popup fails the expectation
    // instead of dereferencing null.
    template <class TView>
    bool Shown(const std::string& id) {
        auto* view = shipped->ui->GetUiElement<TView>(id, false);
        return view && view->IsVisible();
    }

    std::unique_ptr<UITests::ShippedUI> shipped;
};

TEST_F(AppFacilitiesEnvironmentTest, DependenciesComeFromTheGlobalConfiguration) {
    using GameShared::Config::SharedConfigRoot;
    GameShared::Config::ClientConfig lair;
    lair.StaticId = "lair";
    // Three differs from the 0 that is used without a record, so the check below proves that this
    // JSON was read.
    lair.JsonData = R"({"LevelMax": 3})";
    shipped->config->InitializeStatics(ConfigRootFixtures::ConfigRootBuilder()
                                           .Add(&SharedConfigRoot::ClientConfigs, lair)
                                           .Add(&SharedConfigRoot::LairZones, ZoneRecord("hall", "lair"))
                                           .Root());
    const auto dependencies = AppFacilitiesEnvironment::MakeDependencies();
    // Compares pointers: the dependencies must hand on the app's own static configuration and not
    // a copy of it.
    EXPECT_EQ(dependencies.statics, shipped->config->StaticConfigs());
    EXPECT_EQ(dependencies.moduleConfig,
              shipped->config->GetConfigOfType<Gameplay::Facilities::Configs::FacilitiesModuleConfig>())
        << "the checked-in facilities_module.json";
    EXPECT_NE(dependencies.moduleConfig, nullptr);
    EXPECT_EQ(dependencies.clientConfig.LevelMax, 3);
    EXPECT_EQ(dependencies.playerInfo, nullptr) << "outside gameplay";
    EXPECT_NE(dependencies.environment, nullptr);
    EXPECT_EQ(dependencies.screens, Core::App::ScreenOperations());
    EXPECT_NE(dependencies.screens, nullptr);
    EXPECT_FALSE(dependencies.environment->IsFacilityBuildingEnabled()) << "no current location";

    // Replaces the root with an empty one. The client record for the lair is now missing, which
    // gives a maximum level of 0 and a warning instead of an exception.
    shipped->config->InitializeStatics(ConfigRootFixtures::ConfigRootBuilder().Root());
    EXPECT_EQ(AppFacilitiesEnvironment::MakeDependencies().clientConfig.LevelMax, 0);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "FacilitiesManager no configuration \"lair\""));
}

TEST_F(AppFacilitiesEnvironmentTest, TheStandardPopupsAreShownOnTheShippedScreens) {
    AppFacilitiesEnvironment environment;
    environment.ShowDialog(std::make_shared<Popups::DialogPopupViewModel>(
        Popups::DialogPopupViewModel::NoCurrencyTexts, nullptr, nullptr, nullptr));
    environment.ShowConfirmPopup(std::make_shared<Popups::ActionActivationConfirmPopupViewModel>(
        "t", "b", "r", "c", std::vector<Gameplay::Items::InventoryItemPair>{{Blood, 10}}, nullptr, nullptr));
    // The popups are looked up only after a frame has run, so that both have had the chance to
    // appear.
    Frames(1);
    EXPECT_TRUE(Shown<Popups::DialogPopupView>("GenericDialog"));
    EXPECT_TRUE(Shown<Popups::ActionActivationConfirmPopupView>("ActionActivationConfirmPopupView"));

    environment.HideCategories(::UI::uGUIManager::UICategory::CloseOnBuildFacility);
    EXPECT_TRUE(log->Contains("UIManager HideCategories"));
    // Without a purchasing manager the call must return normally and leave an error line that
    // carries both the button and the window.
    environment.ShowStore("hall altar 2", "Lair");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "FacilitiesManager no purchasing manager for the shop (hall altar 2, Lair)"))
        << "no play session here: the shop has no purchasing manager to open it";
}

// Covers both ways to lack the game server: no network manager at all, and one whose interface is
// of another kind. Both must end in a logic_error.
TEST_F(AppFacilitiesEnvironmentTest, WithoutTheGameServerInterfaceTheRequestFails) {
    AppFacilitiesEnvironment environment;
    // The call itself does not throw; the failure is kept in the task and comes out when Result is
    // read, so a caller has to look at the task to notice it.
    auto none = environment.UpgradeLairFacilityAsync("altar", 1);
    EXPECT_THROW(none.Result(), std::logic_error);

    // The test's server interface is not the game server's.
    Core::App::SetNetworkManager(
        std::make_shared<CoreTests::NetworkManagerDouble>(CoreTests::MakeEventLog(), "network"));
    auto other = environment.UpgradeLairFacilityAsync("altar", 1);
    EXPECT_THROW(other.Result(), std::logic_error);
}

}  // namespace
}  // namespace LairTests
