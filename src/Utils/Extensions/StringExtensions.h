#pragma once

#include <string>
#include <string_view>

namespace Utils::Extensions {

// True when the text is missing or has no characters; spaces are characters.
inline bool IsNullOrEmpty(std::string_view value) {
    return value.empty();
}

inline bool IsNullOrEmpty(const char* value) {
    return value == nullptr || *value == '\0';
}

inline bool IsNullOrEmpty(const std::string* value) {
    return value == nullptr || value->empty();
}

namespace StringExtensions = ::Utils::Extensions;

}  // namespace Utils::Extensions
