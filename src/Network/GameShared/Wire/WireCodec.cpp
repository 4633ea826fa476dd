#include "Network/GameShared/Wire/WireCodec.h"

#include <lz4.h>

#include <cstdio>
#include <cstring>
#include <new>

namespace Wire::Detail {

namespace {

std::uint32_t Load32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (std::uint32_t{u[0]} << 24) | (std::uint32_t{u[1]} << 16) | (std::uint32_t{u[2]} << 8) | u[3];
}

std::uint64_t Load64(const char* p) { return (std::uint64_t{Load32(p)} << 32) | Load32(p + 4); }

void Store32(char* p, std::uint32_t v) {
    p[0] = static_cast<char>(v >> 24);
    p[1] = static_cast<char>(v >> 16);
    p[2] = static_cast<char>(v >> 8);
    p[3] = static_cast<char>(v);
}

void Store64(char* p, std::uint64_t v) {
    Store32(p, static_cast<std::uint32_t>(v >> 32));
    Store32(p + 4, static_cast<std::uint32_t>(v));
}

constexpr std::int64_t TicksPerSecond = 10'000'000;

}  // namespace

namespace {

// A non-negative integer that opens a compressed body's header (any integer form).
std::size_t ReadLength(Reader& r) {
    if (!r.NextIsInteger()) {
        r.Skip();  // a broken value reports as such first
        Fail("compressed body has no length");
    }
    bool negative = false;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    r.ReadWideInteger(negative, u, i);
    if (negative || u > MaxDecompressedSize) Fail("compressed body declares an invalid length");
    return static_cast<std::size_t>(u);
}

// Decompresses one LZ4 block of exactly `plainSize` bytes onto the end of `out`.
void DecompressBlock(const std::uint8_t* block, std::size_t blockSize, std::size_t plainSize,
                     PlainBuffer& out) {
    // An LZ4 block expands at most about 255 times; a larger claim is corrupt.
    if (plainSize > std::uint64_t{blockSize} * 255u + 16u) Fail("compressed body declares an invalid length");
    if (out.size() + plainSize > MaxDecompressedSize) Fail("compressed body declares an invalid length");
    if (plainSize == 0) {
        if (blockSize != 1 || block[0] != 0) Fail("corrupt LZ4 block");
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + plainSize);
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(block), reinterpret_cast<char*>(out.data() + at),
                                        static_cast<int>(blockSize), static_cast<int>(plainSize));
    if (got < 0 || static_cast<std::size_t>(got) != plainSize) Fail("corrupt LZ4 block");
}

// Extension 99: [plain length as an integer, one LZ4 block].
void DecompressSingle(const Reader::Ext& ext, PlainBuffer& out) {
    Reader header(ext.Data, ext.Size, 0, 0, "compressed body");
    const std::size_t plainSize = ReadLength(header);
    DecompressBlock(ext.Data + header.Offset(), ext.Size - header.Offset(), plainSize, out);
}

// Extension 98 leading an array of `count` elements: [ext 98 holding one plain length per chunk,
// then one bin per chunk, each an LZ4 block]. `r` stands after the extension. The body is the chunks
// joined; each must come out at exactly its length.
void DecompressChunks(Reader& r, std::uint32_t count, const Reader::Ext& lengths, PlainBuffer& out) {
    Reader header(lengths.Data, lengths.Size, 0, 0, "compressed body");
    std::uint32_t chunk = 1;
    for (; header.Offset() < lengths.Size; ++chunk) {
        const std::size_t plainSize = ReadLength(header);
        if (chunk >= count) Fail("compressed body has more chunk lengths than chunks");
        const std::span<const std::uint8_t> block = r.ReadBin();
        DecompressBlock(block.data(), block.size(), plainSize, out);
    }
    if (chunk != count) Fail("compressed body has more chunks than chunk lengths");
    r.Leave(count);
}

// Throws the structural fault of the value at `offset`, if it has one.
void CheckWellFormed(std::span<const std::uint8_t> bytes, std::size_t offset) {
    Reader r(bytes.data(), bytes.size(), offset, 0, "value");
    r.Skip();
}

// Runs `step`; a decoding error it raises gives way to a structural fault of the value at `offset`.
template <class Step>
void StructureFirst(std::span<const std::uint8_t> bytes, std::size_t offset, Step&& step) {
    try {
        step();
    } catch (const MalformedInput&) {
        throw;
    } catch (const WireDecodeException&) {
        CheckWellFormed(bytes, offset);
        throw;
    }
}

