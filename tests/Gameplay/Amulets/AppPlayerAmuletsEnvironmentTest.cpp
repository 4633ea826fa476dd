/*
 * Runs the application's real amulets environment against a shipped UI, a network double and JSON
 * configurations. The fixture sets the server time and publishes the network manager globally
 * before a test creates its environment, and withdraws it afterwards. The tests cover reading what
 * is configured, the fallbacks when a source is absent, and tutorial flags that go through a real
 * TutorialManager to a recording dialog manager.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Amulets/AppPlayerAmuletsEnvironment.h"
#include "Gameplay/Tutorial/TutorialDoubles.h"
#include "Gameplay/Tutorial/TutorialManager.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Support/ConfigRootBuilder.h"
#include "Tasks/Scheduler.h"
#include "UI/Doubles/ShippedUI.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace {

using namespace std::chrono_literals;
using Gameplay::Amulets::AppPlayerAmuletsEnvironment;

class AppAmuletsEnvironmentTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
        network = std::make_shared<CoreTests::NetworkManagerDouble>(CoreTests::MakeEventLog(), "network");
        // Set before the manager is published, so whoever reads the clock through App finds this
        // time already in place.
        network->ServerTime().SetTime(serverNow);
        Core::App::SetNetworkManager(network);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the global manager is cleared first, then the UI goes while the
        // engine fixture it was built on still stands.
        Core::App::SetNetworkManager(nullptr);
        shipped.reset();
        EngineFixture::TearDown();
    }

    const Wire::DateTime serverNow{std::chrono::seconds(1'900'000'000)};
    std::unique_ptr<UITests::ShippedUI> shipped;
    std::shared_ptr<CoreTests::NetworkManagerDouble> network;
};

// Makes one client configuration record: the key names the configuration and the JSON text is its
// body, to be parsed by the reader.
GameShared::Config::ClientConfig Entry(std::string key, std::string json) {
    GameShared::Config::ClientConfig entry;
    entry.StaticId = std::move(key);
    entry.JsonData = std::move(json);
    return entry;
}

TEST_F(AppAmuletsEnvironmentTest, ReadsTheClientConfigurationsAndTheServerClock) {
    using GameShared::Config::SharedConfigRoot;
    // Both configurations travel as JSON text in the same ClientConfigs table and are told apart
    // by their key, so the test covers the lookup as well as the parsing.
    shipped->config->InitializeStatics(
        ConfigRootFixtures::ConfigRootBuilder()
            .Add(&SharedConfigRoot::ClientConfigs,
                 Entry("protection_amulets",
                       R"({"Amulets": [{"CurrencyId": "currency_cold_protection", "ProtectImpacts": [3],
                           "Duration": 900, "OnDamageTics": [2, 5], "ProductID": "amulet_cold",
                           "VipFreeTutorialKey": "cold_free"}],
                           "Unlock": {"Level": 3, "LocationID": "harbour", "QuestID": ""}})"))
            .Add(&SharedConfigRoot::ClientConfigs,
                 Entry("health_restore_notify",
                       R"({"Counts": 2, "MaxHealth": 45, "ProductID": "heal_small"})"))
            .Root());
    AppPlayerAmuletsEnvironment environment;
    const auto amulets = environment.AmuletsConfig();
    ASSERT_EQ(amulets.Amulets.size(), 1u);
    EXPECT_EQ(amulets.Amulets[0].CurrencyId, "currency_cold_protection");
    // The JSON holds the impact types as numbers; the 3 in ProtectImpacts is read as Cold.
    EXPECT_EQ(amulets.Amulets[0].ProtectImpacts,
              std::vector<Core::Gameplay::ImpactType>{Core::Gameplay::ImpactType::Cold});
    EXPECT_EQ(amulets.Amulets[0].Duration, 900);
    EXPECT_EQ(amulets.Amulets[0].OnDamageTics, (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(amulets.Unlock.LocationID, "harbour");
    const auto notify = environment.HealthRestoreNotify();
    EXPECT_EQ(notify.MaxHealth, 45);
    EXPECT_EQ(notify.ProductID, "heal_small");

    // The server clock may run on after SetTime, so the test accepts a range of one minute from
    // serverNow instead of an exact value.
    const auto now = environment.ServerNow();
    EXPECT_GE(now, serverNow);
    EXPECT_LT(now, serverNow + 1min) << "the server's clock, not the device's";
}

TEST_F(AppAmuletsEnvironmentTest, WhatIsMissingDoesNothingOrFails) {
    AppPlayerAmuletsEnvironment environment;
    // This environment has had no WatchUnlock call, and without one it answers locked. It was also
    // built without a tutorial manager, so the flag below reads false.
    EXPECT_FALSE(environment.IsUnlocked()) << "not watched yet";
    EXPECT_FALSE(environment.GetTutorialVariable("amulet_free"));

    // The test's server interface is not the game server's: the spending cannot be sent.
    auto spending = environment.SpendCurrencyAsync("sun_amulet", 1);
    // The call itself returns a task; the failure is stored there and comes out when the result is
    // read.
    EXPECT_THROW(spending.Result(), std::logic_error);

    EXPECT_TRUE(environment.AmuletsConfig().Amulets.empty()) << "the server sent none";
    // Held here so the same configuration can be put back at the end of the test.
    auto global = shipped->config;
    // With no global configuration at all, both getters must still return empty values instead of
    // dereferencing null.
    shipped->app->SetGlobalConfig(nullptr);
    EXPECT_TRUE(environment.AmuletsConfig().Amulets.empty());
    EXPECT_TRUE(environment.HealthRestoreNotify().ProductID.empty());
    shipped->app->SetGlobalConfig(global);
}

TEST_F(AppAmuletsEnvironmentTest, TheVipNoticeFlagIsKeptByTheTutorialManager) {
    auto dialogs = std::make_shared<TutorialTests::DialogManagerDouble>();
    auto tutorials =
        std::make_shared<Gameplay::Tutorial::TutorialManager>(TutorialTests::ManagerDependencies(dialogs));
    AppPlayerAmuletsEnvironment environment(tutorials);
    EXPECT_FALSE(environment.GetTutorialVariable("cold_free"));
    environment.SetTutorialVariable("cold_free", true);
    EXPECT_TRUE(environment.GetTutorialVariable("cold_free"));
    // One call in total: the write reaches the dialog manager, while the reads before and after it
    // add none.
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].locationId, "location1");
    // The flag leaves as a number, true becoming 1, and is filed under a location id.
    EXPECT_EQ(dialogs->calls[0].variables, (TutorialTests::DialogManagerDouble::Variables{{"cold_free", 1}}));
}

}  // namespace
