/*
 * Runs the intro, the guest question, the account creation, the login method step and the
 * migration question, each as a state of its own. A test prepares the saved or temporary account,
 * enters the state without awaiting it, lets frames pass, presses a button and compares the
 * requested keys with the preferences and events left behind. Several tests walk through a table
 * of cases inside one fixture, so each case first clears what the previous one left, such as keys,
 * events and preferences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/PlayerPrefs.h"
#include "Engine/UI/RectTransform.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/UIFlow/States/AssignLoginMethodState.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmMigrationState.h"
#include "Meta/AccountManager/UIFlow/States/CreateAccountState.h"
#include "Meta/AccountManager/UIFlow/States/GuestLoginState.h"
#include "Meta/AccountManager/UIFlow/States/IntroState.h"
#include "Meta/AccountManager/UIFlow/States/LoginScreensFixture.h"
#include "UI/uGUIManager/LoadingManager.h"

namespace LoginScreensTests {
namespace {

using Meta::AccountManager::AccountPrefsManager;
using Meta::AccountManager::LoginMethod;
using Meta::AccountManager::UIFlow::States::AssignLoginMethodState;
using Meta::AccountManager::UIFlow::States::ConfirmMigrationState;
using Meta::AccountManager::UIFlow::States::CreateAccountState;
using Meta::AccountManager::UIFlow::States::GuestLoginState;
using Meta::AccountManager::UIFlow::States::IntroState;
using Services::Analytics::AnalyticEventId;
using Services::Wallets::WalletService;

constexpr const char* Address = "0x1111111111111111111111111111111111111111";

class IntroStateTest : public LoginScreensFixture {
protected:
    // Returns without awaiting OnEnter, whose work goes on while the test presses buttons. With a
    // good version answer the start screen is already visible on return, and no frame has to pass
    // first. The state is handed back so that the caller can leave it again.
    std::shared_ptr<IntroState> Enter() {
        auto state = Make<IntroState>();
        state->OnEnter(source.Token()).Forget();
        return state;
    }
};

TEST_F(IntroStateTest, TheStartScreenFollowsTheSavedAccountAndEachChoiceRequestsItsKey) {
    struct Case {
        const char* name;
        std::function<void()> saved;  // nullptr: no saved account
        const char* shown;            // "StartPanel", "ContinueButton" or "InfoPopup"
        std::function<void(LoginScreensFixture&)> choose;
        const char* key;
        const char* method;
    };
    // The returned function copies its three settings, so it stays valid inside the table after
    // this call has ended. Every call writes the address and all three settings, leaving none over
    // from an earlier case.
    const auto wallet = [](WalletService service, LoginMethod method, bool guest) {
        return [=] {
            AccountPrefsManager::SetWalletAddress(std::string(Address));
            AccountPrefsManager::SetWalletService(service);
            AccountPrefsManager::SetLoginMethod(method);
            AccountPrefsManager::SetIsGuestAccount(guest);
        };
    };
    const auto pressNo = [](LoginScreensFixture& f) { f.Dialog("StartPanel")->noButton.Get()->Press(); };
    const auto pressYes = [](LoginScreensFixture& f) { f.Dialog("StartPanel")->yesButton.Get()->Press(); };
    const auto pressContinue = [](LoginScreensFixture& f) {
        f.Element<UI::UIElements::BaseUIButton>("ContinueButton")->Button()->Press();
    };
    const auto closeInfo = [](LoginScreensFixture& f) {
        f.Element<Popups::InfoPopupView>("InfoPopup")->closeButtons[0].Get()->Press();
    };
    // The saved data decides the screen. Without an address the start panel asks; its no button
    // means guest and its yes button means import. An address together with a login method, an
    // external wallet service or the guest flag gives the continue button. An address with none of
    // these is a wallet kept on the phone and leads to the info popup.
    const std::vector<Case> cases{
        {"no account, play as guest", nullptr, "StartPanel", pressNo, "OnGuestAccount", "guest"},
        {"no account, import one", nullptr, "StartPanel", pressYes, "OnLoginRequired", "import"},
        {"a device-id account", wallet(WalletService::None, LoginMethod::DeviceID, false), "ContinueButton",
         pressContinue, "OnHasAccount", "continue"},
        {"an external wallet", wallet(WalletService::Metamask, LoginMethod::None, false), "ContinueButton",
         pressContinue, "OnHasAccount", "continue"},
        {"an old guest account", wallet(WalletService::None, LoginMethod::None, true), "ContinueButton",
         pressContinue, "OnHasAccount", "continue"},
        {"a wallet kept on the phone", wallet(WalletService::None, LoginMethod::None, false), "InfoPopup",
         closeInfo, "OnMigrationRequired", "migration"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without a saved account. A case with no function in its saved field
        // relies on this.
        AccountPrefsManager::RemoveCurrent();
        if (c.saved) c.saved();
        keys.clear();
        env->events.clear();
        // Set anew for each case, so the check after the choice can tell a PIN that was forgotten
        // from one that was not there at all.
        account->SetTempPin("1234");
        auto state = Enter();

        EXPECT_TRUE(intro->IsShown());
        EXPECT_FALSE(Visible("StartLoadingPopupView"));
        EXPECT_TRUE(Visible("PrivacyPolicyButton"));
        EXPECT_TRUE(Visible("LanguageSelectButton"));
        // Exactly one of the three may be visible, so a wrong extra screen fails as well as a
        // missing one.
        for (const char* id : {"StartPanel", "ContinueButton", "InfoPopup"})
            EXPECT_EQ(Visible(id), std::string(id) == c.shown) << id;
        // Read before the choice, so the list holds the steps up to the start screen and nothing
        // that a button press adds.
        EXPECT_EQ(Events(AnalyticEventId::LoginStep),
                  (std::vector<std::string>{"intro started", "start screen started"}));
        EXPECT_TRUE(keys.empty());

        Frames(1);  // the screens take their buttons once shown
        c.choose(*this);
        EXPECT_EQ(keys, std::vector<std::string>{c.key});
        EXPECT_EQ(Events(AnalyticEventId::LoginMethod), std::vector<std::string>{c.method});
        // Only the migration of a wallet kept on the phone forgets the PIN held for the login.
        EXPECT_EQ(account->TempPin().has_value(), std::string(c.key) != "OnMigrationRequired");

        state->OnExit(source.Token()).Forget();
        for (const char* id : {"StartPanel", "ContinueButton", "PrivacyPolicyButton", "LanguageSelectButton"})
            EXPECT_FALSE(Visible(id)) << id;
        // The popup is hidden here by the test and is not among the elements checked after OnExit.
        // Otherwise the next case could find it still visible.
        ui->ViewHide<Popups::InfoPopupView>("InfoPopup");
    }
    // Counted over the whole table, so an error logged in any case fails here, with the logged
    // lines printed.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u)
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
}

TEST_F(IntroStateTest, LeavingTheIntroDetachesTheContinueButton) {
    AccountPrefsManager::SetWalletAddress(std::string(Address));
    AccountPrefsManager::SetLoginMethod(LoginMethod::DeviceID);
    auto state = Enter();
    auto* button = Element<UI::UIElements::BaseUIButton>("ContinueButton");
    ASSERT_NE(button, nullptr);
    state->OnExit(source.Token()).Forget();
    // Leaving hid the button, so its object is switched on again by hand. The press then has a
    // live button, and the empty key list shows that the state no longer listens to it.
    button->GetGameObject()->SetActive(true);
    button->Button()->Press();
    EXPECT_TRUE(keys.empty());
}

TEST_F(IntroStateTest, TheStartScreenWaitsBehindTheStartLoadingPopupUntilTheServerAnswersTheVersion) {
    using Engine::Net::WebRequestState;
    // The answers are used up in order. Two failures come before the good one, so there are two
    // pauses, and each adds one entry to the two lists below.
    env->versionAnswers = {AccountTests::FailedRequest(WebRequestState::ConnectionError, 0),
                           AccountTests::FailedRequest(WebRequestState::ProtocolError, 503),
                           AccountTests::VersionAnswer("0.0.1")};
    std::vector<bool> panelWhileFailing;
    std::vector<std::string> termWhileFailing;
    // Runs during the pause after a failed answer, when the screens are in the state a waiting
    // player sees. It captures local variables by reference and has to be set before Enter,
    // because the retries take place inside that call.
    env->onWait = [&] {
        panelWhileFailing.push_back(Visible("StartPanel"));
        auto* popup = Element<Meta::AccountManager::StartLoadingPopupView>("StartLoadingPopupView");
        // A popup that is missing or not visible is recorded as "hidden", which would show up as a
        // mismatch with the expected term.
        termWhileFailing.push_back(popup && popup->IsVisible() ? popup->Target()->Term() : "hidden");
    };
    Enter();
    EXPECT_EQ(panelWhileFailing, (std::vector<bool>{false, false}));
    EXPECT_EQ(termWhileFailing,
              (std::vector<std::string>{IntroState::CheckingVersionTerm, IntroState::CheckingVersionTerm}));
    // The connection error popup once, taken down once the answer came.
    std::vector<std::string> popups;
    for (const auto& line : env->journal)
        if (line.find("ErrorPopup") != std::string::npos) popups.push_back(line);
    // Two failures, yet just two lines: one that shows the popup and one that hides it. Showing it
    // again on the second failure would make three.
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups.back(), "HideErrorPopup");
    EXPECT_FALSE(Visible("StartLoadingPopupView"));
    EXPECT_TRUE(Visible("StartPanel"));
}

TEST_F(IntroStateTest, AStoppedFlowLeavesTheIntroOnTheVersionCheckWithoutAStartScreen) {
    env->versionAnswers = {AccountTests::FailedRequest(Engine::Net::WebRequestState::ConnectionError, 0)};
    int pauses = 0;
    // The single failing answer serves every attempt, so the check would go on retrying.
    // Cancelling in the third pause is what ends it; this must happen from inside the pause, since
    // Enter does not return before.
    env->onWait = [&] {
        if (++pauses == 3) source.Cancel();
    };
    Enter();
    // A fourth pause would mean that the loop went on after the cancellation.
    EXPECT_EQ(pauses, 3);
    EXPECT_FALSE(Visible("StartPanel"));
    // The loading popup stays up because the step that takes it down comes after a good answer. A
    // cancelled flow is also no error, so the log must hold none.
    EXPECT_TRUE(Visible("StartLoadingPopupView"));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u)
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
}

TEST_F(IntroStateTest, AStartScreenThatCannotBeBuiltIsLoggedAndTheStateStays) {
    // An asset without its element.
    assets->Register("LanguageSelectButton", [](Engine::Transform* parent) {
        return Engine::GameObject::Create<Engine::RectTransform>("LanguageSelectButton", parent);
    });
    Enter();
    // The exception ends inside the state, which writes it to the log. One broken button is enough
    // to keep the start panel from being shown, although the panel's own asset is sound.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "ShowStartScreenAsync catch exception "));
    EXPECT_FALSE(Visible("StartPanel"));
}

class GuestLoginStateTest : public LoginScreensFixture {};

TEST_F(GuestLoginStateTest, TheGuestQuestionAsksWithItsKeysAndEachAnswerRequestsItsKey) {
    struct Case {
        const char* name;
        const char* button;  // "no", "yes", "close"
        int frames;
        std::vector<std::string> keys;
        std::vector<std::string> done;  // "login_method_done" values
        bool guestSaved;
    };
    // As on the start panel, the no button plays as a guest and the yes button links an account.
    // Closing is a third answer with a key of its own, and only the guest choice reports a
    // finished login method.
    const std::vector<Case> cases{
        {"play as guest", "no", 2, {"OnGuestAccount"}, {"guest"}, true},
        {"link an account", "yes", 2, {"OnLoginRequired"}, {}, false},
        {"close the question", "close", 2, {"OnReturned"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AccountPrefsManager::RemoveCurrent();
        keys.clear();
        env->events.clear();
        auto state = Make<GuestLoginState>();
        state->OnEnter(source.Token()).Forget();
        auto* dialog = Dialog("GenericDialog");
        ASSERT_NE(dialog, nullptr);
        // Checked before any frame has passed: the dialog is up as soon as OnEnter gives control
        // back.
        ASSERT_TRUE(dialog->IsVisible());
        const auto model = dialog->Target();
        EXPECT_EQ(model->title, "account/dialog_login_guest_title");
        EXPECT_EQ(model->Text, "account/dialog_login_guest_text");
        EXPECT_EQ(model->noText, "account/dialog_login_guest_no");
        EXPECT_EQ(model->ActionText, "account/dialog_login_guest_yes");
        EXPECT_EQ(model->iconType, Popups::PopupHeaderIconType::Info);

        // Gives the dialog the frame it needs to take its buttons. A press before that would reach
        // nobody.
        Frames(1);
        const std::string button = c.button;
        if (button == "no") dialog->noButton.Get()->Press();
        if (button == "yes") dialog->yesButton.Get()->Press();
        if (button == "close") dialog->closeButtons[0].Get()->Press();
        // The guest account is saved before the key, which waits a frame.
        EXPECT_EQ(AccountPrefsManager::LoginMethod() == LoginMethod::DeviceID, c.guestSaved);
        Frames(c.frames);
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(Events(AnalyticEventId::LoginMethodDone), c.done);
        // A guest account has neither recovery words nor a PIN. For the words, a missing value and
        // an empty one count as the same.
        if (c.guestSaved) {
            EXPECT_EQ(AccountPrefsManager::EncryptedWords().value_or(""), "");
            EXPECT_FALSE(account->TempPin().has_value());
        }
        state->OnExit(source.Token()).Forget();
        EXPECT_FALSE(dialog->IsVisible());
    }
}

class CreateAccountStateTest : public LoginScreensFixture {};

TEST_F(CreateAccountStateTest, TheTemporaryAccountIsSavedAfterAPauseAndThePinIsKept) {
    struct Case {
        const char* name;
        std::function<void(Meta::AccountManager::AccountManager&)> fill;
        LoginMethod method;
        WalletService service;
        bool secretsSaved;
    };
    // The three ways to fill the temporary account lead to different saved data: words give
    // encrypted secrets, a social login gives its method, and an external wallet gives its
    // service. All three set the same PIN, so one check covers it for every case.
    const std::vector<Case> cases{
        {"recovery words under a PIN",
         [](auto& a) {
             // Eleven times "abandon" followed by "about" is a widely used test phrase whose
             // checksum is valid.
             std::vector<std::string> words(11, "abandon");
             words.push_back("about");
             a.SetTempWords(words);
             a.SetTempPin("2580");
         },
         LoginMethod::None, WalletService::None, true},
        {"a social login",
         [](auto& a) {
             a.SetTempLoginMethod(LoginMethod::SocialGoogle, Address, "access", "refresh");
             a.SetTempPin("2580");
         },
         LoginMethod::SocialGoogle, WalletService::None, false},
        {"an external wallet",
         [](auto& a) {
             a.SetTempSideWallet(WalletService::Metamask, Address);
             a.SetTempPin("2580");
         },
         LoginMethod::None, WalletService::Metamask, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AccountPrefsManager::RemoveCurrent();
        keys.clear();
        account->ClearTempData(true);
        // Clears the account made by the phrase case, which would otherwise still be there when
        // the later cases expect none.
        account->SetAccount(nullptr);
        c.fill(*account);
        auto state = Make<CreateAccountState>();
        state->OnEnter(source.Token()).Forget();
        // Two frames are 40 ms, so a frame counts as 20 ms. The state is still pausing then, and
        // neither a key nor an address may exist yet.
        Frames(2);  // 40 ms
        EXPECT_TRUE(keys.empty());
        EXPECT_FALSE(AccountPrefsManager::WalletAddress().has_value() &&
                     !AccountPrefsManager::WalletAddress()->empty());
        Frames(5);
        // Words are stretched under the PIN on a worker; the frames run on until it hands the keys back.
        for (int i = 0; i < 2000 && keys.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        EXPECT_EQ(keys, std::vector<std::string>{"OnCompleted"});
        EXPECT_EQ(AccountPrefsManager::LoginMethod(), c.method);
        EXPECT_EQ(AccountPrefsManager::WalletService(), c.service);
        // Both sides are booleans: encrypted words that are not empty must exist in exactly the
        // cases that expect saved secrets.
        EXPECT_EQ(!AccountPrefsManager::EncryptedWords().value_or("").empty(), c.secretsSaved);
        EXPECT_FALSE(AccountPrefsManager::WalletAddress().value_or("").empty());
        // Only the words made a wallet account here.
        EXPECT_EQ(account->CurrentAccount() != nullptr, c.secretsSaved);
        // The PIN outlives the saving, while the temporary words and the temporary login method
        // are cleared.
        EXPECT_EQ(account->TempPin(), std::optional<std::string>("2580"));
        EXPECT_TRUE(account->TempWords().empty());
        EXPECT_EQ(account->TempLoginMethod(), LoginMethod::None);
    }
}

class AssignLoginMethodStateTest : public LoginScreensFixture {};

TEST_F(AssignLoginMethodStateTest, NothingIsAssignedBehindTheOverlayAndTheStateMovesOn) {
    account->SetTempLoginMethod(LoginMethod::SocialFacebook, Address, "a", "r");
    auto state = Make<AssignLoginMethodState>();
    state->OnEnter(source.Token()).Forget();
    // The overlay is up right after entering, as one active entry, and must be gone by the time
    // the key has been requested.
    EXPECT_EQ(ui->LoadingManager().ActiveViewModels().size(), 1u);
    Frames(2);
    EXPECT_TRUE(keys.empty());
    // Together with the two frames before, this makes seven frames or 140 ms. The pause of the
    // state therefore lies between 40 and 140 ms; a longer one would fail the next check.
    Frames(5);
    EXPECT_EQ(keys, std::vector<std::string>{"OnCompleted"});
    EXPECT_TRUE(ui->LoadingManager().ActiveViewModels().empty());
    // The assignment fails and is logged, and the state still requests OnCompleted. A failure here
    // does not hold up the login.
    EXPECT_TRUE(log->Contains("Assign login method SocialFacebook failed"));
}

class ConfirmMigrationStateTest : public LoginScreensFixture {};

TEST_F(ConfirmMigrationStateTest, ConfirmingCopiesTheSecretsAndReturnsToTheLoginAndTheOtherAnswersGoBack) {
    struct Case {
        const char* name;
        const char* button;
        std::optional<std::string> words;
        std::vector<std::string> keys;
        bool returned;
    };
    // A key wallet has no words, which the table writes as nullopt. Confirming requests no key,
    // since the way back to the login runs through the environment and not through a transition of
    // the flow.
    const std::vector<Case> cases{
        {"confirm a phrase wallet", "yes", std::string("encrypted-words"), {}, true},
        {"confirm a key wallet", "yes", std::nullopt, {}, true},
        {"no", "no", std::string("encrypted-words"), {"OnReturned"}, false},
        {"close", "close", std::string("encrypted-words"), {"OnReturned"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keys.clear();
        env->journal.clear();
        // The copies made by an earlier confirmed case have to go, or the check that the other
        // answers copy nothing would find them.
        Engine::PlayerPrefs::DeleteKey(AccountPrefsManager::EncryptedMigratedWordsKey);
        Engine::PlayerPrefs::DeleteKey(AccountPrefsManager::EncryptedMigratedPrivateKeyKey);
        AccountPrefsManager::SetWalletAddress(std::string(Address));
        AccountPrefsManager::SetEncryptedWords(c.words);
        AccountPrefsManager::SetEncryptedPrivateKey(std::string("encrypted-key"));
        auto state = Make<ConfirmMigrationState>();
        state->OnEnter(source.Token()).Forget();
        auto* dialog = Dialog("ConfirmMigrationDialogPopupView");
        ASSERT_TRUE(dialog && dialog->IsVisible());
        Frames(1);
        const std::string button = c.button;
        if (button == "yes") dialog->yesButton.Get()->Press();
        if (button == "no") dialog->noButton.Get()->Press();
        if (button == "close") dialog->closeButtons[0].Get()->Press();
        Frames(2);
        EXPECT_EQ(keys, c.keys);
        if (c.returned) {
            // The fallback "absent" tells a missing entry from an empty one. For the key wallet
            // the expected value is an empty string, so the entry must have been written even
            // though there were no words to copy.
            EXPECT_EQ(
                Engine::PlayerPrefs::GetString(AccountPrefsManager::EncryptedMigratedWordsKey, "absent"),
                c.words.value_or(""));
            EXPECT_EQ(AccountPrefsManager::EncryptedMigratedPrivateKey(), "encrypted-key");
            // The return to the login forgot the saved account.
            EXPECT_TRUE(AccountPrefsManager::WalletAddress().value_or("").empty());
            // The journal is cleared for each case, so this entry comes from the return to the
            // login that was just confirmed.
            EXPECT_NE(std::find(env->journal.begin(), env->journal.end(), "HideLoading"), env->journal.end());
        } else {
            // With no or close, nothing is copied and the saved address stays, so the player can
            // come back to the question later.
            EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AccountPrefsManager::EncryptedMigratedWordsKey));
            EXPECT_EQ(AccountPrefsManager::WalletAddress().value_or(""), Address);
        }
        state->OnExit(source.Token()).Forget();
    }
}

}  // namespace
}  // namespace LoginScreensTests
