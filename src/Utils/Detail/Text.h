#pragma once

#include <string>
#include <string_view>

namespace Utils::Detail {

// Every occurrence of pattern removed, scanning left to right once (what is joined by a removal is not
// searched again).
inline std::string RemoveAll(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, from)) {
        result.append(text.substr(from, at - from));
        from = at + pattern.size();
    }
    result.append(text.substr(from));
    return result;
}

}  // namespace Utils::Detail
