/*
 * Checks signing in and linking with the device id. Login goes over HTTP through a scripted
 * sender, which records each request, while linking goes through the server double, which writes
 * to the journal. The tests fix when an attempt is repeated, which parts of an answer are
 * required, and what cancellation means at each point. They also make sure that tokens and the
 * device id do not reach the log.
 */
#include <gtest/gtest.h>

#include "Meta/Authentication/Services/LoginFromDeviceID.h"
#include "Meta/Authentication/Services/LoginServicesFixture.h"

namespace LoginTests {
namespace {

using HttpTest::Reply;
using Meta::AccountManager::LoginMethod;
using Meta::Authentication::Services::LoginFromDeviceID;

// Puts the real device id service on top of the fixture's server, so requests can be scripted with
// sender and link calls read from the journal.
class LoginFromDeviceIDTest : public LoginServicesFixture {
protected:
    std::shared_ptr<LoginFromDeviceID> service;

    void SetUp() override {
        LoginServicesFixture::SetUp();
        service = std::make_shared<LoginFromDeviceID>(server);
    }
};

// The tokens come from cookies and the wallet address from the body of the reply. The service adds
// its own code, "anon", to the response.
TEST_F(LoginFromDeviceIDTest, SignsInWithTheDeviceIdAndTakesTheTokensByCookieName) {
    sender->Script(DeviceSignIn, {SignedIn("0xfeed")});
    const auto response = Run(service->Login({}));
    EXPECT_TRUE(response.Success);
    EXPECT_EQ(response.AccessToken, "access-1");
    EXPECT_EQ(response.RefreshToken, "refresh-1");
    EXPECT_EQ(response.WalletAddress, "0xfeed");
    EXPECT_EQ(response.ServiceCode, "anon");

    ASSERT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(sender->sent[0].method, "GET");
    EXPECT_EQ(sender->sent[0].url, std::string(DeviceSignIn) + "?id=" + DeviceId);
    EXPECT_EQ(sender->sent[0].timeout, 30);
    // The device id counts as confidential here as well as the tokens, since it is all that this
    // request identifies itself with.
    ExpectNoLineHolds({"access-1", "refresh-1", DeviceId});
}

// A 503 or an unreachable host is tried again, up to five requests in total, while a 401 ends the
// login at once.
TEST_F(LoginFromDeviceIDTest, AttemptsEndAtSuccessAt401AndAfterFive) {
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        std::size_t requests;
        bool success;
    };
    // The single 503 of the second case answers all five requests, so the sender goes on using it.
    // In the 401 case a good answer waits behind the refusal: a wrongly repeated request would
    // succeed and show up in both the count and the result.
    const Case cases[] = {
        {"two failures then success", {Reply::Status(503), Reply::Unreachable(), SignedIn()}, 3, true},
        {"always failing", {Reply::Status(503)}, 5, false},
        {"401 stops at once", {Reply::Status(401), SignedIn()}, 1, false},
        {"empty body is an empty address", {Reply::Ok("", Cookies("a", "r"))}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sender->sent.clear();
        sender->Script(DeviceSignIn, c.replies);
        const auto response = Run(service->Login({}));
        EXPECT_EQ(sender->sent.size(), c.requests);
        EXPECT_EQ(response.Success, c.success);
        if (!c.success) {
            EXPECT_TRUE(response.AccessToken.empty() && response.RefreshToken.empty() &&
                        response.WalletAddress.empty() && response.ServiceCode.empty());
        }
    }
}

// Both cookies are needed. The access cookie is looked for first, so an answer without any headers
// is reported as missing that one. In the last case the names do occur, but as another cookie's
// value and in another header.
TEST_F(LoginFromDeviceIDTest, AnAnswerWithoutBothTokenCookiesIsAFailure) {
    const std::pair<HttpTest::HttpHeaders, const char*> answers[] = {
        {{}, ".AspNetCore.Access"},
        {{{"Set-Cookie", ".AspNetCore.Access=access-9; path=/"}}, ".AspNetCore.Refresh"},
        {{{"Set-Cookie", ".AspNetCore.Refresh=refresh-9; path=/"}}, ".AspNetCore.Access"},
        // Tokens elsewhere than in their cookies do not count.
        {{{"Set-Cookie", "token=.AspNetCore.Access; path=/"}, {"X-Refresh", ".AspNetCore.Refresh=refresh-9"}},
         ".AspNetCore.Access"},
    };
    for (const auto& [headers, missing] : answers) {
        SCOPED_TRACE(missing);
        log->Clear();
        sender->sent.clear();
        sender->Script(DeviceSignIn, {Reply::Ok("0xfeed", headers)});
        const auto response = Run(service->Login({}));
        EXPECT_FALSE(response.Success);
        EXPECT_TRUE(response.AccessToken.empty());
        EXPECT_EQ(sender->sent.size(), 1u);  // an answer that came is not asked again
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, missing));
        // A token that did arrive must not be logged while reporting that its partner is missing.
        ExpectNoLineHolds({"access-9", "refresh-9"});
    }
}

