#pragma once
// The nesting limit of the JSON texts the client reads: the configurations from the server and the saves
// on the device. Light: no JSON library.

#include <cstddef>
#include <string_view>

namespace GameShared::Static::Core::Json {

// Texts whose arrays and objects nest deeper than this fail to read, as records on the wire do: the
// readers, and the JSON library's own walks of a value, go down a level per call.
inline constexpr std::size_t MaxNestingDepth = 500;

// Whether the arrays and objects of `text` nest deeper than MaxNestingDepth, told before the text is
// parsed. Brackets inside strings do not count; for every text the parser accepts, the count is exact.
inline bool NestsTooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxNestingDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace GameShared::Static::Core::Json
