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

std::uint64_t Load64(const char* p) {
    return (std::uint64_t{Load32(p)} << 32) | Load32(p + 4);
}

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

// Bytes that a resize leaves as they are: a decompressed body is written over in full at once, and
// clearing hundreds of kilobytes first would be a good part of the time it takes.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}  // NOLINT: rebinding copies
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(at)) U;
        else
            ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
using PlainBuffer = std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>>;

// Checks what one LZ4 block of `blockSize` bytes claims to come out at, before anything is made.
void CheckClaim(std::size_t blockSize, std::size_t plainSize) {
    // An LZ4 block expands at most about 255 times; a larger claim is corrupt.
    if (plainSize > std::uint64_t{blockSize} * 255u + 16u) Fail("compressed body declares an invalid length");
}

// Decompresses one LZ4 block of exactly `plainSize` bytes onto the end of `out`, whose capacity has
// room for it.
void DecompressBlock(const std::uint8_t* block, std::size_t blockSize, std::size_t plainSize,
                     PlainBuffer& out) {
    if (plainSize == 0) {
        if (blockSize != 1 || block[0] != 0) Fail("corrupt LZ4 block");
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + plainSize);
    const int got =
        LZ4_decompress_safe(reinterpret_cast<const char*>(block), reinterpret_cast<char*>(out.data() + at),
                            static_cast<int>(blockSize), static_cast<int>(plainSize));
    if (got < 0 || static_cast<std::size_t>(got) != plainSize) Fail("corrupt LZ4 block");
}

// A compressed body found in the bytes, every length it claims checked and added up: extension 99
// ([plain length as an integer, one LZ4 block]) or the chunked form, extension 98 leading an array of
// `Count` elements ([ext 98 holding one plain length per chunk, then one bin per chunk, each an LZ4
// block]; the body is the chunks joined, each coming out at exactly its length).
struct CompressedBody {
    bool Chunked = false;
    Reader::Ext Data{};  // extension 99, or the chunk lengths of extension 98
    std::uint32_t Count = 0;
    std::size_t ChunksAt = 0;  // where the first chunk's bin starts
    std::size_t PlainSize = 0;
    std::size_t End = 0;
};

void FindSingle(CompressedBody& body) {
    Reader header(body.Data.Data, body.Data.Size, 0, 0, "compressed body");
    body.PlainSize = ReadLength(header);
    CheckClaim(body.Data.Size - header.Offset(), body.PlainSize);
}

// `r` stands after the extension of chunk lengths.
void FindChunks(Reader& r, CompressedBody& body) {
    Reader header(body.Data.Data, body.Data.Size, 0, 0, "compressed body");
    body.ChunksAt = r.Offset();
    std::uint32_t chunk = 1;
    for (; header.Offset() < body.Data.Size; ++chunk) {
        const std::size_t plainSize = ReadLength(header);
        if (chunk >= body.Count) Fail("compressed body has more chunk lengths than chunks");
        const std::span<const std::uint8_t> block = r.ReadBin();
        CheckClaim(block.size(), plainSize);
        if (plainSize > MaxDecompressedSize - body.PlainSize)
            Fail("compressed body declares an invalid length");
        body.PlainSize += plainSize;
    }
    if (chunk != body.Count) Fail("compressed body has more chunks than chunk lengths");
    r.Leave(body.Count);
}

