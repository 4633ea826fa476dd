/*
 * Converts Guid to and from its 36-character text and gives Value its number conversions and
 * equality. ToString and TryParse walk the text in the same order through TextOrder, so each byte
 * is printed from the place where parsing put it.
 */
#include "Network/GameShared/Wire/WireTypes.h"

#include <algorithm>

namespace Wire {

namespace {

// Text position of each byte: the first three groups are stored little-endian.
constexpr int TextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Guid::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        // For the text 00112233-4455-6677-..., Bytes starts 33 22 11 00 55 44 77 66, so the first
        // step prints Bytes[3].
        const std::uint8_t b = Bytes[static_cast<std::size_t>(TextOrder[i])];
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0f]);
    }
    return text;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    // 32 digits and 4 hyphens: with exactly this size, `pos` + 1 below never passes the end.
    if (text.size() != 36) return std::nullopt;
    Guid g;
    std::size_t pos = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            if (text[pos] != '-') return std::nullopt;
            ++pos;
        }
        const int hi = HexDigit(text[pos]);
        const int lo = HexDigit(text[pos + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        g.Bytes[static_cast<std::size_t>(TextOrder[i])] = static_cast<std::uint8_t>(hi * 16 + lo);
        pos += 2;
    }
    return g;
}

Guid Guid::Parse(std::string_view text) {
    if (auto g = TryParse(text)) return *g;
    throw std::invalid_argument("Invalid Guid text '" + std::string(text) + "'");
}

bool Guid::IsEmpty() const {
    return std::all_of(Bytes.begin(), Bytes.end(), [](std::uint8_t b) { return b == 0; });
}

std::optional<std::int64_t> Value::ToInt64() const {
    return std::visit(
        [](const auto& v) -> std::optional<std::int64_t> {
            using V = std::remove_cvref_t<decltype(v)>;
            // The one integer type that can exceed the result: 2^63 gives nullopt. Booleans and
            // floating values give nullopt too, even 2.0.
            if constexpr (std::is_same_v<V, std::uint64_t>) {
                if (v > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
                return static_cast<std::int64_t>(v);
            } else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
                return static_cast<std::int64_t>(v);
            } else {
                return std::nullopt;
            }
        },
        _value);
}

std::optional<double> Value::ToDouble() const {
    return std::visit(
        [](const auto& v) -> std::optional<double> {
            using V = std::remove_cvref_t<decltype(v)>;
            // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
            if constexpr ((std::is_integral_v<V> && !std::is_same_v<V, bool>) || std::is_floating_point_v<V>)
                return static_cast<double>(v);
            else
                return std::nullopt;
        },
        _value);
}

// Compares the held type before the content, so a std::uint8_t 5 and a std::int32_t 5 differ. Maps
// compare entry by entry, so the order of entries counts.
bool operator==(const Value& a, const Value& b) {
    return a._value == b._value;
}

bool operator==(const ValueEntry& a, const ValueEntry& b) {
    return a.Key == b.Key && a.Item == b.Item;
}

}  // namespace Wire
