// The tester menu in the whole client against the loopback server: the lobby's menu button opens it, its
// progress skip takes a new guest to the third skip level through the game server's commands (the
// locations skipped, the character made, the tutorial marks kept on the server), and the hidden gesture of
// the lobby uploads the client log and opens the bug report only for a finger held 3 s from a touch-down
// in the lower-left square.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Engine/Clipboard.h"
#include "Engine/Input.h"
#include "Engine/Touchscreen.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Gameplay/Develop/DevLoadLevelPopup.h"
#include "Gameplay/Develop/DevOptionsPopup.h"
#include "Gameplay/Develop/DevShowProductsPopup.h"
#include "Gameplay/Develop/DevSkipProgressPopup.h"
#include "Gameplay/Develop/DevWidgets.h"
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Meta/ImageManager/ImageManager.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Network/GameShared/Cheat/Rpc/CheatSkipLocationRequest.h"
#include "Services/Logger/LogManager.h"
#include "Services/Logger/LogManagerSettings.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Navigation::LobbyScreenType;
using Gameplay::Lobby::Navigation::NavigationPanel;

constexpr const char* Device = "7e57e57e57e57e57e57e57e57e57e57e";

class TesterMenuRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        // The client's own log and image services, against the double's routes.
        Services::Logger::LogManagerSettings::SetLogUploadUrl(server.Address());
        Meta::ServicesFactory::SetConstructed<Services::Logger::ILogManager, Services::Logger::LogManager>();
        const std::string secret(Meta::ImageManager::ImageUploadSettings::SigningSecretLength, 's');
        server.SetImageSigningSecret(secret);
        Meta::ImageManager::ImageUploadSettings::SetSigningSecret(secret);
        Meta::ServicesFactory::SetConstructed<Meta::ImageManager::IImageManager,
                                              Meta::ImageManager::ImageManager>();
        Engine::Clipboard::Reset();
        StartAsGuest(Device, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
        TravelFromTheFirstLocationToTheLobby();
    }
    void TearDown() override {
        AppRunFixture::TearDown();
        Meta::ImageManager::ImageUploadSettings::SetSigningSecret("");
        Services::Logger::LogManagerSettings::Reset();
        Engine::Clipboard::Reset();
    }

    template <class View>
    View* WaitFor(const char* id) {
        View* view = nullptr;
        EXPECT_TRUE(FramesUntil([&] { return (view = Shown<View>(id)) != nullptr; }, 400))
            << id << "\n"
            << testing::PrintToString(UnexpectedErrors()) << "\n"
            << testing::PrintToString(Tail());
        // A popup's buttons listen once its show has ended.
        for (int i = 0; i < 3; ++i) Frame();
        return view;
    }
    std::vector<std::string> Tail() const {
        auto lines = log->Lines();
        if (lines.size() > 30) lines.erase(lines.begin(), lines.end() - 30);
        return lines;
    }
    NavigationPanel* Panel() { return WaitFor<NavigationPanel>(GameplayServices::NavigationPanelId); }

    // Frames of one finger at a place, the first its touch-down.
    void Hold(Engine::Vector2 at, double seconds) {
        const int frames = static_cast<int>(seconds / 0.05 + 0.5);
        for (int i = 0; i <= frames; ++i) {
            Engine::Input::QueueTouch(
                {0, at, i == 0 ? Engine::TouchPhase::Began : Engine::TouchPhase::Stationary});
            Frame();
        }
        Frame();
    }
};

TEST_F(TesterMenuRunTest, TheProgressSkipTakesANewGuestToTheThirdLevelThroughTheServersCommands) {
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* menuButton = panel->GetTransform()->Find("DevMenuButton");
    ASSERT_NE(menuButton, nullptr);
    ASSERT_TRUE(menuButton->GetGameObject()->GetComponent<Engine::Button>()->Press());
    auto* menu = WaitFor<Gameplay::Develop::DevOptionsPopupView>("DevOptionsPopupView");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->skipProgressButton.Get()->Press());
    auto* skip = WaitFor<Gameplay::Develop::DevSkipProgressPopupView>("DevSkipProgressPopupView");
    ASSERT_NE(skip, nullptr);
    auto player = GameplayServices::PlayerInfo();
    ASSERT_EQ(player->Level(), 1);

    ASSERT_TRUE(skip->level3Button.Get()->Press());
    // The run ends with the popup closed and the lobby on its map tab.
    ASSERT_TRUE(FramesUntil(
        [&] { return !skip->IsVisible() && log->Contains("SetNavigationScreen Profile => Map"); }, 6000))
        << testing::PrintToString(UnexpectedErrors());

    std::vector<std::string> skipped;
    for (const auto& call : server.Calls())
        if (call.CommandName == "CheatSkipLocationCommand")
            skipped.push_back(TestServer::RequestOf<GameShared::Cheat::Rpc::CheatSkipLocationRequest>(call)
                                  .LocationStaticId.Str());
    EXPECT_EQ(skipped, (std::vector<std::string>{"location1", "location2_00", "location2_01"}));
    for (const char* id : {"location1", "location2_00", "location2_01"})
        EXPECT_TRUE(player->CompleteLocations.Contains(id)) << id;
    EXPECT_FALSE(player->CompleteLocations.Contains("location3"));
    EXPECT_EQ(player->Level(), 3);
    EXPECT_TRUE(player->CharacterCreated());

    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address.has_value());
    const auto kept = server.ProgressOf(*address);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->Name.Str().starts_with("rnd")) << kept->Name.Str();
    EXPECT_EQ(kept->Name.Str().size(), 13u);
    EXPECT_EQ(kept->Level, 3) << "the look goes out with the level";
    std::map<std::string, int> globals;
    for (const auto& variable : kept->GlobalVariables) globals[variable.Id.Str()] = variable.Int;
    for (const char* mark : {"map_popup", "tutor_first_location_available", "tutor_first_location_completed"})
        EXPECT_EQ(globals[mark], 1) << mark;
    EXPECT_FALSE(globals.contains("tutor_basilica_unlocked")) << "a mark of level 4";
    const auto uploads = server.ImageUploads();
    ASSERT_FALSE(uploads.empty());
    EXPECT_EQ(uploads.back().Route, "uploadavatar");
    // The trips back to the lobby made its tab bar anew.
    auto* lobby = Panel();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->NavigationScreen(), LobbyScreenType::Map);
}

