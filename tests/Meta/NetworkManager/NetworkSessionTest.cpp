/*
 * Drives a real `NetworkSession` through connecting with stored tokens, refresh, PIN entry, wallet
 * sign-in and re-authorisation, with doubles for the services around it. HTTP answers are scripted
 * in the in-memory sender, and tests judge the outcome by the requests sent, the tokens offered to
 * the link, the saved account prefs and the log. Token names tell their source: OLD is stored by
 * the test, R comes from the refresh, W from the wallet sign-in and L from the authentication
 * double. The prefs, the app's managers, reachability and time scale are static state, so a test
 * sets what it relies on before it starts a task.
 */
#include "Core/App.h"
#include "Engine/Application.h"
#include "Engine/Time.h"
#include "Meta/NetworkManager/Doubles/SessionDoubles.h"
#include "Meta/NetworkManager/HttpFixture.h"

namespace HttpTest {
namespace {

using Meta::AccountManager::AccountPrefsManager;
using Meta::AccountManager::LoginMethod;
using Meta::AccountManager::LoginResponse;
using Meta::NetworkManager::NetworkSession;
using Meta::NetworkManager::WebSocketCreateResult;

// The host must match the one `HttpFixture::SetUp` gives to `MakeHandler`, because replies are
// scripted and requests counted by full URL.
constexpr const char* Base = "https://main.test";
// The fixture's wallet is made from this key, so its address and the signers recovered from
// signatures all follow from it.
constexpr const char* Key = "0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";

// Two entries with the same header name, one for each token. The token is what stands between `=`
// and the first `;`, so `ACCESS-R` is saved without the path and secure attributes.
HttpHeaders Cookies(const std::string& access, const std::string& refresh) {
    return {{"Set-Cookie", ".AspNetCore.Access=" + access + "; path=/; secure"},
            {"Set-Cookie", ".AspNetCore.Refresh=" + refresh + "; path=/; secure"}};
}

class NetworkSessionTest : public HttpFixture {
protected:
    // The wallet comes first because the account and the external wallet both take it, and the
    // doubles come before the session that receives them.
    void SetUp() override {
        HttpFixture::SetUp();
        wallet = std::make_shared<Network::Ethereum::EthereumAccount>(Key);
        link = std::make_shared<FakeLink>();
        account = std::make_shared<FakeAccount>();
        account->stored = wallet;
        // Tests that enter a PIN by hand must give this one to get to the wallet sign-in.
        account->unlockPin = "2468";
        pinEntry = std::make_shared<FakePinEntry>();
        authentication = std::make_shared<FakeAuthentication>();
        popup = std::make_shared<PopupRecorder>();
        externalWallet = std::make_shared<FakeWallet>(wallet);
        // The values follow the field order of `Dependencies`, so a new or moved field there
        // changes what each position means here.
        session = std::make_shared<NetworkSession>(NetworkSession::Dependencies{
            handler, link, account, authentication, externalWallet, pinEntry, popup});
        // The lambda reads the `session` member when it is called, so a test that replaces the
        // session also moves the signing to the new one.
        manager->signer = [this](auto service, auto key, std::string message) {
            return session->Sign(service, std::move(key), std::move(message));
        };
        // Closes the loop between the two objects: a request failure reported by the handler
        // reaches the session, which may start a re-authorisation. The base fixture's listener,
        // which fills `failures`, gets the same event.
        reauth = handler->onWebRequestCatchError.Subscribe(
            [this](const Meta::NetworkManager::WebRequestResult& r) { session->OnWebRequestCatchError(r); });
        // A sign-in compares the address in the answer with this saved one, so it has to be the
        // wallet's own for the default sign-in to be accepted.
        AccountPrefsManager::SetWalletAddress(wallet->Address());
        // What the server double answers: refresh and wallet sign-in give fresh tokens.
        sender->Script(std::string(Base) + "/signin/refresh",
                       {Reply::Ok("", Cookies("ACCESS-R", "REFRESH-R"))});
        // The wallet sign-in takes two requests: this one gives the text to sign, and the next
        // takes the signature and answers with the address in the body and the tokens in cookies.
        sender->Script(std::string(Base) + "/signin/getsignmessage", {Reply::Ok("challenge-77")});
        sender->Script(std::string(Base) + "/signin/json",
                       {Reply::Ok(wallet->Address(), Cookies("ACCESS-W", "REFRESH-W"))});
    }
    // Waits still open in the session are cancelled before the base disposes the handler they may
    // use.
    void TearDown() override {
        session->CancelAwaitedOperations();
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        HttpFixture::TearDown();
    }

