/*
 * Drives the HTTP handler against a sender whose replies are scripted per address, then checks the
 * requests sent, the failure events, the stored tokens and the log. Downloads, redirect lookup,
 * version query, token refresh and wallet sign-in are covered, along with the retry loop and its
 * delays. The last scripted reply repeats when more requests arrive, so one entry is enough for a
 * server that keeps failing. Frames must be stepped for a task to make progress, either by Run or
 * by hand.
 */
#include "Engine/Application.h"
#include "Engine/Time.h"
#include "Meta/NetworkManager/HttpFixture.h"

namespace HttpTest {
namespace {

using Meta::AccountManager::AccountPrefsManager;
using Meta::NetworkManager::WebRequestHandler;

constexpr const char* Base = "https://main.test";

class WebRequestHandlerTest : public HttpFixture {
protected:
    // The builder holds its own copy of the address, because it is called again for later
    // attempts, long after this function has returned.
    Tasks::Task<Meta::NetworkManager::WebRequestResult> Get(
        std::string url, int attempts, std::optional<WebRequestHandler::CodeList> ignore = {}) {
        return handler->TrySendWebRequestWithAttempts([url] { return WebRequest::Get(url); }, attempts,
                                                      std::move(ignore), true, 30);
    }
};

TEST_F(WebRequestHandlerTest, AttemptsStopAtSuccessAt401AndAtIgnoredCodesAndRaiseOneEventPerCountedFailure) {
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        int attempts;
        std::optional<WebRequestHandler::CodeList> ignore;
        // Requests and events are counted apart: an ignored code costs a request but raises no
        // event.
        std::size_t requests;
        std::size_t events;
        bool success;
        int code;
        // Empty text means that a request succeeded; no value means that none was made at all.
        std::optional<std::string> error;
    };
    // A 401 ends the loop after one request although five are allowed, but still raises its event.
    // A 404 ends it silently when ignored and otherwise uses up both attempts. With zero attempts
    // the result has no request, no code and no error.
    const std::vector<Case> cases = {
        {"success first", {Reply::Ok("v")}, 5, {}, 1, 0, true, 200, ""},
        {"two failures then success",
         {Reply::Unreachable(), Reply::Status(500), Reply::Ok("v")},
         5,
         {},
         3,
         2,
         true,
         200,
         ""},
        {"always unreachable",
         {Reply::Unreachable()},
         5,
         {},
         5,
         5,
         false,
         0,
         "Cannot connect to destination host"},
        {"401 is never retried", {Reply::Status(401)}, 5, {}, 1, 1, false, 401, "NotAuthorized"},
        {"ignored 404 costs one attempt and no event",
         {Reply::Status(404)},
         5,
         WebRequestHandler::CodeList{404},
         1,
         0,
         false,
         404,
         "HTTP/1.1 404"},
        {"404 not ignored is retried", {Reply::Status(404)}, 2, {}, 2, 2, false, 404, "HTTP/1.1 404"},
        {"no attempts allowed", {Reply::Ok("v")}, 0, {}, 0, 0, false, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts below are totals, so each case needs a handler and sender with nothing
        // recorded yet.
        MakeHandler({"main.test"});
        sender->Script(std::string(Base) + "/x", c.replies);
        int built = 0;
        const std::string url = std::string(Base) + "/x";
        auto result = Run(handler->TrySendWebRequestWithAttempts(
            [&] {
                // Counts calls of the builder, to compare them with the requests that were sent.
                ++built;
                return WebRequest::Get(url);
            },
            c.attempts, c.ignore, true, 30));
        EXPECT_EQ(sender->sent.size(), c.requests);
        EXPECT_EQ(built, static_cast<int>(c.requests)) << "one fresh request per attempt";
        EXPECT_EQ(failures.size(), c.events);
        EXPECT_EQ(result.success, c.success);
        EXPECT_EQ(result.responseCode, c.code);
        EXPECT_EQ(result.error, c.error);
        if (c.requests == 0) EXPECT_EQ(result.request, nullptr);
        for (const auto& failure : failures) EXPECT_FALSE(failure.success);
    }
}

TEST_F(WebRequestHandlerTest, ServerThatAlwaysTimesOutCostsFiveFullTimeoutsWithTheDelayAfterEach) {
    sender->Script(std::string(Base) + "/slow", {Reply::Timeout()});
    const double started = Engine::Time::UnscaledTime();
    auto result = Run(Get(std::string(Base) + "/slow", 5), 3000);
    const double elapsed = Engine::Time::UnscaledTime() - started;
    EXPECT_EQ(sender->sent.size(), 5u);
    for (const auto& s : sender->sent) EXPECT_EQ(s.timeout, 30);
    EXPECT_EQ(failures.size(), 5u);
    EXPECT_EQ(result.error, "Request timeout");
    // Five timeouts of 30 s and five delays of 0.1 s make 150.5 s. The fifth delay shows that the
    // handler also waits after the last attempt, before it returns the failure.
    EXPECT_GE(elapsed, 5 * 30 + 5 * 0.1 - 1e-3);
    // The extra 1.5 s leaves room for timeouts and delays that end on a frame boundary.
    EXPECT_LE(elapsed, 5 * 30 + 5 * 0.1 + 1.5);
    EXPECT_TRUE(log->Contains(
        "TrySendWebRequestWithAttempts https://main.test/slow error Request timeout counter 5/5"));
}

TEST_F(WebRequestHandlerTest, AttemptWaitsForTheInternetBeforeSending) {
    manager->internet = false;
    sender->Script(std::string(Base) + "/x", {Reply::Ok("v")});
    auto task = Get(std::string(Base) + "/x", 5);
    // Three seconds offline: the attempt is held back, not failed, and goes out once the
    // connection returns.
    Frames(30, 0.1f);
    EXPECT_TRUE(sender->sent.empty());
    manager->internet = true;
    EXPECT_TRUE(Run(std::move(task)).success);
    EXPECT_EQ(sender->sent.size(), 1u);
}

TEST_F(WebRequestHandlerTest, LogLinesCarryNoQueryStringSoTheDeviceIdStaysOut) {
    const std::string url = std::string(Base) + "/signin/anonymously?id=DEVICE-SECRET-42";
    // The script is entered without the query, yet it answers the request that carries one.
    sender->Script(std::string(Base) + "/signin/anonymously", {Reply::Unreachable()});
    Run(Get(url, 2));
    EXPECT_EQ(sender->sent.at(0).url, url) << "the request itself keeps its query";
    ExpectNoLineHolds({"DEVICE-SECRET-42"});
    EXPECT_TRUE(log->Contains("WebRequestHandler Request url https://main.test/signin/anonymously?***"));
    EXPECT_TRUE(log->Contains("TrySendWebRequestWithAttempts https://main.test/signin/anonymously?***"));
}

TEST_F(WebRequestHandlerTest, ConfigurationDownloadReusesOnlyASuccessfulCachedResult) {
    const std::string path = std::string(Base) + "/Config/GetCompressedConfigRoot";
    // One reply serves all five attempts, so the path's count stands at 5 after the first
    // download.
    sender->Script(path, {Reply::Unreachable()});
    auto failed = Run(handler->GetSharedConfigRoot("", 5, 30, true));
    EXPECT_FALSE(failed->IsSuccessful());
    EXPECT_FALSE(failed->SharedConfigData().has_value());
    // A failed download reports the largest possible time instead of a measured one, so code that
    // compares times must expect this value.
    EXPECT_EQ(failed->DownloadTimeMilliseconds(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(sender->CountTo(path), 5u);
    // A failed result is remembered too; it is just not reused, as the next download shows.
    EXPECT_EQ(handler->LastSharedConfigDownloadResult(), failed);

    // The length is given because the body contains a zero byte, at which a string built from the
    // literal alone would end.
    sender->Script(path, {Reply::Ok(std::string("\x93\x01\x00\x02", 4))});
    auto downloaded = Run(handler->GetSharedConfigRoot("", 5, 30, true));
    EXPECT_TRUE(downloaded->IsSuccessful());
    EXPECT_EQ(downloaded->SharedConfigData(), (std::vector<std::uint8_t>{0x93, 0x01, 0x00, 0x02}));
    EXPECT_EQ(sender->CountTo(path), 6u) << "a failed cached result sends again";

    auto cached = Run(handler->GetSharedConfigRoot("", 5, 30, true));
    // Compares pointers: the caller gets the very same result object, not an equal copy.
    EXPECT_EQ(cached, downloaded);
    EXPECT_EQ(sender->CountTo(path), 6u) << "a successful cached result sends nothing";

    // With false as the last argument a request goes out although a successful result is at hand,
    // so the count rises from 6 to 7.
    Run(handler->GetSharedConfigRoot("", 5, 30, false));
    EXPECT_EQ(sender->CountTo(path), 7u);
    handler->ClearSharedConfigCash();
    EXPECT_EQ(handler->LastSharedConfigDownloadResult(), nullptr);

    // A host passed in takes the place of the main one, and the third argument arrives as the
    // timeout of the request.
    sender->Script("https://other.test/Config/GetCompressedConfigRoot", {Reply::Ok("x")});
    EXPECT_TRUE(Run(handler->GetSharedConfigRoot("https://other.test", 2, 10, false))->IsSuccessful());
    EXPECT_EQ(sender->sent.back().timeout, 10);
}

TEST_F(WebRequestHandlerTest, DownloadTimeCountsFailedAttemptsAndTheirWaits) {
    // The download time is taken from this clock, so it starts at a fixed moment and moves only by
    // the steps below.
    Engine::Clock::SetUtcNow(Engine::Clock::TimePoint{} + std::chrono::hours(1000));
    const std::string path = std::string(Base) + "/Config/GetCompressedConfigRoot";
    sender->Script(path, {Reply::Unreachable(), Reply::Ok("root")});
    auto task = handler->GetSharedConfigRoot("", 5, 30, false);
    int frames = 0;
    // Stepped by hand so that clock and engine both advance 100 ms per frame. The cap of 100
    // frames keeps a task that never finishes from hanging the test.
    while (!task.IsCompleted() && frames < 100) {
        Engine::Clock::AdvanceBy(std::chrono::milliseconds(100));
        runtime->Step(0.1f);
        ++frames;
    }
    auto download = std::move(task).Result();
    ASSERT_TRUE(download->IsSuccessful());
    EXPECT_GE(download->DownloadTimeMilliseconds(), 300)
        << "two transfers of a frame each and the 100 ms wait";
    // The measured time cannot exceed what the loop let pass: five frames, for example, allow at
    // most 500 ms.
    EXPECT_LE(download->DownloadTimeMilliseconds(), frames * 100);
}

TEST_F(WebRequestHandlerTest, RedirectQueryReadsTheAnswerByItsStatus) {
    // Process-wide value that ends up in the query string below; the last line of the test sets it
    // back to -1.
    Engine::Application::SetBuildNumber(417);
    struct Case {
        const char* name;
        Reply reply;
        bool successful;
        std::optional<std::string> host;
        std::size_t requests;
        std::size_t events;
    };
    // A 404 and an empty body both mean that there is no redirect, which is a successful answer
    // without a host. A 500 is a real failure: it is tried five times, raises five events and
    // leaves the result unsuccessful.
    const std::vector<Case> cases = {
        {"redirect", Reply::Ok(R"({"Host":"https://qa.test","Author":"Mira"})"), true, "https://qa.test", 1,
         0},
        {"no redirect for this build", Reply::Status(404), true, std::nullopt, 1, 0},
        {"empty answer", Reply::Ok(""), true, std::nullopt, 1, 0},
        {"server failing", Reply::Status(500), false, std::nullopt, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHandler({"main.test"});
        sender->Script(std::string(Base) + "/Version/GetServerRedirect", {c.reply});
        auto result = Run(handler->GetHostOverrideAsync());
        EXPECT_EQ(result.IsSuccessful, c.successful);
        EXPECT_EQ(result.HostOverride.has_value(), c.host.has_value());
        if (c.host && result.HostOverride) {
            EXPECT_EQ(result.HostOverride->Host, *c.host);
            EXPECT_EQ(result.HostOverride->Author, "Mira");
        }
        // Has to stop the test on a mismatch, since the next line reads the first element.
        ASSERT_EQ(sender->sent.size(), c.requests);
        EXPECT_EQ(sender->sent[0].url, "https://main.test/Version/GetServerRedirect?buildNumber=417");
        EXPECT_EQ(failures.size(), c.events);
    }
    MakeHandler({"main.test"});
    sender->Script(std::string(Base) + "/Version/GetServerRedirect", {Reply::Ok("{not json")});
    // Malformed JSON reaches the caller as an exception, unlike a failing server, which gives an
    // unsuccessful result.
    EXPECT_ANY_THROW(Run(handler->GetHostOverrideAsync()));
    Engine::Application::SetBuildNumber(-1);
}

TEST_F(WebRequestHandlerTest, MinimumVersionIsTheBodyOfAnEscapedVersionAddress) {
    sender->Script(std::string(Base) + "/version/androidmin", {Reply::Ok("1.4.2")});
    auto result = Run(handler->GetMinVersionAsync("androidmin"));
    EXPECT_EQ(result.text, "1.4.2");
    // Slash, question mark and equals sign are escaped, so the whole name stays one path segment
    // and cannot add a query.
    sender->Script(std::string(Base) + "/version/..%2Fadmin%3Fx%3D1", {Reply::Ok("0")});
    Run(handler->GetMinVersionAsync("../admin?x=1"));
    EXPECT_EQ(sender->sent.back().url, "https://main.test/version/..%2Fadmin%3Fx%3D1");
}

// Two headers with the same name, as servers send several cookies. The attributes after the first
// semicolon are not part of the token, so the tests expect just "ACCESS-NEW-1" and
// "REFRESH-NEW-2".
const HttpHeaders TokenCookies = {
    {"Set-Cookie", ".AspNetCore.Access=ACCESS-NEW-1; path=/; secure; httponly"},
    {"Set-Cookie", ".AspNetCore.Refresh=REFRESH-NEW-2; path=/; secure; httponly"},
};

TEST_F(WebRequestHandlerTest, RefreshPostsOnlyTheTwoHeadersAndStoresBothTokens) {
    AccountPrefsManager::SetRefreshToken("REFRESH-OLD-9");
    AccountPrefsManager::SetAccessToken("ACCESS-OLD-8");
    sender->Script(std::string(Base) + "/signin/refresh", {Reply::Ok("", TokenCookies)});
    EXPECT_TRUE(Run(handler->UpdateAccessTokenAsync()));
    ASSERT_EQ(sender->sent.size(), 1u);
    const auto& sent = sender->sent[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, "");
    // The full header list is compared, which also shows that the stored access token is not sent
    // along.
    EXPECT_EQ(sent.headers, (HttpHeaders{{"Content-Type", "application/json"},
                                         {"Cookie", ".AspNetCore.Refresh=REFRESH-OLD-9"}}));
    EXPECT_EQ(AccountPrefsManager::AccessToken(), "ACCESS-NEW-1");
    EXPECT_EQ(AccountPrefsManager::RefreshToken(), "REFRESH-NEW-2");
    EXPECT_TRUE(log->Contains("WebRequestHandler UpdateAccessToken successful"));
    // Neither the old nor the new tokens may appear in the log, even though the refresh itself is
    // logged.
    ExpectNoLineHolds({"REFRESH-OLD-9", "ACCESS-OLD-8", "ACCESS-NEW-1", "REFRESH-NEW-2"});
}

TEST_F(WebRequestHandlerTest, FailedRefreshLeavesBothStoredTokens) {
    struct Case {
        const char* name;
        Reply reply;
    };
    // The third case has status 200 but no cookies. As the tokens arrive in cookies, it counts as
    // a failed refresh and must not overwrite the stored pair with empty values.
    const std::vector<Case> cases = {{"refused", Reply::Status(401)},
                                     {"unreachable", Reply::Unreachable()},
                                     {"answer without cookies", Reply::Ok("")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHandler({"main.test"});
        // Written again for each case, so that an unchanged pair afterwards is the result of this
        // case alone.
        AccountPrefsManager::SetRefreshToken("REFRESH-OLD-9");
        AccountPrefsManager::SetAccessToken("ACCESS-OLD-8");
        sender->Script(std::string(Base) + "/signin/refresh", {c.reply});
        EXPECT_FALSE(Run(handler->UpdateAccessTokenAsync()));
        EXPECT_EQ(AccountPrefsManager::AccessToken(), "ACCESS-OLD-8");
        EXPECT_EQ(AccountPrefsManager::RefreshToken(), "REFRESH-OLD-9");
        EXPECT_TRUE(log->Contains("WebRequestHandler UpdateAccessToken unsuccessful"));
    }
}

TEST_F(WebRequestHandlerTest, WalletSignInSignsTheChallengeAndPostsTheSignatureForTheStoredAddress) {
    auto account = std::make_shared<Network::Ethereum::EthereumAccount>(
        "0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318");
    // The sign-in asks for a challenge for the stored address, so it has to be stored before the
    // call.
    AccountPrefsManager::SetWalletAddress(account->Address());
    sender->Script(std::string(Base) + "/signin/getsignmessage", {Reply::Ok("Sign this: 5521")});
    // The answer's body is the wallet address and its cookies are the tokens; the response fields
    // checked below are filled from both.
    sender->Script(std::string(Base) + "/signin/json", {Reply::Ok(account->Address(), TokenCookies)});

    auto response = Run(handler->WalletLoginAsync(account));

    ASSERT_EQ(sender->sent.size(), 2u);
    EXPECT_EQ(sender->sent[0].url, "https://main.test/signin/getsignmessage?address=" + account->Address());
    ASSERT_EQ(manager->signedMessages, std::vector<std::string>{"Sign this: 5521"});
    const auto& post = sender->sent[1];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.url, "https://main.test/signin/json");
    EXPECT_EQ(post.headers, (HttpHeaders{{"Content-Type", "application/json"}}));
    const std::string prefix = R"({"SignedMessage":")";
    // Searching backwards from position 0 can match only at the start, so this tests that the body
    // begins with the prefix.
    ASSERT_EQ(post.body.rfind(prefix, 0), 0u) << post.body;
    // A signature is 65 bytes, written as "0x" and 130 hex digits, which makes 132 characters.
    // Rebuilding the body around this piece would fail if the signature had another length.
    const std::string signature = post.body.substr(prefix.size(), 132);
    EXPECT_EQ(post.body, prefix + signature + R"(","Address":")" + account->Address() + R"("})");
    // Recovers the signer from the signature, which proves that the right message was signed with
    // the right key without fixing the signature's text.
    EXPECT_EQ(Network::Ethereum::RecoverPersonalMessageSigner("Sign this: 5521", signature),
              account->Address());

    EXPECT_TRUE(response.Success);
    EXPECT_EQ(response.AccessToken, "ACCESS-NEW-1");
    EXPECT_EQ(response.RefreshToken, "REFRESH-NEW-2");
    EXPECT_EQ(response.WalletAddress, account->Address());
    EXPECT_EQ(response.ServiceCode, "wallet");
    ExpectNoLineHolds({"ACCESS-NEW-1", "REFRESH-NEW-2", signature});
}

TEST_F(WebRequestHandlerTest, WalletSignInStopsAfterAFailedChallengeWithoutSigning) {
    AccountPrefsManager::SetWalletAddress("0xabc&admin=1");
    sender->Script(std::string(Base) + "/signin/getsignmessage", {Reply::Status(500)});
    // A null account is enough here, because the flow ends at the failed challenge, before a
    // signature is needed.
    auto response = Run(handler->WalletLoginAsync(nullptr));
    EXPECT_FALSE(response.Success);
    EXPECT_EQ(response.AccessToken, "");
    EXPECT_TRUE(manager->signedMessages.empty());
    EXPECT_EQ(sender->CountTo(std::string(Base) + "/signin/json"), 0u);
    // The stored address is escaped before it enters the query, so its "&admin=1" stays part of
    // the value and does not become a second parameter.
    EXPECT_EQ(sender->sent.at(0).url, "https://main.test/signin/getsignmessage?address=0xabc%26admin%3D1");
}

TEST_F(WebRequestHandlerTest, DisposeEndsTheWaitBetweenAttempts) {
    sender->Script(std::string(Base) + "/x", {Reply::Unreachable()});
    auto task = Get(std::string(Base) + "/x", 5);
    Frames(1, 0.05f);
    Frames(1, 0.05f);
    handler->Dispose();
    // Half a second is longer than the 0.1 s delay between attempts, so a loop still alive would
    // have gone on. The task has to end as canceled instead, with fewer than the five allowed
    // requests sent.
    Frames(5, 0.1f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_LT(sender->sent.size(), 5u);
}

}  // namespace
}  // namespace HttpTest