// Cancelling does not take back the request: it is still sent once, and the login then throws
// instead of giving a response.
TEST_F(LoginFromDeviceIDTest, ACancelledTokenEndsTheLoginOnceTheRequestEnds) {
    sender->Script(DeviceSignIn, {SignedIn()});
    Tasks::CancellationTokenSource cancel;
    auto login = service->Login(cancel.Token());
    cancel.Cancel();
    EXPECT_THROW(Run(std::move(login)), Tasks::OperationCanceledException);
    EXPECT_EQ(sender->sent.size(), 1u);
}

// Three links in a row: one accepted, one cancelled while the server holds its answer, one
// refused. Cancellation gives false, whereas a refusal is thrown so that the caller can tell its
// code.
TEST_F(LoginFromDeviceIDTest, LinkSendsTheDeviceIdAndFailsOnlyForACancelledTokenOrARefusal) {
    EXPECT_TRUE(Run(service->LinkLoginMethod({})));
    EXPECT_EQ(*journal, std::vector<std::string>{std::string("server LinkDeviceId ") + DeviceId});

    server->hold = true;
    Tasks::CancellationTokenSource cancel;
    auto held = service->LinkLoginMethod(cancel.Token());
    Frames(2);
    // The cancellation must come before Release, so that the token is already cancelled when the
    // service gets the server's answer.
    cancel.Cancel();
    server->Release();
    EXPECT_FALSE(Run(std::move(held)));  // sent all the same

    server->hold = false;
    server->refusal = GameShared::RpcErrorCode::TargetAuthAlreadyUsed;
    // A try block is used instead of EXPECT_THROW because the code inside the exception has to be
    // checked too.
    try {
        Run(service->LinkLoginMethod({}));
        FAIL() << "the refusal did not reach the caller";
    } catch (const GameShared::ExceptionWithCode& e) {
        EXPECT_EQ(e.Code, GameShared::RpcErrorCode::TargetAuthAlreadyUsed);
    }
    // One entry for each link, including the cancelled and the refused one: all three reached the
    // server.
    EXPECT_EQ(journal->size(), 3u);
}

// An id that is set and not empty means signed in. The empty string is kept as it is but counts as
// signed out, just like nullopt.
TEST_F(LoginFromDeviceIDTest, AuthIdSetsTheStateAndRaisesOnEveryCallLogoutForgetsIt) {
    EXPECT_EQ(service->LoginMethod(), LoginMethod::DeviceID);
    EXPECT_EQ(service->Code(), "anon");
    EXPECT_TRUE(service->IsLoginAvailable());
    EXPECT_TRUE(service->IsLogoutAvailable());
    EXPECT_FALSE(service->IsLogined());
    EXPECT_FALSE(service->AuthId().has_value());

    int raised = 0;
    auto subscription = service->OnLoginStateChanged.Subscribe([&] { ++raised; });
    const std::pair<std::optional<std::string>, bool> values[] = {{"anon:device-1", true},
                                                                  {"anon:device-1", true},
                                                                  {"", false},
                                                                  {std::nullopt, false},
                                                                  {"anon:x", true}};
    for (const auto& [value, logined] : values) {
        service->SetAuthId(value);
        EXPECT_EQ(service->AuthId(), value);
        EXPECT_EQ(service->IsLogined(), logined);
    }
    // Five calls give five events, although the second repeats the value of the first; listeners
    // must cope with events that bring no change.
    EXPECT_EQ(raised, 5);

    EXPECT_TRUE(Run(service->Logout({})));
    EXPECT_FALSE(service->IsLogined());
    EXPECT_FALSE(service->AuthId().has_value());
    // Logout clears the id and raises the sixth event, without sending a request.
    EXPECT_EQ(raised, 6);
    EXPECT_TRUE(sender->sent.empty());
}

}  // namespace
}  // namespace LoginTests