    void StoreTokens(const char* access, const char* refresh) {
        AccountPrefsManager::SetAccessToken(access);
        AccountPrefsManager::SetRefreshToken(refresh);
    }

    // The signature posted to "/signin/json".
    std::string PostedSignature() const {
        // Cuts the signature out by position: it skips the text up to the opening quote and takes
        // 132 characters, which is `0x` and two hexadecimal digits for each of 65 bytes. This
        // works only while `SignedMessage` is the first field of the body. The first matching
        // request counts, and with none the result is empty.
        for (const auto& s : sender->sent) {
            if (s.url == std::string(Base) + "/signin/json")
                return s.body.substr(std::string(R"({"SignedMessage":")").size(), 132);
        }
        return {};
    }

    std::shared_ptr<Network::Ethereum::EthereumAccount> wallet;
    std::shared_ptr<FakeLink> link;
    std::shared_ptr<FakeAccount> account;
    std::shared_ptr<FakePinEntry> pinEntry;
    std::shared_ptr<FakeAuthentication> authentication;
    std::shared_ptr<PopupRecorder> popup;
    std::shared_ptr<FakeWallet> externalWallet;
    std::shared_ptr<NetworkSession> session;
    // Held apart from the base's `subscription`, so that both listeners stay attached to the
    // handler.
    Engine::Subscription reauth;
};

TEST_F(NetworkSessionTest, ValidStoredAccessTokenConnectsOnceWithoutRefreshOrPin) {
    StoreTokens("ACCESS-OLD", "REFRESH-OLD");
    link->acceptedTokens = {"ACCESS-OLD"};
    account->popupShown = true;
    Run(session->TryAuthorizeAsync());
    EXPECT_TRUE(link->ready);
    EXPECT_EQ(link->tokensSent, std::vector<std::string>{"ACCESS-OLD"});
    // An empty list rules out any HTTP traffic, so neither a refresh nor a sign-in took place.
    EXPECT_TRUE(sender->sent.empty());
    EXPECT_EQ(pinEntry->shown, 0);
    // The popup left over from an earlier connection loss is taken down once the link is up.
    EXPECT_FALSE(account->popupShown);
    EXPECT_FALSE(session->IsAuthorizing());
    ExpectNoLineHolds({"ACCESS-OLD", "REFRESH-OLD"});
}

TEST_F(NetworkSessionTest, AFollowingSessionWorksWithTheAccountManagerTheAppHasNow) {
    // The login makes a new account manager each time it starts; the session must not keep the first.
    StoreTokens("ACCESS-OLD", "REFRESH-OLD");
    link->acceptedTokens = {"ACCESS-OLD"};
    auto current = std::make_shared<FakeAccount>();
    current->popupShown = true;
    account->popupShown = true;
    // The trailing `true` makes the session ask the app for its account manager. `current` is set
    // only after the session is built, so the result also shows that the lookup happens at use and
    // not at construction.
    session = std::make_shared<NetworkSession>(NetworkSession::Dependencies{
        handler, link, account, authentication, externalWallet, pinEntry, popup, true});
    Core::App::SetAccountManager(current);
    Run(session->TryAuthorizeAsync());
    // The app's pointer is static, so it is cleared before the expectations and does not carry
    // `current` into other tests.
    Core::App::SetAccountManager(nullptr);
    EXPECT_TRUE(link->ready);
    EXPECT_FALSE(current->popupShown);
    EXPECT_TRUE(account->popupShown);
}

TEST_F(NetworkSessionTest, RefusedAccessTokenIsClearedAndTheRefreshedOneConnects) {
    StoreTokens("ACCESS-OLD", "REFRESH-OLD");
    // Only the refreshed token is accepted, which forces the path through refusal, clearing and
    // refresh.
    link->acceptedTokens = {"ACCESS-R"};
    Run(session->TryAuthorizeAsync());
    EXPECT_TRUE(link->ready);
    EXPECT_EQ(link->tokensSent, (std::vector<std::string>{"ACCESS-OLD", "ACCESS-R"}));
    EXPECT_EQ(sender->CountTo(std::string(Base) + "/signin/refresh"), 1u);
    // The refresh cookie is expected as the second header of the first request, so adding a header
    // before it changes this index.
    EXPECT_EQ(sender->sent.at(0).headers.at(1).second, ".AspNetCore.Refresh=REFRESH-OLD");
    EXPECT_EQ(AccountPrefsManager::AccessToken(), "ACCESS-R");
    EXPECT_EQ(AccountPrefsManager::RefreshToken(), "REFRESH-R");
    EXPECT_TRUE(log->Contains("NetworkManager TryAutoAuthorizeAsync cleared AccessToken"));
    EXPECT_EQ(pinEntry->shown, 0);
    ExpectNoLineHolds({"ACCESS-OLD", "REFRESH-OLD", "ACCESS-R", "REFRESH-R"});
}

TEST_F(NetworkSessionTest, RefusedRefreshedTokenClearsBothTokensAfterExactlyOneRefresh) {
    StoreTokens("ACCESS-OLD", "REFRESH-OLD");
    // Nothing is accepted, not even `ACCESS-R`. A session that answered each refusal with another
    // refresh would go round without end, which the count of one below rules out.
    link->acceptedTokens = {};
    auto task = session->TryAuthorizeAsync();
    // The task is stepped by hand because it stops at the PIN entry. `Run` would use up its frames
    // waiting for a PIN that nobody enters.
    Frames(20, 0.1f);
    EXPECT_EQ(sender->CountTo(std::string(Base) + "/signin/refresh"), 1u);
    EXPECT_EQ(link->tokensSent, (std::vector<std::string>{"ACCESS-OLD", "ACCESS-R"}));
    // `std::nullopt` means the token was removed, not just replaced by another text.
    EXPECT_EQ(AccountPrefsManager::AccessToken(), std::nullopt);
    EXPECT_EQ(AccountPrefsManager::RefreshToken(), std::nullopt);
    EXPECT_TRUE(log->Contains("NetworkManager TryAutoAuthorizeAsync cleared RefreshToken"));
    EXPECT_EQ(pinEntry->shown, 1) << "the next step is the PIN path";
    // No value stands for a player who leaves the entry without giving a PIN.
    pinEntry->Enter(std::nullopt);
    Run(std::move(task));
    EXPECT_TRUE(log->Contains("NetworkManager TryAuthorizeAsync TryAuthorizeWithPinAsync result False"))
        << "an abandoned PIN entry ends the attempt";
    EXPECT_FALSE(session->IsAuthorizing());
}

TEST_F(NetworkSessionTest, BothTokensRefusedAskForThePinOnceThenSignInWithTheWalletAndConnect) {
    StoreTokens("ACCESS-OLD", "REFRESH-OLD");
    // Replaces the successful refresh scripted in `SetUp`, so both stored tokens fail.
    sender->Script(std::string(Base) + "/signin/refresh", {Reply::Status(401)});
    link->acceptedTokens = {"ACCESS-W"};
    auto task = session->TryAuthorizeAsync();
    Frames(20, 0.1f);
    ASSERT_EQ(pinEntry->shown, 1);
    EXPECT_FALSE(pinEntry->containerVisible) << "the loading container steps aside for the PIN entry";
    EXPECT_EQ(AccountPrefsManager::AccessToken(), std::nullopt);
    EXPECT_EQ(AccountPrefsManager::RefreshToken(), std::nullopt);
    // The challenge is not requested before the PIN is entered, since without it there is no key
    // to sign with.
    EXPECT_TRUE(sender->CountTo(std::string(Base) + "/signin/getsignmessage") == 0);

    pinEntry->Enter("2468");
    Run(std::move(task));
    EXPECT_TRUE(pinEntry->containerVisible);
    EXPECT_EQ(pinEntry->shown, 1);
    EXPECT_EQ(account->decryptPins, std::vector<std::string>{"2468"});
    EXPECT_EQ(sender->CountTo(std::string(Base) + "/signin/getsignmessage"), 1u);
    EXPECT_EQ(sender->CountTo(std::string(Base) + "/signin/json"), 1u);
    // Recovering the signer from the posted signature proves two things at once: the text signed
    // was the server's challenge, and the key was that of the wallet.
    EXPECT_EQ(Network::Ethereum::RecoverPersonalMessageSigner("challenge-77", PostedSignature()),
              wallet->Address());
    EXPECT_TRUE(link->ready);
    // Looks at the last token because the list starts with the refused `ACCESS-OLD`.
    EXPECT_EQ(link->tokensSent.back(), "ACCESS-W");
    EXPECT_EQ(AccountPrefsManager::RefreshToken(), "REFRESH-W");
    EXPECT_EQ(account->clears, 1);
    EXPECT_TRUE(log->Contains("NetworkManager TryAuthorizeAsync TryAuthorizeWithPinAsync result True"));
    ExpectNoLineHolds({"2468", "ACCESS-OLD", "REFRESH-OLD", "ACCESS-W", "REFRESH-W", PostedSignature()});
}

TEST_F(NetworkSessionTest, AccountsWithStoredSecretsUseTheGuestPinAndNoEntry) {
    struct Case {
        const char* name;
        bool guest;
        LoginMethod method;
        Services::Wallets::WalletService service;
    };
    const Case cases[] = {
        {"guest device account", true, LoginMethod::DeviceID, Services::Wallets::WalletService::None},
        {"social account", false, LoginMethod::SocialGoogle, Services::Wallets::WalletService::None},
        {"external wallet", false, LoginMethod::None, Services::Wallets::WalletService::Metamask},
    };
    // Differs from the PIN the other tests enter. No entry is shown here, so the 9426 recorded
    // below can only have been supplied by the session itself.
    account->unlockPin = "9426";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one session and its doubles, so the recorded PINs, the link and the
        // prefs are reset on each pass.
        account->decryptPins.clear();
        link->ready = false;
        // Both tokens are accepted because the cases sign in by different routes: the external
        // wallet gets `ACCESS-W` from the server script, the others `ACCESS-L` from the
        // authentication double.
        link->acceptedTokens = {"ACCESS-W", "ACCESS-L"};
        AccountPrefsManager::SetIsGuestAccount(c.guest);
        AccountPrefsManager::SetLoginMethod(c.method);
        AccountPrefsManager::SetWalletService(c.service);
        AccountPrefsManager::SetWalletAddress(wallet->Address());
        StoreTokens("", "");
        authentication->response = LoginResponse(true, "ACCESS-L", "REFRESH-L", wallet->Address(), "anon");
        Run(session->TryAuthorizeAsync());
        EXPECT_EQ(pinEntry->shown, 0);
        EXPECT_EQ(account->decryptPins, std::vector<std::string>{"9426"});
        EXPECT_TRUE(link->ready);
        // The external wallet case is left out because it signs in by signature. `back()` would
        // give the method of the case before it.
        if (c.method != LoginMethod::None) EXPECT_EQ(authentication->methods.back(), c.method);
    }
    // Checked once after the loop: only the last case names a wallet service, so Metamask can come
    // from no other.
    EXPECT_EQ(externalWallet->initialized, Services::Wallets::WalletService::Metamask)
        << "the external wallet signs the challenge";
}

TEST_F(NetworkSessionTest, SignedInWalletMustMatchTheSavedAddressIgnoringCase) {
    struct Case {
        const char* name;
        std::string saved;
        std::string answered;
        bool stored;
    };
    std::string lower = wallet->Address();
    // The cast to `unsigned char` is needed because `std::tolower` is undefined for negative
    // `char` values.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // `stored` is both the expected result and the switch for what must be saved. A match saves
    // the new tokens; the last row returns false, marks the wallet as incorrect and leaves
    // `ACCESS-OLD` and `REFRESH-OLD` in place.
    const Case cases[] = {
        {"same address", wallet->Address(), wallet->Address(), true},
        {"other letter case", wallet->Address(), lower, true},
        {"nothing saved", "", wallet->Address(), true},
        {"another wallet", wallet->Address(), "0x7E5F4552091A69125d5DfCb7b8C2659029395Bdf", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        account->SetIsIncorrectWallet(false);
        AccountPrefsManager::SetLoginMethod(LoginMethod::DeviceID);
        AccountPrefsManager::SetWalletAddress(c.saved);
        StoreTokens("ACCESS-OLD", "REFRESH-OLD");
        authentication->response = LoginResponse(true, "ACCESS-L", "REFRESH-L", c.answered, "anon");
        EXPECT_EQ(Run(session->UpdateTokensAsync()), c.stored);
        EXPECT_EQ(account->IsIncorrectWallet(), !c.stored);
        EXPECT_EQ(AccountPrefsManager::AccessToken(), c.stored ? "ACCESS-L" : "ACCESS-OLD");
        EXPECT_EQ(AccountPrefsManager::RefreshToken(), c.stored ? "REFRESH-L" : "REFRESH-OLD");
        // A match also saves the address as it was answered, so the second row leaves the
        // lower-case spelling in the prefs.
        EXPECT_EQ(AccountPrefsManager::WalletAddress(), c.stored ? c.answered : c.saved);
    }
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Signed wallet not equals with current "));
}

// What the account save cannot read back at the next start (it would set the save aside and sign the player
// out) is refused where it arrives: nothing of the answer is kept and the saved sign-in stays.
TEST_F(NetworkSessionTest, ASignInAnswerWithAnAddressOfAnotherShapeIsRefusedAndKeepsNothing) {
    const std::string hex40 = "7E5F4552091A69125d5DfCb7b8C2659029395Bdf";
    // Each answer breaks the shape in one way: too few digits, no `0x`, the right length but
    // ending in `g`, and 41 digits in place of 40.
    const std::string answers[] = {"0xfeedbeef", hex40, "0x" + hex40.substr(0, 39) + "g", "0x" + hex40 + "0"};
    for (const auto& answered : answers) {
        SCOPED_TRACE(answered);
        // The error lines are counted for each case, so those of the case before must go first.
        log->Clear();
        account->SetIsIncorrectWallet(false);
        AccountPrefsManager::SetLoginMethod(LoginMethod::DeviceID);
        AccountPrefsManager::SetWalletAddress(wallet->Address());
        StoreTokens("ACCESS-OLD", "REFRESH-OLD");
        authentication->response = LoginResponse(true, "ACCESS-L", "REFRESH-L", answered, "anon");
        EXPECT_FALSE(Run(session->UpdateTokensAsync()));
        EXPECT_EQ(AccountPrefsManager::AccessToken(), "ACCESS-OLD");
        EXPECT_EQ(AccountPrefsManager::RefreshToken(), "REFRESH-OLD");
        EXPECT_EQ(AccountPrefsManager::WalletAddress(), wallet->Address());
        EXPECT_FALSE(account->IsIncorrectWallet()) << "a malformed answer is not another wallet";
        const auto errors = log->Lines(Engine::LogType::Error);
        // Stops the test when the count is wrong, because the next check reads `errors[0]`.
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_NE(errors[0].find("is not 0x and 40 hexadecimal digits; the sign-in is refused"),
                  std::string::npos)
            << errors[0];
    }
}

TEST_F(NetworkSessionTest, SecondAuthorisationWaitsForTheFirstAndSignsNothingItself) {
    StoreTokens("ACCESS-OLD", "REFRESH-OLD");
    link->acceptedTokens = {"ACCESS-R"};
    auto first = session->TryAuthorizeAsync();
    auto second = session->TryAuthorizeAsync();
    // The line is there before any frame has run, so the second call notices the running
    // authorisation as soon as it is made.
    EXPECT_TRUE(log->Contains("NetworkManager TryAuthorizeAsync is runned"));
    // The second task is looked at before each step, while the first is known to be unfinished.
    // The limit of 200 frames keeps a hanging task from looping for ever.
    for (int i = 0; i < 200 && !first.IsCompleted(); ++i) {
        EXPECT_FALSE(second.IsCompleted()) << "the second call returns only after the first has ended";
        runtime->Step(0.1f);
    }
    Run(std::move(first));
    Run(std::move(second));
    EXPECT_TRUE(link->ready);
    EXPECT_EQ(sender->CountTo(std::string(Base) + "/signin/refresh"), 1u);
    // The count is that of a single authorisation: `ACCESS-OLD` refused, then `ACCESS-R` accepted.
    // A second one running by itself would have added to it.
    EXPECT_EQ(link->tokensSent.size(), 2u);
}

TEST_F(NetworkSessionTest, RefusedRequestStartsOneReauthorisationOnlyWhileNothingElseRuns) {
    sender->Script(std::string(Base) + "/guarded", {Reply::Status(401)});
    // The request is handed over as a function that builds it, so each call of `send401` is a
    // separate request to the guarded address.
    auto send401 = [this] {
        return handler->TrySendWebRequestWithAttempts(
            [] { return WebRequest::Get(std::string(Base) + "/guarded"); }, 5, std::nullopt, true, 30);
    };
    // While an authorisation waits for the PIN, a 401 starts nothing.
    StoreTokens("", "");
    auto authorizing = session->TryAuthorizeAsync();
    Frames(5, 0.1f);
    ASSERT_TRUE(session->IsAuthorizing());
    Run(send401());
    Frames(5, 0.1f);
    // A re-authorisation begins with the version check, so a count of zero shows that none was
    // started.
    EXPECT_EQ(account->versionChecks, 0);
    // The order matters: the cancellation comes before the PIN, so the correct PIN reaches an
    // authorisation that is already cancelled and is not used to decrypt.
    session->CancelAwaitedOperations();
    pinEntry->Enter("2468");
    Run(std::move(authorizing));
    EXPECT_EQ(account->decryptPins.size(), 0u) << "a cancelled authorisation stops after the PIN entry";

    // Idle: two refusals in a row start exactly one re-authorisation, which refreshes for an unlocked
    // account.
    account->SetAccount(wallet);
    AccountPrefsManager::SetLoginMethod(LoginMethod::DeviceID);
    authentication->response = LoginResponse(true, "ACCESS-L", "REFRESH-L", wallet->Address(), "anon");
    // Both requests are started before either is run to its end, so the second refusal can arrive
    // while the first is still being dealt with.
    auto a = send401();
    auto b = send401();
    Run(std::move(a));
    Run(std::move(b));
    Frames(10, 0.1f);
    // The count covers the whole test; the refusal during the PIN wait added nothing to it.
    EXPECT_EQ(account->versionChecks, 1);
    EXPECT_EQ(authentication->methods.size(), 1u);
    EXPECT_EQ(AccountPrefsManager::AccessToken(), "ACCESS-L");
    EXPECT_EQ(link->closes, 0) << "with an unlocked account the link is not touched";
    EXPECT_FALSE(session->IsReconnecting());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "OnWebRequestCatchError NotAuthorized \nhttps://main.test/guarded"));
}

TEST_F(NetworkSessionTest, ARefusedRequestNamesTheAccountByItsAddressOnly) {
    account->versionAllowed = false;  // each re-authorisation this starts ends at the version check
    Meta::NetworkManager::WebRequestResult refused;
    refused.responseCode = 401;
    refused.error = "NotAuthorized";
    // Keeps only plain log lines that start with the handler's name, so errors and other messages
    // do not disturb the exact comparison below.
    const auto lines = [this] {
        std::vector<std::string> found;
        for (const auto& line : log->Lines(Engine::LogType::Log))
            if (line.starts_with("OnWebRequestCatchError")) found.push_back(line);
        return found;
    };

    // Called directly, without the request handler. No account is unlocked yet, so the text after
    // `account: ` is empty; the second call names the address.
    session->OnWebRequestCatchError(refused);
    Frames(3, 0.1f);
    account->SetAccount(wallet);
    session->OnWebRequestCatchError(refused);
    Frames(3, 0.1f);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "OnWebRequestCatchError NotAuthorized account: ",
                           "OnWebRequestCatchError NotAuthorized account: " + wallet->Address()}));
    // The `0x` is cut off so that the key is found in the log with or without its prefix.
    ExpectNoLineHolds({std::string(Key).substr(2)});
}

