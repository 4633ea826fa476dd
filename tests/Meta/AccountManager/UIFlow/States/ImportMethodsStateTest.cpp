/*
 * Drives the import methods state through its screen, with a wallet and a sign-in service whose
 * answers the test gives by hand. A button press starts a request that stays open on a completion
 * source; the test checks the state while it waits, then completes or fails it and looks at the
 * requested keys, the temporary account data and the analytics events. Both doubles overwrite
 * their completion source on each new request, so a test settles one request before it relies on
 * the next. The cases cover which buttons are offered, the single running request, late answers
 * and recovery after a failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Meta/AccountManager/Results/LoginResponse.h"
#include "Meta/AccountManager/UIComponents/ImportMethodsScreen.h"
#include "Meta/AccountManager/UIFlow/States/ImportFixture.h"
#include "Meta/AccountManager/UIFlow/States/ImportMethodsState.h"
#include "Services/Wallets/IWalletManager.h"
#include "Support/AuthenticationManagerDoubleBase.h"
#include "Tasks/TaskCompletionSource.h"

namespace AccountFlowTests {
namespace {

using Meta::AccountManager::LoginMethod;
using Meta::AccountManager::LoginResponse;
using Meta::AccountManager::UIComponents::ImportMethodsScreen;
using Meta::AccountManager::UIFlow::States::ImportMethodsState;
using Services::Wallets::WalletService;

// A wallet whose initialisation the test finishes (or fails) and whose account it changes.
class ScriptedWallet final : public Services::Wallets::IWalletManager {
public:
    void Dispose() override {}
    // Each call is recorded and replaces pending, so pending belongs to the latest request only.
    // The service is remembered at once, before the initialisation has finished.
    Tasks::Task<void> Initialize(WalletService service) override {
        initialized.push_back(service);
        _service = service;
        pending = std::make_shared<Tasks::TaskCompletionSource<void>>();
        return pending->Task();
    }
    // Only counts the call. The wallet doesn't become connected by it; the test does that
    // separately through Answer.
    void Connect() override { ++connects; }
    bool IsConnected() const override { return connected; }
    std::optional<std::string> Address() const override { return address; }
    std::optional<WalletService> Service() const override { return _service; }
    // No test here needs a signature, so an unexpected call fails loudly instead of returning a
    // made-up one.
    Tasks::Task<std::string> Sign(std::string) override {
        throw std::logic_error("ScriptedWallet does not sign");
    }

    // The new values are stored before the event fires, because a handler that asks IsConnected or
    // Address during the event must see the new account.
    void Answer(bool isConnected, std::optional<std::string> newAddress) {
        connected = isConnected;
        address = std::move(newAddress);
        OnAccountChanged.Invoke();
    }

    std::vector<WalletService> initialized;
    int connects = 0;
    bool connected = false;
    std::optional<std::string> address;
    // Null until the first Initialize, so a test presses a wallet button before it touches this.
    std::shared_ptr<Tasks::TaskCompletionSource<void>> pending;

private:
    std::optional<WalletService> _service;
};

// Signs in when the test answers; Apple and Google report themselves available.
class ScriptedAuthentication final : public TestSupport::AuthenticationManagerDoubleBase {
public:
    // Every other method counts as unavailable, which is why the first test finds the Facebook
    // button not interactable.
    bool IsLoginAvailable(LoginMethod method) const override {
        return method == LoginMethod::SocialApple || method == LoginMethod::SocialGoogle;
    }
    // The returned task stays open until the test completes pending, which leaves room to press
    // other buttons or to exit while the sign-in runs.
    Tasks::Task<LoginResponse> Login(LoginMethod method) override {
        logins.push_back(method);
        pending = std::make_shared<Tasks::TaskCompletionSource<LoginResponse>>();
        return pending->Task();
    }
    void Dispose() override {}

    std::vector<LoginMethod> logins;
    std::shared_ptr<Tasks::TaskCompletionSource<LoginResponse>> pending;
};

// Holds the state together with the doubles it talks to. The state is not entered in SetUp, so a
// test can first choose between wallets only and all methods.
class ImportMethodsStateTest : public ImportFixture {
protected:
    void SetUp() override { ImportFixture::SetUp(); }
    ImportMethodsScreen* Screen() { return Element<ImportMethodsScreen>("ImportMethodsScreen"); }
    static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object.Get()->ActiveSelf(); }

    // The wallet and the authentication must be declared before the state: members are initialised
    // in order, and the state's initialiser reads both pointers.
    std::shared_ptr<ScriptedWallet> wallet = std::make_shared<ScriptedWallet>();
    std::shared_ptr<ScriptedAuthentication> authentication = std::make_shared<ScriptedAuthentication>();
    ImportMethodsState state{ImportDependencies{analytics, wallet, authentication}};
};

// Both cases run on the same state, so the second round also checks that an exited state can be
// entered again with another setting.
TEST_F(ImportMethodsStateTest, TheScreenOffersTheWalletsOnlyOrAllMethodsAndNeverTheAppleButton) {
    struct Case {
        bool walletsOnly;
        const char* title;
        const char* description;
    };
    for (const auto& c :
         {Case{false, "account/dialog_login_import_title", "account/dialog_login_import_text"},
          Case{true, "account/dialog_login_import_wallet_title",
               "account/dialog_login_import_wallet_text"}}) {
        SCOPED_TRACE(c.walletsOnly ? "wallets only" : "all methods");
        // Set before Enter, as the checks look at the screen right after the entry.
        state.SetImportWalletsOnly(c.walletsOnly);
        Enter(state);
        auto* screen = Screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsVisible());
        // The two groups exclude each other: with wallets only the social group is inactive and
        // the wallet group active, otherwise the reverse.
        EXPECT_EQ(Active(screen->socialImportElements[0]), !c.walletsOnly);
        EXPECT_EQ(Active(screen->walletImportElements[0]), c.walletsOnly);
        EXPECT_EQ(screen->titleText->Term(), c.title);
        EXPECT_EQ(screen->descriptionText->Term(), c.description);
        // The button stays hidden although the authentication double reports Apple as available,
        // so availability alone doesn't bring it up.
        EXPECT_FALSE(screen->appleButton->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(screen->googleButton->Interactable());
        EXPECT_FALSE(screen->facebookButton->Interactable());
        // The guest button stays attached in both.
        EXPECT_TRUE(screen->guestButton->Press());
        Exit(state);
        EXPECT_FALSE(screen->IsVisible());
    }
    // One key from each round, since keys is not cleared between them.
    EXPECT_EQ(keys, (std::vector<std::string>{"OnGuestAccount", "OnGuestAccount"}));
}

// Either button locks both, so a second click can't request another transition while the first is
// being carried out.
TEST_F(ImportMethodsStateTest, BackAndGuestDisableBothLeavingButtonsAndRequestTheirKeys) {
    Enter(state);
    auto* screen = Screen();
    ASSERT_TRUE(screen->backButton->Press());
    EXPECT_FALSE(screen->backButton->Interactable());
    EXPECT_FALSE(screen->guestButton->Interactable());
    EXPECT_EQ(keys, (std::vector<std::string>{"OnReturned"}));
    // Going back reports no event; the guest choice below reports exactly one.
    EXPECT_TRUE(analytics->events.empty());
    Exit(state);

    // The second entry must make the buttons usable again, otherwise the lock from the first round
    // would leave the player stuck on the screen.
    Enter(state);
    ASSERT_TRUE(screen->backButton->Interactable());
    ASSERT_TRUE(screen->guestButton->Press());
    EXPECT_FALSE(screen->backButton->Interactable());
    EXPECT_EQ(keys, (std::vector<std::string>{"OnReturned", "OnGuestAccount"}));
    EXPECT_EQ(analytics->events, GuestEvent());
}

// The wallet-id button leads to the entry of the player's own key; the account import flow, which offers
// only wallets, has nowhere to take it, and a running request keeps the player on the screen.
TEST_F(ImportMethodsStateTest, TheWalletIdButtonAsksForTheOwnWalletUnlessOnlyWalletsOrARequestRuns) {
    Enter(state);
    auto* screen = Screen();
    ASSERT_NE(screen->walletIdButton.Get(), nullptr);
    ASSERT_TRUE(screen->walletIdButton->Press());
    EXPECT_EQ(keys, (std::vector<std::string>{"OnPlayByWalletId"}));
    // Unlike back and guest, this request leaves the back button usable.
    EXPECT_TRUE(screen->backButton->Interactable());

    keys.clear();
    ASSERT_TRUE(screen->googleButton->Press());
    ASSERT_TRUE(state.IsImportRequested());
    // The press itself succeeds, so the button is not disabled; it is the state that ignores the
    // click while the sign-in is open.
    ASSERT_TRUE(screen->walletIdButton->Press());
    EXPECT_TRUE(keys.empty());
    // Settles the open sign-in before the exit, so that the next entry starts without a running
    // request.
    authentication->pending->TrySetResult(LoginResponse::Failure());
    Exit(state);

    // With wallets only the button is not offered, and a click reaching the state does nothing.
    state.SetImportWalletsOnly(true);
    Enter(state);
    EXPECT_FALSE(screen->walletIdButton->GetGameObject()->ActiveInHierarchy());
    // Called directly because the hidden button can't stand in for the click; this checks the
    // state's own guard and not just the button's visibility.
    state.OnPlayByWalletId();
    EXPECT_TRUE(keys.empty());
    Exit(state);
    // Shown again by someone else, the screen no longer reaches the state.
    screen->SetImportMethods(false);
    screen->Show();
    ASSERT_TRUE(screen->walletIdButton->Press());
    EXPECT_TRUE(keys.empty());
}

TEST_F(ImportMethodsStateTest, EachWalletButtonConnectsItsWalletAndTheConnectedAccountIsTakenAsSideWallet) {
    Enter(state);
    auto* screen = Screen();
    const std::vector<std::pair<Engine::Button*, WalletService>> buttons{
        {screen->walletConnectButton.Get(), WalletService::WalletConnect},
        {screen->metamaskButton.Get(), WalletService::Metamask},
        {screen->trustButton.Get(), WalletService::TrustWallet},
        {screen->bybitButton.Get(), WalletService::Bybit},
        {screen->okxButton.Get(), WalletService::OKX},
        {screen->gateIOButton.Get(), WalletService::GateIO},
        {screen->binanceButton.Get(), WalletService::Binance},
    };
    // Without the wallets-only setting the entry leaves this group inactive, so the test activates
    // it to reach the wallet buttons.
    screen->walletImportElements[0]->SetActive(true);
    for (const auto& [button, service] : buttons) {
        SCOPED_TRACE(static_cast<int>(service));
        // The counter runs on through the loop, so each pass compares with its own starting value:
        // the third button, for example, starts at 2 and ends at 3.
        const int connects = wallet->connects;
        ASSERT_TRUE(button->Press());
        ASSERT_EQ(wallet->initialized.back(), service);
        EXPECT_TRUE(state.IsImportRequested());
        EXPECT_EQ(wallet->connects, connects);  // not before the wallet is initialised
        // Completing the initialisation runs the rest of the request at once: Connect is called
        // and the busy flag drops without a step of game time.
        wallet->pending->TrySetResult();
        EXPECT_EQ(wallet->connects, connects + 1);
        EXPECT_FALSE(state.IsImportRequested());
    }
    // Connecting seven wallets requests no transition; that waits for the account change.
    EXPECT_TRUE(keys.empty());

    // Every change is logged; only a connected account moves on.
    wallet->Answer(false, std::nullopt);
    EXPECT_TRUE(keys.empty());
    wallet->Answer(true, "0xabc");
    EXPECT_EQ(keys, (std::vector<std::string>{"OnImportSideWallet"}));
    // Binance is the last button in the list, so the service stored is the one initialised last.
    EXPECT_EQ(account->TempService(), WalletService::Binance);
    EXPECT_EQ(account->TempAddress(), "0xabc");
    EXPECT_TRUE(log->Contains("ImportMethodsState OnAccountChanged IsConnected: False"));
    EXPECT_TRUE(log->Contains("ImportMethodsState OnAccountChanged IsConnected: True"));

    // After the exit the wallet's answer reaches no handler.
    Exit(state);
    wallet->Answer(true, "0xdef");
    // Still the single key from before the exit.
    EXPECT_EQ(keys.size(), 1u);
}

// Checks the guard in both directions: an open wallet request blocks another wallet and a sign-in,
// and an open sign-in blocks a wallet.
TEST_F(ImportMethodsStateTest, ASecondRequestWhileOneRunsIsIgnored) {
    Enter(state);
    auto* screen = Screen();
    screen->walletImportElements[0]->SetActive(true);
    ASSERT_TRUE(screen->metamaskButton->Press());
    ASSERT_TRUE(screen->okxButton->Press());
    ASSERT_TRUE(screen->googleButton->Press());
    // Only the first press got through; the presses on OKX and Google were dropped and not queued,
    // as the later completion doesn't start them.
    EXPECT_EQ(wallet->initialized, (std::vector<WalletService>{WalletService::Metamask}));
    EXPECT_TRUE(authentication->logins.empty());
    wallet->pending->TrySetResult();

    ASSERT_TRUE(screen->googleButton->Press());
    ASSERT_TRUE(screen->metamaskButton->Press());
    EXPECT_EQ(authentication->logins, (std::vector<LoginMethod>{LoginMethod::SocialGoogle}));
    // Still the one Metamask request from the first half, since the press during the sign-in
    // started none.
    EXPECT_EQ(wallet->initialized.size(), 1u);
    // A refused sign-in ends the request but requests no key and reports no event.
    authentication->pending->TrySetResult(LoginResponse::Failure());
    EXPECT_FALSE(state.IsImportRequested());
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(analytics->events.empty());
}

// The answer is spread over three places: the method and address, the tokens in the temporary
// data, and the analytics event.
TEST_F(ImportMethodsStateTest, ASuccessfulSocialSignInIsTakenAsTheLoginMethod) {
    Enter(state);
    ASSERT_TRUE(Screen()->googleButton->Press());
    authentication->pending->TrySetResult(LoginResponse(true, "access", "refresh", "0xfeed", "gogl"));
    EXPECT_EQ(keys, (std::vector<std::string>{"OnImportLoginMethod"}));
    EXPECT_EQ(account->TempLoginMethod(), LoginMethod::SocialGoogle);
    EXPECT_EQ(account->TempAddress(), "0xfeed");
    EXPECT_EQ(account->TempData().AccessToken(), "access");
    // The reported method is the text carried by the response, here "gogl", and not a name made
    // from the enum value.
    EXPECT_EQ(analytics->events,
              (std::vector<RecordingAnalytics::Fired>{{"login_method_done", {{"login_method", "gogl"}}}}));
    EXPECT_FALSE(state.IsImportRequested());
}

// The exit happens while the sign-in is open. The late success must neither store account data nor
// request a key, yet it still has to clear the busy flag, or a later entry would refuse new
// requests.
TEST_F(ImportMethodsStateTest, ASignInThatAnswersAfterTheExitIsIgnored) {
    Enter(state);
    ASSERT_TRUE(Screen()->googleButton->Press());
    Exit(state);
    authentication->pending->TrySetResult(LoginResponse(true, "access", "refresh", "0xfeed", "gogl"));
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(account->TempLoginMethod(), LoginMethod::None);
    EXPECT_FALSE(state.IsImportRequested());
}

// A request may end by exception as well as by an answer. If the flag stayed set then, the buttons
// would be ignored from there on.
TEST_F(ImportMethodsStateTest, AFailingRequestClearsTheBusyFlagSoTheNextOneRuns) {
    struct Case {
        const char* name;
        bool wallet;
    };
    for (const auto& c : {Case{"wallet initialisation", true}, Case{"social sign-in", false}}) {
        SCOPED_TRACE(c.name);
        Enter(state);
        auto* screen = Screen();
        screen->walletImportElements[0]->SetActive(true);
        ASSERT_TRUE((c.wallet ? screen->trustButton : screen->googleButton)->Press());
        ASSERT_TRUE(state.IsImportRequested());
        const auto failure = std::make_exception_ptr(std::runtime_error("no answer"));
        if (c.wallet) {
            wallet->pending->TrySetException(failure);
        } else {
            authentication->pending->TrySetException(failure);
        }
        EXPECT_FALSE(state.IsImportRequested());

        // Counted after the failed attempt, so only the retry adds to them. In the wallet round
        // initialized goes from 1 to 2 and logins stays at 0; in the social round logins goes from
        // 1 to 2 and initialized stays at 2.
        const auto initialized = wallet->initialized.size();
        const auto logins = authentication->logins.size();
        ASSERT_TRUE((c.wallet ? screen->trustButton : screen->googleButton)->Press());
        EXPECT_EQ(wallet->initialized.size(), initialized + (c.wallet ? 1 : 0));
        EXPECT_EQ(authentication->logins.size(), logins + (c.wallet ? 0 : 1));
        // Settles the retry too, so the next round starts with no open request.
        if (c.wallet) {
            wallet->pending->TrySetResult();
        } else {
            authentication->pending->TrySetResult(LoginResponse::Failure());
        }
        EXPECT_FALSE(state.IsImportRequested());
        Exit(state);
    }
    EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace AccountFlowTests