// `out` has room for the whole plain body.
void Decompress(std::span<const std::uint8_t> bytes, const CompressedBody& body, PlainBuffer& out) {
    Reader header(body.Data.Data, body.Data.Size, 0, 0, "compressed body");
    if (!body.Chunked) {
        const std::size_t plainSize = ReadLength(header);
        DecompressBlock(body.Data.Data + header.Offset(), body.Data.Size - header.Offset(), plainSize, out);
        return;
    }
    Reader r(bytes.data(), bytes.size(), body.ChunksAt, 0, "compressed body");
    while (header.Offset() < body.Data.Size) {
        const std::size_t plainSize = ReadLength(header);
        const std::span<const std::uint8_t> block = r.ReadBin();
        DecompressBlock(block.data(), block.size(), plainSize, out);
    }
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

// True, with `body` filled, when the value at `offset` is a compressed form; any other value is left
// to be read as it stands. Nothing is allocated.
bool FindCompressed(std::span<const std::uint8_t> bytes, std::size_t offset, CompressedBody& body) {
    Reader r(bytes.data(), bytes.size(), offset, 0, "compressed body");
    if (r.NextIsExt()) {
        body.Data = r.ReadExt("ext");
        if (body.Data.Type != Lz4BlockExtensionType) return false;
        FindSingle(body);
        body.End = r.Offset();
        return true;
    }
    if (!r.NextIsArray()) return false;
    body.Count = r.ReadArray();
    if (body.Count == 0 || !r.NextIsExt()) return false;
    body.Data = r.ReadExt("ext");
    if (body.Data.Type != Lz4ChunkedExtensionType) return false;
    body.Chunked = true;
    StructureFirst(bytes, offset, [&] { FindChunks(r, body); });
    body.End = r.Offset();
    return true;
}

// Reads the plain value at `offset` within `budget`, of which `charged` bytes are taken already.
std::size_t ReadPlain(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t budget,
                      std::size_t charged, const char* what, ReadFunction read, void* value) {
    Reader r(bytes.data(), bytes.size(), offset, budget, what);
    r.ChargeMemory(charged);
    StructureFirst(bytes, offset, [&] { read(r, value); });
    return r.Offset();
}

}  // namespace

std::size_t ReadBody(std::span<const std::uint8_t> bytes, std::size_t offset,
                     const SerializerOptions& options, const char* what, ReadFunction read, void* value) {
    try {
        CompressedBody body;
        if (options.Lz4BlockCompression && FindCompressed(bytes, offset, body)) {
            // The plain body is memory that the read takes: charged before it is made.
            const std::size_t budget = MemoryBudget(body.PlainSize, options.MemoryCeiling);
            const std::size_t charged = body.PlainSize == 0 ? 0 : body.PlainSize + HeapBlockOverhead;
            if (charged > budget) OverBudget(what, budget);
            PlainBuffer plain;
            plain.reserve(body.PlainSize);
            Decompress(bytes, body, plain);
            (void)ReadPlain(plain, 0, budget, charged, what, read, value);
            return body.End;
        }
        const std::size_t input = offset < bytes.size() ? bytes.size() - offset : 0;
        return ReadPlain(bytes, offset, MemoryBudget(input, options.MemoryCeiling), 0, what, read, value);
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
    const int compressed =
        LZ4_compress_default(reinterpret_cast<const char*>(body.data()), block.data(),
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
        case 4:
            seconds = Load32(d);
            break;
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
        default:
            Fail("invalid timestamp length " + std::to_string(ext.Size));
    }
    if (nanos >= 1'000'000'000u) Fail("invalid timestamp nanoseconds");
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / TicksPerSecond - 1;
    if (seconds > limit || seconds < -limit) Fail("timestamp out of range");
    return DateTime{TimeSpan{seconds * TicksPerSecond + nanos / 100}};
}

}  // namespace

DateTime ReadDateTime(Reader& r) {
    return DateTimeFrom(r.ReadExt("timestamp"));
}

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
        r.ChargeText(text.size());
        v = std::string(text);
    } else if (b >= 0xc4 && b <= 0xc6) {
        ByteBlock block;
        Codec<ByteBlock>::Read(r, block);
        v = std::move(block);
    } else if (r.NextIsArray()) {
        const std::uint32_t count = r.ReadArray();
        r.ChargeBlock(std::uint64_t{count} * sizeof(Value));
        ValueArray a(count);
        for (auto& e : a) ReadValue(r, e);
        r.Leave(count);
        v = std::move(a);
    } else if (r.NextIsExt()) {
        const Reader::Ext ext = r.ReadExt("ext");
        if (ext.Type != -1) {
            char text[8];
            std::snprintf(text, sizeof text, "%02x",
                          static_cast<unsigned>(static_cast<std::uint8_t>(ext.Type)));
            Fail(std::string("Extension type code 0x") + text + " is not supported by the ValueCodec.");
        }
        v = DateTimeFrom(ext);
    } else if ((b & 0xf0) == 0x80 || b == 0xde || b == 0xdf) {
        const std::uint32_t count = r.ReadMap();
        r.ChargeBlock(std::uint64_t{count} * sizeof(ValueEntry));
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