TEST_F(NetworkSessionTest, ReauthorisationWithoutAnUnlockedAccountClosesTheLinkAndAuthorisesAgain) {
    StoreTokens("ACCESS-OLD", "");
    link->acceptedTokens = {"ACCESS-OLD"};
    // The link starts out ready, so the close count together with the one token sent shows that it
    // was taken down and connected anew.
    link->ready = true;
    Run(session->ReconnectNotAuthorizedAsync());
    EXPECT_EQ(link->closes, 1);
    EXPECT_TRUE(link->ready);
    EXPECT_EQ(link->tokensSent, std::vector<std::string>{"ACCESS-OLD"});

    account->versionAllowed = false;
    Run(session->ReconnectNotAuthorizedAsync());
    // The count adds up over both runs, so it stays at the 1 of the first run.
    EXPECT_EQ(link->closes, 1) << "an outdated client stops after the version check";
}

TEST_F(NetworkSessionTest, ConnectionRetriesNetworkErrorsAndStopsAtARefusal) {
    struct Case {
        int networkErrors;
        bool accepted;
        bool expected;
        std::size_t attempts;
    };
    // Attempts are the network errors plus one final answer. Three errors and an acceptance give
    // 4; two errors and a refusal give 3, because a refusal is not tried again.
    const Case cases[] = {{0, true, true, 1}, {3, true, true, 4}, {2, false, false, 3}};
    for (const auto& c : cases) {
        link->ready = false;
        link->tokensSent.clear();
        link->networkErrors = c.networkErrors;
        StoreTokens("ACCESS-OLD", "");
        // Both branches name the set type because a conditional expression cannot take bare
        // braces.
        link->acceptedTokens = c.accepted ? std::set<std::string>{"ACCESS-OLD"} : std::set<std::string>{};
        EXPECT_EQ(Run(session->TryConnectWithRetry()), c.expected);
        EXPECT_EQ(link->tokensSent.size(), c.attempts);
    }
    // With a link that is already up, `TryConnect` answers `Ok` and logs that instead of starting
    // another socket.
    link->ready = true;
    EXPECT_EQ(Run(session->TryConnect()), WebSocketCreateResult::Ok);
    EXPECT_TRUE(log->Contains("NetworkManager Start socket is already ready"));
}

