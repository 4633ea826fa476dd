// The loopback server double, checked with a bare Beast client: TLS against its CA file, the HTTPS
// routes, the socket's pings, authorisation, scripted calls, pushes and each fault it offers.

#include <gtest/gtest.h>
#include <lz4.h>

#include <cctype>
#include <chrono>
#include <filesystem>

#include "Integration/CheckedInConfigRoot.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/Frames.h"
#include "Network/GameShared/Location/Message/QuestUpdatedMessage.h"
#include "Network/GameShared/Location/Rpc/LocationActorRequests.h"
#include "Network/GameShared/Location/Rpc/ScenarioLocationRequests.h"
#include "Network/GameShared/User/Rpc/BuyItemWithPriceProgressionRequest.h"
#include "Network/GameShared/User/Rpc/ClickOnSocialNetworkRequest.h"
#include "Network/GameShared/User/Rpc/ClickOnSocialNetworkResponse.h"
#include "Network/GameShared/User/Rpc/GetClientGiftRequest.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "Network/GameShared/User/Rpc/TakeRewardForAdRequest.h"
#include "Network/GameShared/User/Rpc/UseRecipeRequest.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Support/RawLink.h"
#include "server/LocationAnswers.h"
#include "server/ScriptedAnswers.h"

namespace {

using namespace std::chrono_literals;
using GameShared::MessageId;
using GameShared::RpcErrorCode;
using TestLink::Bytes;
using TestLink::HttpCall;
using TestLink::RawSocket;
using TestServer::Answer;
using TestServer::BodyForm;
using TestServer::LoopbackServer;

// A record long enough (over 64 bytes) that the compressed forms really compress.
struct EchoRecord {
    std::string Text;
    std::vector<std::int32_t> Numbers;
    friend bool operator==(const EchoRecord&, const EchoRecord&) = default;
};
WIRE_RECORD(EchoRecord, (0, Text), (1, Numbers));

EchoRecord LongRecord() {
    EchoRecord record{"a body that the double compresses in both forms", {}};
    for (int i = 0; i < 40; ++i) record.Numbers.push_back(i * 7);
    return record;
}

const std::string WalletKey = "4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";

// Each test gets a freshly started server, so counters such as PingCount and SignInCount start
// from nothing and can be compared with fixed numbers.
class LoopbackServerTest : public ::testing::Test {
protected:
    void SetUp() override { server.Start(); }

    TestLink::HttpAnswer Get(const std::string& target, const std::string& host = "127.0.0.1") {
        return TestLink::Https(server.Port(), server.CaFile(), HttpCall{"GET", target, {}, {}, {}}, host);
    }
    TestLink::HttpAnswer Post(const std::string& target, const std::string& body,
                              const std::string& cookie = {}) {
        return TestLink::Https(server.Port(), server.CaFile(),
                               HttpCall{"POST", target, body, "application/json", cookie});
    }

    // A socket that has had its ping answered and its token accepted.
    std::unique_ptr<RawSocket> AuthorizedSocket() {
        auto socket = std::make_unique<RawSocket>(server.Port(), server.CaFile(), LoopbackServer::SocketPath);
        const auto tokens = server.IssueTokens();
        socket->Write(Wire::Serialize(GameShared::AuthorizeWebsocket(tokens.Access, "test-device")));
        const auto answer = socket->Read();
        // EXPECT and not ASSERT, because the function returns a value and GoogleTest's fatal
        // checks work only in functions that return void. The condition after it then keeps a
        // missing answer from being dereferenced.
        EXPECT_TRUE(answer.has_value());
        if (answer) {
            EXPECT_TRUE(Wire::Deserialize<GameShared::WebsocketAuthorizeResult>(*answer).Success);
        }
        return socket;
    }

    Bytes Call(const std::string& command, std::int32_t number) {
        return GameShared::Frames::WriteCall(command, number, GameShared::EmptyRequest{});
    }

    LoopbackServer server;
};

// ---- TLS ----------------------------------------------------------------------------------------

TEST_F(LoopbackServerTest, TlsVerifiesAgainstItsCaFileForBothLoopbackNames) {
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        EXPECT_EQ(Get("/version/androidmin", host).Status, 200);
    }
}

TEST_F(LoopbackServerTest, TlsFailsForAnotherAuthorityOrAnotherName) {
    // A second server brings a CA file of its own, whose authority did not sign the first server's
    // certificate. The three checks take the wrong authority over HTTPS, the right authority with
    // a name the certificate does not cover, and the wrong authority on the game socket.
    LoopbackServer other;
    other.Start();
    EXPECT_ANY_THROW(
        TestLink::Https(server.Port(), other.CaFile(), HttpCall{"GET", "/version/androidmin", {}, {}, {}}));
    EXPECT_ANY_THROW(Get("/version/androidmin", "example.com"));
    EXPECT_ANY_THROW(RawSocket(server.Port(), other.CaFile(), LoopbackServer::SocketPath));
}

TEST_F(LoopbackServerTest, StartOnAPortInUseFailsAndLeavesNothingBehind) {
    LoopbackServer second;
    EXPECT_ANY_THROW(second.Start(server.Port()));
    // Without this the last check would prove nothing: the parent of an empty path is empty too,
    // and exists is false for it. The path must therefore be known even though Start failed.
    ASSERT_FALSE(second.CaFile().empty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(second.CaFile()).parent_path()));
}

// ---- HTTPS routes -------------------------------------------------------------------------------

