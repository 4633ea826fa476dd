/*
 * Makes text fit for a request address and addresses fit for the log, working on bytes and without
 * any state.
 */
#include "Meta/NetworkManager/WebAddress.h"

namespace Meta::NetworkManager {

std::string EscapeDataString(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // Unsigned, because a negative char would give a negative index into Hex below.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            // High half first: '/' is 0x2F and becomes "%2F"; a character of several UTF-8 bytes
            // gives one group per byte.
            escaped.push_back(Hex[byte >> 4]);
            escaped.push_back(Hex[byte & 0x0F]);
        }
    }
    return escaped;
}

std::string RedactedUrl(std::string_view url) {
    const auto cut = url.find_first_of("?#");
    if (cut == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, cut)) + "?***";
}

}  // namespace Meta::NetworkManager
