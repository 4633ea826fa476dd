#pragma once

// Hostile data for the tests of the readers of the device's files and saves: bytes of no format, deep
// nesting, long lists, and one check of a table of texts that a reader must take or refuse.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace TestSupport {

// `size` bytes that are no text of any format (the same bytes on every call).
inline std::string Noise(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + 101) % 251);
    return bytes;
}

// `depth` arrays, each inside the one before: "[[...]]".
inline std::string NestedArrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// An object whose one key holds NestedArrays(depth): depth + 1 levels.
inline std::string NestedObject(std::size_t depth) {
    return R"({"Later":)" + NestedArrays(depth) + "}";
}

// A JSON array of `count` empty objects.
inline std::string EmptyObjects(std::size_t count) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "{}" : ",{}";
    return text + "]";
}

struct ReadCase {
    std::string text;
    bool readable;
};

// Reads each text: a readable one without an error, any other with an Error whose message stays short
// (a damaged file is never quoted at length).
template <class Error, class Read>
void ExpectReadOrRefused(const std::vector<ReadCase>& cases, Read read) {
    for (const auto& c : cases) {
        const std::string shown = c.text.substr(0, 80);
        if (c.readable) {
            EXPECT_NO_THROW(read(c.text)) << shown;
            continue;
        }
        try {
            read(c.text);
            ADD_FAILURE() << "read: " << shown;
        } catch (const Error& error) {
            EXPECT_LT(std::string(error.what()).size(), 300u) << shown << ": " << error.what();
        }
    }
}

}  // namespace TestSupport
