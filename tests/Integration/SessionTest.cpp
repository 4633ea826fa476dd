// The real session (NetworkSession with the real HTTPS client and socket link) against the loopback
// server: stored tokens first, exactly one refresh for a refused access token, a wallet sign-in whose
// signature the server recovers to the account's address, and one re-authorisation per refused request.

#include "Integration/ClientFixture.h"
#include "Meta/NetworkManager/NetworkSession.h"
#include "Meta/NetworkManager/WebRequestHandler.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Services/Wallets/WalletService.h"

namespace IntegrationTests {
namespace {

using namespace std::chrono_literals;
using Meta::AccountManager::AccountPrefsManager;
using Meta::NetworkManager::NetworkSession;
using Meta::NetworkManager::WebRequestHandler;

// The game-server interface put together as the server API will: session, HTTPS client and link.
class SessionNetworkManager final : public NetworkTests::PartialNetworkManager {
public:
    // The three parts are filled in after construction, since the session, the HTTPS client and
    // the link are built around this object or each other. Until SetUp has assigned them, the
    // overrides below would dereference null pointers.
    std::shared_ptr<WebRequestHandler> Web;
    std::shared_ptr<NetworkSession> Session;
    std::shared_ptr<Meta::AccountManager::NetworkDataProvider> Provider;

    Tasks::Task<void> WaitForInternetReach() override { return Session->WaitForInternetReach(); }
    void CancelAwaitedOperations() override { Session->CancelAwaitedOperations(); }
    // Host selection belongs to the HTTPS client, so this goes to Web, while the authorisation,
    // signing and cancelling calls go to Session.
    Tasks::Task<void> SelectFastestHost(bool sendAnalitics) override {
        return Web->SelectFastestHost(sendAnalitics);
    }
    Tasks::Task<void> TryAuthorizeAsync() override { return Session->TryAuthorizeAsync(); }
    Tasks::Task<std::string> Sign(Services::Wallets::WalletService service,
                                  std::shared_ptr<const Network::Ethereum::EthereumAccount> account,
                                  std::string message) override {
        return Session->Sign(service, std::move(account), std::move(message));
    }
    void OverrideHost(const std::string& newHost) override { Provider->OverrideHost(newHost); }
};

// Replaces the base fixture's link with one wired to a real session. Each test starts with stored
// tokens and a matching guest wallet, so the server's refusals alone decide how far authorisation
// has to go: stored token, refresh, or wallet sign-in.
class SessionTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The link of this fixture answers to the session's network manager.
        manager->Handler = nullptr;
        handler.reset();
        network = std::make_unique<SessionNetworkManager>();
        network->Provider = provider;
        // The link takes the manager by reference, so the manager has to exist first. The session
        // comes last because it needs both the HTTPS client and this link.
        handler = std::make_unique<Meta::NetworkManager::WebSocketHandler>(*network, provider);
        network->Web =
            std::make_shared<WebRequestHandler>(*network, provider, nullptr, std::make_shared<NoAnalytics>());
        network->Session = std::make_shared<NetworkSession>(
            NetworkSession::Dependencies{network->Web,
                                         std::shared_ptr<Meta::NetworkManager::ISessionLink>(
                                             Meta::NetworkManager::SessionLinkOf(*handler)),
                                         account, nullptr, nullptr, nullptr, nullptr});
        // This subscription is how a failed request reaches the session; without it a 401 would
        // not start a re-authorisation here. The lambda holds a plain pointer and does not keep
        // the session alive, so TearDown disposes the HTTPS client before it lets go of the
        // session.
        catchError = network->Web->onWebRequestCatchError.Subscribe(
            [session = network->Session.get()](const Meta::NetworkManager::WebRequestResult& r) {
                session->OnWebRequestCatchError(r);
            });
        // A guest wallet account: its secret opens with the guest PIN, so no PIN is asked.
        wallet = std::make_shared<Network::Ethereum::EthereumAccount>(
            "4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318");
        // The stored address and the guest flag have to describe the same wallet as the account,
        // because the sign-in test compares the address recovered from the signature with this
        // one.
        AccountPrefsManager::SetWalletAddress(wallet->Address());
        AccountPrefsManager::SetIsGuestAccount(true);
        account->SetAccount(wallet);
    }
    void TearDown() override {
        // Pending work is cancelled and the HTTPS client disposed first. The session and client
        // objects are released only after the base teardown, so they still exist while it runs.
        network->Session->CancelAwaitedOperations();
        network->Web->Dispose();
        ClientFixture::TearDown();
        network->Session.reset();
        network->Web.reset();
    }
    // Runs frames until authorisation ends, 3000 at most, and reads the result only then. A failed
    // ASSERT leaves just this helper, so the tests check IsReady themselves.
    void Authorize() {
        auto task = network->Session->TryAuthorizeAsync();
        ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 3000));
        task.Result();
    }

    std::unique_ptr<SessionNetworkManager> network;
    std::shared_ptr<Network::Ethereum::EthereumAccount> wallet;
    Engine::Subscription catchError;
};

