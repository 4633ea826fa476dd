// The real HTTPS client (WebRequestHandler) against the loopback server: the configuration root, the
// redirect and version queries, the attempts loop and its failure event, the token refresh, the host
// race and the wallet sign-in whose signature the server recovers.

#include "Integration/ClientFixture.h"
#include "Meta/NetworkManager/WebRequestHandler.h"
#include "Network/Ethereum/EthereumAccount.h"

namespace IntegrationTests {
namespace {

using namespace std::chrono_literals;
using Meta::AccountManager::AccountPrefsManager;
using Meta::NetworkManager::WebRequestHandler;
using Meta::NetworkManager::WebRequestResult;

// Each test starts a request on web, lets Await run frames until its task is done, and then
// compares the result with what the server counted or recorded. The subscription belongs to web
// alone, so events of a handler that a test makes for itself don't reach errors.
class HttpsTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        web =
            std::make_shared<WebRequestHandler>(*manager, provider, nullptr, std::make_shared<NoAnalytics>());
        errorSubscription =
            web->onWebRequestCatchError.Subscribe([this](const WebRequestResult& r) { errors.push_back(r); });
    }
    void TearDown() override {
        // web was built on the fixture's manager and provider, so it is disposed and released
        // while the fixture still stands.
        web->Dispose();
        web.reset();
        ClientFixture::TearDown();
    }
    // decltype(auto) passes on exactly what Result() returns, which may be a reference into the
    // task. That is why the task comes in as an lvalue and the tests keep it in a named variable.
    // The check is an EXPECT because a fatal assertion can only stand in a function that returns
    // void.
    template <class T>
    decltype(auto) Await(Tasks::Task<T>& task) {
        EXPECT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 3000));
        return task.Result();
    }
    // With port 5001, "localhost" becomes "localhost:5001". The race test uses this one form for
    // the fault's host, the host list and the ping lookup, and the three have to match.
    std::string HostWithPort(const std::string& name) const {
        return name + ":" + std::to_string(server.Port());
    }

    std::shared_ptr<WebRequestHandler> web;
    std::vector<WebRequestResult> errors;
    Engine::Subscription errorSubscription;
};

TEST_F(HttpsTest, ConfigurationRootComesAsServedAndIsCached) {
    auto download = web->GetSharedConfigRoot("", 5, 30, false);
    const auto result = Await(download);
    ASSERT_TRUE(result->IsSuccessful());
    const auto root = server.ConfigRoot();
    EXPECT_EQ(result->SharedConfigData(), std::vector<std::uint8_t>(root.begin(), root.end()));
    // Only the last argument differs from the first call. The request count of 1 below proves that
    // this second answer did not come from another download.
    auto cached = web->GetSharedConfigRoot("", 5, 30, true);
    EXPECT_EQ(Await(cached), result);
    EXPECT_EQ(server.HttpRequestCount("/Config/GetCompressedConfigRoot"), 1);
}

TEST_F(HttpsTest, RedirectAndMinimumVersionQueries) {
    auto none = web->GetHostOverrideAsync();
    const auto noRedirect = Await(none);
    // A server without a redirect gives a successful result with an empty HostOverride, so success
    // alone does not mean there is a host to read.
    EXPECT_TRUE(noRedirect.IsSuccessful);
    EXPECT_FALSE(noRedirect.HostOverride.has_value());
    EXPECT_TRUE(errors.empty());  // the 404 is expected, not a failure
    EXPECT_EQ(server.HttpRequestCount("/Version/GetServerRedirect"), 1);

    server.SetRedirect("https://other.example", "ops team");
    auto some = web->GetHostOverrideAsync();
    const auto redirect = Await(some);
    ASSERT_TRUE(redirect.HostOverride.has_value());
    EXPECT_EQ(redirect.HostOverride->Host, "https://other.example");
    EXPECT_EQ(redirect.HostOverride->Author, "ops team");

    server.SetMinVersion("androidmin", "3.1.4");
    auto version = web->GetMinVersionAsync("androidmin");
    EXPECT_EQ(Await(version).text, "3.1.4");
}

TEST_F(HttpsTest, FailingRequestIsTriedFiveTimesWithOneEventEachAndA401Once) {
    // requests is also the expected number of error events, since each attempt raises one. A null
    // error leaves the error text unchecked.
    struct Case {
        int status;
        int requests;
        const char* error;
    };
    for (const Case& c : {Case{503, 5, nullptr}, Case{401, 1, "NotAuthorized"}}) {
        SCOPED_TRACE(c.status);
        // The server and the error list live through both cases. Without clearing, the 503 fault
        // would still be set and its five events still be counted when the 401 case runs.
        server.ClearHttpFaults();
        server.AddHttpFault({"/version/androidmin", "", c.status, 0ms, -1});
        errors.clear();
        // The server's count runs on across the cases, so the difference is what matters: if the
        // first case starts at 0, the 503 case ends at 5, and the 401 case goes from 5 to 6, which
        // is one request.
        const int before = server.HttpRequestCount("/version/androidmin");
        auto task = web->GetMinVersionAsync("androidmin");
        const auto result = Await(task);
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.responseCode, c.status);
        EXPECT_EQ(server.HttpRequestCount("/version/androidmin") - before, c.requests);
        EXPECT_EQ(errors.size(), static_cast<std::size_t>(c.requests));
        if (c.error) {
            EXPECT_EQ(result.error, c.error);
        }
    }
}