TEST_F(NetworkSessionTest, SignatureUsesTheAccountKeyOrWaitsForTheExternalWallet) {
    auto own = Run(session->Sign(Services::Wallets::WalletService::None, wallet, "m-1"));
    EXPECT_EQ(Network::Ethereum::RecoverPersonalMessageSigner("m-1", own), wallet->Address());
    // With neither a wallet service nor a key there is nothing to sign with, and the exception
    // comes out when the task's value is taken.
    EXPECT_THROW(Run(session->Sign(Services::Wallets::WalletService::None, nullptr, "m-1")),
                 std::runtime_error);

    // A null key is fine here because the external wallet signs. Its double was built over the
    // fixture's wallet, so the recovered address is the same as above.
    auto external = session->Sign(Services::Wallets::WalletService::TrustWallet, nullptr, "m-2");
    Frames(1, 0.1f);
    EXPECT_FALSE(external.IsCompleted()) << "waits until the wallet is connected";
    auto signature = Run(std::move(external));
    EXPECT_EQ(externalWallet->initialized, Services::Wallets::WalletService::TrustWallet);
    EXPECT_EQ(Network::Ethereum::RecoverPersonalMessageSigner("m-2", signature), wallet->Address());
}

TEST_F(NetworkSessionTest, NoInternetShowsThePopupUntilTheDeviceIsOnlineAgain) {
    // When the device is online the wait ends without showing a popup.
    Run(session->WaitForInternetReach());
    EXPECT_TRUE(popup->shown.empty());

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto waiting = session->WaitForInternetReach();
    // Thirty frames of 0.1 s cover many looks at the reachability, yet the popup must be shown
    // only once.
    Frames(30, 0.1f);
    ASSERT_EQ(popup->shown.size(), 1u);
    EXPECT_EQ(popup->shown[0]->Text, "account/no_internet_connection");
    EXPECT_FALSE(popup->shown[0]->IsTextLocalized);
    EXPECT_EQ(popup->shown[0]->ActionText, "");
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_TRUE(popup->hidden.empty());
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Run(std::move(waiting));
    ASSERT_EQ(popup->hidden.size(), 1u);
    // The hide call must get the same view model as the show call, since that is what ties it to
    // this wait.
    EXPECT_EQ(popup->hidden[0], popup->shown[0]);
}