TEST_F(SessionTest, StoredAccessTokenConnectsWithoutRefreshOrSignIn) {
    Authorize();
    EXPECT_TRUE(handler->IsReady());
    EXPECT_EQ(server.Authorizations().size(), 1u);
    EXPECT_EQ(server.RefreshCount(), 0);
    EXPECT_EQ(server.SignInCount(), 0);
}

TEST_F(SessionTest, RefusedAccessTokenIsRefreshedExactlyOnceThenConnects) {
    server.RevokeAccessTokens();
    Authorize();
    EXPECT_TRUE(handler->IsReady());
    EXPECT_EQ(server.RefreshCount(), 1);
    EXPECT_EQ(server.SignInCount(), 0);
    // Two attempts are expected: the first carries the stored access token and is refused, the
    // second carries the token from the refresh. Comparing it with AccountPrefsManager shows that
    // the new token was also saved.
    const auto auths = server.Authorizations();
    ASSERT_EQ(auths.size(), 2u);
    EXPECT_EQ(auths[0].Cookie, tokens.Access);
    EXPECT_FALSE(auths[0].Accepted);
    EXPECT_TRUE(auths[1].Accepted);
    EXPECT_EQ(auths[1].Cookie, AccountPrefsManager::AccessToken());
}

TEST_F(SessionTest, BothTokensRefusedSignsInWithTheWalletWhoseSignatureRecovers) {
    server.RevokeAccessTokens();
    server.RevokeRefreshTokens();
    Authorize();
    EXPECT_TRUE(handler->IsReady());
    // The refresh is tried once and refused, then the wallet signs in. A failed refresh yields no
    // token to try, so there are still two authorisations and not three.
    EXPECT_EQ(server.RefreshCount(), 1);
    EXPECT_EQ(server.SignInCount(), 1);
    EXPECT_EQ(server.LastRecoveredAddress(), Lower(wallet->Address()));
    EXPECT_EQ(server.HttpRequestCount("/signin/getsignmessage"), 1);
    const auto auths = server.Authorizations();
    ASSERT_EQ(auths.size(), 2u);
    EXPECT_TRUE(auths[1].Accepted);
}

TEST_F(SessionTest, RefusedRequestsStartOneReauthorisation) {
    Authorize();
    ASSERT_TRUE(handler->IsReady());
    server.AddHttpFault({"/version/androidmin", "", 401, 0ms, 2});
    // Both requests are started before either is awaited, so their refusals fall close together
    // and could each ask for a re-authorisation.
    auto first = network->Web->GetMinVersionAsync("androidmin");
    auto second = network->Web->GetMinVersionAsync("androidmin");
    ASSERT_TRUE(FramesUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_EQ(first.Result().responseCode, 401);
    EXPECT_EQ(second.Result().responseCode, 401);
    // The first connection used the stored token and counted no sign-in, so a count of 1 comes
    // from the refusals alone.
    ASSERT_TRUE(
        FramesUntil([&] { return server.SignInCount() == 1 && !network->Session->IsReconnecting(); }));
    // Forty more frames give a second re-authorisation time to show up; checking the count at once
    // could miss it.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(server.SignInCount(), 1);
    EXPECT_EQ(server.LastRecoveredAddress(), Lower(wallet->Address()));
}

}  // namespace
}  // namespace IntegrationTests
