/*
 * Splits a URL into host, port and request target, and builds the Host header from the parts.
 * ParseSecureUrl first refuses a wrong scheme or unprintable bytes, then cuts off the target, then
 * separates host and port within the authority. Any doubt about a part gives nullopt rather than a
 * partial result. HostHeader relies on the parser's forms: an IPv6 host without brackets and a
 * port without leading zeros.
 */
#include "Engine/Net/SecureUrl.h"

#include <algorithm>
#include <charconv>

namespace Engine::Net {

std::string SecureUrl::HostHeader() const {
    // The parser lets a colon into Host only from brackets, so a colon marks an IPv6 address:
    // "::1" with port "8443" gives "[::1]:8443".
    std::string header = Host.find(':') != std::string::npos ? "[" + Host + "]" : Host;
    if (Port != "443") header += ":" + Port;
    return header;
}

std::optional<SecureUrl> ParseSecureUrl(std::string_view url, std::string_view scheme) {
    if (!url.starts_with(scheme)) return std::nullopt;
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and fail the
        // test; as it is, they pass.
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7F;
    });
    if (!printable) return std::nullopt;
    std::string_view rest = url.substr(scheme.size());
    const auto authorityEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, authorityEnd);
    SecureUrl parsed;
    if (authorityEnd != std::string_view::npos) {
        std::string_view target = rest.substr(authorityEnd);
        target = target.substr(0, target.find('#'));
        // A lone fragment leaves the target empty, and the default "/" stays.
        if (!target.empty())
            parsed.Target = target.front() == '/' ? std::string(target) : "/" + std::string(target);
    }
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view host;
    std::string_view afterHost;
    if (authority.starts_with('[')) {
        // "[::1]:8443" gives the host "::1" and leaves ":8443"; "[::1]8443" is refused below
        // because the rest does not start with a colon.
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        // Brackets hold an IPv6 address and nothing else.
        if (host.find(':') == std::string_view::npos || host.find_first_of("[]") != std::string_view::npos)
            return std::nullopt;
        afterHost = authority.substr(close + 1);
    } else {
        const auto colon = authority.find(':');
        host = authority.substr(0, colon);
        // Keeps the colon, so that both branches hand the port check the same form.
        if (colon != std::string_view::npos) afterHost = authority.substr(colon);
        if (host.find_first_of("[]") != std::string_view::npos) return std::nullopt;
    }
    if (host.empty()) return std::nullopt;
    parsed.Host = std::string(host);
    if (!afterHost.empty()) {
        if (afterHost.front() != ':') return std::nullopt;
        const std::string_view portText = afterHost.substr(1);
        // "host:" names no port: the default one.
        if (!portText.empty()) {
            unsigned port = 0;
            const auto [end, error] =
                std::from_chars(portText.data(), portText.data() + portText.size(), port);
            if (error != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535)
                return std::nullopt;
            // Written back from the number, so "0443" becomes "443" and HostHeader recognises the
            // default port.
            parsed.Port = std::to_string(port);
        }
    }
    return parsed;
}

}  // namespace Engine::Net
