#pragma once
// Golden-bytes cases for wire records: each case holds a record built in code and the bytes it must
// be on the wire, written out by hand. A case checks both directions: the record writes exactly those
// bytes, and reading the bytes gives a record that writes them again (plus optional field checks).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Network/GameShared/Wire/WireCodec.h"

namespace GoldenRecords {

using Bytes = std::vector<std::uint8_t>;

// One piece of hand-written bytes: a byte value, or a short ASCII text as fixstr (A0 | length, text).
struct Piece {
    Bytes Value;
    Piece(int byte) : Value{static_cast<std::uint8_t>(byte)} {}
    Piece(const char* text) {
        const std::string_view s(text);
        if (s.size() > 31) throw std::invalid_argument("fixstr pieces hold at most 31 bytes");
        Value.push_back(static_cast<std::uint8_t>(0xA0 | s.size()));
        Value.insert(Value.end(), s.begin(), s.end());
    }
};

inline Bytes Hand(std::initializer_list<Piece> pieces) {
    Bytes out;
    for (const auto& p : pieces) out.insert(out.end(), p.Value.begin(), p.Value.end());
    return out;
}

// An instant given as whole seconds since 1970-01-01 UTC.
inline Wire::DateTime AtSeconds(std::int64_t seconds) {
    return Wire::DateTime{std::chrono::seconds{seconds}};
}

inline std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string out;
    char buf[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", bytes[i]);
        out += buf;
    }
    return out;
}

struct GoldenCase {
    std::string Name;
    Bytes Expected;
    std::function<Bytes()> Write;
    // Reads the bytes, runs the field checks and writes the read record again.
    std::function<Bytes(std::span<const std::uint8_t>)> ReadAndWriteBack;
};

inline std::ostream& operator<<(std::ostream& os, const GoldenCase& c) {
    return os << c.Name;
}

template <class T>
GoldenCase Golden(std::string name, T record, Bytes expected,
                  std::type_identity_t<std::function<void(const T&)>> check = {}) {
    GoldenCase c;
    c.Name = std::move(name);
    c.Expected = std::move(expected);
    c.Write = [record = std::move(record)] { return Wire::Serialize(record); };
    c.ReadAndWriteBack = [check = std::move(check)](std::span<const std::uint8_t> bytes) {
        std::size_t used = 0;
        const T read = Wire::Deserialize<T>(bytes, &used);
        EXPECT_EQ(used, bytes.size());
        if (check) check(read);
        return Wire::Serialize(read);
    };
    return c;
}

inline void RunGolden(const GoldenCase& c) {
    EXPECT_EQ(Hex(c.Write()), Hex(c.Expected)) << "writing " << c.Name;
    EXPECT_EQ(Hex(c.ReadAndWriteBack(c.Expected)), Hex(c.Expected)) << "reading " << c.Name;
}

inline std::string CaseName(const testing::TestParamInfo<GoldenCase>& info) {
    return info.param.Name;
}

}  // namespace GoldenRecords
