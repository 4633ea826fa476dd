// The lobby's own profile and settings in the whole client against the loopback server: from the lobby
// the profile tab opens, the settings button opens the settings popup, a setting moved there is still
// there after the client starts again on the same data folder, and logging out there removes the
// player's local save and brings back the start screen; its account tools copy the contracts' addresses
// and the NFT ids, upload the log and open the admin page.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Settings/SettingsManager.h"
#include "Engine/Clipboard.h"
#include "Engine/GameObject.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/SystemBrowser.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Settings/SettingsPopupWindow.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/AccountManager/UIFlow/States/IntroState.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Services/Logger/LogManager.h"
#include "Services/Logger/LogManagerSettings.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Support/ConfigRootJson.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Navigation::LobbyScreenType;
using Gameplay::Lobby::Settings::SettingsPopupWindow;
using UI::UIElements::Popups::DialogPopupView;

constexpr const char* Device = "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e";

class SettingsRunTest : public AppRunFixture {
protected:
    // The player's client on this test's data folder, played into the lobby.
    void StartIntoTheLobby() {
        StartAsGuest(Device, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
        TravelFromTheFirstLocationToTheLobby();
        if (HasFatalFailure()) return;
        WaitForTheLobbysMap();
    }
    // Frames until the lobby shows its map tab.
    void WaitForTheLobbysMap() {
        ASSERT_TRUE(FramesUntil(
            [&] {
                auto* navigation = GameplayServices::Instance()->NavigationPanel();
                return navigation && navigation->IsVisible() &&
                       navigation->ScreenType() == LobbyScreenType::Map;
            },
            400))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
    }
    // The run's guest answers no more start screens.
    void DropGuests() {
        for (auto* guest : Engine::Object::FindObjectsOfType<Meta::AccountManager::GuestPlayer>(true))
            Engine::Object::Destroy(guest->GetGameObject());
        Frame();
    }
    // The settings button of the lobby's bar, pressed as the player would.
    SettingsPopupWindow* OpenSettings() {
        auto* navigation = GameplayServices::Instance()->NavigationPanel();
        EXPECT_NE(navigation, nullptr);
        auto* button = navigation ? navigation->_settingsButton.Get() : nullptr;
        EXPECT_NE(button, nullptr);
        if (!button || !button->Press()) return nullptr;
        auto* window =
            Core::App::UIManager()->GetUiElement<SettingsPopupWindow>(SettingsPopupWindow::ViewId, false);
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        EXPECT_TRUE(FramesUntil([&] { return window->IsVisible(); }, 50));
        for (int i = 0; i < 3; ++i) Frame();  // it starts, which wires its controls
        return window;
    }
};

TEST_F(SettingsRunTest, TheLobbyOpensTheProfileAndTheSettingsWhoseChangeSurvivesARestartAndLogsOut) {
    StartIntoTheLobby();
    if (HasFatalFailure()) return;

    // The profile tab of the bar.
    auto* navigation = GameplayServices::Instance()->NavigationPanel();
    navigation->SetNavigationScreen(LobbyScreenType::Profile);
    ASSERT_TRUE(FramesUntil([&] { return navigation->ScreenType() == LobbyScreenType::Profile; }, 100));
    navigation->SetNavigationScreen(LobbyScreenType::Map);
    ASSERT_TRUE(FramesUntil([&] { return navigation->ScreenType() == LobbyScreenType::Map; }, 100));

    // The settings: the frame rate from its first-run 30 to 60 and the joystick off.
    auto* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->goHomeGroup->ActiveSelf()) << "the lobby has no location start";
    auto* framerate = window->framerateSlider.Get();
    EXPECT_FLOAT_EQ(framerate->Value(), framerate->MinValue());
    ASSERT_TRUE(framerate->Drag(framerate->MaxValue()));
    EXPECT_FLOAT_EQ(Core::App::SettingsManager()->targetFramerate.value.Value(), 60.0f);
    ASSERT_TRUE(window->joystickToggle->Value());
    ASSERT_TRUE(window->joystickToggle->onButton->Press());
    ASSERT_TRUE(window->closeButtons.front()->Press());
    EXPECT_FALSE(window->IsVisible());

    // The client starts again on the same data folder and continues with the saved account.
    DropGuests();
    StopApp();
    StartIntoTheLobby();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(log->Contains("AccountPrefsManager")) << "the saved account";
    window = OpenSettings();
    ASSERT_NE(window, nullptr);
    framerate = window->framerateSlider.Get();
    EXPECT_FLOAT_EQ(framerate->Value(), framerate->MaxValue()) << "60 frames a second kept";
    EXPECT_FLOAT_EQ(Core::App::SettingsManager()->targetFramerate.value.Value(), 60.0f);
    EXPECT_FALSE(window->joystickToggle->Value()) << "the joystick stays off";