// When the value at `offset` is a compressed form, decompresses it into `plain`, sets `end` past it
// and returns true; any other value is left to be read as it stands.
bool Unwrap(std::span<const std::uint8_t> bytes, std::size_t offset, PlainBuffer& plain,
            std::size_t& end) {
    Reader r(bytes.data(), bytes.size(), offset, 0, "compressed body");
    if (r.NextIsExt()) {
        const Reader::Ext ext = r.ReadExt("ext");
        if (ext.Type != Lz4BlockExtensionType) return false;
        DecompressSingle(ext, plain);
        end = r.Offset();
        return true;
    }
    if (!r.NextIsArray()) return false;
    const std::uint32_t count = r.ReadArray();
    if (count == 0 || !r.NextIsExt()) return false;
    const Reader::Ext lengths = r.ReadExt("ext");
    if (lengths.Type != Lz4ChunkedExtensionType) return false;
    StructureFirst(bytes, offset, [&] { DecompressChunks(r, count, lengths, plain); });
    end = r.Offset();
    return true;
}

std::size_t ReadPlain(std::span<const std::uint8_t> bytes, std::size_t offset, const char* what, ReadFunction read,
                      void* value) {
    const std::size_t input = offset < bytes.size() ? bytes.size() - offset : 0;
    Reader r(bytes.data(), bytes.size(), offset, MemoryBudget(input), what);
    StructureFirst(bytes, offset, [&] { read(r, value); });
    return r.Offset();
}

}  // namespace

std::span<const std::uint8_t> PlainBody(std::span<const std::uint8_t> bytes, bool decompress,
                                        PlainBuffer& plain) {
    std::size_t end = 0;
    if (decompress && Unwrap(bytes, 0, plain, end)) return plain;
    return bytes;
}

std::size_t ReadBody(std::span<const std::uint8_t> bytes, std::size_t offset, bool decompress, const char* what,
                     ReadFunction read, void* value) {
    try {
        if (decompress) {
            PlainBuffer plain;
            std::size_t end = offset;
            if (Unwrap(bytes, offset, plain, end)) {
                (void)ReadPlain(plain, 0, what, read, value);
                return end;
            }
        }
        return ReadPlain(bytes, offset, what, read, value);
    } catch (const std::bad_alloc&) {
        Fail(std::string("out of memory while decoding ") + what);
    } catch (const std::length_error&) {
        Fail(std::string("out of memory while decoding ") + what);
    }
}

void AppendCompressed(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> body) {
    if (body.size() < CompressionThreshold) {
        out.insert(out.end(), body.begin(), body.end());
        return;
    }
    if (body.size() > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE))
        throw std::length_error("body too large for an LZ4 block");
    std::vector<char> block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(body.size()))));
    const int compressed = LZ4_compress_default(reinterpret_cast<const char*>(body.data()), block.data(),
                                                static_cast<int>(body.size()), static_cast<int>(block.size()));
    if (compressed <= 0) throw std::runtime_error("LZ4 compression failed");
    ByteSink sink(out);
    Packer p(sink);
    p.pack_ext(static_cast<std::size_t>(compressed) + 5, Lz4BlockExtensionType);
    char length[5];
    length[0] = static_cast<char>(0xd2);
    Store32(length + 1, static_cast<std::uint32_t>(body.size()));
    p.pack_ext_body(length, 5);
    p.pack_ext_body(block.data(), static_cast<std::uint32_t>(compressed));
}

void WriteDateTime(Packer& p, DateTime value) {
    const std::int64_t ticks = Ticks(value);
    std::int64_t seconds = ticks / TicksPerSecond;
    std::int64_t rest = ticks % TicksPerSecond;
    if (rest < 0) {
        rest += TicksPerSecond;
        --seconds;
    }
    const auto nanos = static_cast<std::uint32_t>(rest * 100);
    char buf[12];
    if (seconds >= 0 && (seconds >> 34) == 0) {
        if (nanos == 0 && (seconds >> 32) == 0) {
            Store32(buf, static_cast<std::uint32_t>(seconds));
            p.pack_ext(4, -1);
            p.pack_ext_body(buf, 4);
        } else {
            Store64(buf, (std::uint64_t{nanos} << 34) | static_cast<std::uint64_t>(seconds));
            p.pack_ext(8, -1);
            p.pack_ext_body(buf, 8);
        }
        return;
    }
    Store32(buf, nanos);
    Store64(buf + 4, static_cast<std::uint64_t>(seconds));
    p.pack_ext(12, -1);
    p.pack_ext_body(buf, 12);
}