// The 100 ms between looks at the reachability are game time: with the game paused the wait does not look
// again, and ends once time runs.
TEST_F(NetworkSessionTest, TheInternetWaitCountsScaledGameTime) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto waiting = session->WaitForInternetReach();
    Frames(3, 0.1f);
    // The device is online again before time stops, so only the stopped clock can hold the wait
    // back.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Time::SetTimeScale(0.0f);
    Frames(30, 0.1f);
    // Read while the game is paused but checked after the time scale is back at 1, so the static
    // scale is restored first.
    const bool completedWhilePaused = waiting.IsCompleted();
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(completedWhilePaused);
    // Two frames give 0.2 s of game time, more than the 100 ms until the next look.
    Frames(2, 0.1f);
    EXPECT_TRUE(waiting.IsCompleted());
    Run(std::move(waiting));
    EXPECT_EQ(popup->hidden.size(), 1u);
}

TEST_F(NetworkSessionTest, FailuresInsideTheAuthorisationAreLoggedAndClearTheRunningMark) {
    StoreTokens("", "");
    AccountPrefsManager::SetLoginMethod(LoginMethod::WalletID);
    AccountPrefsManager::SetIsGuestAccount(true);
    // Authentication and the external wallet are null, so the sign-in fails inside the
    // authorisation.
    session = std::make_shared<NetworkSession>(
        NetworkSession::Dependencies{handler, link, account, nullptr, nullptr, pinEntry, popup});
    // Returns normally because the failure is caught and logged inside the call. The running mark
    // must still be cleared, or later calls would wait for an authorisation that has already
    // ended.
    Run(session->TryAuthorizeAsync());
    EXPECT_FALSE(session->IsAuthorizing());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "NetworkManager TryAuthorizeAsync catch exception "));
    EXPECT_FALSE(link->ready);
}

}  // namespace
}  // namespace HttpTest