TEST_F(LoopbackServerTest, DeviceAndSocialSignInGiveTokenCookiesAndTheAddress) {
    server.SetWalletAddress("0xabc");
    const auto device = Get("/signin/anonymously?id=device-1");
    const auto social = Post("/signin/firebase", "\"provider-token\"");
    for (const auto& answer : {device, social}) {
        EXPECT_EQ(answer.Status, 200);
        EXPECT_FALSE(TestLink::CookieFrom(answer.SetCookies, ".AspNetCore.Access").empty());
        EXPECT_FALSE(TestLink::CookieFrom(answer.SetCookies, ".AspNetCore.Refresh").empty());
    }
    EXPECT_EQ(social.Body, "0xabc");
    // The device's account was made by its first sign-in and has a placeholder address.
    ASSERT_TRUE(server.DeviceAccount("device-1").has_value());
    EXPECT_EQ(device.Body, *server.DeviceAccount("device-1"));
    EXPECT_EQ(device.Body.rfind("0x00000000", 0), 0u) << device.Body;
    EXPECT_EQ(device.Body.size(), 42u);
    // Taken before the two requests that are refused with 400: one with an empty device id, and
    // one whose body is an object where the social sign-in takes a JSON string.
    EXPECT_EQ(server.SignInCount(), 2);
    EXPECT_EQ(Get("/signin/anonymously?id=").Status, 400);
    EXPECT_EQ(Post("/signin/firebase", "{}").Status, 400);
}

// The id alone decides the account: device-a gets the same address on its return although device-b
// signed in between, and device-c, which never signed in, has none.
TEST_F(LoopbackServerTest, ADeviceIdSignsInToTheAccountItMade) {
    const std::string first = Get("/signin/anonymously?id=device-a").Body;
    const std::string other = Get("/signin/anonymously?id=device-b").Body;
    EXPECT_NE(first, other);
    EXPECT_EQ(Get("/signin/anonymously?id=device-a").Body, first);
    EXPECT_FALSE(server.DeviceAccount("device-c").has_value());
}

TEST_F(LoopbackServerTest, AnOmittedCookieIsLeftOutOfEverySignIn) {
    for (const std::string omitted : {".AspNetCore.Access", ".AspNetCore.Refresh"}) {
        SCOPED_TRACE(omitted);
        // Each setting replaces the one before: in the second pass the refresh cookie is missing
        // and the access cookie must be back, which the check of the kept name shows.
        server.SetOmittedCookie(omitted);
        const std::string kept =
            omitted == ".AspNetCore.Access" ? ".AspNetCore.Refresh" : ".AspNetCore.Access";
        for (const auto& answer :
             {Get("/signin/anonymously?id=device-1"), Post("/signin/firebase", "\"provider-token\"")}) {
            EXPECT_EQ(answer.Status, 200);
            EXPECT_TRUE(TestLink::CookieFrom(answer.SetCookies, omitted).empty());
            EXPECT_FALSE(TestLink::CookieFrom(answer.SetCookies, kept).empty());
        }
    }
}

TEST_F(LoopbackServerTest, RefreshRotatesTheTokensAndRefusesAUsedOrUnknownOne) {
    const auto tokens = server.IssueTokens();
    // A refresh token works once. The answer brings a new one, and the old token sent again gets
    // 401.
    const auto first = Post("/signin/refresh", "", ".AspNetCore.Refresh=" + tokens.Refresh);
    ASSERT_EQ(first.Status, 200);
    const std::string newRefresh = TestLink::CookieFrom(first.SetCookies, ".AspNetCore.Refresh");
    EXPECT_NE(newRefresh, tokens.Refresh);
    EXPECT_EQ(Post("/signin/refresh", "", ".AspNetCore.Refresh=" + tokens.Refresh).Status, 401);
    EXPECT_EQ(Post("/signin/refresh", "", "").Status, 401);
    server.RevokeRefreshTokens();
    EXPECT_EQ(Post("/signin/refresh", "", ".AspNetCore.Refresh=" + newRefresh).Status, 401);
    // Refused requests count too: one that succeeded, one with the used token, one without a
    // cookie and one with the revoked token make 4.
    EXPECT_EQ(server.RefreshCount(), 4);
}

