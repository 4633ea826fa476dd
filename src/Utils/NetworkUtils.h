#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Utils {

// A sign-in answer that lacks one of its tokens.
class SignInTokensError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NetworkUtils {
public:
    // The access and the refresh token of a sign-in answer, from its "Set-Cookie" header text (several
    // header lines may be joined with ", " or line breaks): the values of the cookies ".AspNetCore.Access"
    // and ".AspNetCore.Refresh", whatever their order; a value ends at ";", ",", a line break or the end
    // of the text. A missing or empty token throws SignInTokensError naming the cookie.
    static std::pair<std::string, std::string> ExtractTokens(std::string_view setCookieHeader);
};

}  // namespace Utils
