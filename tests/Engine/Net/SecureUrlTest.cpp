/*
 * Tables of URLs for ParseSecureUrl, one of addresses it must split into parts and one of
 * addresses it must refuse. The caller names the scheme it expects, and a URL with another scheme
 * is refused even if it is otherwise well formed. Refusal is an empty optional, so no partly
 * filled result can be used by mistake.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Net/SecureUrl.h"

namespace {

using Engine::Net::ParseSecureUrl;

// Host is the bare name or address to connect to, without the brackets of an IPv6 literal. The
// Host header keeps the brackets and names the port only when it is not 443.
struct Accepted {
    const char* url;
    const char* host;
    const char* port;
    const char* target;
    const char* hostHeader;
};

class SecureUrlAcceptedTest : public ::testing::TestWithParam<Accepted> {};

TEST_P(SecureUrlAcceptedTest, GivesHostPortTargetAndHostHeader) {
    const Accepted& c = GetParam();
    const std::string url = c.url;
    const std::string scheme = url.substr(0, url.find("://") + 3);
    const auto parsed = ParseSecureUrl(url, scheme);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Host, c.host);
    EXPECT_EQ(parsed->Port, c.port);
    EXPECT_EQ(parsed->Target, c.target);
    EXPECT_EQ(parsed->HostHeader(), c.hostHeader);
}

// The rows also fix how parts are normalised. A fragment is dropped, a missing path becomes "/"
// even before a query, an empty port after the colon means 443, and "08443" loses its leading
// zero.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SecureUrlAcceptedTest,
    ::testing::Values(Accepted{"https://game.example", "game.example", "443", "/", "game.example"},
                      Accepted{"https://game.example:443/x", "game.example", "443", "/x", "game.example"},
                      Accepted{"https://game.example:8443/signin/json?x=1#top", "game.example", "8443",
                               "/signin/json?x=1", "game.example:8443"},
                      Accepted{"https://game.example?id=5", "game.example", "443", "/?id=5", "game.example"},
                      Accepted{"https://game.example#only", "game.example", "443", "/", "game.example"},
                      Accepted{"https://game.example:/x", "game.example", "443", "/x", "game.example"},
                      Accepted{"https://127.0.0.1:08443/x", "127.0.0.1", "8443", "/x", "127.0.0.1:8443"},
                      Accepted{"https://[::1]:8443/x", "::1", "8443", "/x", "[::1]:8443"},
                      Accepted{"https://[::1]/x", "::1", "443", "/x", "[::1]"},
                      Accepted{"wss://[2001:db8::7]:9000/websocket/connect", "2001:db8::7", "9000",
                               "/websocket/connect", "[2001:db8::7]:9000"},
                      Accepted{"wss://game.example/websocket/connect", "game.example", "443",
                               "/websocket/connect", "game.example"}));

// The scheme is a column of its own here, so that a row can ask for a different one than its URL
// has.
struct Refused {
    const char* url;
    const char* scheme;
};

class SecureUrlRefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(SecureUrlRefusedTest, IsNoAddressToConnectTo) {
    EXPECT_EQ(ParseSecureUrl(GetParam().url, GetParam().scheme), std::nullopt);
}

// Ports must be plain digits from 1 to 65535. An IPv6 address needs brackets, since its colons
// could not be told from the port's, and brackets may hold nothing else. Spaces and line breaks
// are refused because the target and host are written into the request's header lines.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SecureUrlRefusedTest,
    ::testing::Values(
        Refused{"http://game.example/x", "https://"}, Refused{"wss://game.example/x", "https://"},
        Refused{"https://game.example/x", "wss://"}, Refused{"https://", "https://"},
        Refused{"https:///x", "https://"}, Refused{"https://:443/x", "https://"},
        Refused{"https://user@game.example/x", "https://"}, Refused{"https://game.example:0/x", "https://"},
        Refused{"https://game.example:65536/x", "https://"},
        Refused{"https://game.example:44x/x", "https://"}, Refused{"https://game.example:-1/x", "https://"},
        Refused{"https://::1:8443/x", "https://"}, Refused{"https://[::1/x", "https://"},
        Refused{"https://[::1]x/", "https://"}, Refused{"https://[]/x", "https://"},
        Refused{"https://[game.example]/x", "https://"}, Refused{"https://game.example/a b", "https://"},
        Refused{"https://game.example/x\r\nX-Evil: 1", "https://"},
        Refused{"wss://bad host:99/x", "wss://"}));

}  // namespace
