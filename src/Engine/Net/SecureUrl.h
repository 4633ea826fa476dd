#pragma once
// The one reader of the addresses the TLS transports connect to ("https://" for requests, "wss://" for the
// game link), so that both resolve, verify and name the host the same way.

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Net {

struct SecureUrl {
    std::string Host;          // as resolved and verified: an IPv6 address without its brackets
    std::string Port = "443";  // decimal, 1 to 65535
    std::string Target = "/";  // path and query; the fragment is not sent

    // The value of the Host header: the host (an IPv6 address in brackets), then ":" and the port unless it
    // is 443.
    std::string HostHeader() const;
};

// scheme followed by host[:port][/path][?query][#fragment], where the host is a name or an address and an
// IPv6 address is written in brackets ("[::1]:8443"). Nullopt for another scheme, no host, user
// information, a port that is not a number from 1 to 65535, and for spaces or control characters anywhere
// (they would let the address rewrite the request line).
std::optional<SecureUrl> ParseSecureUrl(std::string_view url, std::string_view scheme);

}  // namespace Engine::Net