TEST_F(LoopbackServerTest, WalletSignInAcceptsOnlyTheAddressThatSigned) {
    // The double keeps addresses in lower case.
    const auto lower = [](std::string text) {
        // tolower is undefined for negative values other than EOF, so the char goes through
        // unsigned char first.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string address = lower(Network::Ethereum::EthereumAccount(WalletKey).Address());
    const std::string otherKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    struct Case {
        const char* name;
        std::string signingKey;
        int status;
    };
    for (const Case& c : {Case{"own key", WalletKey, 200}, Case{"another key", otherKey, 401}}) {
        SCOPED_TRACE(c.name);
        const auto challenge = Get("/signin/getsignmessage?address=" + address);
        ASSERT_EQ(challenge.Status, 200);
        // Both cases claim the same address, the one of WalletKey, and differ only in the key that
        // signs. The server works out the signer from the signature, so with the other key it
        // finds a different address than the claimed one and answers 401.
        const std::string signature =
            Network::Ethereum::EthereumAccount(c.signingKey).SignPersonalMessage(challenge.Body);
        const auto answer =
            Post("/signin/json", "{\"SignedMessage\":\"" + signature + "\",\"Address\":\"" + address + "\"}");
        EXPECT_EQ(answer.Status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(answer.Body, address);
            EXPECT_EQ(server.LastRecoveredAddress(), address);
        } else {
            // Shows that the refusal comes from the comparison and not from an unreadable
            // signature: the server did recover an address, that of the other key.
            EXPECT_EQ(server.LastRecoveredAddress(),
                      lower(Network::Ethereum::EthereumAccount(otherKey).Address()));
        }
    }
    EXPECT_EQ(Post("/signin/json", "{\"SignedMessage\":\"0x00\",\"Address\":\"0xunknown\"}").Status, 401);
}

TEST_F(LoopbackServerTest, ConfigVersionAndRedirectQueries) {
    const auto root = Get("/Config/GetCompressedConfigRoot");
    EXPECT_EQ(root.Status, 200);
    const Bytes served(root.Body.begin(), root.Body.end());
    EXPECT_EQ(served, server.ConfigRoot());
    // The MessagePack marker is followed by a one-byte length and then the type, which is why the
    // type is read at index 2. This holds as long as the compressed root is below 256 bytes, as
    // larger ones need another marker.
    ASSERT_GE(served.size(), 3u);
    EXPECT_EQ(served[0], 0xc7);  // ext 8 ...
    EXPECT_EQ(served[2], 99);    // ... of the LZ4 block type

    EXPECT_EQ(Get("/version/androidmin").Body, "0.0.1");
    server.SetMinVersion("androidmin", "2.5.0");
    EXPECT_EQ(Get("/version/androidmin").Body, "2.5.0");
    EXPECT_EQ(Get("/version/unknown").Status, 404);

    EXPECT_EQ(Get("/Version/GetServerRedirect?buildNumber=12").Status, 404);
    server.SetRedirect("https://other.example:443", "ops");
    const auto redirect = Get("/Version/GetServerRedirect?buildNumber=12");
    EXPECT_EQ(redirect.Status, 200);
    // Compared as text, so the order of the keys and the absence of spaces count as well.
    EXPECT_EQ(redirect.Body, R"({"Author":"ops","Host":"https://other.example:443"})");
}

TEST_F(LoopbackServerTest, HttpFaultsApplyToTheirPathHostAndCount) {
    // Status 503 with no delay, for two requests; the empty host lets the fault apply to the
    // default one. The third request finds the fault used up and gets the normal answer.
    server.AddHttpFault({"/version/androidmin", "", 503, 0ms, 2});
    EXPECT_EQ(Get("/version/androidmin").Status, 503);
    EXPECT_EQ(Get("/version/androidmin").Status, 503);
    EXPECT_EQ(Get("/version/androidmin").Status, 200);

    const std::string slowHost = "localhost:" + std::to_string(server.Port());
    // The fault names the host with its port. A status of 0 leaves the answer itself alone, so the
    // request is only late and still ends with 200.
    server.AddHttpFault({"/Config/GetCompressedConfigRoot", slowHost, 0, 800ms, -1});
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Get("/Config/GetCompressedConfigRoot").Status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 700ms);  // the other host is not delayed
    started = std::chrono::steady_clock::now();
    EXPECT_EQ(Get("/Config/GetCompressedConfigRoot", "localhost").Status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 800ms);
    EXPECT_EQ(server.HttpRequestCount("/Config/GetCompressedConfigRoot"), 2);
}

// ---- the game socket ----------------------------------------------------------------------------

TEST_F(LoopbackServerTest, PingIsAnsweredWithPingUnlessIgnored) {
    // No token is sent in this test: pings are answered before authorisation too.
    RawSocket socket(server.Port(), server.CaFile(), LoopbackServer::SocketPath);
    const Bytes ping = GameShared::Frames::WritePing();
    server.IgnoreNextPings(1);
    socket.Write(ping);
    EXPECT_FALSE(socket.Read(200ms).has_value());
    socket.Write(ping);
    EXPECT_EQ(socket.Read(), ping);
    server.SetAnswerPings(false);
    socket.Write(ping);
    EXPECT_FALSE(socket.Read(200ms).has_value());
    // Ignored pings count as well: the one skipped by IgnoreNextPings, the one answered, and the
    // one sent after answering was switched off.
    EXPECT_EQ(server.PingCount(), 3);
}

TEST_F(LoopbackServerTest, AuthorisationAcceptsOnlyAnIssuedAccessToken) {
    const auto tokens = server.IssueTokens();
    struct Case {
        const char* name;
        std::optional<std::string> cookie;
        bool refuseAll;
        bool accepted;
    };
    for (const Case& c :
         {Case{"issued token", tokens.Access, false, true}, Case{"unknown token", "nope", false, false},
          Case{"no token", std::nullopt, false, false},
          Case{"refused on purpose", tokens.Access, true, false}}) {
        SCOPED_TRACE(c.name);
        // Set on every pass so that the value of one case does not carry over to the next. In the
        // last case the token is the valid one from the first, and this switch alone makes the
        // server refuse it.
        server.SetRefuseToken(c.refuseAll);
        RawSocket socket(server.Port(), server.CaFile(), LoopbackServer::SocketPath);
        socket.Write(Wire::Serialize(GameShared::AuthorizeWebsocket(c.cookie, "dev")));
        const auto answer = socket.Read();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(GameShared::Frames::ReadMessageId(*answer), MessageId::AuthorizeResult);
        EXPECT_EQ(Wire::Deserialize<GameShared::WebsocketAuthorizeResult>(*answer).Success, c.accepted);
        EXPECT_EQ(server.Authorizations().back().Accepted, c.accepted);
        EXPECT_EQ(server.Authorizations().back().DeviceName, "dev");
    }
    // Switched off again, so that the revocation is the only thing left that can refuse this
    // token, which was accepted in the first case above.
    server.SetRefuseToken(false);
    server.RevokeAccessTokens();
    RawSocket socket(server.Port(), server.CaFile(), LoopbackServer::SocketPath);
    socket.Write(Wire::Serialize(GameShared::AuthorizeWebsocket(tokens.Access, "dev")));
    EXPECT_FALSE(Wire::Deserialize<GameShared::WebsocketAuthorizeResult>(*socket.Read()).Success);
}

TEST_F(LoopbackServerTest, CallsBeforeAuthorisationOrWithoutHandlerGetErrors) {
    RawSocket unauthorized(server.Port(), server.CaFile(), LoopbackServer::SocketPath);
    unauthorized.Write(Call("GetServerTimeCommand", 1));
    const auto refused = unauthorized.Read();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(GameShared::Frames::ReadResponseEnvelope(*refused).Response.Exception->RpcErrorCode,
              RpcErrorCode::NotAuthorized);

    auto socket = AuthorizedSocket();
    socket->Write(Call("NobodyHandlesThisCommand", 2));
    const auto unhandled = socket->Read();
    ASSERT_TRUE(unhandled.has_value());
    EXPECT_EQ(GameShared::Frames::ReadResponseEnvelope(*unhandled).Response.Exception->RpcErrorCode,
              RpcErrorCode::UnhandledException);
}

// The chunked form, read independently of the client's codec.
Bytes InflateChunks(const Bytes& body, std::size_t offset) {
    EXPECT_EQ(body[offset] & 0xf0, 0x90);
    // The body is a MessagePack array whose first element holds the lengths and whose other
    // elements are one compressed block each. With a first byte of 0x93 the low four bits give 3
    // elements, so there are 2 blocks.
    const std::size_t count = (body[offset] & 0x0f) - 1;
    std::size_t at = offset + 1;
    EXPECT_EQ(body[at], 0xc7);
    // Each length takes five bytes, a marker and a 32-bit integer, so two blocks make 10 here.
    EXPECT_EQ(body[at + 1], count * 5);
    EXPECT_EQ(body[at + 2], 98);
    at += 3;
    std::vector<std::size_t> lengths;
    for (std::size_t i = 0; i < count; ++i, at += 5) {
        EXPECT_EQ(body[at], 0xd2);
        // Highest byte first: the bytes 0, 0, 1, 44 make 256 + 44 = 300. The first byte is widened
        // before its shift by 24, because as an int a value of 128 or more would not fit.
        lengths.push_back((std::size_t(body[at + 1]) << 24) | (body[at + 2] << 16) | (body[at + 3] << 8) |
                          body[at + 4]);
    }
    Bytes plain;
    for (std::size_t length : lengths) {
        EXPECT_EQ(body[at], 0xc4);
        const std::size_t size = body[at + 1];
        at += 2;
        // An LZ4 block does not say how long its content is, so the buffer is sized from the
        // length list, and the return value must match that length exactly.
        std::vector<char> out(length);
        EXPECT_EQ(LZ4_decompress_safe(reinterpret_cast<const char*>(body.data() + at), out.data(), int(size),
                                      int(length)),
                  int(length));
        plain.insert(plain.end(), out.begin(), out.end());
        at += size;
    }
    // All bytes must be used up; anything left after the last block would show here.
    EXPECT_EQ(at, body.size());
    return plain;
}

TEST_F(LoopbackServerTest, ScriptedCallIsAnsweredInEachBodyForm) {
    const EchoRecord record = LongRecord();
    auto socket = AuthorizedSocket();
    std::int32_t number = 10;
    for (BodyForm form : {BodyForm::Plain, BodyForm::Lz4Block, BodyForm::Lz4Chunks}) {
        SCOPED_TRACE(static_cast<int>(form));
        // Registering the same command again replaces the handler of the pass before. The lambda
        // holds form by reference, which works because each call is made and answered before the
        // loop variable changes.
        server.OnCall("EchoCommand", [&](const TestServer::CallInfo& call) {
            EXPECT_EQ(call.CommandName, "EchoCommand");
            return TestServer::Reply(record, form);
        });
        socket->Write(Call("EchoCommand", ++number));
        const auto frame = socket->Read();
        ASSERT_TRUE(frame.has_value());
        const auto envelope = GameShared::Frames::ReadResponseEnvelope(*frame);
        EXPECT_EQ(envelope.Response.CallNumber, number);
        // The chunked body goes through InflateChunks, so a mistake shared by encoder and client
        // decoder cannot hide. The other two forms are told apart by the first byte, which is 0xc7
        // for the block form only.
        if (form == BodyForm::Lz4Chunks) {
            EXPECT_EQ(Wire::Deserialize<EchoRecord>(InflateChunks(*frame, envelope.BodyOffset)), record);
        } else {
            EXPECT_EQ((*frame)[envelope.BodyOffset] == 0xc7, form == BodyForm::Lz4Block);
            EXPECT_EQ(GameShared::Frames::ReadAnswer<EchoRecord>(*frame, true), record);
        }
    }
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls.back().CallNumber, number);
    EXPECT_EQ(calls.back().Request, Bytes{0x90});
}

