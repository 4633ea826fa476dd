// The account info state over a scripted environment: the whole sequence in order, every failure of the
// failure table with what its popup leads to, the guest migration, the A/B tests and the clan bundles,
// and a cancellation at each await.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/StoreInUse.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/UIFlow/States/AccountInfoState.h"
#include "ScriptedAccountInfoEnvironment.h"
#include "Support/AccountSaveScope.h"
#include "Tasks/Cancellation.h"

namespace AccountTests {
namespace {

using Meta::AccountManager::AccountPrefsManager;
using Meta::AccountManager::LoginMethod;
using Meta::AccountManager::UIFlow::States::AccountInfoState;
using Meta::AccountManager::UIFlow::States::SignInOutcome;

// Enters one AccountInfoState over a scripted environment that journals each step. The state is
// tied to its environment when it is built, so a test that loops over cases has to replace the
// environment, the state and the subscription together and clear the recorded transitions.
class AccountInfoStateTest : public ::testing::Test {
protected:
    // Seeds values that the tests look for later: the id 42 and the language return in the
    // journal, "0xold" is the address a guest migration starts from, and "progress-1" must end up
    // in the saved progress.
    AccountInfoStateTest() {
        AccountPrefsManager::SetWalletAddress("0xold");
        AccountPrefsManager::SetPreferredLanguage("German");
        env->progress.Progress.RivuruvId = 42;
        env->progress.Progress.ProgressId = "progress-1";
        // Collects the requested transitions in order, since no flow is there to act on them.
        subscription = state->OnTransitionRequested.Subscribe(
            [this](const std::string& key) { transitions.push_back(key); });
    }

    // The scripted steps finish without suspending, so the whole sequence is over when OnEnter
    // returns. A failed assertion in here leaves only this helper, not the test that called it.
    void Enter(Tasks::CancellationToken token = {}) {
        auto enter = state->OnEnter(token);
        ASSERT_TRUE(enter.IsCompleted());
        std::move(enter).Result();
    }
    bool Completed() const { return env->Has("CompleteLoginFlow"); }

