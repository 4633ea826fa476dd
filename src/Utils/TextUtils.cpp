/*
 * Builds a letter table once on first use and swaps angle brackets for full-width characters in a
 * single pass.
 */
#include "Utils/TextUtils.h"

namespace Utils {

const std::vector<std::string>& TextUtils::Alphabet() {
    static const std::vector<std::string> letters = [] {
        std::vector<std::string> result;
        for (char c = 'A'; c <= 'Z'; ++c) result.emplace_back(1, c);
        return result;
    }();
    return letters;
}

std::string TextUtils::NeutralizeMarkup(std::string_view text) {
    std::string out;
    // Enough for text without brackets; a replacement takes three bytes in UTF-8 instead of one.
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '<')
            out += "\uFF1C";
        else if (c == '>')
            out += "\uFF1E";
        else
            out += c;
    }
    return out;
}

}  // namespace Utils
