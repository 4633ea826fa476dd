// The login services over the whole network manager against the loopback server: the device sign-in and
// its attempts, the account a device id makes, the social sign-in through recording provider fakes, the
// token cookies, the link commands over the socket and the refused wallet signature.

#include <mutex>
#include <nlohmann/json.hpp>

#include "Engine/SystemInfo.h"
#include "Integration/FacadeFixture.h"
#include "Meta/Authentication/Services/LoginServices.h"
#include "Meta/Authentication/Services/NetworkManagerLoginServer.h"
#include "Meta/NetworkManager/WebRequestHandler.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Global/Rpc/LinkDeviceIdRequest.h"
#include "Network/GameShared/Global/Rpc/LinkFirebaseRequest.h"
#include "Support/LoginDoubles.h"

namespace IntegrationTests {
namespace {

using namespace std::chrono_literals;
using Meta::AccountManager::AccountPrefsManager;
using Meta::AccountManager::LoginMethod;
using Meta::AccountManager::LoginResponse;
using Meta::Authentication::IAuthenticationService;
using Meta::Authentication::Services::CreateLoginServices;
using Meta::Authentication::Services::NetworkManagerLoginServer;

// Two ids of the same form, 32 hex digits each, that differ in value so the server makes separate
// accounts for them.
constexpr const char* DeviceA = "0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a";
constexpr const char* DeviceB = "0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b";

// Runs the real login services over the fixture's facade; only the Google, Facebook and sign-in
// service providers are fakes, and they write to one shared journal.
class LoginServicesTest : public FacadeFixture {
protected:
    void SetUp() override {
        FacadeFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(DeviceA);
        // The facade is the fixture's; the login server must not own it.
        auto loginServer = std::make_shared<NetworkManagerLoginServer>([this] {
            // The aliasing constructor with an empty owner gives a pointer that refers to the
            // facade but holds no reference count. It is valid only as long as the fixture's
            // facade lives. The lambda reads facade when it is called, not when it is made.
            return std::shared_ptr<Meta::NetworkManager::GameNetworkManager>(std::shared_ptr<void>(),
                                                                             facade.get());
        });
        services = CreateLoginServices({loginServer, google, facebook, signIn, {}});
    }
    void TearDown() override {
        // The services reach the facade through a pointer that does not own it, so they are
        // dropped before the base TearDown takes the facade away.
        services.clear();
        Engine::SystemInfo::Reset();
        FacadeFixture::TearDown();
    }

    // Gives null for a method that has no service. The tests use the result at once, so they must
    // ask for one of the methods that CreateLoginServices registers.
    std::shared_ptr<IAuthenticationService> Service(LoginMethod method) const {
        for (const auto& service : services)
            if (service->LoginMethod() == method) return service;
        return nullptr;
    }
    LoginResponse SignIn(LoginMethod method) { return Finish(Service(method)->Login({})); }
    // The count runs over the whole test and leaves out the query, so a test that repeats requests
    // has to compare the values before and after.
    int Requests(const std::string& path) const { return server.HttpRequestCount(path); }

