// A location that completes once the player has been through the tutorial dungeon, in the whole client
// against the loopback server: the first location is made such a location for this run. While the server's
// progress says the tutorial dungeon was never started the guest stays in it; once it says so, the next start
// finishes the location by itself within the location's checks (its completing quest's actor names the
// action point), and the guest leaves it complete, as its finish does.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Engine/UI/Button.h"
#include "Gameplay/DailyCheckIn/UI/DailyCheckInPopup.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Network/GameShared/Location/Rpc/LocationActorRequests.h"
#include "Support/ConfigRootJson.h"
#include "Support/TempDir.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;

constexpr const char* Device = "5f5f5f5f5f5f5f5f5f5f5f5f5f5f5f5f";

class LocationAutocompleteRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        // The checked-in location module with the first location completing on the tutorial dungeon.
        auto module = nlohmann::json::parse(
            std::ifstream(ConfigRootJson::FindInCheckout("assets/config/location_module.json")));
        for (auto& location : module["locationConfigs"])
            if (location["id"] == "location1") location["completeMode"] = 2;
        const auto folder = ConfigRootJson::FindInCheckout("assets/config/global.json").parent_path();
        std::ofstream(modules.Path() / "location_module.json") << module.dump();
        std::ofstream(modules.Path() / "global.json")
            << nlohmann::json{{"buildData", (folder / "build_data.json").string()},
                              {"itemStorages", (folder / "item_storages.json").string()},
                              {"moduleConfigs", {(modules.Path() / "location_module.json").string()}}}
                   .dump();
        const auto global = modules.Path() / "global.json";
        adjustModules = [global](Core::Data::GlobalConfig::GlobalConfig& config) {
            using Gameplay::Location::Configuration::LocationModuleConfig;
            const auto changed = Core::Data::GlobalConfig::GlobalConfigLoader::Load(global)
                                     ->GetConfigOfType<LocationModuleConfig>();
            auto list = config.ModuleConfigs();
            for (auto& entry : list)
                if (std::dynamic_pointer_cast<LocationModuleConfig>(entry)) entry = changed;
            config.SetModuleConfigs(std::move(list));
        };
    }

    // The action points the client used in that location, in order.
    std::vector<std::string> ActionPoints(const std::string& locationId) const {
        std::vector<std::string> points;
        for (const auto& call : server.Calls()) {
            if (call.CommandName != "UseActionPointCommand") continue;
            const auto request =
                TestServer::RequestOf<GameShared::Location::Rpc::UseActionPointRequest>(call);
            if (request.LocationStaticId.Str() == locationId) points.push_back(request.ActionPointId.Str());
        }
        return points;
    }
    // A frame; a daily check-in that shows over the location is closed with its close button, as a
    // player who takes nothing does (it would hold the location's checks).
    void FrameClosingTheCheckIn() {
        using Gameplay::DailyCheckIn::UI::DailyCheckInPopupView;
        if (auto* checkIn = Shown<DailyCheckInPopupView>(DailyCheckInPopupView::ScreenId))
            for (const auto& button : checkIn->closeButtons)
                if (auto* live = button.Get(); live && live->OnClick().ListenerCount() > 0) live->Press();
        Frame();
    }
    // The error lines but what the saves report when they load again in the same process.
    std::vector<std::string> Errors() const {
        auto errors = UnexpectedErrors();
        for (const char* known : {"[AccountPrefsManager Initialize] but not Deinitialized",
                                  "[SavingManager Initialize] but not Deinitialized"})
            std::erase(errors, known);
        return errors;
    }
    bool Complete(const char* locationId) {
        const auto locations = GameplayServices::LocationManager();
        return locations && locations->IsCompleteLocation(locationId);
    }

    TestSupport::TempDir modules;
};

TEST_F(LocationAutocompleteRunTest, TheLocationCompletesByItselfOnceTheTutorialDungeonWasStarted) {
    StartAsGuest(Device, std::nullopt);
    PlayIn("location1");
    if (HasFatalFailure()) return;
    // Eight seconds of the location's checks: the tutorial dungeon was never started.
    for (int i = 0; i < 160; ++i) FrameClosingTheCheckIn();
    EXPECT_FALSE(GameplayServices::PlayerInfo()->DungeonTutorialStarted());
    EXPECT_FALSE(Complete("location1"));
    EXPECT_EQ(ActionPoints("location1"), std::vector<std::string>{});
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    // The server now says the player has been through it; the client starts again on the same data.
    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address.has_value());
    ASSERT_TRUE(server.EditProgress(*address, [](GameShared::User::Data::PlayerProgressDto& progress) {
        progress.DungeonTutorialStarted = true;
    }));
    for (auto* guest : Engine::Object::FindObjectsOfType<Meta::AccountManager::GuestPlayer>(true))
        Engine::Object::Destroy(guest->GetGameObject());
    StopApp();
    StartApp(3, true);
    Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    ASSERT_TRUE(FramesUntil([&] { return log->Contains(" => location1"); }))
        << testing::PrintToString(Errors());
    EXPECT_TRUE(GameplayServices::PlayerInfo()->DungeonTutorialStarted());

    // Nobody walks to the exit: the check finishes the location through its completing quest's actor.
    for (int i = 0; i < 600 && !Complete("location1"); ++i) FrameClosingTheCheckIn();
    ASSERT_TRUE(Complete("location1")) << testing::PrintToString(Errors());
    EXPECT_EQ(ActionPoints("location1"), std::vector<std::string>{"location1_exit"});
    // The finish takes the guest out of the location, on to the clan's creation stage as the story's does.
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync location1 => "); }, 600))
        << testing::PrintToString(Errors());
    EXPECT_TRUE(log->Contains("CharacterCreationWindow OnShow"));
    EXPECT_TRUE(GameplayServices::PlayerInfo()->CompleteLocations.Contains("location1"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace IntegrationTests
