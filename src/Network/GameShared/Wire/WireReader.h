#pragma once
// The one place that reads MessagePack: a bounds-checked cursor over the bytes of one value. The
// typed codecs (Wire/WireCodec.h) pull tokens from it straight into their members; no object tree
// is built. It guards every read:
//   - a length never reaches past the end of the bytes ("unexpected end of data");
//   - array and map lengths are charged against the bytes of the value, since each element takes
//     one byte at least ("array or map length exceeds the input");
//   - containers nest at most MaxNestingDepth levels;
//   - what reading allocates (list and dictionary storage, texts, byte blocks, records held by
//     pointer) is charged against a memory budget before it is allocated.
// No msgpack here; included by the codec only.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Network/GameShared/Wire/WireTypes.h"

// The cursor's few hot steps are inlined into every codec.
#define WIRE_HOT [[gnu::always_inline]] inline

namespace Wire {

// Records nested deeper than this fail to decode.
inline constexpr std::size_t MaxNestingDepth = 500;
// What the allocator takes beside each block it hands out (its header and rounding), charged on top
// of every block that reading allocates.
inline constexpr std::size_t HeapBlockOverhead = 16;

namespace Detail {

// A fault of the MessagePack structure itself (truncation, a reserved byte, a length the input
// cannot hold, too deep nesting). It names no record: the value is unreadable as a whole.
class MalformedInput : public WireDecodeException {
public:
    using WireDecodeException::WireDecodeException;
};

[[noreturn]] void Fail(const std::string& reason);
[[noreturn]] void Malformed(const char* reason);
// "decoding <what> needs more memory than its budget of <budget> bytes".
[[noreturn]] void OverBudget(const char* what, std::size_t budget);
// Rethrows with one more level of location, "Record[key]".
[[noreturn]] void Rethrow(const WireDecodeException& inner, const char* record, int key);

}  // namespace Detail

class Reader {
public:
    // Reads from `offset` of `data`; `memoryBudget` bytes may be allocated, `what` names the value
    // read (for the budget's error text).
    Reader(const std::uint8_t* data, std::size_t size, std::size_t offset, std::size_t memoryBudget,
           const char* what)
        : _p(data + (offset < size ? offset : size)),
          _begin(data),
          _end(data + size),
          _elementsLeft(size - (offset < size ? offset : size)),
          _memoryLeft(memoryBudget),
          _memoryBudget(memoryBudget),
          _what(what) {}

    std::size_t Offset() const { return static_cast<std::size_t>(_p - _begin); }

    // The next byte, not consumed.
    WIRE_HOT std::uint8_t Peek() const {
        if (_p == _end) Detail::Malformed("unexpected end of data");
        return *_p;
    }
    // Consumes a nil when one comes.
    WIRE_HOT bool TryNil() {
        if (Peek() != 0xc0) return false;
        ++_p;
        return true;
    }
    WIRE_HOT bool NextIsArray() const {
        const std::uint8_t b = Peek();
        return (b & 0xf0) == 0x90 || b == 0xdc || b == 0xdd;
    }

    WIRE_HOT bool ReadBool() {
        const std::uint8_t b = Peek();
        if (b == 0xc3 || b == 0xc2) {
            ++_p;
            return b == 0xc3;
        }
        WrongType("boolean");
    }

