// The backup screen's copy and QR buttons on its real layout, and the QR popup that shows a real code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Clipboard.h"
#include "Engine/UI/Localize.h"
#include "Meta/AccountManager/UIComponents/PhraseScreens.h"
#include "Meta/AccountManager/UIComponents/QrPopupView.h"
#include "Meta/AccountManager/UIComponents/WordsScreens.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "Utils/QRCodeUtils.h"

namespace MetaTests {
namespace {

using namespace Meta::AccountManager::UIComponents;

const std::vector<std::string> Twelve = {"legal", "winner", "thank", "year",   "wave",  "sausage",
                                         "worth", "useful", "legal", "winner", "thank", "yellow"};
// Must stay equal to Twelve joined by single spaces, because the tests compare it with what the
// screen copies and encodes from those words.
const std::string Phrase = "legal winner thank year wave sausage worth useful legal winner thank yellow";
const std::string Key = "0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";
const std::string Wallet = "0x2c7536E3605D9C16a7a3D7b1898e529396a65c23";

// Opens the backup screen with a phrase, a private key and a wallet address already filled in, so
// that a test only has to press a button and look at the clipboard, the toast or the popup.
class ShowWordsScreenTest : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        AccountFlowTests::RegisterPhraseScreens(*assets);
        Engine::Clipboard::Reset();
        // Only the toast's term is translated. The copied value takes the place of {0}, and a
        // secret is replaced by nothing, so its toast reads "Copied " with the space left at the
        // end.
        Engine::Localize::SetTranslator([](const std::string& term) -> std::optional<std::string> {
            if (term == "text_copied") return "Copied {0}";
            return std::nullopt;
        });
        screen = ui->GetUiElement<ShowWordsScreen>(ShowWordsScreen::ScreenId, true);
        screen->wordsPanel()->SetWords(Twelve, false);
        screen->PrivateKeyInput()->SetText(Key);
        screen->WalletInput()->SetText(Wallet);
        screen->Show();
    }
    void TearDown() override {
        // The translator and the clipboard are static state and would otherwise leak into the next
        // test.
        Engine::Localize::SetTranslator(nullptr);
        Engine::Clipboard::Reset();
        UIManagerFixture::TearDown();
    }

    // Gives a marker text when the toast is absent or hidden, so that a toast that never came
    // cannot be mistaken for one with an empty text.
    std::string ToastText() {
        auto* toast = ui->GetUiElement<UI::UIElements::Popups::ToastPopupView>("ToastPopup", false);
        return toast != nullptr && toast->IsVisible() ? toast->toastText->GetText() : "(no toast)";
    }
    // Null as long as no popup has been made, so callers check before they use it.
    QrPopupView* Popup() { return ui->GetUiElement<QrPopupView>(QrPopupViewModel::ViewId, false); }

    ShowWordsScreen* screen = nullptr;
};

TEST_F(ShowWordsScreenTest, EachCopyButtonCopiesItsValueAndOnlyTheAddressIsEchoedAndKept) {
    struct Case {
        const char* name;
        Engine::Button* button;
        std::string copied;
        std::string toast;
        // What the clipboard holds 61 seconds after the press: empty for the two secrets,
        // unchanged for the public address.
        std::string afterAMinute;
    };
    const std::vector<Case> cases = {
        {"phrase", screen->_copyWordsButton.Get(), Phrase, "Copied ", ""},
        {"private key", screen->_copyPrivateKeyButton.Get(), Key, "Copied ", ""},
        {"wallet", screen->_copyWalletButton.Get(), Wallet, "Copied " + Wallet, Wallet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.button->Press());
        EXPECT_EQ(Engine::Clipboard::Text(), c.copied);
        EXPECT_EQ(ToastText(), c.toast);
        // 61 frames of one second carry the clock past the minute after which a secret is cleared.
        // They also let one case's clearing run out before the next case copies, so the wallet
        // address is not judged while the key's minute is still running.
        Frames(61, 1.0f);
        EXPECT_EQ(Engine::Clipboard::Text(), c.afterAMinute);
    }
    // Nothing of it reached the log.
    for (const auto& line : log->Lines()) {
        EXPECT_EQ(line.find("legal winner"), std::string::npos) << line;
        // The key is searched for without its "0x", so a line that prints only the digits is
        // caught as well.
        EXPECT_EQ(line.find(Key.substr(2)), std::string::npos) << line;
    }

    // A hidden screen's buttons do nothing.
    screen->Hide();
    // A text of the test's own makes a wrong copy visible: had the button worked, the key would
    // have replaced it.
    Engine::Clipboard::SetText("mine");
    screen->_copyPrivateKeyButton->Press();
    EXPECT_EQ(Engine::Clipboard::Text(), "mine");
}

TEST_F(ShowWordsScreenTest, EachQrButtonShowsTheCodeOfItsValueAndTheClosedPopupFreesThePicture) {
    struct Case {
        const char* name;
        Engine::Button* button;
        std::string encoded;
    };
    const std::vector<Case> cases = {
        {"phrase", screen->_qrWordsButton.Get(), Phrase},
        {"private key", screen->_qrPrivateKeyButton.Get(), Key},
        {"wallet", screen->_qrWalletButton.Get(), Wallet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.button->Press());
        auto* popup = Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsVisible());
        // Reading the code back from the shown pixels checks the picture the player would scan,
        // not just that some texture was set.
        auto shown = std::dynamic_pointer_cast<Engine::Texture2D>(popup->rawImage->GetTexture());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(Utils::QRCodeUtils::DecodeQRCodeFromTexture(shown->GetPixels32(), shown->Width(),
                                                              shown->Height()),
                  c.encoded);
        // The weak pointer watches the picture without keeping it alive. The test's own strong
        // pointer has to go first, or expired() below would stay false even after the popup had
        // let go.
        std::weak_ptr<Engine::Texture2D> picture = shown;
        shown.reset();
        // Taken before the popup closes, so that the model can still be asked afterwards whether
        // it dropped its texture.
        const auto model = popup->Target();
        ASSERT_NE(model, nullptr);

        // The background closes it; once hidden nothing holds the picture any more.
        ASSERT_FALSE(popup->closeButtons.empty());
        Frames(1);
        ASSERT_TRUE(popup->closeButtons[0]->Press());
        Frames(1);
        EXPECT_FALSE(popup->IsVisible());
        EXPECT_EQ(model->Texture, nullptr);
        EXPECT_EQ(popup->rawImage->GetTexture(), nullptr);
        EXPECT_TRUE(picture.expired());
    }
}

TEST_F(ShowWordsScreenTest, AnEmptyFieldHasNoCodeToShow) {
    screen->PrivateKeyInput()->SetText("");
    EXPECT_TRUE(screen->_qrPrivateKeyButton->Press());
    // Either outcome counts as no code: a popup that was never made, or one that is there but
    // hidden.
    EXPECT_TRUE(Popup() == nullptr || !Popup()->IsVisible());
    // Copying it still copies the empty text and says so.
    Engine::Clipboard::SetText("mine");
    EXPECT_TRUE(screen->_copyPrivateKeyButton->Press());
    EXPECT_EQ(Engine::Clipboard::Text(), "");
    EXPECT_EQ(ToastText(), "Copied ");
}

}  // namespace
}  // namespace MetaTests
