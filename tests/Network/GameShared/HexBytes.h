/*
 * Turns hex text into bytes and back and joins byte vectors, so that wire bytes can be written and
 * printed as text. Text from ToHex can be given to Hex to get the same bytes again.
 */
#pragma once
// "93 05 C0" <-> bytes, for golden-byte tables.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace WireTest {

inline std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> out;
    int high = -1;
    for (char c : text) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        // Skipping leaves high as it is, so a separator does not end a pair: "93" and "9 3" both
        // give 9 * 16 + 3 = 0x93.
        if (v < 0) continue;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

inline std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    char buf[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", bytes[i]);
        out += buf;
    }
    return out;
}

inline std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace WireTest
