// Every text that the account screens show comes from a term of the checked-in localization sources: the
// terms set by the shipped screen layouts and those the login states set on them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/UI/Localize.h"
#include "Meta/AccountManager/HostOverridePopupViewModel.h"
#include "Meta/AccountManager/UIComponents/ImportMethodsScreen.h"
#include "Meta/AccountManager/UIComponents/ImportPrivateKeyScreen.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmPinState.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmWordsState.h"
#include "Meta/AccountManager/UIFlow/States/CreatePinState.h"
#include "Meta/AccountManager/UIFlow/States/CreateWordsState.h"
#include "Meta/AccountManager/UIFlow/States/GuestLoginState.h"
#include "Meta/AccountManager/UIFlow/States/IntroState.h"
#include "Meta/AccountManager/UIFlow/States/ShowWordsState.h"
#include "Meta/AccountManager/UIFlow/States/ValidatePinState.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/Widgets.h"

namespace AccountFlowTests {
namespace {

namespace States = Meta::AccountManager::UIFlow::States;
namespace Account = Meta::AccountManager::UIComponents;

// Works on the shipped layouts instead of hand-built objects, so a term changed in a layout is
// picked up here without touching the test. Terms that the login states set at run time do not
// appear in the layouts and have to be listed by hand in the test.
class AccountTermsTest : public UITests::ShippedUIFixture {
protected:
    // The terms of every localized text under the element, the hidden ones included.
    std::set<std::string> TermsOf(const std::string& id) {
        auto* element = shipped->ui->GetUiElement<Core::UI::UIElement>(id, true);
        std::set<std::string> terms;
        // An id without an element adds no terms and does not fail by itself. The check for
        // "account/pin_forgot" below is what shows that terms were really collected from the
        // layouts.
        if (element == nullptr) return terms;
        // A text with an empty term has nothing to look up, so it is left out. The set drops
        // repeats, so a term used by several texts is kept once.
        for (auto* text : element->GetGameObject()->GetComponentsInChildren<Engine::Localize>(true))
            if (!text->Term().empty()) terms.insert(text->Term());
        return terms;
    }
};

TEST_F(AccountTermsTest, EveryTermOfTheAccountScreensIsTranslatedInEveryLanguage) {
    // Constants are used where the code under test exposes them, so a renamed key is followed
    // automatically. The terms written as literals must be kept in step by hand. Two constants
    // that hold the same key collapse into one entry.
    std::set<std::string> terms{
        States::IntroState::CheckingVersionTerm,
        States::GuestLoginState::TitleTerm,
        "account/dialog_login_guest_text",
        "account/dialog_login_guest_yes",
        "account/dialog_login_guest_no",
        "account/dialog_migration_required_title",
        "account/dialog_migration_required_text",
        "account/dialog_migration_required_button",
        States::CreatePinState::PinTitleCreateKey,
        States::CreatePinState::PinDescriptionKey,
        States::ConfirmPinState::PinTitleCreateKey,
        States::ConfirmPinState::PinDescriptionKey,
        States::ConfirmPinState::PinErrorKey,
        States::ValidatePinState::PinTitleKey,
        States::ValidatePinState::PinDescriptionKey,
        States::ValidatePinState::PinErrorKey,
        States::ValidatePinState::PinBlockedKey,
        States::CreateWordsState::ShowWordsHeaderKey,
        States::ShowWordsState::ShowWordsHeaderKey,
        States::ConfirmWordsState::ConfirmWordsHeaderKey,
        States::ConfirmWordsState::ErrorTitleKey,
        States::ConfirmWordsState::ErrorTextKey,
        States::ConfirmWordsState::ErrorButtonKey,
        Account::ImportMethodsScreen::AllMethodsTitle,
        Account::ImportMethodsScreen::AllMethodsDescription,
        Account::ImportMethodsScreen::WalletTitle,
        Account::ImportMethodsScreen::WalletDescription,
        "account/toast_incorrect_words",
        "account/toast_no_image",
        "account/toast_invalid_qr",
        "account/toast_camera_permission",
        Meta::AccountManager::HostOverridePopupView::PopupLocalizationKey,
        "text_copied",
        "loading",
    };
    // Adds what the layouts themselves carry to the hand-written list. A new account screen or
    // popup has to be named here for its terms to be checked.
    for (const char* id :
         {"ImportWordsScreen", "ImportPrivateKeyScreen", "QRReaderScreen", "ImportMethodsScreen",
          "CreateWordsScreen", "ShowWordsScreen", "ConfirmWordsScreen", "PinInputScreen", "LoadAccountScreen",
          "UpdateAppPopup", "LanguageSelectPopup", "StartPanel", "ConfirmMigrationDialogPopupView",
          "PinForgotConfirmationDialogPopupView"})
        for (const auto& term : TermsOf(id)) terms.insert(term);
    // The layouts give terms of their own (the forgotten-PIN button, the update text).
    EXPECT_GT(terms.count("account/pin_forgot"), 0u);

    // Checks each collected term in each language. The trace names the language and the failure
    // message names the term, which together point to the missing entry.
    for (const auto& language : Engine::LocalizationManager::GetAllLanguages()) {
        SCOPED_TRACE(language);
        for (const auto& term : terms) {
            // The language is passed with each lookup, so the loop does not have to switch the
            // current one.
            const auto text = Engine::LocalizationManager::GetTranslation(term, false, 0, language);
            // A missing translation gives no value and a blank one gives an empty string, and both
            // count as untranslated. EXPECT lets the loop go on, so one run lists every gap.
            EXPECT_TRUE(text.has_value() && !text->empty()) << term;
        }
    }
}

}  // namespace
}  // namespace AccountFlowTests
