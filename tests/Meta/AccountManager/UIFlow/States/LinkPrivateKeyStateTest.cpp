/*
 * Checks how a private key gets into the import screen and what the state does with it: typed,
 * pasted, scanned by a fake camera or read from a gallery picture, the text ends up in one input.
 * Only a submit validates that text, stores it as temporary account data and requests the next
 * step. The set-up enters the state before each test, so the test bodies start on a visible, empty
 * screen. Scanning and picture reading progress with game time, which is why those tests wait
 * between an action and its checks. Several tests also search the log to make sure that the key
 * isn't written there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Clipboard.h"
#include "Engine/Permission.h"
#include "Meta/AccountManager/UIComponents/ImportPrivateKeyScreen.h"
#include "Meta/AccountManager/UIComponents/NoSecretPopups.h"
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"
#include "Meta/AccountManager/UIFlow/States/ImportFixture.h"
#include "Meta/AccountManager/UIFlow/States/LinkPrivateKeyState.h"
#include "Support/FakeGallery.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "Utils/Doubles/FakeWebCam.h"

namespace AccountFlowTests {
namespace {

using namespace std::chrono_literals;
using Meta::AccountManager::UIComponents::DontHavePrivateKeyPopupView;
using Meta::AccountManager::UIComponents::ImportPrivateKeyScreen;
using Meta::AccountManager::UIComponents::QRReaderScreen;
using Meta::AccountManager::UIFlow::States::LinkPrivateKeyState;

// 64 hexadecimal digits without a prefix; the tests build their valid and invalid inputs from it.
const std::string Key = "4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";

class LinkPrivateKeyStateTest : public ImportFixture {
protected:
    // The clipboard is emptied before the state is entered. If the screen is missing, the fatal
    // assertion keeps the test body from running, so the tests use the pointer without checking
    // it.
    void SetUp() override {
        ImportFixture::SetUp();
        Engine::Clipboard::Reset();
        Enter(state);
        screen = Element<ImportPrivateKeyScreen>("ImportPrivateKeyScreen");
        ASSERT_NE(screen, nullptr);
    }
    // Permission and clipboard are reached through static calls and not owned by the fixture, so
    // they are reset here to keep one test's values out of the next.
    void TearDown() override {
        Engine::Permission::Reset();
        Engine::Clipboard::Reset();
        ImportFixture::TearDown();
    }

    void Type(const std::string& text) { screen->privateKeyInput->SetText(text); }
    bool NextEnabled() { return NextButton()->Interactable(); }
    bool SubmitEnabled() { return screen->SubmitButton()->Interactable(); }
    QRReaderScreen* Reader() { return Element<QRReaderScreen>("QRReaderScreen"); }
    // The popup may not exist yet, which counts as not loading.
    bool Loading() {
        auto* loading = Element<UI::uGUIManager::LoadingPopupView>("LoadingPopupView");
        return loading != nullptr && loading->IsVisible();
    }
    // The camera sees the code of text.
    void CameraShows(UtilsTest::ScopedFakeWebCam& camera, const std::string& text) {
        camera->devices = {{"back", false, {{640, 480, 30}}}};
        camera->AddFrame(TestSupport::QrCameraFrame(text));
        Engine::Permission::SetGranted(Engine::Permission::Camera, true);
    }
    // Searches for the first 16 digits only, so a shortened key in a log line is caught as well,
    // and so is one behind a 0x prefix.
    void ExpectNoSecretLogged() {
        for (const auto& line : log->Lines())
            EXPECT_EQ(line.find(Key.substr(0, 16)), std::string::npos) << line;
    }

    // Wallet and authentication are null, as entering a key needs neither of them in these tests.
    LinkPrivateKeyState state{ImportDependencies{analytics, nullptr, nullptr}};
    ImportPrivateKeyScreen* screen = nullptr;
};

TEST_F(LinkPrivateKeyStateTest, EntryShowsAnEmptyInputAndTheButtonsFollowWhetherThereIsText) {
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_TRUE(BackButton()->IsVisible());
    EXPECT_TRUE(NextButton()->IsVisible());
    EXPECT_EQ(screen->inputKey(), "");
    EXPECT_FALSE(NextEnabled());
    EXPECT_FALSE(SubmitEnabled());
    EXPECT_FALSE(screen->IsErrorVisible());

    // One character is enough to enable both buttons, although "a" is no valid key: the buttons
    // follow emptiness, and validity is checked at the submit.
    Type("a");
    EXPECT_TRUE(NextEnabled());
    EXPECT_TRUE(SubmitEnabled());
    Type("");
    EXPECT_FALSE(NextEnabled());
    EXPECT_FALSE(SubmitEnabled());
    // An empty key is never submitted: the buttons do not fire.
    EXPECT_FALSE(NextButton()->Button()->Press());
    EXPECT_TRUE(keys.empty());
}

// The prefix is optional, the rest must be exactly 64 digits. 62 digits are only 31 bytes, "g"
// spoils a text of the right length, a leading space is not trimmed, and a bare prefix has no
// digits.
TEST_F(LinkPrivateKeyStateTest, OnlyAKeyOfThirtyTwoHexadecimalBytesIsTakenAsTheTemporaryKey) {
    struct Case {
        std::string text;
        bool valid;
    };
    const std::vector<Case> cases{
        {"0x" + Key, true}, {Key, true},   {Key.substr(0, 62), false}, {Key.substr(0, 63) + "g", false},
        {" " + Key, false}, {"0x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        keys.clear();
        // Without this, a rejected key could be compared with the one stored by an accepted case
        // before it.
        account->ClearTempData(true);
        Type(c.text);
        EXPECT_FALSE(screen->IsErrorVisible());
        ASSERT_TRUE(screen->SubmitButton()->Press());
        EXPECT_EQ(screen->IsErrorVisible(), !c.valid);
        // The text is stored as typed, so the 0x prefix is kept if the player entered it.
        EXPECT_EQ(account->TempData().PrivateKey(), c.valid ? c.text : "");
        EXPECT_EQ(keys, c.valid ? std::vector<std::string>{"OnCompleted"} : std::vector<std::string>{});
        // Typing again hides the error line.
        Type(c.text + "0");
        EXPECT_FALSE(screen->IsErrorVisible());
    }
    ExpectNoSecretLogged();
}

// The fixture only records the keys and carries out no transition, so the three buttons can be
// pressed one after another on the same screen.
TEST_F(LinkPrivateKeyStateTest, TheNextButtonSubmitsBackReturnsToTheImportMethodsAndWordsAsksForAPhrase) {
    Type(Key);
    ASSERT_TRUE(NextButton()->Button()->Press());
    ASSERT_TRUE(BackButton()->Button()->Press());
    ASSERT_NE(screen->WordsButton(), nullptr);
    ASSERT_TRUE(screen->WordsButton()->Press());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"OnCompleted", "OnImportMethodsSelected", "OnImportWordsSelected"}));
}

TEST_F(LinkPrivateKeyStateTest, TheNoKeyPopupPlaysAsAGuest) {
    ASSERT_TRUE(screen->NoKeyButton()->Press());
    auto* popup = Element<DontHavePrivateKeyPopupView>("DontHavePrivateKeyPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVisible());
    // Showing the popup must not request anything by itself, even after some time; the guest key
    // comes from its button.
    Wait(100ms);
    EXPECT_TRUE(keys.empty());
    ASSERT_TRUE(popup->createButton->Press());
    EXPECT_EQ(keys, (std::vector<std::string>{"OnGuestAccount"}));
    EXPECT_EQ(analytics->events, GuestEvent());
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(LinkPrivateKeyStateTest, PastingTakesTheClipboardAsItIs) {
    Engine::Clipboard::SetText(" 0x" + Key);
    ASSERT_TRUE(screen->pasteKeyButton->Press());
    // The leading space stays in the input, though a submit would reject it, as the table of cases
    // above shows.
    EXPECT_EQ(screen->inputKey(), " 0x" + Key);
    EXPECT_TRUE(SubmitEnabled());
    Engine::Clipboard::Reset();
    // Pasting from an empty clipboard replaces the text with nothing and so disables the buttons
    // again.
    ASSERT_TRUE(screen->pasteKeyButton->Press());
    EXPECT_EQ(screen->inputKey(), "");
    EXPECT_FALSE(SubmitEnabled());
    EXPECT_FALSE(NextEnabled());
}

TEST_F(LinkPrivateKeyStateTest, TheCameraReadsTheKeyFromARealCodeAndTheReaderCloses) {
    UtilsTest::ScopedFakeWebCam camera;
    CameraShows(camera, "0x" + Key);
    ASSERT_TRUE(screen->scanQrButton->Press());
    ASSERT_NE(Reader(), nullptr);
    Wait(100ms);
    EXPECT_EQ(screen->inputKey(), "0x" + Key);
    EXPECT_FALSE(Reader()->IsVisible());
    // The camera must be released exactly once when the reader closes.
    EXPECT_EQ(camera->stops, 1);
    // The code only fills the input; the submit validates it.
    EXPECT_TRUE(keys.empty());
    ASSERT_TRUE(screen->SubmitButton()->Press());
    EXPECT_EQ(keys, (std::vector<std::string>{"OnCompleted"}));
    EXPECT_TRUE(log->Contains("QR code decoded"));
    ExpectNoSecretLogged();
}

TEST_F(LinkPrivateKeyStateTest, WithoutACameraTheInputIsEmptiedAndThePermissionToastShows) {
    UtilsTest::ScopedFakeWebCam camera;  // no devices
    // The permission is granted, so it is the missing device that leads to the toast here.
    Engine::Permission::SetGranted(Engine::Permission::Camera, true);
    Type("abc");
    ASSERT_TRUE(screen->scanQrButton->Press());
    Wait(50ms);
    EXPECT_FALSE(Reader()->IsVisible());
    EXPECT_EQ(screen->inputKey(), "");
    EXPECT_EQ(Toast(), "account/toast_camera_permission");
    EXPECT_EQ(ToastTime(), 5s);
}

// The permission isn't granted beforehand, so the press only leads to the request. The typed text
// stays, unlike in the case without a camera, where it is emptied.
TEST_F(LinkPrivateKeyStateTest, WithoutThePermissionItIsAskedForAndNothingElseChanges) {
    std::vector<std::string> asked;
    Engine::Permission::SetRequestHandler(
        [&asked](const std::string& permission) { asked.push_back(permission); });
    Type("abc");
    ASSERT_TRUE(screen->scanQrButton->Press());
    Wait(50ms);
    EXPECT_EQ(asked, (std::vector<std::string>{"android.permission.CAMERA"}));
    EXPECT_FALSE(Reader()->IsVisible());
    EXPECT_EQ(screen->inputKey(), "abc");
    EXPECT_EQ(Toast(), std::nullopt);
}

TEST_F(LinkPrivateKeyStateTest, AGalleryPicturePickedDuringTheScanStopsTheCameraAndFillsTheInput) {
    UtilsTest::ScopedFakeWebCam camera;
    CameraShows(camera, "not the key");
    // CameraShows is used for its device and permission; its readable frame is then replaced by a
    // plain white one of 4 by 4 pixels, hence the 16 colours. With no code in view, the scan goes
    // on until the picture is picked.
    camera->frames.clear();
    camera->AddFrame({4, 4, std::vector<Engine::Color32>(16, Engine::Color32{255, 255, 255, 255})});
    TestSupport::ScopedFakeGallery gallery;
    gallery->pictures["/photos/key.png"] = TestSupport::QrPicture(Key);

    ASSERT_TRUE(screen->scanQrButton->Press());
    // Ten steps of scanning without a result; the reader must still be open to offer the gallery
    // button.
    Wait(500ms);
    ASSERT_TRUE(Reader()->IsVisible());
    ASSERT_TRUE(Reader()->PickImageButton->Press());
    ASSERT_EQ(gallery->requests.size(), 1u);
    EXPECT_EQ(gallery->requests[0].title, "Select an image with QR code");
    EXPECT_EQ(gallery->requests[0].mime, "image/*");
    gallery->Pick("/photos/key.png");
    // The loading popup is up directly after the pick, before any step of game time.
    EXPECT_TRUE(Loading());
    Wait(300ms);
    EXPECT_FALSE(Reader()->IsVisible());
    // The pick ends a scan that was still running, so this is where the camera gets stopped, and
    // only once.
    EXPECT_EQ(camera->stops, 1);
    EXPECT_FALSE(camera->playing);
    EXPECT_EQ(screen->inputKey(), Key);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(log->Contains("QRCodePicked /photos/key.png"));
    EXPECT_TRUE(log->Contains("CancelQRCodePicking"));
    ExpectNoSecretLogged();
}

// The three failures differ in what happens to the input: a missing path leaves it alone, while a
// picture that can't be loaded or holds no code empties it.
TEST_F(LinkPrivateKeyStateTest, GalleryFailuresShowTheirToastAndEmptyTheInputButAMissingPath) {
    struct Case {
        const char* name;
        std::string path;
        std::string toast;
        bool emptied;
    };
    TestSupport::ScopedFakeGallery gallery;
    auto blank = std::make_shared<Engine::Texture2D>(64, 64);
    gallery->pictures["/photos/cat.png"] = blank;
    const std::vector<Case> cases{
        {"no path", "", "account/toast_no_image", false},
        {"unreadable", "/photos/missing.png", "account/toast_no_image", true},
        {"no code", "/photos/cat.png", "account/toast_invalid_qr", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for each case, as two of them empty the input.
        Type("abc");
        // Called on the screen directly, so neither the reader nor a gallery request is involved.
        screen->QRCodePicked(c.path);
        EXPECT_TRUE(Loading());
        Wait(300ms);
        EXPECT_FALSE(Loading());
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(screen->inputKey(), c.emptied ? "" : "abc");
        // Six seconds make 120 steps, enough for the toast to disappear, so the next case can't
        // read the one left by this case.
        Wait(6s);  // the toast goes
    }
    EXPECT_TRUE(log->Contains("Couldn't load texture from /photos/missing.png"));
}

// The exit has to do two things: disable the buttons and drop the handlers. The second part shows
// only when the elements are made usable again by hand.
TEST_F(LinkPrivateKeyStateTest, ExitDisablesTheButtonsAndDetachesTheState) {
    Type(Key);
    Exit(state);
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_FALSE(NextEnabled());
    EXPECT_FALSE(SubmitEnabled());
    // Shown again by someone else, the elements no longer reach the state.
    screen->Show();
    BackButton()->Show();
    NextButton()->Show();
    Type(Key);
    // New text no longer enables the button, so the input's change handler is detached as well.
    EXPECT_FALSE(NextEnabled());
    // Enabled by force so that the presses below do fire; otherwise the empty key list would prove
    // only that the buttons were disabled.
    NextButton()->SetInteractable(true);
    screen->SubmitButton()->SetInteractable(true);
    EXPECT_TRUE(NextButton()->Button()->Press());
    EXPECT_TRUE(screen->SubmitButton()->Press());
    EXPECT_TRUE(BackButton()->Button()->Press());
    EXPECT_TRUE(screen->NoKeyButton()->Press());
    EXPECT_TRUE(screen->WordsButton()->Press());
    EXPECT_TRUE(keys.empty());
    // A valid key was in the input and the submit button was pressed, yet nothing was stored.
    EXPECT_EQ(account->TempData().PrivateKey(), "");
    // The popup was never created, so the no-key button didn't reach the state either.
    EXPECT_EQ(Element<DontHavePrivateKeyPopupView>("DontHavePrivateKeyPopup"), nullptr);
}

}  // namespace
}  // namespace AccountFlowTests