// The progress and location answers come compressed exactly when the call's envelope asks for it.
TEST_F(LoopbackServerTest, ProgressAndLocationAnswersAreCompressedOnlyForMarkedCalls) {
    TestServer::AnswerLocationCalls(server);
    auto socket = AuthorizedSocket();
    std::int32_t number = 20;
    for (const char* command :
         {"CreateNewProgressCommand", "GetSelectedProgressCommand", "GetLocationProgressCommand"}) {
        for (bool marked : {false, true}) {
            SCOPED_TRACE(std::string(command) + (marked ? " marked" : " unmarked"));
            GameShared::RpcRequest envelope = GameShared::Frames::MakeRequest(command, ++number);
            // The mark sits in the call's envelope and not in the command, so the same command
            // must be able to answer in both forms.
            envelope.UseCompression = marked;
            socket->Write(GameShared::Frames::WriteCall(envelope, GameShared::EmptyRequest{}));
            const auto frame = socket->Read();
            ASSERT_TRUE(frame.has_value());
            const auto head = GameShared::Frames::ReadResponseEnvelope(*frame);
            if (head.Response.Exception) {
                // The second creation is refused: the account has its progress.
                EXPECT_EQ(std::string(command), "CreateNewProgressCommand");
                // The creation is sent twice. The unmarked pass makes the progress and is checked
                // like the others; the marked one gets an error, which has no body whose first
                // byte could be looked at.
                continue;
            }
            ASSERT_LT(head.BodyOffset, frame->size());
            EXPECT_EQ((*frame)[head.BodyOffset] == 0xc7, marked);
            // An uncompressed body starts with an array header: 0x90 to 0x9f for up to 15
            // elements, 0xdc for a longer one with a 16-bit count.
            EXPECT_EQ(((*frame)[head.BodyOffset] & 0xf0) == 0x90 || (*frame)[head.BodyOffset] == 0xdc,
                      !marked);
        }
    }
}