    // Declared first, so it exists before the constructor body writes account preferences and is
    // destroyed after the other members.
    TestSupport::AccountSaveScope save;
    Engine::CapturingLogSink log;
    std::shared_ptr<ScriptedAccountInfoEnvironment> env = std::make_shared<ScriptedAccountInfoEnvironment>();
    std::shared_ptr<AccountInfoState> state = std::make_shared<AccountInfoState>(env, env->screens);
    std::vector<std::string> transitions;
    // Declared after the state and the list its callback writes to, so it is destroyed before
    // both.
    Engine::Subscription subscription;
};

// The whole journal is compared, so a step that is added, dropped or moved fails the test even
// when the login still completes.
TEST_F(AccountInfoStateTest, ASavedAccountGoesFromTheConfigurationToTheCompletedLoginInOrder) {
    // One reward is enough to show that the list received with the progress is stored, which the
    // size check below confirms.
    GameShared::Nft::Data::ZylReward reward{};
    env->progress.ZylRewardsReceivedOnWallet.push_back(reward);
    Enter();
    // The bar first runs towards 0.9, and towards 1 only once the sign-in is through. It goes back
    // to 0 for the bundles and is set to 1 after the login is completed. With no tests and no clan
    // in the progress, the journal shows "InitializeAbTests 0" and "no clans".
    EXPECT_EQ(env->journal, (std::vector<std::string>{"LoginStep account info started",
                                                      "ClearShopCaches",
                                                      "ShowIntro",
                                                      "OpenLoadAccountScreen",
                                                      "SetLoadingText",
                                                      "StopVirtualProgress",
                                                      "SetProgress 0",
                                                      "StartVirtualProgress 0.9 3",
                                                      "LoadSharedConfigRoot",
                                                      "TryAuthorize",
                                                      "StartVirtualProgress 1 3",
                                                      "SynchronizeWalletNfts",
                                                      "GetProgressOnLogin",
                                                      "SetAnalyticsUserId 42",
                                                      "CheckVip",
                                                      "RefreshLoginMethods",
                                                      "ResolveInternalId",
                                                      "SetUserDeviceSettings German",
                                                      "InitializeAbTests 0",
                                                      "InitializeAssets",
                                                      "SetLoadingText",
                                                      "SetProgress 0",
                                                      "PreloadGeneralBundles no clans intro",
                                                      "ShowLoadingOverlay",
                                                      "CompleteLoginFlow",
                                                      "StopVirtualProgress",
                                                      "SetProgress 1",
                                                      "LoginStep account info completed"}));
    // Stops the test on null, because the next line dereferences the pointer.
    ASSERT_NE(AccountPrefsManager::PlayerProgressDto(), nullptr);
    EXPECT_EQ(std::string(AccountPrefsManager::PlayerProgressDto()->ProgressId), "progress-1");
    EXPECT_EQ(AccountPrefsManager::ZylRewardsReceivedOnWallet().size(), 1u);
    // This value was not set by the test; it arrives through the ResolveInternalId step and has to
    // be saved.
    EXPECT_EQ(AccountPrefsManager::InternalId().value_or(""), "internal-7");
    EXPECT_TRUE(log.Contains("AccountInfoState CompleteFlow"));
    EXPECT_TRUE(log.Contains("progress-1"));  // the progress record as logged
    // A successful login ends through CompleteLoginFlow and not through a transition of the state.
    EXPECT_TRUE(transitions.empty());

    // The loading screen opened on entry stays open after the login is completed; leaving the
    // state closes it.
    auto exit = state->OnExit({});
    ASSERT_TRUE(exit.IsCompleted());
    EXPECT_EQ(env->journal.back(), "CloseLoadAccountScreen");
}

// Each case puts one fault into a fresh environment, enters the state, and then follows the
// popup's button to where it leads.
TEST_F(AccountInfoStateTest, EachFailureShowsItsPopupAndItsButtonLeadsOn) {
    struct Case {
        const char* name;
        // Sets the fault. It has to run before Enter, which goes through the whole sequence in one
        // go.
        std::function<void(ScriptedAccountInfoEnvironment&)> script;
        std::string popup;       // the journal line of the popup; empty: none
        std::string onClose;     // "OnReturned", "Dialog" or empty
        std::string notReached;  // a step that must not run
        // Null where the case checks no error line.
        const char* errorLine;
    };
    // A wrong wallet and a failed connection log the same line and differ in their popup and in
    // what closing it does. A forgotten PIN logs an error but shows no popup. The throwAt cases
    // name the step that throws, and notReached names a step further on.
    const std::vector<Case> cases = {
        {"configuration root", [](auto& e) { e.configLoaded = false; },
         "Popup LoginFailedPopup popup/load_config_failed popup/login_failed_button", "OnReturned",
         "TryAuthorize", nullptr},
        {"forgotten PIN", [](auto& e) { e.signIn = SignInOutcome::PinForgotten; }, "", "",
         "SynchronizeWalletNfts", "AccountInfoState isPinForgotten"},
        {"other wallet", [](auto& e) { e.signIn = SignInOutcome::IncorrectWallet; },
         "Popup LoginFailedPopup popup/incorrect_account_login_text popup/incorrect_account_login_button",
         "Dialog", "SynchronizeWalletNfts", "AccountInfoState App.NetworkManager.IsReady == false"},
        {"not connected", [](auto& e) { e.signIn = SignInOutcome::Failed; },
         "Popup LoginFailedPopup popup/login_failed popup/login_failed_button", "OnReturned",
         "SynchronizeWalletNfts", "AccountInfoState App.NetworkManager.IsReady == false"},
        // A broken loading step ends in the account manager's login error popup and restart.
        {"progress throws", [](auto& e) { e.throwAt = "GetProgressOnLogin"; }, "", "", "InitializeAbTests",
         "ProcessAccountAsync catch error GetProgressOnLogin broke"},
        {"VIP query throws", [](auto& e) { e.throwAt = "CheckVip"; }, "", "", "ResolveInternalId",
         "ProcessAccountAsync catch error CheckVip broke"},
        {"assets throw", [](auto& e) { e.throwAt = "InitializeAssets"; }, "", "", "PreloadGeneralBundles",
         "ProcessAccountAsync catch error InitializeAssets broke"},
        {"bundles throw", [](auto& e) { e.throwAt = "PreloadGeneralBundles"; }, "", "", "CompleteLoginFlow",
         "ProcessAccountAsync catch error PreloadGeneralBundles broke"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaced before the state, which takes the new environment in its constructor.
        env = std::make_shared<ScriptedAccountInfoEnvironment>();
        state = std::make_shared<AccountInfoState>(env, env->screens);
        transitions.clear();
        subscription = state->OnTransitionRequested.Subscribe(
            [this](const std::string& key) { transitions.push_back(key); });
        // The log is not rebuilt with the environment, so error lines of the previous case would
        // still be found.
        log.Clear();
        c.script(*env);
        Enter();
        EXPECT_FALSE(Completed());
        EXPECT_FALSE(env->Has(c.notReached));
        // The closing login step is journaled on failure too, and comes last.
        EXPECT_EQ(env->journal.back(), "LoginStep account info completed");
        if (c.errorLine) {
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.errorLine));
        }
        // Only a broken step is reported to the account manager, after its error line.
        const bool broken = std::string(c.name).find("throw") != std::string::npos;
        // The expectation hangs on the case name: a new case whose step throws needs "throw" in
        // its name, and other cases must not have it.
        EXPECT_EQ(env->Has("ReportLoginFailed Meta.AccountManager.UIFlow.States.AccountInfoState"), broken);
        if (broken) {
            // The report stands directly before the closing step, so the account manager hears of
            // the failure before the state's sequence ends.
            EXPECT_EQ(*(env->journal.end() - 2),
                      "ReportLoginFailed Meta.AccountManager.UIFlow.States.AccountInfoState");
        }
        // Without a popup there is no button to follow, so the case ends here once both kinds of
        // popup are ruled out.
        if (c.popup.empty()) {
            EXPECT_FALSE(env->Has("Popup"));
            EXPECT_FALSE(env->Has("InfoPopup"));
            continue;
        }
        EXPECT_TRUE(env->Has(c.popup));
        ASSERT_TRUE(env->popupClose);
        // Plays the press of the popup's button. Entering is already over, so what follows comes
        // from the callback alone.
        env->popupClose();
        if (c.onClose == "OnReturned") {
            EXPECT_EQ(transitions, (std::vector<std::string>{"OnReturned"}));
            continue;
        }
        // The log-out question: yes returns to the login, no goes back.
        ASSERT_TRUE(env->Has("Dialog LogoutDialogPopupView"));
        // Closing the wrong-wallet popup only opens the question; no transition may be requested
        // until it is answered.
        EXPECT_TRUE(transitions.empty());
        // Both answers are played one after the other on the same dialog. Together they may give
        // one return to the login and one "OnReturned", not two transitions.
        env->dialogYes();
        EXPECT_TRUE(env->Has("ReturnToLogin"));
        env->dialogNo();
        EXPECT_EQ(transitions, (std::vector<std::string>{"OnReturned"}));
    }
}

// A sign-in that failed while a store was reported blocked by another program goes back by itself after a
// pause, with no login error popup; one that failed with no such report keeps its popup.
TEST_F(AccountInfoStateTest, ASignInStoppedByABusyStoreGoesBackByItselfWithoutTheLoginError) {
    struct Case {
        const char* name;
        bool busy;
    };
    for (const auto& c : {Case{"a busy store", true}, Case{"no busy store", false}}) {
        SCOPED_TRACE(c.name);
        // Without the reset, a report from an earlier case or test could make the plain failure
        // look like a busy store.
        Engine::StoreInUse::Reset();
        env = std::make_shared<ScriptedAccountInfoEnvironment>();
        state = std::make_shared<AccountInfoState>(env, env->screens);
        transitions.clear();
        subscription = state->OnTransitionRequested.Subscribe(
            [this](const std::string& key) { transitions.push_back(key); });
        env->signIn = SignInOutcome::Failed;
        const bool busy = c.busy;
        // The hook runs during the sign-in step itself, so the report falls between the start of
        // the sign-in and its failure. The flag is captured by value.
        env->onStep = [busy](const std::string& step) {
            if (busy && step == "TryAuthorize") Engine::StoreInUse::ReportBusy("credential store: locked");
        };
        Enter();
        EXPECT_FALSE(Completed());
        EXPECT_FALSE(env->Has("SynchronizeWalletNfts"));
        // The two outcomes exclude each other: a busy store gives a wait of 1000 and no popup, a
        // plain failure gives the popup and no wait.
        EXPECT_EQ(env->Has("Popup LoginFailedPopup popup/login_failed popup/login_failed_button"), !c.busy);
        EXPECT_EQ(env->Has("Wait 1000"), c.busy);
        // The popup's button is never pressed here, so "OnReturned" in the busy case can only come
        // from the state itself, and the plain failure must still be waiting.
        EXPECT_EQ(transitions, c.busy ? std::vector<std::string>{"OnReturned"} : std::vector<std::string>{});
    }
    Engine::StoreInUse::Reset();
}

// The guest flag is left unset, so the sequence must go from the sign-in straight to the wallet
// synchronisation.
TEST_F(AccountInfoStateTest, ANonGuestAccountMakesNoMigrationCall) {
    Enter();
    EXPECT_FALSE(env->Has("LinkLoginMethod"));
    EXPECT_FALSE(env->Has("TransferProgressToFakeAccount"));
    EXPECT_FALSE(env->Has("AuthorizeWithPin"));
    EXPECT_TRUE(Completed());
}

// Follows a migration that succeeds: link, transfer, PIN sign-in and the move of the local save,
// after which the normal login carries on to its end.
TEST_F(AccountInfoStateTest, AGuestAccountBecomesADeviceIdAccountWithTheNewWallet) {
    AccountPrefsManager::SetIsGuestAccount(true);
    // Old tokens are stored first, so that finding none afterwards proves that the migration
    // removed them.
    AccountPrefsManager::SetAccessToken("old-access");
    AccountPrefsManager::SetRefreshToken("old-refresh");
    Enter();
    EXPECT_TRUE(env->Has("LinkLoginMethod 4"));
    // The local save moves from the seeded address to the one the transfer returned.
    EXPECT_TRUE(env->Has("MigrateLocalSave 0xold 0xnew"));
    EXPECT_EQ(env->pins, (std::vector<std::string>{"9426"}));
    EXPECT_FALSE(AccountPrefsManager::IsGuestAccount());
    EXPECT_EQ(AccountPrefsManager::LoginMethod(), LoginMethod::DeviceID);
    // The new address has to be saved as well, since it replaces the one set up by the fixture.
    EXPECT_EQ(AccountPrefsManager::WalletAddress().value_or(""), "0xnew");
    EXPECT_FALSE(AccountPrefsManager::AccessToken().has_value());
    EXPECT_FALSE(AccountPrefsManager::RefreshToken().has_value());
    EXPECT_TRUE(log.Contains("AccountInfoState InternalGuestMigration done"));
    EXPECT_TRUE(Completed());
}

// The steps run in the order link, transfer, PIN sign-in. The new address and the cleared guest
// flag are saved between the last two, so a failed link or transfer changes neither, while a
// failed PIN sign-in leaves both changed.
TEST_F(AccountInfoStateTest, AFailedMigrationStepShowsTheMigrationErrorAndKeepsWhatWasSavedBeforeIt) {
    struct Case {
        const char* name;
        std::function<void(ScriptedAccountInfoEnvironment&)> script;
        const char* errorLine;
        // Stands for both saved values: the new address, and the account no longer being a guest.
        bool addressChanged;
    };
    const std::vector<Case> cases = {
        {"link", [](auto& e) { e.linked = false; },
         "AccountInfoState InternalGuestMigration failed LinkLoginMethod", false},
        {"transfer",
         [](auto& e) {
             e.transfer = {false, ""};
         },
         "AccountInfoState InternalGuestMigration failed TryTransferProgressToFakeAccountAsync", false},
        {"authorisation", [](auto& e) { e.pinAccepted = false; },
         "AccountInfoState InternalGuestMigration failed TryAuthorizeWithPinAsync", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env = std::make_shared<ScriptedAccountInfoEnvironment>();
        state = std::make_shared<AccountInfoState>(env, env->screens);
        transitions.clear();
        subscription = state->OnTransitionRequested.Subscribe(
            [this](const std::string& key) { transitions.push_back(key); });
        // Preferences are not rebuilt with the environment, and a case that gets past the transfer
        // changes both values, so each case sets them again.
        AccountPrefsManager::SetIsGuestAccount(true);
        AccountPrefsManager::SetWalletAddress("0xold");
        c.script(*env);
        Enter();
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.errorLine));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "AccountInfoState InternalGuestMigration failed"));
        EXPECT_TRUE(env->Has("InfoPopup popup/error_migration_wallet_title"));
        EXPECT_FALSE(env->Has("SynchronizeWalletNfts"));
        // The local save is moved only after the PIN sign-in has succeeded, so this holds in the
        // authorisation case too, where the address has already changed.
        EXPECT_FALSE(env->Has("MigrateLocalSave"));
        EXPECT_EQ(AccountPrefsManager::WalletAddress().value_or(""), c.addressChanged ? "0xnew" : "0xold");
        EXPECT_EQ(AccountPrefsManager::IsGuestAccount(), !c.addressChanged);
        ASSERT_TRUE(env->popupClose);
        env->popupClose();
        // All three failures lead back the same way, through one "OnReturned" when the popup is
        // closed.
        EXPECT_EQ(transitions, (std::vector<std::string>{"OnReturned"}));
    }
}