TEST_F(TesterMenuRunTest, OnlyAFingerHeldThreeSecondsInTheLowerLeftSquareSendsTheLog) {
    ASSERT_NE(Panel(), nullptr);
    Hold({30.0f, 30.0f}, 2.0);
    Hold({300.0f, 30.0f}, 4.0);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_TRUE(server.LogUploads().empty()) << "released early, or begun outside";

    Hold({30.0f, 30.0f}, 3.2);
    ASSERT_TRUE(FramesUntil([&] { return !server.LogUploads().empty(); }, 400))
        << testing::PrintToString(UnexpectedErrors());
    EXPECT_EQ(server.LogUploads().size(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return !Engine::Clipboard::Text().empty(); }, 200));
    EXPECT_NE(Engine::Clipboard::Text().find(server.Address()), std::string::npos)
        << Engine::Clipboard::Text();
    // The game server is reachable: the bug report opens.
    EXPECT_NE(WaitFor<Gameplay::Lobby::Feedback::SendFeedbackPopupView>("SendFeedbackPopupView"), nullptr);
}

// The menu's other popups: the product preview opens and closes, and the level loader takes the player from
// the lobby into the first story location.
TEST_F(TesterMenuRunTest, TheMenuOpensTheProductPreviewAndTheLevelLoaderWhichTravels) {
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* menuButton =
        panel->GetTransform()->Find("DevMenuButton")->GetGameObject()->GetComponent<Engine::Button>();
    ASSERT_TRUE(menuButton->Press());
    auto* menu = WaitFor<Gameplay::Develop::DevOptionsPopupView>("DevOptionsPopupView");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->showProductsButton.Get()->Press());
    auto* products = WaitFor<Gameplay::Develop::DevShowProductsPopupView>("DevShowProductsPopupView");
    ASSERT_NE(products, nullptr);
    ASSERT_FALSE(products->closeButtons.empty());
    ASSERT_TRUE(products->closeButtons.front().Get()->Press());
    ASSERT_TRUE(FramesUntil([&] { return !products->IsVisible(); }, 100));

    ASSERT_TRUE(menu->loadLevelButton.Get()->Press());
    auto* loader = WaitFor<Gameplay::Develop::DevLoadLevelPopupView>("DevLoadLevelPopupView");
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->location01Button.Get()->Press());
    auto manager = GameplayServices::LocationManager();
    ASSERT_TRUE(FramesUntil([&] {
        return manager->CurrentLocationId() == "location1" && manager->UiFlow() &&
               manager->UiFlow()->IsInMainLoop();
    })) << testing::PrintToString(UnexpectedErrors());
    EXPECT_EQ(Shown<Gameplay::Develop::DevLoadLevelPopupView>("DevLoadLevelPopupView"), nullptr);
}

// The touch markers are made only when a tester asks for them in the menu: then a press of the mouse
// (simulated as a touch) shows the marker where it is, and a second press of the toggle hides them and
// gives the mouse back.
TEST_F(TesterMenuRunTest, TheMenusTouchMarkersShowWhereTheScreenIsTouchedUntilSwitchedOff) {
    using Gameplay::Develop::DevTouchesToggle;
    EXPECT_EQ(DevTouchesToggle::Overlay(), nullptr) << "no run makes them unasked";
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetTransform()
                    ->Find("DevMenuButton")
                    ->GetGameObject()
                    ->GetComponent<Engine::Button>()
                    ->Press());
    auto* menu = WaitFor<Gameplay::Develop::DevOptionsPopupView>("DevOptionsPopupView");
    ASSERT_NE(menu, nullptr);
    auto* toggle = menu->GetTransform()->Find("TouchMarkersButton");
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->GetGameObject()->GetComponent<Engine::Button>()->Press());
    auto* overlay = DevTouchesToggle::Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->ActiveInHierarchy());
    EXPECT_TRUE(Engine::InputSystem::TouchSimulation::IsEnabled());

    auto* marker = overlay->GetTransform()->Find("Touch0")->GetGameObject()->GetComponent<Engine::Image>();
    Engine::Input::QueueMouseButtonDown(0, {60.0f, 1000.0f});
    Frame();
    Frame();
    EXPECT_TRUE(marker->Enabled());
    EXPECT_FLOAT_EQ(marker->GetTransform()->Position().x, 60.0f);
    EXPECT_FLOAT_EQ(marker->GetTransform()->Position().y, 1000.0f);
    Engine::Input::QueueMouseButtonUp(0, {60.0f, 1000.0f});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(marker->Enabled()) << "an idle slot shows nothing";

    ASSERT_TRUE(toggle->GetGameObject()->GetComponent<Engine::Button>()->Press());
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(Engine::InputSystem::TouchSimulation::IsEnabled());
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace IntegrationTests

#endif
