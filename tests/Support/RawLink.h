#pragma once
// A bare Beast client over TLS for checking the loopback server itself (and for the benchmark's echo
// baseline): HTTPS requests and a WebSocket with read time-outs, verified against a CA file.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TestLink {

using Bytes = std::vector<std::uint8_t>;

struct HttpAnswer {
    int Status = 0;
    std::string Body;
    std::vector<std::string> SetCookies;
    std::string ContentType;
};

struct HttpCall {
    std::string Method = "GET";
    std::string Target;
    std::string Body;
    std::string ContentType;
    std::string Cookie;
};

// One request on a fresh TLS connection to 127.0.0.1:`port`, presenting and verifying `hostName`
// against `caFile`. Throws on a transport or verification failure.
HttpAnswer Https(std::uint16_t port, const std::string& caFile, const HttpCall& call,
                 const std::string& hostName = "127.0.0.1");

// The value of cookie `name` among Set-Cookie headers ("" when absent).
std::string CookieFrom(const std::vector<std::string>& setCookies, const std::string& name);

class RawSocket {
public:
    // Connects and upgrades at `path`; throws on failure (also when the certificate does not verify).
    RawSocket(std::uint16_t port, const std::string& caFile, const std::string& path,
              const std::string& hostName = "127.0.0.1");
    ~RawSocket();
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    void Write(const Bytes& frame);
    // The next binary message, or nullopt after `timeout` or once the link has closed.
    std::optional<Bytes> Read(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
    bool Closed();  // the link has ended (read error or close)

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace TestLink