namespace {

DateTime DateTimeFrom(const Reader::Ext& ext) {
    if (ext.Type != -1) Fail("expected timestamp, got extension type " + std::to_string(ext.Type));
    const char* d = reinterpret_cast<const char*>(ext.Data);
    std::int64_t seconds = 0;
    std::uint32_t nanos = 0;
    switch (ext.Size) {
    case 4: seconds = Load32(d); break;
    case 8: {
        const std::uint64_t v = Load64(d);
        nanos = static_cast<std::uint32_t>(v >> 34);
        seconds = static_cast<std::int64_t>(v & ((std::uint64_t{1} << 34) - 1));
        break;
    }
    case 12:
        nanos = Load32(d);
        seconds = static_cast<std::int64_t>(Load64(d + 4));
        break;
    default: Fail("invalid timestamp length " + std::to_string(ext.Size));
    }
    if (nanos >= 1'000'000'000u) Fail("invalid timestamp nanoseconds");
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / TicksPerSecond - 1;
    if (seconds > limit || seconds < -limit) Fail("timestamp out of range");
    return DateTime{TimeSpan{seconds * TicksPerSecond + nanos / 100}};
}

}  // namespace

DateTime ReadDateTime(Reader& r) { return DateTimeFrom(r.ReadExt("timestamp")); }

void WriteGuid(Packer& p, const Guid& value) {
    p.pack_bin(16);
    p.pack_bin_body(reinterpret_cast<const char*>(value.Bytes.data()), 16);
}

Guid ReadGuid(Reader& r) {
    const std::span<const std::uint8_t> bytes = r.ReadBin();
    if (bytes.size() != 16) Fail("Invalid Guid Size.");
    Guid g;
    std::memcpy(g.Bytes.data(), bytes.data(), 16);
    return g;
}

void WriteValue(Packer& p, const Value& value) {
    std::visit(
        [&p](const auto& v) {
            using V = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                p.pack_nil();
            } else if constexpr (std::is_same_v<V, ValueArray>) {
                p.pack_array(static_cast<std::uint32_t>(v.size()));
                for (const auto& e : v) WriteValue(p, e);
            } else if constexpr (std::is_same_v<V, ValueMap>) {
                p.pack_map(static_cast<std::uint32_t>(v.size()));
                for (const auto& e : v) {
                    WriteValue(p, e.Key);
                    WriteValue(p, e.Item);
                }
            } else {
                Codec<V>::Write(p, v);
            }
        },
        value.Get());
}

void ReadValue(Reader& r, Value& out) {
    auto& v = out.Get();
    const std::uint8_t b = r.Peek();
    if (r.TryNil()) {
        v = std::monostate{};
    } else if (b == 0xc2 || b == 0xc3) {
        v = r.ReadBool();
    } else if (r.NextIsInteger()) {
        bool negative = false;
        std::uint64_t u = 0;
        std::int64_t i = 0;
        r.ReadWideInteger(negative, u, i);
        if (!negative) {
            if (u <= 0xff)
                v = static_cast<std::uint8_t>(u);
            else if (u <= 0xffff)
                v = static_cast<std::uint16_t>(u);
            else if (u <= 0xffffffffu)
                v = static_cast<std::uint32_t>(u);
            else
                v = u;
        } else if (i >= -128) {
            v = static_cast<std::int8_t>(i);
        } else if (i >= -32768) {
            v = static_cast<std::int16_t>(i);
        } else if (i >= std::numeric_limits<std::int32_t>::min()) {
            v = static_cast<std::int32_t>(i);
        } else {
            v = i;
        }
    } else if (b == 0xca) {
        v = static_cast<float>(r.ReadNumber());
    } else if (b == 0xcb) {
        v = r.ReadNumber();
    } else if ((b & 0xe0) == 0xa0 || (b >= 0xd9 && b <= 0xdb)) {
        const std::string_view text = r.ReadStr();
        r.ChargeMemory(text.size());
        v = std::string(text);
    } else if (b >= 0xc4 && b <= 0xc6) {
        ByteBlock block;
        Codec<ByteBlock>::Read(r, block);
        v = std::move(block);
    } else if (r.NextIsArray()) {
        const std::uint32_t count = r.ReadArray();
        r.ChargeMemory(std::uint64_t{count} * sizeof(Value));
        ValueArray a(count);
        for (auto& e : a) ReadValue(r, e);
        r.Leave(count);
        v = std::move(a);
    } else if (r.NextIsExt()) {
        const Reader::Ext ext = r.ReadExt("ext");
        if (ext.Type != -1) {
            char text[8];
            std::snprintf(text, sizeof text, "%02x", static_cast<unsigned>(static_cast<std::uint8_t>(ext.Type)));
            Fail(std::string("Extension type code 0x") + text + " is not supported by the ValueCodec.");
        }
        v = DateTimeFrom(ext);
    } else if ((b & 0xf0) == 0x80 || b == 0xde || b == 0xdf) {
        const std::uint32_t count = r.ReadMap();
        r.ChargeMemory(std::uint64_t{count} * sizeof(ValueEntry));
        ValueMap m(count);
        for (auto& e : m) {
            ReadValue(r, e.Key);
            ReadValue(r, e.Item);
        }
        r.Leave(count);
        v = std::move(m);
    } else {
        r.Skip();  // the one reserved byte: reported as malformed
    }
}

}  // namespace Wire::Detail
