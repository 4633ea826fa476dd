/*
 * Runs the Google, Facebook and Apple login services against recording fakes and an in-memory
 * transport. The tests call Login, LinkLoginMethod or Logout, mostly through Run, and then compare
 * what came back with what was recorded: the fakes share one journal, which shows the order of
 * steps, and sender->sent holds the HTTP requests. Failures are arranged by setting flags on the
 * fakes, so a fake must be configured after it is created and before the login runs. Nonce
 * generation and hashing are static functions and are tested without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "Meta/Authentication/Services/LoginServicesFixture.h"
#include "Meta/Authentication/Services/LoginSocialApple.h"
#include "Meta/Authentication/Services/LoginSocialFacebook.h"
#include "Meta/Authentication/Services/LoginSocialGoogle.h"

namespace LoginTests {
namespace {

using HttpTest::Reply;
using Meta::AccountManager::LoginMethod;
using Meta::Authentication::Services::GoogleSignInStatusCode;
using Meta::Authentication::Services::LoginSocialApple;
using Meta::Authentication::Services::LoginSocialBase;
using Meta::Authentication::Services::LoginSocialFacebook;
using Meta::Authentication::Services::LoginSocialGoogle;
using Lines = std::vector<std::string>;

class LoginSocialTest : public LoginServicesFixture {
protected:
    // The base set-up already makes one set of fakes; MakeServices replaces it, so a test starts
    // from the same state as a loop that calls MakeServices itself.
    void SetUp() override {
        LoginServicesFixture::SetUp();
        MakeServices();
    }
    // New fakes and services over the same transport, which answers every sign-in.
    void MakeServices() {
        // The fakes must be replaced before the services are built, because the constructors
        // receive these pointers. A service built earlier would not be given the new fakes, and
        // flags set on them would not reach it.
        MakeNeighbours();
        apple = std::make_shared<LoginSocialApple>(server);
        googleLogin = std::make_shared<LoginSocialGoogle>(server, google, signIn);
        facebookLogin = std::make_shared<LoginSocialFacebook>(server, facebook, signIn);
        sender->sent.clear();
        // One scripted reply serves repeated logins: the escaping test below signs in five times
        // without scripting again.
        sender->Script(SocialSignIn, {SignedIn("0xsocial")});
    }

    std::shared_ptr<LoginSocialApple> apple;
    std::shared_ptr<LoginSocialGoogle> googleLogin;
    std::shared_ptr<LoginSocialFacebook> facebookLogin;
};

// The full journal of a first login. Google fills the id field and leaves access empty; Facebook
// does the reverse, so a swapped credential shows up as a different line.
const Lines GoogleSteps{"google configure", "google sign-in",
                        "service sign-in google id=google-id-token access=", "service id token"};
const Lines FacebookSteps{"facebook init", "facebook activate", "facebook login public_profile",
                          "service sign-in facebook id= access=facebook-access-token", "service id token"};

TEST_F(LoginSocialTest, GoogleSignsInThroughTheProviderAndTheServiceThenPostsTheServiceToken) {
    const auto response = Run(googleLogin->Login({}));
    EXPECT_EQ(*journal, GoogleSteps);
    ASSERT_TRUE(google->configuration.has_value());
    EXPECT_TRUE(google->configuration->RequestIdToken);
    EXPECT_EQ(google->configuration->WebClientId, LoginSocialGoogle::WebClientId);

    EXPECT_TRUE(response.Success);
    // The fixture's answer puts the refresh cookie first and an unrelated one in between, so these
    // two values come out right only if cookies are matched by name, not by position.
    EXPECT_EQ(response.AccessToken, "access-1");
    EXPECT_EQ(response.RefreshToken, "refresh-1");
    EXPECT_EQ(response.WalletAddress, "0xsocial");
    EXPECT_EQ(response.ServiceCode, "gogl");
    ASSERT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(sender->sent[0].method, "POST");
    EXPECT_EQ(sender->sent[0].url, SocialSignIn);
    // The body is a JSON string, quotes included: 16 characters of token become 18 in the request.
    EXPECT_EQ(sender->sent[0].body, "\"service-id-token\"");
    EXPECT_EQ(sender->sent[0].request->GetRequestHeader("Content-Type"), "application/json");
    EXPECT_EQ(sender->sent[0].timeout, 30);

    // Configured once.
    journal->clear();
    Run(googleLogin->Login({}));
    EXPECT_EQ(journal->front(), "google sign-in");
    // This concerns the log, not the journal, whose sign-in line does hold google-id-token.
    ExpectNoLineHolds({"google-id-token", "service-id-token", "access-1", "refresh-1"});
}

TEST_F(LoginSocialTest, FacebookInitialisesOnceLogsInAndNeverLogsTheToken) {
    const auto response = Run(facebookLogin->Login({}));
    EXPECT_EQ(*journal, FacebookSteps);
    EXPECT_TRUE(response.Success);
    EXPECT_EQ(response.ServiceCode, "face");
    ASSERT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(sender->sent[0].body, "\"service-id-token\"");
    EXPECT_TRUE(log->Contains("LoginSocialFacebook UserId: fb-user-7"));

    journal->clear();
    Run(facebookLogin->Login({}));
    // Initialisation happens once, but activation is repeated at each login, so it is the first
    // step of the second one.
    EXPECT_EQ(journal->front(), "facebook activate");
    ExpectNoLineHolds({"facebook-access-token", "service-id-token", "access-1", "refresh-1"});
}

TEST_F(LoginSocialTest, TheIdentityTokenIsWrittenAsAnEscapedJsonString) {
    // The space after \x01 matters: a hex escape takes as many hex digits as follow, and the c of
    // "control" is one.
    const std::string tokens[] = {"plain", "with \"quotes\"", "back\\slash", "line\nbreak\ttab",
                                  "\x01 control"};
    for (const auto& token : tokens) {
        SCOPED_TRACE(token);
        // Cleared on each pass so that sent[0] is the request for this token and not for the first
        // one.
        sender->sent.clear();
        signIn->idToken = token;
        ASSERT_TRUE(Run(googleLogin->Login({})).Success);
        ASSERT_EQ(sender->sent.size(), 1u);
        const auto body = nlohmann::json::parse(sender->sent[0].body);  // throws for a pasted body
        ASSERT_TRUE(body.is_string());
        EXPECT_EQ(body.get<std::string>(), token);
    }
    // The loop leaves the last token's request behind. JSON does not allow a raw control character
    // inside a string, so byte 1 has to appear as a six-character escape.
    EXPECT_EQ(sender->sent[0].body, "\"\\u0001 control\"");
}

TEST_F(LoginSocialTest, AProviderThatGivesNoTokenFailsTheLoginWithoutARequest) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // A function rather than a pointer, because MakeServices replaces the services before each
        // case. A pointer stored in the table would still be the service from SetUp, tied to fakes
        // that arrange no longer touches.
        std::function<std::shared_ptr<LoginSocialBase>()> service;
        // nullopt means the log is not checked for this case, not that it must be empty.
        std::optional<std::pair<Engine::LogType, std::string>> line;
    };
    const auto googleOf = [this]() -> std::shared_ptr<LoginSocialBase> { return googleLogin; };
    const auto facebookOf = [this]() -> std::shared_ptr<LoginSocialBase> { return facebookLogin; };
    // A Google status failure is logged at Log level with the status name after the line break.
    // Another provider failure is an Error with nothing after the break, and a refused credential
    // is an Error without a break.
    const Case cases[] = {
        {"google cancelled by the player", [this] { google->failure = GoogleSignInStatusCode::Canceled; },
         googleOf,
         std::pair{Engine::LogType::Log, "LoginSocialGoogle catch exception: Google says no\nCanceled"}},
        {"google network error", [this] { google->failure = GoogleSignInStatusCode::NetworkError; }, googleOf,
         std::pair{Engine::LogType::Log, "LoginSocialGoogle catch exception: Google says no\nNetworkError"}},
        {"google provider broken", [this] { google->otherFailure = true; }, googleOf,
         std::pair{Engine::LogType::Error, "LoginSocialGoogle catch exception: the provider broke\n"}},
        {"google without configuration", [this] { google->refuseConfiguration = true; }, googleOf,
         std::pair{Engine::LogType::Error, "LoginSocialGoogle configuration is missing"}},
        {"google credential refused", [this] { signIn->refuse = true; }, googleOf,
         std::pair{Engine::LogType::Error,
                   "LoginSocialGoogle catch exception: the sign-in service refuses the credential"}},
        {"facebook cancelled", [this] { facebook->cancelled = true; }, facebookOf, std::nullopt},
        {"facebook without an access token", [this] { facebook->loginToken.reset(); }, facebookOf,
         std::nullopt},
        {"apple", [] {}, [this]() -> std::shared_ptr<LoginSocialBase> { return apple; }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeServices();
        log->Clear();
        // Has to follow MakeServices, which would otherwise throw away the flag just set on the
        // old fakes.
        c.arrange();
        const auto response = Run(c.service()->Login({}));
        EXPECT_FALSE(response.Success);
        EXPECT_TRUE(response.AccessToken.empty());
        EXPECT_TRUE(sender->sent.empty());
        if (c.line) {
            EXPECT_TRUE(log->Contains(c.line->first, c.line->second)) << c.line->second;
        }
        // The service's id token must not even be asked for, including when the service itself
        // refused the credential.
        const bool serviceAsked =
            std::find(journal->begin(), journal->end(), "service id token") != journal->end();
        EXPECT_FALSE(serviceAsked);
    }
}

// Unlike Google, where the same refusal is caught, logged and turned into a failed response,
// Facebook lets the exception out of Login. That is why this case is not in the table above.
TEST_F(LoginSocialTest, AFacebookCredentialRefusalReachesTheCaller) {
    signIn->refuse = true;
    EXPECT_THROW(Run(facebookLogin->Login({})), std::runtime_error);
    EXPECT_TRUE(sender->sent.empty());
}

TEST_F(LoginSocialTest, ACancelledTokenEndsTheLoginBeforeTheRequest) {
    for (auto service : std::vector<std::shared_ptr<LoginSocialBase>>{googleLogin, facebookLogin}) {
        SCOPED_TRACE(service->Code());
        Tasks::CancellationTokenSource cancel;
        auto login = service->Login(cancel.Token());
        // Cancelled after Login has returned its task but before Run finishes it. The result is an
        // exception, not a response with Success false.
        cancel.Cancel();
        EXPECT_THROW(Run(std::move(login)), Tasks::OperationCanceledException);
    }
    EXPECT_TRUE(sender->sent.empty());
}

TEST_F(LoginSocialTest, AFailedSignInAnswerIsAFailure) {
    // The second answer is an Ok reply with a valid access cookie; the missing refresh cookie
    // alone makes the login fail.
    const std::pair<const char*, std::vector<Reply>> answers[] = {
        {"401", {Reply::Status(401)}},
        {"no refresh cookie", {Reply::Ok("0x1", {{"Set-Cookie", ".AspNetCore.Access=access-5; path=/"}})}},
    };
    for (const auto& [name, replies] : answers) {
        SCOPED_TRACE(name);
        sender->sent.clear();
        sender->Script(SocialSignIn, replies);
        EXPECT_FALSE(Run(googleLogin->Login({})).Success);
        // Exactly one request: a failed answer is not retried.
        EXPECT_EQ(sender->sent.size(), 1u);
    }
    // The access token of a rejected answer must stay out of the log too.
    ExpectNoLineHolds({"access-5"});
}

TEST_F(LoginSocialTest, LinkSendsTheServiceTokenAndAFailedResolutionLinksNothing) {
    EXPECT_TRUE(Run(googleLogin->LinkLoginMethod({})));
    EXPECT_EQ(journal->back(), "server LinkAuthId service-id-token");
    journal->clear();
    EXPECT_TRUE(Run(facebookLogin->LinkLoginMethod({})));
    EXPECT_EQ(journal->back(), "server LinkAuthId service-id-token");

    // Cleared because the successful links above left "server" lines, which the loop below would
    // find.
    journal->clear();
    google->failure = GoogleSignInStatusCode::Canceled;
    EXPECT_FALSE(Run(googleLogin->LinkLoginMethod({})));
    EXPECT_FALSE(Run(apple->LinkLoginMethod({})));
    for (const auto& line : *journal) EXPECT_EQ(line.find("server"), std::string::npos) << line;

    // A token cancelled while the provider works links nothing.
    google->failure.reset();
    Tasks::CancellationTokenSource cancel;
    auto cancelled = googleLogin->LinkLoginMethod(cancel.Token());
    cancel.Cancel();
    // Cancellation gives false here, whereas a cancelled Login throws.
    EXPECT_FALSE(Run(std::move(cancelled)));
    for (const auto& line : *journal) EXPECT_EQ(line.find("server"), std::string::npos) << line;

    server->refusal = GameShared::RpcErrorCode::TargetAuthAlreadyUsed;
    // A refusal by the server is not folded into false; the caller gets the exception with its
    // code.
    EXPECT_THROW(Run(googleLogin->LinkLoginMethod({})), GameShared::ExceptionWithCode);
    // Linking goes through the login server object, so the sign-in address is not called even for
    // the successful links.
    EXPECT_TRUE(sender->sent.empty());
}

TEST_F(LoginSocialTest, EachServiceHasItsMethodCodeAndAvailability) {
    struct Case {
        std::shared_ptr<LoginSocialBase> service;
        LoginMethod method;
        const char* code;
        bool available;
    };
    const Case cases[] = {
        {apple, LoginMethod::SocialApple, "appl", false},
        {googleLogin, LoginMethod::SocialGoogle, "gogl", true},
        {facebookLogin, LoginMethod::SocialFacebook, "face", true},
        // Without the platform's providers the methods are not offered.
        {std::make_shared<LoginSocialGoogle>(server, google, nullptr), LoginMethod::SocialGoogle, "gogl",
         false},
        {std::make_shared<LoginSocialGoogle>(server, nullptr, signIn), LoginMethod::SocialGoogle, "gogl",
         false},
        {std::make_shared<LoginSocialFacebook>(server, nullptr, signIn), LoginMethod::SocialFacebook, "face",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.service->LoginMethod(), c.method);
        EXPECT_EQ(c.service->Code(), c.code);
        EXPECT_EQ(c.service->IsLoginAvailable(), c.available);
        EXPECT_TRUE(c.service->IsLogoutAvailable());
        if (!c.available) {
            // A missing provider is a null pointer here, so Login must end in a failed response
            // without using it.
            EXPECT_FALSE(Run(c.service->Login({})).Success);
        }
    }
    EXPECT_TRUE(sender->sent.empty());
}

TEST_F(LoginSocialTest, LogoutForgetsTheIdAndSignsOutOfTheProvider) {
    struct Case {
        std::shared_ptr<LoginSocialBase> service;
        // Set on the fake SDK before each pass: Facebook's log-out is expected only when the SDK
        // was initialised, but the stored id is forgotten either way.
        bool facebookInitialized;
        Lines journal;
    };
    const Case cases[] = {
        {apple, false, {}},
        {googleLogin, false, {"google sign-out"}},
        {facebookLogin, true, {"facebook log-out"}},
        {facebookLogin, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service->Code());
        journal->clear();
        facebook->initialized = c.facebookInitialized;
        int raised = 0;
        auto subscription = c.service->OnLoginStateChanged.Subscribe([&] { ++raised; });
        c.service->SetAuthId(c.service->Code() + ":someone");
        EXPECT_TRUE(c.service->IsLogined());
        EXPECT_TRUE(Run(c.service->Logout({})));
        EXPECT_FALSE(c.service->IsLogined());
        EXPECT_FALSE(c.service->AuthId().has_value());
        // Two notifications for the two changes: the id being set and then removed by Logout.
        EXPECT_EQ(raised, 2);
        EXPECT_EQ(*journal, c.journal);
    }
}

TEST(LoginSocialFacebookNonceTest, NoncesAreUniformOverTheAlphabetAndHashesAreLowerHex) {
    EXPECT_EQ(LoginSocialFacebook::GenerateNonce(0), "");
    EXPECT_THROW(LoginSocialFacebook::GenerateNonce(-1), std::invalid_argument);
    const std::string alphabet = LoginSocialFacebook::chars;
    ASSERT_EQ(alphabet.size(), 62u);
    for (int length : {1, 32, 500}) {
        const std::string nonce = LoginSocialFacebook::GenerateNonce(length);
        EXPECT_EQ(nonce.size(), static_cast<std::size_t>(length));
        EXPECT_EQ(nonce.find_first_not_of(alphabet), std::string::npos) << nonce;
    }
    EXPECT_NE(LoginSocialFacebook::GenerateNonce(32), LoginSocialFacebook::GenerateNonce(32));
    // 1000 expected of each character; a biased or short alphabet falls far outside (sd is about 31).
    std::map<char, int> counts;
    for (char c : LoginSocialFacebook::GenerateNonce(62 * 1000)) ++counts[c];
    // A character that was never drawn has no entry in the map, so the loop below could not notice
    // it; the size check does.
    EXPECT_EQ(counts.size(), 62u);
    // Example of a bias this catches: a random byte modulo 62 gives the first eight characters 5
    // chances in 256 instead of 4, about 1211 expected of each, which is over the limit.
    for (const auto& [c, count] : counts) {
        EXPECT_GT(count, 800) << c;
        EXPECT_LT(count, 1200) << c;
    }

    // The last input has bytes above 0x7F, which are negative where char is signed.
    const std::pair<std::string, std::string> digests[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"\xc3\xa9", "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"},
    };
    for (const auto& [nonce, digest] : digests) EXPECT_EQ(LoginSocialFacebook::HashNonce(nonce), digest);
}

}  // namespace
}  // namespace LoginTests
