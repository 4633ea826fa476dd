// The settings popup on the client's own screens: the volumes and their sprites, the frame-rate slider's
// scale, the toggles that persist their settings, the account questions, the go-home group, the sign-in
// rows and the guest indicator, and the shared on/off control.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Settings/SettingsManager.h"
#include "Engine/PlayerPrefs.h"
#include "Gameplay/Lobby/Settings/LoginMethodDrawer.h"
#include "Gameplay/Lobby/Settings/SettingsDoubles.h"
#include "Gameplay/Lobby/Settings/SettingsPopupWindow.h"
#include "Gameplay/Lobby/Settings/SettingsToggle.h"
#include "Support/TempDir.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace GameplayTests {
namespace {

using Gameplay::Lobby::Settings::LoginMethodDrawer;
using Gameplay::Lobby::Settings::LoginMethodGuestDrawer;
using Gameplay::Lobby::Settings::SettingsPopupWindow;
using Gameplay::Lobby::Settings::SettingsToggle;
using Meta::AccountManager::LoginMethod;
using SettingsTests::AuthenticationDouble;
using SettingsTests::SettingsEnvironmentDouble;
using UI::UIElements::Popups::DialogPopupViewModel;

// Runs the shipped settings popup over doubles for the environment and the sign-in service, with a
// real settings manager writing to a prefs file of the test's own. Tests that reopen the popup go
// on using the pointer from their first Open, so they rely on the UI handing out the same window
// for the same id.
class SettingsPopupTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        // The file is chosen before the settings manager is built, so whatever the manager reads
        // or writes goes to this test's directory.
        Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
        settings = std::make_shared<Core::Settings::SettingsManager>();
    }
    void TearDown() override {
        // This drops just the fixture's reference, and the popup was handed its own. The prefs are
        // therefore closed last, after the base teardown, so that anything alive until then still
        // has an open file.
        settings.reset();
        ShippedUIFixture::TearDown();
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::SetFilePath("");
    }
    // Returns null when the UI cannot supply the window; otherwise it passes in the dependencies,
    // shows the popup and lets it start. Each call initializes again with the same three objects,
    // so a test changes env, auth or settings first and then opens. The UI keeps ownership of the
    // window.
    SettingsPopupWindow* Open() {
        auto* window =
            shipped->ui->GetUiElement<SettingsPopupWindow>(SettingsPopupWindow::ViewId, true, nullptr, -1);
        if (!window) return nullptr;
        window->Initialize({settings, env, auth});
        window->Show();
        // The controls are wired when the popup starts, which needs frames to pass; a press or
        // drag before that would reach no listener.
        Frames(2);
        return window;
    }
    // The drawer list mixes sign-in rows with the guest drawer, so the cast filters by type before
    // the method is compared. Null means that no row handles the method.
    static LoginMethodDrawer* Row(SettingsPopupWindow& window, LoginMethod method) {
        for (const auto& drawer : window.loginDrawers)
            if (auto* row = dynamic_cast<LoginMethodDrawer*>(drawer.Get());
                row && row->_loginMethod == method)
                return row;
        return nullptr;
    }
    static LoginMethodGuestDrawer* Guest(SettingsPopupWindow& window) {
        for (const auto& drawer : window.loginDrawers)
            if (auto* guest = dynamic_cast<LoginMethodGuestDrawer*>(drawer.Get())) return guest;
        return nullptr;
    }

    // The fixture's destructor runs after TearDown, so the prefs file is already closed when this
    // directory object goes.
    TestSupport::TempDir dir;
    std::shared_ptr<Core::Settings::SettingsManager> settings;
    // The popup shares these two doubles with the test, which sets their answers and reads back
    // what was recorded. Each test gets a new fixture, so the records start empty.
    std::shared_ptr<SettingsEnvironmentDouble> env = std::make_shared<SettingsEnvironmentDouble>();
    std::shared_ptr<AuthenticationDouble> auth = std::make_shared<AuthenticationDouble>();
};

// The rate's distance from 30, divided by 30, is the fraction of the slider's range. On a slider
// from 10 to 20, 36 gives 6 / 30 = 0.2 and so 10 + 0.2 * 10 = 12; back again, 2 / 10 of 30 added
// to 30 is 36. Each row is checked in both directions, so the two functions have to stay inverses.
TEST(SettingsFramerateScaleTest, MapsThirtyToSixtyLinearlyOntoTheSlidersRange) {
    struct Case {
        float minimum, maximum, framerate, slider;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 30.0f, 0.0f},    {0.0f, 1.0f, 45.0f, 0.5f},    {0.0f, 1.0f, 60.0f, 1.0f},
        {10.0f, 20.0f, 30.0f, 10.0f}, {10.0f, 20.0f, 36.0f, 12.0f}, {10.0f, 20.0f, 60.0f, 20.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framerate);
        EXPECT_FLOAT_EQ(SettingsPopupWindow::FramerateToSlider(c.framerate, c.minimum, c.maximum), c.slider);
        EXPECT_FLOAT_EQ(SettingsPopupWindow::FramerateFromSlider(c.slider, c.minimum, c.maximum),
                        c.framerate);
    }
}

