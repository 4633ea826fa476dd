// The lobby's own profile and settings in the whole client against the loopback server: from the lobby
// the profile tab opens, the settings button opens the settings popup, a setting moved there is still
// there after the client starts again on the same data folder, and logging out there removes the
// player's local save and brings back the start screen.

#include <gtest/gtest.h>

#include <string>

#include "Core/App.h"
#include "Core/Settings/SettingsManager.h"
#include "Engine/GameObject.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Settings/SettingsPopupWindow.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/AccountManager/UIFlow/States/IntroState.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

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

}  // namespace
}  // namespace IntegrationTests
