#pragma once

#include <iterator>
#include <ranges>
#include <string>

#include "Utils/Extensions/DictionaryExtensions.h"
#include "Utils/Extensions/TextForm.h"

namespace Utils::Extensions {

// Written after each element by the one-line ToLogString.
inline const std::string SpaceDelimiter = " ";

// Each element's text form followed by "\n", or with multiline cleared by SpaceDelimiter (so the text
// ends with a space too); the empty text for an empty sequence. A missing object writes the empty text.
template <class S>
requires std::ranges::input_range<const S> &&(!Dictionary<S>)std::string
    ToLogString(const S& sequence, bool multiline = true) {
    std::string text;
    for (const auto& element : sequence) {
        text += ToText(element);
        if (multiline) {
            text += '\n';
        } else {
            text += SpaceDelimiter;
        }
    }
    return text;
}

namespace IEnumerableExtensions = ::Utils::Extensions;

}  // namespace Utils::Extensions