TEST_F(SettingsPopupTest, TheFramerateSliderShowsTheStoredRateAndStoresWhereItIsMoved) {
    // Set before opening, because the slider takes its first position from the stored value.
    settings->targetFramerate.value.SetValue(45.0f);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto* slider = window->framerateSlider.Get();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->Value(), (slider->MinValue() + slider->MaxValue()) / 2) << "45 is the middle";

    struct Step {
        float to;
        float stored;
    };
    // The last step goes past the end of the range and must still store 60. It follows the minimum
    // on purpose: the stored value is 30 by then, so reading 60 proves that the drag was written.
    const Step steps[] = {
        {slider->MaxValue(), 60.0f}, {slider->MinValue(), 30.0f}, {slider->MaxValue() + 5, 60.0f}};
    for (const auto& step : steps) {
        ASSERT_TRUE(slider->Drag(step.to));
        EXPECT_FLOAT_EQ(settings->targetFramerate.value.Value(), step.stored);
        // Reads the prefs as well as the setting in memory. The fallback 0 matches neither
        // expected rate, so a missing key fails here.
        EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("target_framerate", 0.0f), step.stored);
    }
}

TEST_F(SettingsPopupTest, VolumesFollowTheirSlidersAndASilentOneShowsTheDisabledSprite) {
    // One volume starts silent and the other audible, and the drags below swap them, so both
    // sprites have to change and neither can pass by keeping its first state.
    env->music = 0.0f;
    env->sound = 0.4f;
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->musicSliderImage->GetSprite(), window->sliderDisabledSprite);
    EXPECT_EQ(window->soundSliderImage->GetSprite(), window->sliderEnabledSprite);
    EXPECT_FLOAT_EQ(window->soundSlider->Value(), 0.4f);

    window->musicSlider->Drag(0.7f);
    window->soundSlider->Drag(0.0f);
    EXPECT_FLOAT_EQ(env->music, 0.7f);
    EXPECT_FLOAT_EQ(env->sound, 0.0f);
    EXPECT_EQ(window->musicSliderImage->GetSprite(), window->sliderEnabledSprite);
    EXPECT_EQ(window->soundSliderImage->GetSprite(), window->sliderDisabledSprite);
    // The whole list is compared, so this also shows that neither drag played a sound. Opening
    // accounts for the single entry, and closing must then append its own.
    EXPECT_EQ(env->sounds, (std::vector<Core::Media::SoundId>{Core::Media::SoundId::PopupOpened}));
    window->closeButtons.front()->Press();
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(env->sounds.back(), Core::Media::SoundId::PopupClosed);
}

// Starts with the joystick off and notifications on, flips each toggle once, then reopens to see
// that the flipped values survive and that the token is requested again.
TEST_F(SettingsPopupTest, TogglesStoreOneOrZeroAndEachOpeningWritesThemBackAndAsksForTheToken) {
    settings->joystickEnabled.value.SetValue(0.0f);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(env->tokenRequests, 0) << "the controls are wired once the popup has started";
    EXPECT_FALSE(window->joystickToggle->Value());
    EXPECT_TRUE(window->notificationsToggle->Value());

    struct Case {
        const char* name;
        SettingsToggle* toggle;
        const char* key;
    };
    const Case cases[] = {
        {"joystick", window->joystickToggle.Get(), "joystick_enabled"},
        {"notifications", window->notificationsToggle.Get(), "notifications_game"},
        {"dynamic resolution", window->dynamicResolutionToggle.Get(), "dynamic_resolution"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading the state first keeps the loop independent of each toggle's starting value: a
        // toggle that is on is pressed through its on button and must store 0, one that is off
        // through its off button and must store 1.
        const bool before = c.toggle->Value();
        // The button of the shown state flips it.
        ASSERT_TRUE((before ? c.toggle->onButton : c.toggle->offButton)->Press());
        EXPECT_EQ(c.toggle->Value(), !before);
        // The fallback of -1 tells a key that was not written from a stored 0.
        EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(c.key, -1.0f), before ? 0.0f : 1.0f);
    }
    EXPECT_EQ(env->tokenRequests, 1) << "the notifications toggle asked";

    window->Hide();
    Frames(1);
    // The result is dropped because the same window comes back; the checks below use the first
    // pointer.
    Open();
    EXPECT_EQ(env->tokenRequests, 2) << "reopening writes the unchanged value back and asks once more";
    EXPECT_TRUE(window->joystickToggle->Value());
    EXPECT_FALSE(window->notificationsToggle->Value());
    EXPECT_FALSE(window->dynamicResolutionToggle->Value());
}