// Without scenario runs, an announced scenario or a dungeon, the map's purchase and passes are refused.
TEST_F(LoopbackServerTest, TheMapsPurchaseAndPassesAreRefusedWithoutWhatTheyNeed) {
    TestServer::AnswerLocationCalls(server);
    auto socket = AuthorizedSocket();
    std::int32_t number = 30;
    GameShared::Location::Rpc::BuyScenarioFullInfoRequest buy;
    buy.LocationStaticId = "event1";
    socket->Write(GameShared::Frames::WriteCall("BuyScenarioFullInfoCommand", ++number, buy));
    // All three calls are written before the first answer is read, so the loop below also relies
    // on the answers coming back in the order of the calls.
    for (const char* command : {"ForceStartPredictedScenarioCommand", "ForceStartNewDungeonCommand"})
        socket->Write(GameShared::Frames::WriteCall(command, ++number, GameShared::EmptyRequest{}));
    const char* messages[] = {"no scenario run of event1", "no announced scenario", "no dungeon"};
    for (const char* message : messages) {
        const auto frame = socket->Read();
        ASSERT_TRUE(frame.has_value()) << message;
        const auto head = GameShared::Frames::ReadResponseEnvelope(*frame);
        ASSERT_TRUE(head.Response.Exception.has_value()) << message;
        EXPECT_EQ(head.Response.Exception->RpcErrorCode, GameShared::RpcErrorCode::NotFound) << message;
        EXPECT_EQ(head.Response.Exception->ErrorMessage, std::optional<std::string>(message));
    }
}

// A won location battle removes the enemy from the location's progress, a lost one counts a loss; both
// write the health left into the account's progress.
TEST_F(LoopbackServerTest, LocationBattleOutcomesKeepTheProgressTheyChange) {
    TestServer::AnswerLocationCalls(server);
    auto socket = AuthorizedSocket();
    std::int32_t number = 40;
    // Writes one call and takes the next frame as its answer. Without an answer it notes a failure
    // and returns an empty frame, so that the test does not dereference a missing value.
    auto call = [&](const std::string& command, const auto& request) {
        socket->Write(GameShared::Frames::WriteCall(command, ++number, request));
        auto frame = socket->Read();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : Bytes{};
    };
    // Asks the server each time, so the checks see the stored progress and not an earlier copy.
    auto progress = [&] {
        return GameShared::Frames::ReadAnswer<GameShared::User::Rpc::GetSelectedProgressResponse>(
                   call("GetSelectedProgressCommand", GameShared::EmptyRequest{}), true)
            .Progress;
    };
    auto location = [&] {
        return GameShared::Frames::ReadAnswer<Network::RpcCommands::GetLocationProgressCommand::Response>(
                   call("GetLocationProgressCommand", GameShared::EmptyRequest{}), true)
            .LocationProgress;
    };
    call("CreateNewProgressCommand", GameShared::EmptyRequest{});
    // The location may have no enemies. The later steps allow for that: the enemy to kill is then
    // named hunter, and the count is expected to stay 0.
    const auto enemiesBefore = location().Enemies.size();

    GameShared::Location::Rpc::FailLocationBattleRequest fail{"location1", "hunter", 5, 1};
    EXPECT_FALSE(
        GameShared::Frames::ReadResponseEnvelope(call("FailLocationBattleCommand", fail)).Response.Exception);
    EXPECT_EQ(progress().Health, 5u);
    EXPECT_EQ(location().BattleLoses, 1);

    const auto firstEnemy = enemiesBefore ? location().Enemies.front().Id : std::string("hunter");
    // The 9 is the health left after the battle. It replaces the 5 from the lost battle and is
    // neither added to nor taken from it.
    GameShared::Location::Rpc::KillLocationEnemyRequest kill{"location1", firstEnemy, 9, 0, std::nullopt};
    EXPECT_FALSE(
        GameShared::Frames::ReadResponseEnvelope(call("KillLocationEnemyCommand", kill)).Response.Exception);
    EXPECT_EQ(progress().Health, 9u);
    EXPECT_EQ(server.KilledLocationEnemies(), std::vector<std::string>{firstEnemy});
    const auto after = location();
    // The size is unsigned, so 0 - 1 would wrap to a huge number; the condition keeps an empty
    // location at 0.
    EXPECT_EQ(after.Enemies.size(), enemiesBefore ? enemiesBefore - 1 : 0u);
    for (const auto& enemy : after.Enemies) EXPECT_NE(enemy.Id, firstEnemy);
}