    template <class T>
    WIRE_HOT void ReadInteger(T& out) {
        const std::uint8_t b = Peek();
        if (b < 0x80) {  // positive fixint, the common case
            ++_p;
            if constexpr (std::numeric_limits<T>::max() < 0x7f)
                if (b > static_cast<std::uint8_t>(std::numeric_limits<T>::max())) OutOfRange(b, "integer");
            out = static_cast<T>(b);
            return;
        }
        bool negative = false;
        std::uint64_t u = 0;
        std::int64_t i = 0;
        ReadWideInteger(negative, u, i);
        if (!negative) {
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) OutOfRange(u, "integer");
            out = static_cast<T>(u);
        } else if constexpr (std::is_signed_v<T>) {
            if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min())) OutOfRangeSigned(i, "integer");
            out = static_cast<T>(i);
        } else {
            OutOfRangeSigned(i, "unsigned integer");
        }
    }

    WIRE_HOT bool NextIsInteger() const {
        const std::uint8_t b = Peek();
        return b < 0x80 || b >= 0xe0 || (b >= 0xcc && b <= 0xd3);
    }
    // An integer of any form: `negative` tells whether `i` (below 0) or `u` holds it.
    void ReadWideInteger(bool& negative, std::uint64_t& u, std::int64_t& i);

    // Any number, as a double (float 32 widened exactly).
    WIRE_HOT double ReadNumber() {
        const std::uint8_t b = Peek();
        if (b == 0xca) return static_cast<double>(ReadFloat<float, std::uint32_t>());
        if (b == 0xcb) return ReadFloat<double, std::uint64_t>();
        return ReadIntegerAsNumber();
    }

    WIRE_HOT std::string_view ReadStr() {
        const std::uint8_t b = Peek();
        std::uint32_t n;
        if ((b & 0xe0) == 0xa0) {
            n = b & 0x1fu;
            ++_p;
        } else if (b == 0xd9 || b == 0xda || b == 0xdb) {
            ++_p;
            n = Length(b == 0xd9 ? 1 : b == 0xda ? 2 : 4);
        } else {
            WrongType("str");
        }
        return {reinterpret_cast<const char*>(Take(n)), n};
    }

    std::span<const std::uint8_t> ReadBin() {
        const std::uint8_t b = Peek();
        if (b != 0xc4 && b != 0xc5 && b != 0xc6) WrongType("bin");
        ++_p;
        const std::uint32_t n = Length(b == 0xc4 ? 1 : b == 0xc5 ? 2 : 4);
        return {Take(n), n};
    }

    // The 32-bit timestamp (whole seconds since 1970), the common form of an instant; false, with
    // nothing consumed, for any other value.
    WIRE_HOT bool TryReadTimestamp32(std::uint32_t& seconds) {
        if (_end - _p < 6 || _p[0] != 0xd6 || _p[1] != 0xff) return false;
        seconds =
            (std::uint32_t{_p[2]} << 24) | (std::uint32_t{_p[3]} << 16) | (std::uint32_t{_p[4]} << 8) | _p[5];
        _p += 6;
        return true;
    }

    struct Ext {
        std::int8_t Type;
        const std::uint8_t* Data;
        std::uint32_t Size;
    };
    bool NextIsExt() const;
    // An extension value; any other value fails as "expected <expected>, got ...".
    Ext ReadExt(const char* expected);

    // An array header; a non-empty array enters one level of nesting, left by Leave(count).
    WIRE_HOT std::uint32_t ReadArray() {
        const std::uint32_t n = ReadHeader(0x90, 0xdc, "array");
        Enter(n, n);
        return n;
    }
    WIRE_HOT std::uint32_t ReadMap() {
        const std::uint32_t n = ReadHeader(0x80, 0xde, "map");
        Enter(n, 2ull * n);
        return n;
    }
    WIRE_HOT void Leave(std::uint32_t count) {
        if (count != 0) --_depth;
    }

    // Skips `count` whole values, checking them as strictly as a read would.
    void Skip(std::uint32_t count = 1);

    // Charges `bytes` of memory that reading is about to allocate; past the budget the read fails.
    WIRE_HOT void ChargeMemory(std::uint64_t bytes) {
        if (bytes > _memoryLeft) OverBudget();
        _memoryLeft -= static_cast<std::size_t>(bytes);
    }
    // Charges the one heap block of `bytes` that reading is about to allocate (none for nothing).
    WIRE_HOT void ChargeBlock(std::uint64_t bytes) {
        if (bytes != 0) ChargeMemory(bytes + HeapBlockOverhead);
    }
    // Charges `count` heap blocks of `bytes` each (the nodes of a dictionary).
    WIRE_HOT void ChargeBlocks(std::uint64_t count, std::uint64_t bytes) {
        ChargeMemory(count * (bytes + HeapBlockOverhead));
    }
    // Charges the copy of a text of `length` bytes (a standard string keeps a terminator beside it).
    WIRE_HOT void ChargeText(std::uint64_t length) {
        if (length != 0) ChargeBlock(length + 1);
    }

    // "expected <expected>, got <the next value's type>".
    [[noreturn]] void WrongType(const char* expected) const;

private:
    WIRE_HOT const std::uint8_t* Take(std::size_t n) {
        if (static_cast<std::size_t>(_end - _p) < n) Detail::Malformed("unexpected end of data");
        const std::uint8_t* at = _p;
        _p += n;
        return at;
    }
    WIRE_HOT std::uint32_t Length(int width) {
        const std::uint8_t* q = Take(static_cast<std::size_t>(width));
        std::uint32_t n = 0;
        for (int k = 0; k < width; ++k) n = (n << 8) | q[k];
        return n;
    }
    // An array or map length: fix form (`fix` | n), then the 16- and 32-bit forms from `wide`.
    WIRE_HOT std::uint32_t ReadHeader(std::uint8_t fix, std::uint8_t wide, const char* expected) {
        const std::uint8_t b = Peek();
        if ((b & 0xf0) == fix) {
            ++_p;
            return b & 0x0fu;
        }
        if (b != wide && b != wide + 1) WrongType(expected);
        ++_p;
        return Length(b == wide ? 2 : 4);
    }
    WIRE_HOT void Enter(std::uint32_t count, std::uint64_t elements) {
        if (elements > _elementsLeft) Detail::Malformed("array or map length exceeds the input");
        _elementsLeft -= static_cast<std::size_t>(elements);
        if (count != 0 && ++_depth > MaxNestingDepth) NestingTooDeep();
    }
    // The float 32 or float 64 whose type byte is next: big-endian bits.
    template <class F, class Bits>
    WIRE_HOT F ReadFloat() {
        ++_p;
        Bits bits;
        std::memcpy(&bits, Take(sizeof bits), sizeof bits);
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (sizeof bits == 4)
                bits = __builtin_bswap32(bits);
            else
                bits = __builtin_bswap64(bits);
        }
        return std::bit_cast<F>(bits);
    }
    double ReadIntegerAsNumber();
    [[noreturn]] static void OutOfRange(std::uint64_t value, const char* target);
    [[noreturn]] static void OutOfRangeSigned(std::int64_t value, const char* target);
    [[noreturn]] static void NestingTooDeep();
    [[noreturn]] void OverBudget() const { Detail::OverBudget(_what, _memoryBudget); }

    const std::uint8_t* _p;
    const std::uint8_t* _begin;
    const std::uint8_t* _end;
    std::size_t _elementsLeft;
    std::size_t _memoryLeft;
    std::size_t _memoryBudget;
    const char* _what;
    std::size_t _depth = 0;
};

}  // namespace Wire

#undef WIRE_HOT
