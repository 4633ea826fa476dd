#pragma once
// Round-trip cases for configuration records: the bytes of a record with every slot filled, written
// out by hand from the record's key layout. Each filler value is chosen so that a member of another
// kind or width reads it differently or not at all (an unsigned 32-bit filler does not fit a signed one,
// a signed one is negative, a duration needs 64 bits, a float is written as float 32). Reading the
// bytes and writing the record again must give the same bytes: a missing member comes back as nil,
// a misplaced key or a wrong array length moves the elements, a wrong type fails to read.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>

#include "Network/GameShared/GoldenRecordCase.h"

namespace ConfigShapes {

using GoldenRecords::Bytes;
using GoldenRecords::Hand;

inline Bytes Seq(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline Bytes ArrayHeader(std::size_t n) {
    if (n < 16) return {static_cast<std::uint8_t>(0x90 | n)};
    return {0xDC, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n & 0xFF)};
}

// A MessagePack array of the given elements.
inline Bytes Arr(std::initializer_list<Bytes> elements) {
    Bytes out = ArrayHeader(elements.size());
    for (const auto& e : elements) out.insert(out.end(), e.begin(), e.end());
    return out;
}

inline const Bytes Nil{0xC0};
inline const Bytes Str = Hand({"a"});
inline const Bytes U32{0xCE, 0xB2, 0xD0, 0x5E, 0x00};    // 3000000000
inline const Bytes I32{0xD1, 0xFE, 0xD4};                // -300
inline const Bytes Enum{0x02};                           // an enumeration member
inline const Bytes Float{0xCA, 0x3F, 0xC0, 0x00, 0x00};  // 1.5f
inline const Bytes True{0xC3};
inline const Bytes Ticks{0xCF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};  // 2^32 ticks
inline const Bytes Time{0xD6, 0xFF, 0x65, 0x53, 0xF1, 0x00};                     // 2023-11-14 22:13:20 UTC
inline const Bytes Amounts = Hand({0x91, 0x91, 0x92, "g", 0x05});  // RewardConfig / PriceConfig {g 5}
inline const Bytes Pair = Hand({0x92, "g", 0x05});                 // ItemPair
inline const Bytes Levelled = Hand({0x92, "k", 0x03});             // SkillId / IdLevel
inline const Bytes Vector3{0x93, 0xCA, 0x3F, 0x80, 0x00, 0x00, 0xCA, 0x40,
                           0x00, 0x00, 0x00, 0xCA, 0xC0, 0x40, 0x00, 0x00};  // (1, 2, -3)
inline const Bytes Untyped = Hand({"u"});

struct RoundTripCase {
    std::string Name;
    Bytes Filled;
    std::function<Bytes(std::span<const std::uint8_t>)> ReadAndWriteBack;
};

inline std::ostream& operator<<(std::ostream& os, const RoundTripCase& c) {
    return os << c.Name;
}

template <class T>
RoundTripCase Filled(std::string name, Bytes filled) {
    return {std::move(name), std::move(filled), [](std::span<const std::uint8_t> bytes) {
                std::size_t used = 0;
                const T read = Wire::Deserialize<T>(bytes, &used);
                EXPECT_EQ(used, bytes.size());
                return Wire::Serialize(read);
            }};
}

inline void RunRoundTrip(const RoundTripCase& c) {
    Bytes back;
    ASSERT_NO_THROW(back = c.ReadAndWriteBack(c.Filled)) << c.Name;
    EXPECT_EQ(GoldenRecords::Hex(back), GoldenRecords::Hex(c.Filled)) << c.Name;
}

inline std::string RoundTripName(const testing::TestParamInfo<RoundTripCase>& info) {
    return info.param.Name;
}

}  // namespace ConfigShapes