    // Log out: the question, then the start screen. No guest answers it this time.
    const auto guid = Meta::AccountManager::AccountPrefsManager::WalletAddress().value_or("");
    ASSERT_FALSE(guid.empty());
    const auto savedBefore =
        Engine::PlayerPrefs::GetString(Gameplay::Saving::SavingManager::PrefsSaveKey, "");
    EXPECT_NE(savedBefore.find(guid), std::string::npos) << "the player's local save is there";
    DropGuests();
    ASSERT_TRUE(window->logoutButton->Press());
    DialogPopupView* question = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            question = Core::App::UIManager()->GetUiElement<DialogPopupView>(
                SettingsPopupWindow::LogoutDialogId, false);
            return question && question->IsVisible();
        },
        50));
    ASSERT_TRUE(FramesUntil([&] { return question->yesButton->OnClick().ListenerCount() > 0; }, 50));
    ASSERT_TRUE(question->yesButton->Press());

    using Meta::AccountManager::UIFlow::States::IntroState;
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto* start =
                Core::App::UIManager()->GetUiElement<DialogPopupView>(IntroState::StartPanelId, false);
            return start && start->IsVisible();
        },
        3000))
        << "stopped in " << CurrentState() << "\n"
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_TRUE(log->Contains("AccountManager ReturnToLogin"));
    EXPECT_FALSE(window->IsVisible());
    const auto savedAfter = Engine::PlayerPrefs::GetString(Gameplay::Saving::SavingManager::PrefsSaveKey, "");
    EXPECT_EQ(savedAfter.find(guid), std::string::npos) << "log-out removed the local save";
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("target_framerate", 0.0f), 60.0f)
        << "the device's settings stay";
}

// The log-out and delete questions open with their layouts' texts (their openers give none); no keeps
// the player in the lobby with the settings open.
TEST_F(SettingsRunTest, TheAccountQuestionsShowTheirLayoutsTextsAndNoKeepsThePlayer) {
    StartIntoTheLobby();
    if (HasFatalFailure()) return;
    auto* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    struct Case {
        Engine::Button* button;
        const char* viewId;
        const char *title, *text, *yes, *no;  // the layout's terms
    };
    const Case cases[] = {
        {window->logoutButton.Get(), SettingsPopupWindow::LogoutDialogId, "popup/logout_dialog_title",
         "popup/logout_dialog_text", "popup/logout_dialog_yes", "popup/logout_dialog_no"},
        {window->deleteAccountButton.Get(), SettingsPopupWindow::DeleteAccountDialogId,
         "popup/delete_account_dialog_title", "popup/delete_account_dialog_text",
         "popup/delete_account_dialog_yes", "popup/delete_account_dialog_no"},
    };
    // A label shows its term's text in the current language; every term here has one.
    const auto shown = [](const char* term) {
        return Engine::Localize::Translate(term).value_or(std::string("no text for ") + term);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewId);
        ASSERT_NE(c.button, nullptr);
        ASSERT_TRUE(c.button->Press());
        DialogPopupView* question = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] {
                question = Core::App::UIManager()->GetUiElement<DialogPopupView>(c.viewId, false);
                return question && question->IsVisible();
            },
            50));
        ASSERT_TRUE(FramesUntil([&] { return question->noButton->OnClick().ListenerCount() > 0; }, 50));
        EXPECT_TRUE(question->headerText->GetGameObject()->ActiveSelf());
        EXPECT_EQ(question->headerText->GetText(), shown(c.title));
        EXPECT_EQ(question->popupText->GetText(), shown(c.text));
        EXPECT_EQ(question->actionText->GetText(), shown(c.yes));
        EXPECT_EQ(question->cancelButtonText->GetText(), shown(c.no));
        ASSERT_TRUE(question->noButton->Press());
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_FALSE(question->IsVisible());
        EXPECT_TRUE(window->IsVisible());
    }
    EXPECT_FALSE(log->Contains("AccountManager ReturnToLogin"));
}