// A kill moves on the kill-enemies quests of the enemy's location and pushes their state after the answer;
// the location progress carries the states; a completed quest's reward is taken once, into the progress.
TEST_F(LoopbackServerTest, KillsMoveOnTheLocationsKillQuestsWhoseRewardIsTakenOnce) {
    GameShared::Config::SharedConfigRoot root;
    GameShared::Config::QuestConfig hunt;
    hunt.StaticId = "q_hunt";
    hunt.LocationId = "location1";
    hunt.QuestCondition = GameShared::Config::QuestConditionConfig{
        GameShared::Config::ConditionType::KillEnemy, {Wire::Value(2)}};
    hunt.Reward = GameShared::Config::RewardConfig({{"gold", 20}});
    // Same condition and reward in another location. A kill in location1 must leave this quest
    // alone, so neither the pushes nor the states of location1 may show it.
    GameShared::Config::QuestConfig elsewhere = hunt;
    elsewhere.StaticId = "q_elsewhere";
    elsewhere.LocationId = "crypt";
    root.Quests = {hunt, elsewhere};
    server.SetConfigRoot(Wire::Serialize(root, Wire::CompressedOptions));
    TestServer::AnswerLocationCalls(server);
    auto socket = AuthorizedSocket();
    std::int32_t number = 60;
    auto call = [&](const std::string& command, const auto& request) {
        socket->Write(GameShared::Frames::WriteCall(command, ++number, request));
        auto frame = socket->Read();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : Bytes{};
    };
    auto refusal = [&](const GameShared::Location::Rpc::TakeQuestLocationRewardRequest& claim) {
        const auto exception =
            GameShared::Frames::ReadResponseEnvelope(call("TakeQuestLocationRewardCommand", claim))
                .Response.Exception;
        return exception ? std::optional(exception->RpcErrorCode) : std::nullopt;
    };
    auto gold = [&] {
        const auto progress =
            GameShared::Frames::ReadAnswer<GameShared::User::Rpc::GetSelectedProgressResponse>(
                call("GetSelectedProgressCommand", GameShared::EmptyRequest{}), true)
                .Progress;
        for (const auto& item : progress.Inventory.Currency)
            if (item.Id.Str() == "gold") return item.Count;
        return 0u;
    };
    call("CreateNewProgressCommand", GameShared::EmptyRequest{});
    const GameShared::Location::Rpc::TakeQuestLocationRewardRequest claim{"location1", "q_hunt"};
    // A claim before the quest is completed gets NotFound; after the reward has been taken the
    // same claim gets RewardAlreadyTaken.
    EXPECT_EQ(refusal(claim), GameShared::RpcErrorCode::NotFound) << "not completed";

    // The quest needs 2 kills. The first push reads 1 of 2, the second 2 of 2 and completed, and
    // the third kill brings no push.
    for (std::uint32_t kills = 1; kills <= 3; ++kills) {
        GameShared::Location::Rpc::KillLocationEnemyRequest kill{"location1", "hunter", 9, 0, std::nullopt};
        EXPECT_FALSE(GameShared::Frames::ReadResponseEnvelope(call("KillLocationEnemyCommand", kill))
                         .Response.Exception);
        // The call helper has already read the answer, so the next frame has to be the push. The
        // wait is long where a push is due and short where none may come.
        const auto pushed = socket->Read(std::chrono::milliseconds(kills <= 2 ? 2000 : 300));
        if (kills > 2) {
            EXPECT_FALSE(pushed.has_value()) << "a completed quest is not moved on";
            continue;
        }
        ASSERT_TRUE(pushed.has_value()) << kills;
        const auto message = Wire::Deserialize<GameShared::Location::Message::QuestUpdatedMessage>(*pushed);
        EXPECT_EQ(message.Header.Message, GameShared::MessageId::QuestUpdatedMessage);
        EXPECT_EQ(message.Quest.QuestId, "q_hunt");
        EXPECT_EQ(message.Quest.Progress.Current, kills);
        EXPECT_EQ(message.Quest.Progress.Total, 2u);
        EXPECT_EQ(message.Quest.Progress.Completed, kills == 2);
    }
    Network::RpcCommands::GetLocationProgressCommand::Request ask;
    ask.LocationStaticId = "location1";
    const auto states =
        GameShared::Frames::ReadAnswer<Network::RpcCommands::GetLocationProgressCommand::Response>(
            call("GetLocationProgressCommand", ask), true)
            .LocationProgress.QuestPersistence;
    ASSERT_EQ(states.size(), 1u);
    EXPECT_TRUE(states[0].Progress.Completed);

    // The reward is checked as a difference, so the gold the account starts with does not matter.
    const auto before = gold();
    EXPECT_EQ(refusal(claim), std::nullopt);
    EXPECT_EQ(gold(), before + 20);
    EXPECT_EQ(refusal(claim), GameShared::RpcErrorCode::RewardAlreadyTaken);
    // One entry although the claim was sent three times: only the one that paid is listed, as
    // location and quest.
    EXPECT_EQ(server.TakenQuestRewards(), std::vector<std::string>{"location1 q_hunt"});
    EXPECT_TRUE(server.LocationQuestStates("location1")[0].RewardTaken);
    EXPECT_TRUE(server.LocationQuestStates("crypt").empty());

    server.SetRefuseQuestRewards(true);
    EXPECT_EQ(refusal({"crypt", "q_elsewhere"}), GameShared::RpcErrorCode::NotFound);
}