    // Declared ahead of the three fakes because members are initialised in declaration order and
    // each fake takes the journal in its initialiser.
    LoginTests::Journal journal = LoginTests::MakeJournal();
    std::shared_ptr<LoginTests::RecordingGoogleSignIn> google =
        std::make_shared<LoginTests::RecordingGoogleSignIn>(journal);
    std::shared_ptr<LoginTests::RecordingFacebookSdk> facebook =
        std::make_shared<LoginTests::RecordingFacebookSdk>(journal);
    std::shared_ptr<LoginTests::RecordingSignInService> signIn =
        std::make_shared<LoginTests::RecordingSignInService>(journal);
    std::vector<std::shared_ptr<IAuthenticationService>> services;
};

TEST_F(LoginServicesTest, TheServicesComeInRegistrationOrder) {
    std::vector<LoginMethod> methods;
    for (const auto& service : services) methods.push_back(service->LoginMethod());
    // The vectors are compared whole, so a missing, additional or swapped service fails the test.
    EXPECT_EQ(methods, (std::vector<LoginMethod>{LoginMethod::SocialApple, LoginMethod::SocialGoogle,
                                                 LoginMethod::SocialFacebook, LoginMethod::DeviceID,
                                                 LoginMethod::WalletConnect}));
}

TEST_F(LoginServicesTest, ADeviceIdSignsInToTheAccountItMadeAndItsTokenOpensTheSocket) {
    // The server does not know this device id yet, so the first sign-in also makes its account.
    const auto first = SignIn(LoginMethod::DeviceID);
    ASSERT_TRUE(first.Success);
    EXPECT_EQ(first.ServiceCode, "anon");
    ASSERT_TRUE(server.DeviceAccount(DeviceA).has_value());
    EXPECT_EQ(first.WalletAddress, *server.DeviceAccount(DeviceA));

    const auto again = SignIn(LoginMethod::DeviceID);
    ASSERT_TRUE(again.Success);
    EXPECT_EQ(again.WalletAddress, first.WalletAddress);
    // The account stays the same but the token does not: a new one is issued at each sign-in.
    EXPECT_NE(again.AccessToken, first.AccessToken);

    // The services were created while the id was DeviceA. The request ending in DeviceB shows that
    // the id is read at each login and not kept from creation.
    Engine::SystemInfo::SetDeviceUniqueIdentifier(DeviceB);
    const auto other = SignIn(LoginMethod::DeviceID);
    ASSERT_TRUE(other.Success);
    EXPECT_NE(other.WalletAddress, first.WalletAddress);
    EXPECT_EQ(server.HttpRequests().back().Target, std::string("/signin/anonymously?id=") + DeviceB);

    // The tokens are the server's own: the socket takes the access token.
    AccountPrefsManager::SetAccessToken(other.AccessToken);
    ConnectFacade();
    EXPECT_EQ(server.Authorizations().back().Cookie, other.AccessToken);
    // Neither token of the last sign-in may appear in a log line, whether from the sign-in itself
    // or from opening the socket.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find(other.AccessToken), std::string::npos) << line;
        EXPECT_EQ(line.find(other.RefreshToken), std::string::npos) << line;
    }
}

TEST_F(LoginServicesTest, DeviceSignInIsTriedFiveTimesButA401Once) {
    struct Case {
        const char* name;
        int status;
        int times;
        int requests;
        bool success;
    };
    // The third number is how many requests the fault answers, with -1 for no limit, and the
    // fourth is the requests expected. Two 503 answers leave the third request to succeed; endless
    // 503 answers end after the fifth; a 401 is taken as final after one.
    for (const Case& c : {Case{"two failures", 503, 2, 3, true}, Case{"all failing", 503, -1, 5, false},
                          Case{"refused", 401, -1, 1, false}}) {
        SCOPED_TRACE(c.name);
        // A fault with -1 never runs out, so it has to be removed before the next case.
        server.ClearHttpFaults();
        server.AddHttpFault({"/signin/anonymously", "", c.status, 0ms, c.times});
        // The counter is not reset between cases; the difference gives this case's requests alone.
        const int before = Requests("/signin/anonymously");
        const auto response = SignIn(LoginMethod::DeviceID);
        EXPECT_EQ(response.Success, c.success);
        EXPECT_EQ(Requests("/signin/anonymously") - before, c.requests);
    }
}

TEST_F(LoginServicesTest, SocialSignInPostsTheEscapedServiceTokenTheServerAccepts) {
    // The quotes and the backslash are there to make missing or doubled JSON escaping show up in
    // the posted body.
    signIn->idToken = "header.\"payload\\with\"quotes.sig";
    server.SetWalletAddress("0x00000000000000000000000000000000000050c1");
    const auto response = SignIn(LoginMethod::SocialGoogle);
    ASSERT_TRUE(response.Success);
    EXPECT_EQ(response.ServiceCode, "gogl");
    EXPECT_EQ(response.WalletAddress, "0x00000000000000000000000000000000000050c1");
    EXPECT_FALSE(response.AccessToken.empty());
    EXPECT_FALSE(response.RefreshToken.empty());

    const auto request = server.HttpRequests().back();
    EXPECT_EQ(request.Target, "/signin/firebase");
    EXPECT_EQ(request.ContentType, "application/json");
    // The body is the bare token as a JSON string, not an object: each quote becomes \" and the
    // backslash becomes \\. Parsing it in the next check must give back the exact token.
    EXPECT_EQ(request.Body, R"("header.\"payload\\with\"quotes.sig")");
    EXPECT_EQ(nlohmann::json::parse(request.Body).get<std::string>(), signIn->idToken);
    // The provider's token is first exchanged at the sign-in service, and the token that service
    // then gives is what goes to the server. Google supplies no access token, so that field is
    // empty. This is checked before the Facebook sign-in, which writes to the same journal.
    EXPECT_EQ(*journal, (std::vector<std::string>{
                            "google configure", "google sign-in",
                            "service sign-in google id=google-id-token access=", "service id token"}));

    const auto viaFacebook = SignIn(LoginMethod::SocialFacebook);
    EXPECT_TRUE(viaFacebook.Success);
    EXPECT_EQ(viaFacebook.ServiceCode, "face");
    // Both providers end in a sign-in that the server has counted, the Google one and the Facebook
    // one.
    EXPECT_EQ(server.SignInCount(), 2);
}

TEST_F(LoginServicesTest, ASignInAnswerWithoutEitherTokenCookieIsAFailure) {
    for (const std::string cookie : {".AspNetCore.Access", ".AspNetCore.Refresh"}) {
        SCOPED_TRACE(cookie);
        // One cookie is left out per round while the other is still sent, so each is shown to be
        // required by itself.
        server.SetOmittedCookie(cookie);
        for (const auto method : {LoginMethod::DeviceID, LoginMethod::SocialGoogle}) {
            // Cleared for each method so that the error naming the missing cookie comes from this
            // sign-in.
            log.Clear();
            const int before = static_cast<int>(server.HttpRequests().size());
            const auto response = SignIn(method);
            EXPECT_FALSE(response.Success);
            // The token that did arrive is not handed on either; the caller never gets half a
            // pair.
            EXPECT_TRUE(response.AccessToken.empty() && response.RefreshToken.empty());
            // An incomplete answer is not tried again, unlike the 503 answers to a device sign-in.
            EXPECT_EQ(static_cast<int>(server.HttpRequests().size()) - before, 1);
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, cookie));
        }
    }
}