TEST_F(SettingsPopupTest, LogOutAndDeleteAskFirstAndGoBackToTheLoginOnlyOnYes) {
    struct Case {
        const char* name;
        bool deleteAccount;
        bool yes;
    };
    const Case cases[] = {{"log out", false, true}, {"delete", true, true}, {"delete declined", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that front() is this case's dialog and the size check counts
        // one question.
        env->dialogs.clear();
        env->returns.clear();
        auto* window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE((c.deleteAccount ? window->deleteAccountButton : window->logoutButton)->Press());
        ASSERT_EQ(env->dialogs.size(), 1u);
        const auto& [id, dialog] = env->dialogs.front();
        EXPECT_EQ(id, c.deleteAccount ? "DeleteAccountDialogPopupView" : "LogoutDialogPopupView");
        EXPECT_TRUE(dialog->visibleYesButton && dialog->visibleNoButton);
        EXPECT_TRUE(env->returns.empty()) << "nothing before the answer";
        if (c.yes) {
            dialog->ProcessClickYes();
        } else {
            dialog->ProcessClickNo();
        }
        // Gives the popup a frame to act on the answer before the outcome is read.
        Frames(1);
        // Each return to the login is recorded with a flag for deleting the account: logging out
        // leaves {false}, deleting leaves {true}, and a declined deletion leaves an empty list
        // with the popup still open.
        EXPECT_EQ(env->returns, c.yes ? std::vector<bool>{c.deleteAccount} : std::vector<bool>{});
        EXPECT_EQ(window->IsVisible(), !c.yes);
        window->Hide();
    }
}

TEST_F(SettingsPopupTest, GoHomeIsOfferedOnlyInALocationAndTakesThePlayerToItsStart) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->goHomeGroup->ActiveSelf()) << "in the lobby";
    window->Hide();
    // Changed while the popup is hidden, since the group's visibility is checked again after the
    // next opening.
    env->inLocation = true;
    Open();
    ASSERT_TRUE(window->goHomeGroup->ActiveSelf());
    ASSERT_TRUE(window->goHomeButton->Press());
    ASSERT_EQ(env->dialogs.size(), 1u);
    EXPECT_EQ(env->dialogs.front().first, "GenericDialog");
    EXPECT_EQ(env->dialogs.front().second->title, "popup/go_home_popup_title");
    env->dialogs.front().second->ProcessClickYes();
    EXPECT_EQ(env->startPositions, 1);
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(SettingsPopupTest, EachSignInRowShowsWhatItsMethodAllows) {
    struct Case {
        const char* name;
        AuthenticationDouble::State state;
        bool loginShown, loginInteractable, logoutShown;
        const char* logoutTerm;
        bool texts, buttons;
    };
    // Matched with the case names, the three state flags read as offered, removable and linked. A
    // linked method that is the last way in still has its logout button active, but the label says
    // connected and the buttons transition is hidden, so the player is not offered its removal.
    const Case cases[] = {
        {"can link", {true, false, false}, true, true, false, "menu/settings_login_connected", false, true},
        {"not offered",
         {false, false, false},
         true,
         false,
         false,
         "menu/settings_login_connected",
         false,
         false},
        {"linked, removable",
         {true, true, true},
         false,
         true,
         true,
         "menu/settings_login_log_out",
         true,
         true},
        {"linked, the last way in",
         {true, false, true},
         false,
         true,
         true,
         "menu/settings_login_connected",
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auth->states[LoginMethod::SocialGoogle] = c.state;
        auto* window = Open();
        ASSERT_NE(window, nullptr);
        auto* row = Row(*window, LoginMethod::SocialGoogle);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->loginButton->GetGameObject()->ActiveSelf(), c.loginShown);
        EXPECT_EQ(row->loginButton->Interactable(), c.loginInteractable);
        EXPECT_EQ(row->loginLabel->Term(), "menu/settings_login_connect");
        EXPECT_EQ(row->logoutButton->GetGameObject()->ActiveSelf(), c.logoutShown);
        EXPECT_EQ(row->logoutLabel->Term(), c.logoutTerm);
        EXPECT_EQ(row->textsTransition->IsVisible(), c.texts);
        EXPECT_EQ(row->buttonsTransition->IsVisible(), c.buttons);
        window->Hide();
        Frames(1);
    }
}

