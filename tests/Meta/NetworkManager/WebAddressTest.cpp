/*
 * Compares URL escaping and the shortening of addresses for the log with tables of expected
 * strings.
 */
#include <gtest/gtest.h>

#include "Meta/NetworkManager/WebAddress.h"

namespace nm = Meta::NetworkManager;

TEST(WebAddressTest, EscapingKeepsOnlyUnreservedCharacters) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // Escaping works byte by byte: the two bytes C3 A9 become %C3%A9. A space turns into %20, and
    // a literal plus into %2B.
    const Case cases[] = {
        {"0xAbC-._~09", "0xAbC-._~09"},   {"a&b=c", "a%26b%3Dc"}, {"../admin?x#y", "..%2Fadmin%3Fx%23y"},
        {"two words+", "two%20words%2B"}, {"\xC3\xA9", "%C3%A9"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(nm::EscapeDataString(c.text), c.escaped) << c.text;
}

TEST(WebAddressTest, RedactedAddressDropsQueryAndFragment) {
    struct Case {
        std::string url;
        std::string logged;
    };
    // A query and a fragment leave the same mark, so "/a#frag" becomes "/a?***"; an address with
    // neither stays unchanged.
    const Case cases[] = {
        {"https://h.test/signin/anonymously?id=secret-device", "https://h.test/signin/anonymously?***"},
        {"https://h.test/a#frag", "https://h.test/a?***"},
        {"https://h.test:8443/Config/GetCompressedConfigRoot",
         "https://h.test:8443/Config/GetCompressedConfigRoot"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(nm::RedactedUrl(c.url), c.logged) << c.url;
}