TEST_F(LoopbackServerTest, EachAnswerFaultIsObservable) {
    auto socket = AuthorizedSocket();
    const EchoRecord first{"first", {1}}, second{"second", {2}};
    // Each step below replaces the handler with one that returns the given answer. The lambda
    // copies the answer, since it runs after script has returned.
    auto script = [&](Answer answer) {
        server.OnCall("EchoCommand", [answer](const TestServer::CallInfo&) { return answer; });
    };
    using GameShared::Frames::ReadAnswer;
    using GameShared::Frames::ReadResponseEnvelope;

    script(TestServer::Fail(RpcErrorCode::NotEnoughResources, "short of blood"));
    socket->Write(Call("EchoCommand", 1));
    try {
        ReadAnswer<EchoRecord>(*socket->Read(), false);
        ADD_FAILURE() << "an error answer decoded";
    } catch (const GameShared::ExceptionWithCode& e) {
        EXPECT_EQ(e.Code, RpcErrorCode::NotEnoughResources);
        EXPECT_STREQ(e.what(), "short of blood");
    }

    Answer twice = TestServer::Reply(first);
    // Makes the server answer one call twice under the same number. The bodies differ, so the test
    // can tell which answer it reads.
    twice.SecondBody = Wire::Serialize(second);
    script(twice);
    socket->Write(Call("EchoCommand", 2));
    EXPECT_EQ(ReadAnswer<EchoRecord>(*socket->Read(), false), first);
    const auto again = socket->Read();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(ReadResponseEnvelope(*again).Response.CallNumber, 2);
    EXPECT_EQ(ReadAnswer<EchoRecord>(*again, false), second);

    Answer stray = TestServer::Reply(first);
    // Puts an answer with a number that no call used in front of the real one, so the reader sees
    // 777 and then 3.
    stray.StrayNumberFirst = 777;
    script(stray);
    socket->Write(Call("EchoCommand", 3));
    EXPECT_EQ(ReadResponseEnvelope(*socket->Read()).Response.CallNumber, 777);
    EXPECT_EQ(ReadResponseEnvelope(*socket->Read()).Response.CallNumber, 3);

    Answer garbageBody;
    // Here the envelope stays readable and only the body fails to decode; with GarbageFrame below
    // not even the message id can be read.
    garbageBody.GarbageBody = true;
    script(garbageBody);
    socket->Write(Call("EchoCommand", 4));
    const auto garbled = socket->Read();
    EXPECT_EQ(ReadResponseEnvelope(*garbled).Response.CallNumber, 4);
    EXPECT_THROW(ReadAnswer<EchoRecord>(*garbled, false), Wire::WireDecodeException);

    Answer garbageFrame;
    garbageFrame.GarbageFrame = true;
    script(garbageFrame);
    socket->Write(Call("EchoCommand", 5));
    EXPECT_THROW(GameShared::Frames::ReadMessageId(*socket->Read()), Wire::WireDecodeException);

    Answer late = TestServer::Reply(first);
    // The first read gives up at 150 ms, halfway through the delay; the second gets the answer,
    // which was late and not lost.
    late.Delay = 300ms;
    script(late);
    socket->Write(Call("EchoCommand", 6));
    EXPECT_FALSE(socket->Read(150ms).has_value());
    EXPECT_EQ(ReadResponseEnvelope(*socket->Read()).Response.CallNumber, 6);

    Answer none;
    none.NoAnswer = true;
    script(none);
    socket->Write(Call("EchoCommand", 7));
    EXPECT_FALSE(socket->Read(300ms).has_value());
    // Tells silence from a broken link: here the socket is still open, while after DropLink the
    // read is empty too but the socket is closed.
    EXPECT_FALSE(socket->Closed());

    Answer drop;
    drop.DropLink = true;
    script(drop);
    socket->Write(Call("EchoCommand", 8));
    EXPECT_FALSE(socket->Read().has_value());
    EXPECT_TRUE(socket->Closed());
    // Each of the eight calls is recorded, the unanswered one and the one that dropped the link
    // included.
    EXPECT_EQ(server.Calls().size(), 8u);
}

TEST_F(LoopbackServerTest, StalledServerReadsButAnswersNothing) {
    auto socket = AuthorizedSocket();
    server.SetStalled(true);
    socket->Write(GameShared::Frames::WritePing());
    EXPECT_FALSE(socket->Read(300ms).has_value());
    server.SetStalled(false);
    // A new ping is needed, because the stalled server has read the first one and dropped it. A
    // hung server leaves it unread and answers it after the release.
    socket->Write(GameShared::Frames::WritePing());
    EXPECT_TRUE(socket->Read().has_value());
}

TEST_F(LoopbackServerTest, HungServerReadsNothingUntilReleasedAndStopsWhileHung) {
    auto socket = AuthorizedSocket();
    const int pings = server.PingCount();
    server.SetHung(true);
    socket->Write(GameShared::Frames::WritePing());
    EXPECT_FALSE(socket->Read(300ms).has_value());
    EXPECT_EQ(server.PingCount(), pings) << "not even read";
    server.SetHung(false);
    EXPECT_TRUE(socket->Read().has_value()) << "the ping waited for the release";
    server.SetHung(true);  // the fixture's Stop ends the hang
}

TEST_F(LoopbackServerTest, DropLinksClosesEveryGameSocket) {
    auto a = AuthorizedSocket();
    auto b = AuthorizedSocket();
    EXPECT_EQ(server.OpenLinkCount(), 2);
    server.DropLinks();
    EXPECT_FALSE(a->Read().has_value());
    EXPECT_FALSE(b->Read().has_value());
    EXPECT_TRUE(a->Closed() && b->Closed());
    // The clients can see the close before the server has taken the links off its list, so the
    // count is waited for.
    EXPECT_TRUE(LoopbackServer::WaitUntil([&] { return server.OpenLinkCount() == 0; }));
    // Counts the links ever opened, so unlike OpenLinkCount it does not go down.
    EXPECT_EQ(server.LinkCount(), 2);
}

TEST_F(LoopbackServerTest, PushReachesAuthorisedLinksOnlyInOrder) {
    RawSocket unauthorized(server.Port(), server.CaFile(), LoopbackServer::SocketPath);
    auto socket = AuthorizedSocket();
    const Bytes one{0x91, 0x91, 80}, two{0x91, 0x91, 81};
    // Two links are open, but the return value counts only the one that is authorised.
    EXPECT_EQ(server.Push(one), 1);
    EXPECT_EQ(server.Push(two), 1);
    EXPECT_EQ(socket->Read(), one);
    EXPECT_EQ(socket->Read(), two);
    EXPECT_FALSE(unauthorized.Read(200ms).has_value());
}

TEST_F(LoopbackServerTest, EchoSocketSendsEveryFrameBack) {
    RawSocket echo(server.Port(), server.CaFile(), LoopbackServer::EchoPath);
    const Bytes frame = Call("GetServerTimeCommand", 7);
    echo.Write(frame);
    EXPECT_EQ(echo.Read(), frame);
    // An echo link is not counted as a game link. The frame came back as it was sent, although as
    // a call on the game socket it would get an error without authorisation.
    EXPECT_EQ(server.LinkCount(), 0);
}