TEST_F(SettingsPopupTest, LinkingAndUnlinkingGoThroughTheAuthenticationManagerAndRedrawOnItsAnswer) {
    // Offered and removable but not linked yet, so the row starts with its login button and can go
    // through both directions.
    auth->states[LoginMethod::SocialApple] = {true, true, false};
    auto* window = Open();
    auto* row = Row(*window, LoginMethod::SocialApple);
    ASSERT_NE(row, nullptr);

    auth->answer = false;  // refused: nothing changes
    ASSERT_TRUE(row->loginButton->Press());
    EXPECT_TRUE(row->loginButton->GetGameObject()->ActiveSelf());

    auth->answer = true;
    ASSERT_TRUE(row->loginButton->Press());
    EXPECT_FALSE(row->loginButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(row->logoutButton->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(row->logoutButton->Press());
    EXPECT_TRUE(row->loginButton->GetGameObject()->ActiveSelf());
    // The refused attempt is in the list too: the manager is asked both times, and its answer
    // alone decides whether the row changes.
    const std::vector<std::pair<std::string, LoginMethod>> expected = {{"link", LoginMethod::SocialApple},
                                                                       {"link", LoginMethod::SocialApple},
                                                                       {"unlink", LoginMethod::SocialApple}};
    EXPECT_EQ(auth->calls, expected);

    window->Hide();
    Frames(2);
    // The method is unlinked at this point, so a row that was still listening would hide its login
    // button.
    auth->SetLogged(LoginMethod::SocialApple, true);
    EXPECT_TRUE(row->loginButton->GetGameObject()->ActiveSelf()) << "a hidden popup's rows do not listen";
}

TEST_F(SettingsPopupTest, TheGuestIndicatorShowsOnlyWithoutASocialMethodOrAConnectedWallet) {
    struct Case {
        const char* name;
        std::vector<LoginMethod> signedIn;
        bool shown;
    };
    const Case cases[] = {
        {"device only", {LoginMethod::DeviceID}, true},
        {"Google", {LoginMethod::SocialGoogle, LoginMethod::DeviceID}, false},
        {"Facebook", {LoginMethod::SocialFacebook}, false},
        {"a connected wallet", {LoginMethod::WalletConnect}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auth->states.clear();
        // A device id with every flag set still counts as a guest, whereas a social method or a
        // connected wallet hides the indicator, also when the device id is signed in beside it.
        for (const auto method : c.signedIn) auth->states[method] = {true, true, true};
        auto* window = Open();
        ASSERT_NE(window, nullptr);
        auto* guest = Guest(*window);
        ASSERT_NE(guest, nullptr);
        EXPECT_EQ(guest->guestIndicator->ActiveSelf(), c.shown);
        window->Hide();
        Frames(1);
    }
    // Apple is given no state in any case, so this line shows how a method without an entry is
    // reported.
    EXPECT_TRUE(log->Contains("IsAvailableLogined: SocialApple is available: False; is logined: False"));
}

TEST_F(SettingsPopupTest, TheOnOffControlRaisesOnEveryChangeAndListensOnlyWhileEnabled) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto* toggle = window->joystickToggle.Get();
    std::vector<bool> raised;
    auto subscription = toggle->OnValueChanged.Subscribe([&](bool value) { raised.push_back(value); });
    // Despite its name this call raises OnValueChanged, and it does so again for an unchanged
    // value. Two calls with true and one SetOff therefore give true, true, false.
    toggle->SetValueWithoutNotify(true);
    toggle->SetValueWithoutNotify(true);
    toggle->SetOff();
    EXPECT_EQ(raised, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(toggle->onTransition->IsVisible());
    EXPECT_TRUE(toggle->offTransition->IsVisible());

    toggle->SetEnabled(false);
    // The toggle is off, so this is the button that would turn it on; the value staying false
    // shows that the listener is gone. The same press works once the toggle is enabled again.
    toggle->offButton->Press();
    EXPECT_FALSE(toggle->Value()) << "no listener while disabled";
    toggle->SetEnabled(true);
    ASSERT_TRUE(toggle->offButton->Press());
    EXPECT_TRUE(toggle->Value());
}

TEST_F(SettingsPopupTest, TheOtherButtonsOpenTheLanguagesAndTheErrorReport) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->languagesButton->Press());
    ASSERT_TRUE(window->errorReportButton->Press());
    EXPECT_EQ(env->languagePopups, 1);
    EXPECT_EQ(env->errorReports, 1);
    // Read while the popup is open and again after Hide, so the block has to end with the popup.
    EXPECT_TRUE(window->IsBlock());
    window->Hide();
    EXPECT_FALSE(window->IsBlock());
}

}  // namespace
}  // namespace GameplayTests