// The settings' account tools, pressed as the player would: the contracts' addresses show shortened and
// copy whole, the NFT id copies, the earning NFT a guest does not have copies nothing, the log upload puts
// its link on the clipboard, and the admin page of the guest's progress opens in the browser. The server's
// "urls" configuration names the three contracts; the client's own log service uploads to the double.
class SettingsToolsRunTest : public SettingsRunTest {
protected:
    void SetUp() override {
        SettingsRunTest::SetUp();
        Services::Logger::LogManagerSettings::SetLogUploadUrl(server.Address());
        Meta::ServicesFactory::SetConstructed<Services::Logger::ILogManager, Services::Logger::LogManager>();
        Engine::Clipboard::Reset();
        Engine::SystemBrowser::Reset();
    }
    void TearDown() override {
        SettingsRunTest::TearDown();
        Services::Logger::LogManagerSettings::Reset();
        Engine::Clipboard::Reset();
        Engine::SystemBrowser::Reset();
    }
    // The checked-in root with the contracts' addresses in its "urls" configuration.
    static std::vector<std::uint8_t> RootWithContracts() {
        std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.json"));
        auto source = nlohmann::json::parse(in);
        const std::function<void(nlohmann::json&)> patch = [&](nlohmann::json& node) {
            if (node.is_object()) {
                if (node.contains("0 StaticId") && node["0 StaticId"] == "urls") {
                    auto& urls = node["1 JsonData"]["$json"];
                    urls["ContractNft"] = "0x1111aaaa2222bbbb3333cccc4444dddd5555eeee";
                    urls["ContractNftEarn"] = "0x6666ffff7777aaaa8888bbbb9999cccc0000dddd";
                    urls["ContractZyl"] = "0x0123456789abcdef0123456789abcdef01234567";
                    return;
                }
                for (auto& [key, value] : node.items()) patch(value);
            } else if (node.is_array()) {
                for (auto& value : node) patch(value);
            }
        };
        patch(source);
        const auto root =
            Wire::Deserialize<GameShared::Config::SharedConfigRoot>(ConfigRootJson::ToMessagePack(source));
        return Wire::Serialize(root, Wire::CompressedOptions);
    }
    void StartIntoTheLobbyWithContracts() {
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        server.SetConfigRoot(RootWithContracts());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        TravelFromTheFirstLocationToTheLobby();
        if (HasFatalFailure()) return;
        WaitForTheLobbysMap();
    }
};

TEST_F(SettingsToolsRunTest, TheAccountToolsCopyTheAddressesAndIdsSendTheLogAndOpenTheAdminPage) {
    StartIntoTheLobbyWithContracts();
    if (HasFatalFailure()) return;
    auto* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    auto* root = window->GetGameObject()->GetTransform();
    const auto press = [&](std::string_view path) {
        auto* at = root->Find(path);
        auto* button = at ? at->GetGameObject()->GetComponent<Engine::Button>() : nullptr;
        EXPECT_NE(button, nullptr) << path;
        return button && button->Press();
    };
    const struct {
        const char* name;
        const char* address;
        const char* label;
    } contracts[] = {
        {"ContractNft", "0x1111aaaa2222bbbb3333cccc4444dddd5555eeee", "Contract: 0x1111a...555eeee"},
        {"ContractNftEarn", "0x6666ffff7777aaaa8888bbbb9999cccc0000dddd", "Contract: 0x6666f...000dddd"},
        {"ContractZyl", "0x0123456789abcdef0123456789abcdef01234567", "Contract: 0x01234...1234567"},
    };
    for (const auto& contract : contracts) {
        SCOPED_TRACE(contract.name);
        const std::string path = std::string("Contracts/") + contract.name;
        auto* label = root->Find(path + "/Address");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetGameObject()->GetComponent<Engine::Text>()->GetText(), contract.label);
        ASSERT_TRUE(press(path));
        EXPECT_EQ(Engine::Clipboard::Text(), contract.address);
    }

    ASSERT_TRUE(press("NftIds/CopyNftIdButton"));
    EXPECT_EQ(Engine::Clipboard::Text(), Meta::AccountManager::AccountPrefsManager::NftID());
    Engine::Clipboard::SetText("kept");
    ASSERT_TRUE(press("NftIds/CopyNftEarnIdButton"));
    EXPECT_EQ(Engine::Clipboard::Text(), "kept") << "a guest has no earning NFT";

    const auto uploadsBefore = server.LogUploads().size();
    ASSERT_TRUE(press("Support/SendLogButton"));
    ASSERT_TRUE(FramesUntil([&] { return server.LogUploads().size() == uploadsBefore + 1; }, 300));
    ASSERT_TRUE(
        FramesUntil([&] { return Engine::Clipboard::Text().find("/logs/") != std::string::npos; }, 100))
        << Engine::Clipboard::Text();

    ASSERT_TRUE(press("Support/AdminPanelButton"));
    const auto wallet = Meta::AccountManager::AccountPrefsManager::WalletAddress().value_or("");
    ASSERT_FALSE(wallet.empty());
    ASSERT_EQ(Engine::SystemBrowser::OpenedUrls().size(), 1u);
    EXPECT_NE(Engine::SystemBrowser::OpenedUrls()[0].find("/ProgressInfo/PlayerProgress?wallet="),
              std::string::npos)
        << Engine::SystemBrowser::OpenedUrls()[0];
    ASSERT_TRUE(press("Support/LocalizationKeysButton"));
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace IntegrationTests
