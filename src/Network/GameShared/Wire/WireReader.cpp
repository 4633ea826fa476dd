/*
 * Handles the MessagePack forms that the inlined readers leave over: wide integers, extensions,
 * skipping whole values, and the raising of decoding errors. The type byte is peeked first and
 * consumed only once its form is accepted, so WrongType can still look at it. Skip passes
 * containers through Enter just as ReadArray and ReadMap do, so skipped and read containers draw
 * on the same `_elementsLeft` and `_depth`.
 */
#include "Network/GameShared/Wire/WireReader.h"

namespace Wire {

namespace Detail {

void Fail(const std::string& reason) {
    throw WireDecodeException(reason);
}

void Malformed(const char* reason) {
    throw MalformedInput(reason);
}

// `budget` is the whole budget the reader started with, not what was left when the charge failed.
void OverBudget(const char* what, std::size_t budget) {
    Fail(std::string("decoding ") + what + " needs more memory than its budget of " + std::to_string(budget) +
         " bytes");
}

// Builds on Reason(), not what(), because what() already carries the inner location and would
// repeat it. Path "Foo[2]" caught at key 0 of Bar becomes "Foo[2] < Bar[0]"; an empty path becomes
// just "Bar[0]".
void Rethrow(const WireDecodeException& inner, const char* record, int key) {
    std::string level = std::string(record) + "[" + std::to_string(key) + "]";
    throw WireDecodeException(inner.Reason(), inner.Path().empty() ? level : inner.Path() + " < " + level);
}

}  // namespace Detail

namespace {

// Does no bounds check: the caller must know that `width` bytes (at most 8) are there. Bytes 01 2c
// give 300.
std::uint64_t LoadBig(const std::uint8_t* p, int width) {
    std::uint64_t v = 0;
    for (int k = 0; k < width; ++k) v = (v << 8) | p[k];
    return v;
}

std::int64_t LoadSigned(const std::uint8_t* p, int width) {
    const std::uint64_t v = LoadBig(p, width);
    // Moves the value's sign bit up to bit 63, so the arithmetic shift back fills with it. Byte fb
    // with width 1 is 251, shifted by 56 each way, and comes out as -5.
    const int shift = 64 - 8 * width;
    return static_cast<std::int64_t>(v << shift) >> shift;
}

}  // namespace

// Sets `u` or `i`, never both, so the other keeps what the caller put there.
void Reader::ReadWideInteger(bool& negative, std::uint64_t& u, std::int64_t& i) {
    const std::uint8_t b = Peek();
    negative = false;
    if (b < 0x80) {
        ++_p;
        u = b;
    } else if (b >= 0xe0) {
        ++_p;
        negative = true;
        // The type byte is itself the number: ff is -1, e0 is -32.
        i = static_cast<std::int8_t>(b);
    } else if (b >= 0xcc && b <= 0xcf) {
        ++_p;
        // The low bits of the type byte are the log of the width: ce gives 1 << 2, 4 bytes.
        const int width = 1 << (b - 0xcc);
        u = LoadBig(Take(static_cast<std::size_t>(width)), width);
    } else if (b >= 0xd0 && b <= 0xd3) {
        ++_p;
        const int width = 1 << (b - 0xd0);
        const std::int64_t v = LoadSigned(Take(static_cast<std::size_t>(width)), width);
        // A signed form may hold a number that is not negative. d0 05 is handed over as `u` = 5,
        // so ReadInteger accepts it for unsigned members too.
        if (v < 0) {
            negative = true;
            i = v;
        } else {
            u = static_cast<std::uint64_t>(v);
        }
    } else {
        WrongType("integer");
    }
}

double Reader::ReadIntegerAsNumber() {
    // Checked here so that the error says "expected number"; ReadWideInteger would say "expected
    // integer".
    if (!NextIsInteger()) WrongType("number");
    bool negative = false;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    ReadWideInteger(negative, u, i);
    return negative ? static_cast<double>(i) : static_cast<double>(u);
}

bool Reader::NextIsExt() const {
    const std::uint8_t b = Peek();
    return (b >= 0xd4 && b <= 0xd8) || (b >= 0xc7 && b <= 0xc9);
}

Reader::Ext Reader::ReadExt(const char* expected) {
    const std::uint8_t b = Peek();
    std::uint32_t n;
    if (b >= 0xd4 && b <= 0xd8) {
        ++_p;
        // The fixed forms hold 1, 2, 4, 8 or 16 bytes: d6 gives 1 << 2, 4 bytes.
        n = 1u << (b - 0xd4);
    } else if (b >= 0xc7 && b <= 0xc9) {
        ++_p;
        n = Length(b == 0xc7 ? 1 : b == 0xc8 ? 2 : 4);
    } else {
        WrongType(expected);
    }
    // The extension's type byte stands between length and payload and is not counted in `n`.
    const auto type = static_cast<std::int8_t>(*Take(1));
    // Data points into the input, so it is usable only while those bytes live.
    return {type, Take(n), n};
}

void Reader::Skip(std::uint32_t count) {
    // One loop over the values, not a call per array or map: a list of thousands of records is walked
    // in one go. `left` is what remains to skip at the level being walked; `outer` what remained at
    // each level around it. Faults come out exactly where and as a walk value by value finds them.
    std::uint64_t outer[MaxNestingDepth];
    std::size_t levels = 0;
    std::uint64_t left = count;
    for (;;) {
        // One value can end several containers, so this loops. After the 1 in [[1]] both levels
        // have nothing left and are closed here, each giving back the depth that Enter took.
        while (left == 0) {
            if (levels == 0) return;
            left = outer[--levels];
            --_depth;
        }
        // Counts a container as done before going into it, so the number saved in `outer` covers
        // only what follows it.
        --left;
        const std::uint8_t b = Peek();
        if (b < 0x80 || b >= 0xe0) {  // fixint
            ++_p;
            continue;
        }
        std::uint32_t n = 0;
        std::uint64_t values = 0;
        if (b < 0x90) {  // fixmap
            ++_p;
            n = b & 0x0fu;
            // Keys and items are both values to walk: 82 gives 4. The 64-bit product keeps a
            // 32-bit length from wrapping when doubled.
            values = 2ull * n;
        } else if (b < 0xa0) {  // fixarray
            ++_p;
            n = b & 0x0fu;
            values = n;
        } else if (b < 0xc0) {  // fixstr
            ++_p;
            (void)Take(b & 0x1fu);
            continue;
        } else {
            switch (b) {
                case 0xc0:
                case 0xc2:
                case 0xc3:
                    ++_p;
                    continue;
                // ReadBin, like ReadExt and ReadStr below, peeks the type byte itself, so `_p`
                // must not be advanced first.
                case 0xc4:
                case 0xc5:
                case 0xc6:
                    (void)ReadBin();
                    continue;
                case 0xc7:
                case 0xc8:
                case 0xc9:
                case 0xd4:
                case 0xd5:
                case 0xd6:
                case 0xd7:
                case 0xd8:
                    (void)ReadExt("ext");
                    continue;
                case 0xca:
                case 0xce:
                case 0xd2:
                    ++_p;
                    (void)Take(4);
                    continue;
                case 0xcb:
                case 0xcf:
                case 0xd3:
                    ++_p;
                    (void)Take(8);
                    continue;
                case 0xcc:
                case 0xd0:
                    ++_p;
                    (void)Take(1);
                    continue;
                case 0xcd:
                case 0xd1:
                    ++_p;
                    (void)Take(2);
                    continue;
                case 0xd9:
                case 0xda:
                case 0xdb:
                    (void)ReadStr();
                    continue;
                // Here break leads to Enter below, while continue goes on to the next value.
                case 0xdc:
                case 0xdd:
                    ++_p;
                    n = Length(b == 0xdc ? 2 : 4);
                    values = n;
                    break;
                case 0xde:
                case 0xdf:
                    ++_p;
                    n = Length(b == 0xde ? 2 : 4);
                    values = 2ull * n;
                    break;
                default:
                    Detail::Malformed("malformed MessagePack data");  // c1, never used
            }
        }
        Enter(n, values);
        // Enter adds no depth for an empty container, so pushing a level for it would lower
        // `_depth` once too often.
        if (n == 0) continue;
        // Enter has checked the depth, so `outer` has room.
        outer[levels++] = left;
        left = values;
    }
}

void Reader::WrongType(const char* expected) const {
    const std::uint8_t b = Peek();
    // Stays for c7 to c9 and d4 to d8, which match no branch below.
    const char* got = "ext";
    if (b < 0x80 || (b >= 0xcc && b <= 0xcf)) {
        got = "positive integer";
    } else if (b >= 0xe0) {
        got = "negative integer";
    } else if (b >= 0xd0 && b <= 0xd3) {
        const int width = 1 << (b - 0xd0);
        // The sign lies in the payload, which nobody has bounds-checked yet; the 1 is the type
        // byte. d1 with one byte after it leaves 2 of the 3 needed.
        if (static_cast<std::size_t>(_end - _p) < static_cast<std::size_t>(width) + 1)
            Detail::Malformed("unexpected end of data");
        got = LoadSigned(_p + 1, width) < 0 ? "negative integer" : "positive integer";
    } else if ((b & 0xf0) == 0x80 || b == 0xde || b == 0xdf) {
        got = "map";
    } else if ((b & 0xf0) == 0x90 || b == 0xdc || b == 0xdd) {
        got = "array";
    } else if ((b & 0xe0) == 0xa0 || (b >= 0xd9 && b <= 0xdb)) {
        got = "str";
    } else if (b == 0xc0) {
        got = "nil";
    } else if (b == 0xc2 || b == 0xc3) {
        got = "boolean";
    } else if (b == 0xca) {
        got = "float 32";
    } else if (b == 0xcb) {
        got = "float 64";
    } else if (b >= 0xc4 && b <= 0xc6) {
        got = "bin";
    } else if (b == 0xc1) {
        Detail::Malformed("malformed MessagePack data");
    }
    Detail::Fail(std::string("expected ") + expected + ", got " + got);
}

void Reader::OutOfRange(std::uint64_t value, const char* target) {
    Detail::Fail("value " + std::to_string(value) + " does not fit the " + target + " member");
}

// Separate from OutOfRange so that negative values print with their sign and unsigned ones above
// INT64_MAX print whole.
void Reader::OutOfRangeSigned(std::int64_t value, const char* target) {
    Detail::Fail("value " + std::to_string(value) + " does not fit the " + target + " member");
}

void Reader::NestingTooDeep() {
    throw Detail::MalformedInput("nesting deeper than " + std::to_string(MaxNestingDepth) + " levels");
}

}  // namespace Wire