TEST_F(LoopbackServerTest, UnreadableFramesAreCountedAndTheLinkStays) {
    auto socket = AuthorizedSocket();
    // 0xc1 is never used in MessagePack, so this frame cannot be parsed. The next one is
    // well-formed MessagePack and still counts as bad.
    socket->Write(Bytes{0xc1});
    socket->Write(Bytes{0x91, 0x91, 40});
    // The ping shows that the link survived. As the frames of one link are handled in order, its
    // answer also means that both bad frames have been counted by now.
    socket->Write(GameShared::Frames::WritePing());
    EXPECT_TRUE(socket->Read().has_value());
    EXPECT_EQ(server.BadFrameCount(), 2);
}

// The shop's calls against the shipped world change the progress as a server would: the price step of the
// period, the recipe's input for its output, one social-network reward, one ad reward per period and one
// client gift; a call the progress cannot pay is refused and takes nothing.
TEST_F(LoopbackServerTest, TheShopsCallsChangeTheProgressAsAServerWould) {
    namespace Rpc = GameShared::User::Rpc;
    server.SetConfigRoot(IntegrationTests::CheckedInConfigRoot());
    auto socket = AuthorizedSocket();
    std::int32_t number = 80;
    auto call = [&](const std::string& command, const auto& request) {
        socket->Write(GameShared::Frames::WriteCall(command, ++number, request));
        auto frame = socket->Read();
        EXPECT_TRUE(frame.has_value()) << command;
        return frame ? *frame : Bytes{};
    };
    auto refusal = [&](const std::string& command, const auto& request) {
        const auto head = GameShared::Frames::ReadResponseEnvelope(call(command, request));
        return head.Response.Exception ? std::optional(head.Response.Exception->RpcErrorCode) : std::nullopt;
    };
    auto held = [&](const std::string& id) {
        const auto progress = GameShared::Frames::ReadAnswer<Rpc::GetSelectedProgressResponse>(
                                  call("GetSelectedProgressCommand", GameShared::EmptyRequest{}), true)
                                  .Progress;
        for (const auto& pair : progress.Inventory.Currency)
            if (pair.Id.Str() == id) return pair.Count;
        // The amount for an id the inventory does not hold: a zero of the same type as Count, so
        // that both returns of the lambda agree.
        return decltype(progress.Inventory.Currency.front().Count){};
    };
    call("CreateNewProgressCommand", GameShared::EmptyRequest{});
    ASSERT_EQ(held("gold"), 200);

    // 20 gold, then 40 for each further refill of the day.
    for (const auto& [gold, blood] : {std::pair{180, 15}, {140, 30}, {100, 45}, {60, 60}, {20, 75}}) {
        // The first refill costs 20 gold (200 to 180) and the next four 40 each (140, 100, 60,
        // 20). Each one adds 15 blooddrops, up to 75.
        EXPECT_EQ(refusal("BuyItemWithPriceProgressionCommand",
                          Rpc::BuyItemWithPriceProgressionRequest{"blood_refill"}),
                  std::nullopt);
        EXPECT_EQ(held("gold"), gold);
        EXPECT_EQ(held("currency_blooddrop"), blood);
    }
    // The sixth refill would cost 40 with 20 left, so it is refused and the gold stays as it is.
    EXPECT_EQ(refusal("BuyItemWithPriceProgressionCommand",
                      Rpc::BuyItemWithPriceProgressionRequest{"blood_refill"}),
              GameShared::RpcErrorCode::NotEnoughResources);
    EXPECT_EQ(held("gold"), 20);

    EXPECT_EQ(refusal("UseRecipeCommand", Rpc::UseRecipeRequest{"recipe_aid_kit"}), std::nullopt);
    // The recipe takes 50 blooddrops, from 75 to 25. The 25 left are too few for a second time, so
    // the kit count stays at 1.
    EXPECT_EQ(held("currency_blooddrop"), 25);
    EXPECT_EQ(held("currency_aid_kit"), 1);
    EXPECT_EQ(refusal("UseRecipeCommand", Rpc::UseRecipeRequest{"recipe_aid_kit"}),
              GameShared::RpcErrorCode::NotEnoughResources);
    EXPECT_EQ(held("currency_aid_kit"), 1);
    EXPECT_EQ(server.UsedRecipes(), std::vector<std::string>{"recipe_aid_kit"});

    const Rpc::ClickOnSocialNetworkRequest click{GameShared::User::Data::SocialNetworkType::Discord};
    // The second click is answered normally and only RewardGiven turns false. The second ad reward
    // and the second gift, by contrast, are refused with NotAllowed.
    for (const bool given : {true, false})
        EXPECT_EQ(GameShared::Frames::ReadAnswer<Rpc::ClickOnSocialNetworkResponse>(
                      call("ClickOnSocialNetworkCommand", click), true)
                      .RewardGiven,
                  given);

    const Rpc::TakeRewardForAdRequest ad{"ad_blood", std::nullopt};
    EXPECT_EQ(refusal("TakeRewardForAdCommand", ad), std::nullopt);
    EXPECT_EQ(refusal("TakeRewardForAdCommand", ad), GameShared::RpcErrorCode::NotAllowed);
    EXPECT_EQ(held("blood"), 1);

    const Rpc::GetClientGiftRequest gift{1, std::nullopt};
    EXPECT_EQ(refusal("GetClientGiftCommand", gift), std::nullopt);
    EXPECT_EQ(refusal("GetClientGiftCommand", gift), GameShared::RpcErrorCode::NotAllowed);
    // The 20 left after the refills and 25 from the rewards since; the refused second gift added
    // nothing.
    EXPECT_EQ(held("gold"), 45);
}

}  // namespace