// Two tests with different groups show that each id keeps its own group and that the order is
// kept.
TEST_F(AccountInfoStateTest, TheTestsOfTheProgressAndItsClanReachTheAnalyticsAndTheBundles) {
    GameShared::User::Data::UserAbTestData first{}, second{};
    first.AbTestId = "shop_layout";
    first.AbGroup = u'B';
    second.AbTestId = "tutorial";
    second.AbGroup = u'A';
    env->progress.Progress.UserAnalytics.Tests.push_back(first);
    env->progress.Progress.UserAnalytics.Tests.push_back(second);
    // An empty clan is enough: its presence alone turns "no clans" into "clans" in the bundle
    // step.
    env->progress.Progress.Clan.emplace();
    Enter();
    EXPECT_EQ(env->abTests,
              (std::vector<Services::Analytics::AbTestData>{{"shop_layout", u'B'}, {"tutorial", u'A'}}));
    EXPECT_TRUE(env->Has("PreloadGeneralBundles clans intro"));
}

// Each round cancels during one step. The sequence must then stop with no popup, no error line and
// no failure report, as if the player had simply left.
TEST_F(AccountInfoStateTest, CancellingAtAnyAwaitEndsTheSequenceSilently) {
    AccountPrefsManager::SetIsGuestAccount(true);
    for (const std::string step :
         {"LoadSharedConfigRoot", "TryAuthorize", "LinkLoginMethod", "TransferProgressToFakeAccount",
          "AuthorizeWithPin", "SynchronizeWalletNfts", "GetProgressOnLogin", "CheckVip",
          "RefreshLoginMethods", "ResolveInternalId", "InitializeAssets", "PreloadGeneralBundles"}) {
        SCOPED_TRACE(step);
        // Set in every round, because a round that gets through the migration clears the flag and
        // the next one would skip the guest steps.
        AccountPrefsManager::SetIsGuestAccount(true);
        env = std::make_shared<ScriptedAccountInfoEnvironment>();
        state = std::make_shared<AccountInfoState>(env, env->screens);
        // A new source for each round, since a cancelled one stays cancelled.
        Tasks::CancellationTokenSource source;
        // Cancels from inside the step, so the step itself still returns and the state has to
        // notice the token afterwards. The step name is captured by reference and lasts for the
        // round.
        env->onStep = [&](const std::string& name) {
            if (name == step) source.Cancel();
        };
        env->configLoaded = false;  // would show a popup after the first await
        // The other steps lie behind a loaded configuration. In the first round the load fails and
        // the token is cancelled at the same moment, and the cancellation has to win over the
        // popup.
        if (step != "LoadSharedConfigRoot") env->configLoaded = true;
        Enter(source.Token());
        EXPECT_FALSE(Completed());
        EXPECT_FALSE(env->Has("Popup"));
        EXPECT_FALSE(env->Has("InfoPopup"));
        // The closing step is journaled after a cancellation as well, just as after a success or a
        // failure.
        EXPECT_EQ(env->journal.back(), "LoginStep account info completed");
        EXPECT_FALSE(log.Contains(Engine::LogType::Error, "catch error"));
        // A report would count as a broken login for the account manager, and a cancelled one is
        // not a failure.
        EXPECT_FALSE(env->Has("ReportLoginFailed"));
    }
}

}  // namespace
}  // namespace AccountTests
