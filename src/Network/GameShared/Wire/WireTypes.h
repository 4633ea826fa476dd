#pragma once
// Value types with a wire form of their own: identifiers, instants, durations, byte blocks and
// untyped values, plus the one exception type every decoding failure raises. No msgpack here.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Network/GameShared/Wire/Nullable.h"

namespace Wire {

// Every failure to read wire bytes (truncation, wrong type, number out of range, bad lengths,
// bad compressed data, too deep nesting, the memory budget, an allocation failure) ends in this
// exception; nothing else escapes a read.
// The message names where it happened, innermost record first: "Invalid Guid Size. (at Foo[2] < Bar[0])".
class WireDecodeException : public std::runtime_error {
public:
    explicit WireDecodeException(const std::string& reason, std::string path = {})
        : std::runtime_error(path.empty() ? reason : reason + " (at " + path + ")"),
          _reason(reason),
          _path(std::move(path)) {}

    // The failure without its location.
    const std::string& Reason() const { return _reason; }
    // Record and key of each level, innermost first; empty for a failure at the top level.
    const std::string& Path() const { return _path; }

private:
    std::string _reason;
    std::string _path;
};

// 100-nanosecond ticks, the unit of durations and instants on the wire.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// An instant in UTC (the system clock's epoch is 1970-01-01 UTC), counted in ticks.
// Written as the timestamp extension; always read back as UTC.
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

// The range of the other end's date-time type: 0001-01-01 and 9999-12-31 23:59:59.9999999.
// A record that never set its instant holds the epoch, not DateTimeMinValue.
inline constexpr DateTime DateTimeMinValue{TimeSpan{-621'355'968'000'000'000}};
inline constexpr DateTime DateTimeMaxValue{TimeSpan{2'534'023'007'999'999'999}};

constexpr std::int64_t Ticks(TimeSpan span) {
    return span.count();
}
constexpr std::int64_t Ticks(DateTime instant) {
    return instant.time_since_epoch().count();
}

// A 16-byte identifier kept in the byte order of its wire form: the first group little-endian in
// 4 bytes, the next two little-endian in 2 bytes each, the last 8 bytes as in the text form.
struct Guid {
    std::array<std::uint8_t, 16> Bytes{};

    // "00112233-4455-6677-8899-aabbccddeeff": lower-case hex with hyphens.
    std::string ToString() const;
    static std::optional<Guid> TryParse(std::string_view text);
    // Throws std::invalid_argument naming the text.
    static Guid Parse(std::string_view text);
    bool IsEmpty() const;

    friend bool operator==(const Guid&, const Guid&) = default;
    friend auto operator<=>(const Guid&, const Guid&) = default;
};

// A block of raw bytes: written as bin (a std::vector<std::uint8_t> member is an array of numbers).
// Nil, empty and filled stay apart as for lists: a block never given bytes is nil.
struct ByteBlock {
    List<std::uint8_t> Bytes;
    friend bool operator==(const ByteBlock&, const ByteBlock&) = default;
};

// An untyped value ("object" members of configuration records). It reads back with the type its
// encoding names: a small non-negative number is a std::uint8_t, -5 a std::int8_t, 300 a
// std::uint16_t and so on (widths follow the shortest form the writer must use).
class Value;
struct ValueEntry;
using ValueArray = std::vector<Value>;
using ValueMap = std::vector<ValueEntry>;  // in wire order; keys may be any value

class Value {
public:
    using Storage = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::uint16_t, std::int16_t,
                                 std::uint32_t, std::int32_t, std::uint64_t, std::int64_t, float, double,
                                 std::string, ByteBlock, DateTime, ValueArray, ValueMap>;

    // Defined below, once ValueEntry is complete.
    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();
    template <class T>
    requires std::is_constructible_v<Storage, T&&> &&
        (!std::is_same_v<std::remove_cvref_t<T>, Value>)Value(T&& v)
        : _value(std::forward<T>(v)) {}
    Value(const char* text);

    bool IsNil() const { return std::holds_alternative<std::monostate>(_value); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_value);
    }
    template <class T>
    const T& As() const {
        return std::get<T>(_value);
    }
    template <class T>
    const T* TryAs() const {
        return std::get_if<T>(&_value);
    }
    // The number as a signed 64-bit integer when it is an integer of any width and fits.
    std::optional<std::int64_t> ToInt64() const;
    // Any integer or floating value as a double.
    std::optional<double> ToDouble() const;

    const Storage& Get() const { return _value; }
    Storage& Get() { return _value; }

    friend bool operator==(const Value& a, const Value& b);

private:
    Storage _value;
};

struct ValueEntry {
    Value Key;
    Value Item;
    friend bool operator==(const ValueEntry& a, const ValueEntry& b);
};

inline Value::Value() = default;
inline Value::Value(const Value&) = default;
inline Value::Value(Value&&) noexcept = default;
inline Value& Value::operator=(const Value&) = default;
inline Value& Value::operator=(Value&&) noexcept = default;
inline Value::~Value() = default;
inline Value::Value(const char* text) : _value(std::string(text)) {}

}  // namespace Wire

namespace GameShared {
using Wire::DateTime;
using Wire::Guid;
using Wire::TimeSpan;
}  // namespace GameShared
