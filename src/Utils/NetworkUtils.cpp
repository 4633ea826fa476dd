/*
 * Picks two named cookies out of one header text. The text is searched from its start for each
 * name, which is why the cookies' order does not matter. The access token is required first, so
 * when both are missing the error names that one.
 */
#include "Utils/NetworkUtils.h"

#include <optional>

namespace Utils {

namespace {

constexpr std::string_view AccessCookie = ".AspNetCore.Access";
constexpr std::string_view RefreshCookie = ".AspNetCore.Refresh";

bool IsCookieStart(std::string_view header, std::size_t at) {
    // Must come first, as there is no character before position 0 to read.
    if (at == 0) return true;
    const char before = header[at - 1];
    return before == ';' || before == ',' || before == ' ' || before == '\t' || before == '\r' ||
           before == '\n';
}

// The value of the first cookie of that name (a name that only ends with it does not count).
std::optional<std::string> CookieValue(std::string_view header, std::string_view name) {
    for (std::size_t at = header.find(name); at != std::string_view::npos; at = header.find(name, at + 1)) {
        const std::size_t equals = at + name.size();
        // Both sides of the match are checked: "X.AspNetCore.Access=1" fails on the "X" before the
        // name, ".AspNetCore.AccessOld=1" on the "O" where "=" must stand. The size test precedes
        // the read of header[equals]. After a failed match the search resumes one character on.
        if (!IsCookieStart(header, at) || equals >= header.size() || header[equals] != '=') continue;
        const std::size_t begin = equals + 1;
        // A value that ends at once, as in "=;", comes back as an empty string, which RequireToken
        // treats like a missing cookie.
        const std::size_t end = header.find_first_of(";,\r\n", begin);
        return std::string(
            header.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    }
    return std::nullopt;
}

std::string RequireToken(std::string_view header, std::string_view name) {
    auto value = CookieValue(header, name);
    if (!value || value->empty()) {
        throw SignInTokensError("NetworkUtils ExtractTokens: the sign-in answer has no " + std::string(name) +
                                " cookie");
    }
    return std::move(*value);
}

}  // namespace

std::pair<std::string, std::string> NetworkUtils::ExtractTokens(std::string_view setCookieHeader) {
    std::string access = RequireToken(setCookieHeader, AccessCookie);
    std::string refresh = RequireToken(setCookieHeader, RefreshCookie);
    return {std::move(access), std::move(refresh)};
}

}  // namespace Utils