TEST_F(LoginServicesTest, LinksGoOverTheSocketAndARefusalReachesTheCaller) {
    ConnectFacade();
    std::vector<std::string> linked;
    // The handlers are called by the server while the test body also reads the list, so both sides
    // take this lock.
    std::mutex mutex;
    server.OnCall("LinkDeviceIdCommand", [&](const TestServer::CallInfo& call) {
        std::lock_guard lock(mutex);
        linked.push_back(
            "device " +
            std::string(TestServer::RequestOf<GameShared::Global::Rpc::LinkDeviceIdRequest>(call).DeviceId));
        return TestServer::Reply(GameShared::EmptyResponse{});
    });
    server.OnCall("LinkFirebaseCommand", [&](const TestServer::CallInfo& call) {
        std::lock_guard lock(mutex);
        linked.push_back(
            "token " +
            std::string(TestServer::RequestOf<GameShared::Global::Rpc::LinkFirebaseRequest>(call).IdToken));
        return TestServer::Reply(GameShared::EmptyResponse{});
    });
    // Each link is finished before the next one starts, which fixes the order of the entries
    // compared below.
    EXPECT_TRUE(Finish(Service(LoginMethod::DeviceID)->LinkLoginMethod({})));
    EXPECT_TRUE(Finish(Service(LoginMethod::SocialGoogle)->LinkLoginMethod({})));
    {
        std::lock_guard lock(mutex);
        // The device link carries the current device id. The Google link carries the sign-in
        // service's token, not the one Google gave.
        EXPECT_EQ(linked,
                  (std::vector<std::string>{std::string("device ") + DeviceA, "token service-id-token"}));
    }

    // Registering the command again puts this refusal in place of the accepting handler above.
    server.OnCall("LinkFirebaseCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::TargetAuthAlreadyUsed, "used by another account");
    });
    try {
        // Finish throws what the task failed with. If nothing is thrown, FAIL on the next line
        // reports it; an exception of another type is not caught here and fails the test as well.
        Finish(Service(LoginMethod::SocialFacebook)->LinkLoginMethod({}));
        FAIL() << "the refusal did not reach the caller";
    } catch (const GameShared::ExceptionWithCode& e) {
        EXPECT_EQ(e.Code, GameShared::RpcErrorCode::TargetAuthAlreadyUsed);
    }
}

TEST_F(LoginServicesTest, AWalletSignatureThatDoesNotRecoverToTheAddressIsRefused) {
    // Fixed keys give the same two addresses on every run.
    const auto owner = std::make_shared<Network::Ethereum::EthereumAccount>(
        "4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318");
    const auto stranger = std::make_shared<Network::Ethereum::EthereumAccount>(
        "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
    // The stored address is the owner's during both logins; only the account that signs changes,
    // so the signature decides between the 401 and the success.
    AccountPrefsManager::SetWalletAddress(owner->Address());
    auto& web = facade->GetWebRequestHandler();

    const int before = server.SignInCount();
    const auto refused = Finish(web.WalletLoginAsync(stranger));
    EXPECT_FALSE(refused.Success);
    EXPECT_TRUE(refused.AccessToken.empty());
    // The request did reach the server and was refused there, and the unchanged count below shows
    // it was not taken as a sign-in.
    EXPECT_EQ(server.HttpRequests().back().Status, 401);
    EXPECT_EQ(server.SignInCount(), before);

    const auto accepted = Finish(web.WalletLoginAsync(owner));
    EXPECT_TRUE(accepted.Success);
    // Hex addresses may differ in letter case, since mixed case serves as a checksum, so both
    // sides are lowered before comparing.
    EXPECT_EQ(Lower(accepted.WalletAddress), Lower(owner->Address()));
    // The preference is static and would otherwise still hold the owner's address in the next
    // test.
    AccountPrefsManager::SetWalletAddress(std::nullopt);
}

}  // namespace
}  // namespace IntegrationTests