TEST_F(HttpsTest, RefreshStoresNewTokensAndARefusedTokenIsAskedOnceAndKept) {
    auto refreshed = web->UpdateAccessTokenAsync();
    ASSERT_TRUE(Await(refreshed));
    // Read straight after the refresh, while the latest request is still the refresh itself.
    const auto request = server.HttpRequests().back();
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Cookie, ".AspNetCore.Refresh=" + tokens.Refresh);
    EXPECT_TRUE(request.Body.empty());
    // tokens keeps the pair from before the refresh, so it serves as the old value here. The new
    // pair is copied because the refused refresh below is compared with it.
    const auto newAccess = AccountPrefsManager::AccessToken();
    const auto newRefresh = AccountPrefsManager::RefreshToken();
    EXPECT_NE(newAccess, tokens.Access);
    EXPECT_NE(newRefresh, tokens.Refresh);
    Connect();  // the server accepts the stored new access token
    EXPECT_EQ(server.Authorizations().back().Cookie, newAccess);

    server.RevokeRefreshTokens();
    auto refused = web->UpdateAccessTokenAsync();
    EXPECT_FALSE(Await(refused));
    // One accepted refresh plus one refused one. A retry after the refusal would make this 3.
    EXPECT_EQ(server.RefreshCount(), 2);
    EXPECT_EQ(AccountPrefsManager::AccessToken(), newAccess);
    EXPECT_EQ(AccountPrefsManager::RefreshToken(), newRefresh);
}

TEST_F(HttpsTest, HostRaceKeepsTheFirstHostToAnswer) {
    for (const std::string slow : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(slow);
        const std::string fast = slow == "localhost" ? "127.0.0.1" : "localhost";
        server.ClearHttpFaults();
        // This fault delays the answer by 1500 ms for one host name. Both names lead to the same
        // server and port, so the name is what tells the two probes apart.
        server.AddHttpFault({"/Config/GetCompressedConfigRoot", HostWithPort(slow), 0, 1500ms, -1});
        provider->OverrideHost({HostWithPort("127.0.0.1"), HostWithPort("localhost")}, 0);
        // A handler of its own per race, so the probe times seen are this race's.
        auto racer =
            std::make_shared<WebRequestHandler>(*manager, provider, nullptr, std::make_shared<NoAnalytics>());
        auto race = racer->SelectFastestHost(false);
        Await(race);
        EXPECT_EQ(provider->HostUrl(), "https://" + HostWithPort(fast));
        // The race ends with the first answer, while the slow probe may still be under way. Its
        // time has to be there before the optional is dereferenced in the comparison below.
        ASSERT_TRUE(FramesUntil([&] { return racer->HostPingResult(HostWithPort(slow)).has_value(); }, 5000));
        EXPECT_LT(*racer->HostPingResult(HostWithPort(fast)), *racer->HostPingResult(HostWithPort(slow)));
        racer->Dispose();
    }
}

TEST_F(HttpsTest, WalletSignInSignatureRecoversToTheAccountAddress) {
    const auto account = std::make_shared<Network::Ethereum::EthereumAccount>(
        "4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318");
    const auto stranger = std::make_shared<Network::Ethereum::EthereumAccount>(
        "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
    // The stored address stays the same for both sign-ins while the signing account changes. That
    // makes the second one a valid signature for the wrong address.
    AccountPrefsManager::SetWalletAddress(account->Address());

    auto login = web->WalletLoginAsync(account);
    const auto response = Await(login);
    EXPECT_TRUE(response.Success);
    EXPECT_EQ(response.ServiceCode, "wallet");
    // Hex addresses can differ in letter case alone, as checksummed ones do, so both sides are
    // lowered before comparing.
    EXPECT_EQ(Lower(response.WalletAddress), Lower(account->Address()));
    EXPECT_FALSE(response.AccessToken.empty());
    EXPECT_FALSE(response.RefreshToken.empty());
    EXPECT_EQ(server.LastRecoveredAddress(), Lower(account->Address()));

    // Another key signs for the stored address: the server refuses, once.
    const int before = server.HttpRequestCount("/signin/json");
    auto refused = web->WalletLoginAsync(stranger);
    EXPECT_FALSE(Await(refused).Success);
    // The server did recover an address from this signature, the stranger's, so the refusal comes
    // from the mismatch and not from an unreadable signature.
    EXPECT_EQ(server.LastRecoveredAddress(), Lower(stranger->Address()));
    EXPECT_EQ(server.HttpRequestCount("/signin/json") - before, 1);
}

}  // namespace
}  // namespace IntegrationTests
