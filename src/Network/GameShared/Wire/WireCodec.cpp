#include "Network/GameShared/Wire/WireCodec.h"

#include <lz4.h>

#include <cstdio>
#include <cstring>
#include <new>

namespace Wire::Detail {

namespace {

const char* TypeName(msgpack::type::object_type type) {
    switch (type) {
    case msgpack::type::NIL: return "nil";
    case msgpack::type::BOOLEAN: return "boolean";
    case msgpack::type::POSITIVE_INTEGER: return "positive integer";
    case msgpack::type::NEGATIVE_INTEGER: return "negative integer";
    case msgpack::type::FLOAT32: return "float 32";
    case msgpack::type::FLOAT64: return "float 64";
    case msgpack::type::STR: return "str";
    case msgpack::type::BIN: return "bin";
    case msgpack::type::ARRAY: return "array";
    case msgpack::type::MAP: return "map";
    case msgpack::type::EXT: return "ext";
    }
    return "unknown";
}

// msgpack-cxx's tree builder with two guards: every array or map length is charged against the bytes
// left in the input, and strings, byte blocks and extensions point into the input instead of being
// copied (the tree never outlives the conversion that reads it).
class BoundedVisitor : public msgpack::v2::detail::create_object_visitor {
public:
    BoundedVisitor(std::size_t budget, const msgpack::unpack_limit& limit)
        : create_object_visitor(&ReferenceAll, nullptr, limit), _budget(budget) {}

    bool start_array(std::uint32_t count) {
        Charge(count);
        return create_object_visitor::start_array(count);
    }
    bool start_map(std::uint32_t count) {
        Charge(2ull * count);
        return create_object_visitor::start_map(count);
    }

private:
    static bool ReferenceAll(msgpack::type::object_type, std::size_t, void*) { return true; }

    void Charge(std::uint64_t elements) {
        if (elements > _budget) Fail("array or map length exceeds the input");
        _budget -= static_cast<std::size_t>(elements);
    }

    std::size_t _budget;
};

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
thread_local msgpack::zone t_zone;
thread_local bool t_zoneBusy = false;
}  // namespace

msgpack::zone* AcquireZone() {
    if (t_zoneBusy) return new msgpack::zone();
    t_zoneBusy = true;
    return &t_zone;
}

void ReleaseZone(msgpack::zone* zone) {
    if (zone != &t_zone) {
        delete zone;
        return;
    }
    t_zone.clear();
    t_zoneBusy = false;
}

void Fail(const std::string& reason) { throw WireDecodeException(reason); }

void WrongType(const msgpack::object& o, const char* expected) {
    Fail(std::string("expected ") + expected + ", got " + TypeName(o.type));
}

void OutOfRange(const msgpack::object& o, const char* target) {
    const std::string value = o.type == msgpack::type::POSITIVE_INTEGER ? std::to_string(o.via.u64)
                                                                        : std::to_string(o.via.i64);
    Fail("value " + value + " does not fit the " + target + " member");
}

void Rethrow(const WireDecodeException& inner, const char* record, int key) {
    std::string level = std::string(record) + "[" + std::to_string(key) + "]";
    throw WireDecodeException(inner.Reason(), inner.Path().empty() ? level : inner.Path() + " < " + level);
}

msgpack::object ParseValue(const std::uint8_t* data, std::size_t size, std::size_t& offset, msgpack::zone& zone) {
    if (offset >= size) Fail("unexpected end of data");
    const std::size_t left = size - offset;
    // Lengths beyond what is left are rejected by the budget; the limits keep msgpack's own checks in line.
    const auto cap = static_cast<std::size_t>(std::min<std::uint64_t>(left, 0xffffffffu));
    msgpack::unpack_limit limit(cap, cap / 2, cap, cap, cap, MaxNestingDepth);
    BoundedVisitor visitor(left, limit);
    visitor.set_zone(zone);
    std::size_t off = offset;
    try {
        const msgpack::parse_return ret =
            msgpack::v2::detail::parse_imp(reinterpret_cast<const char*>(data), size, off, visitor);
        if (ret != msgpack::PARSE_SUCCESS && ret != msgpack::PARSE_EXTRA_BYTES) Fail("malformed MessagePack data");
    } catch (const msgpack::insufficient_bytes&) {
        Fail("unexpected end of data");
    } catch (const msgpack::depth_size_overflow&) {
        Fail("nesting deeper than " + std::to_string(MaxNestingDepth) + " levels");
    } catch (const msgpack::size_overflow&) {
        Fail("length exceeds the input");
    } catch (const msgpack::parse_error&) {
        Fail("malformed MessagePack data");
    } catch (const msgpack::unpack_error& e) {
        Fail(std::string("malformed MessagePack data: ") + e.what());
    } catch (const std::bad_alloc&) {
        Fail("out of memory while parsing");
    }
    offset = off;
    return visitor.data();
}

namespace {

// A non-negative integer read from the value at `offset` of a compressed body's header.
std::size_t ReadLength(const std::uint8_t* data, std::size_t size, std::size_t& offset) {
    msgpack::zone zone;
    const msgpack::object o = ParseValue(data, size, offset, zone);
    if (o.type == msgpack::type::NEGATIVE_INTEGER) Fail("compressed body declares an invalid length");
    if (o.type != msgpack::type::POSITIVE_INTEGER) Fail("compressed body has no length");
    if (o.via.u64 > MaxDecompressedSize) Fail("compressed body declares an invalid length");
    return static_cast<std::size_t>(o.via.u64);
}

// Decompresses one LZ4 block of exactly `plainSize` bytes onto the end of `out`.
void DecompressBlock(const char* block, std::size_t blockSize, std::size_t plainSize, std::vector<std::uint8_t>& out) {
    // An LZ4 block expands at most about 255 times; a larger claim is corrupt.
    if (plainSize > std::uint64_t{blockSize} * 255u + 16u) Fail("compressed body declares an invalid length");
    if (out.size() + plainSize > MaxDecompressedSize) Fail("compressed body declares an invalid length");
    if (plainSize == 0) {
        if (blockSize != 1 || block[0] != 0) Fail("corrupt LZ4 block");
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + plainSize);
    const int got = LZ4_decompress_safe(block, reinterpret_cast<char*>(out.data() + at), static_cast<int>(blockSize),
                                        static_cast<int>(plainSize));
    if (got < 0 || static_cast<std::size_t>(got) != plainSize) Fail("corrupt LZ4 block");
}

// Extension 99: [plain length as an integer, one LZ4 block].
void DecompressSingle(const msgpack::object& o, std::vector<std::uint8_t>& out) {
    const auto* ext = reinterpret_cast<const std::uint8_t*>(o.via.ext.data());
    std::size_t headerEnd = 0;
    const std::size_t plainSize = ReadLength(ext, o.via.ext.size, headerEnd);
    DecompressBlock(reinterpret_cast<const char*>(ext + headerEnd), o.via.ext.size - headerEnd, plainSize, out);
}

// Extension 98 leading an array: [ext 98 holding one plain length per chunk, then one bin per chunk,
// each an LZ4 block]. The body is the chunks joined; each must come out at exactly its length.
void DecompressChunks(const msgpack::object_array& a, std::vector<std::uint8_t>& out) {
    const msgpack::object_ext& lengths = a.ptr[0].via.ext;
    const auto* ext = reinterpret_cast<const std::uint8_t*>(lengths.data());
    std::size_t at = 0;
    std::uint32_t chunk = 1;
    for (; at < lengths.size; ++chunk) {
        const std::size_t plainSize = ReadLength(ext, lengths.size, at);
        if (chunk >= a.size) Fail("compressed body has more chunk lengths than chunks");
        const msgpack::object& block = a.ptr[chunk];
        if (block.type != msgpack::type::BIN) WrongType(block, "bin");
        DecompressBlock(block.via.bin.ptr, block.via.bin.size, plainSize, out);
    }
    if (chunk != a.size) Fail("compressed body has more chunks than chunk lengths");
}

}  // namespace

msgpack::object ParseBody(const std::uint8_t* data, std::size_t size, std::size_t& offset, msgpack::zone& zone,
                          std::vector<std::uint8_t>& scratch, bool decompress) {
    msgpack::object o = ParseValue(data, size, offset, zone);
    if (!decompress) return o;
    scratch.clear();
    if (o.type == msgpack::type::EXT && o.via.ext.type() == Lz4BlockExtensionType)
        DecompressSingle(o, scratch);
    else if (o.type == msgpack::type::ARRAY && o.via.array.size > 0 && o.via.array.ptr[0].type == msgpack::type::EXT &&
             o.via.array.ptr[0].via.ext.type() == Lz4ChunkedExtensionType)
        DecompressChunks(o.via.array, scratch);
    else
        return o;
    std::size_t inner = 0;
    return ParseValue(scratch.data(), scratch.size(), inner, zone);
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

DateTime ReadDateTime(const msgpack::object& o) {
    if (o.type != msgpack::type::EXT) WrongType(o, "timestamp");
    if (o.via.ext.type() != -1) Fail("expected timestamp, got extension type " + std::to_string(o.via.ext.type()));
    const char* d = o.via.ext.data();
    std::int64_t seconds = 0;
    std::uint32_t nanos = 0;
    switch (o.via.ext.size) {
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
    default: Fail("invalid timestamp length " + std::to_string(o.via.ext.size));
    }
    if (nanos >= 1'000'000'000u) Fail("invalid timestamp nanoseconds");
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / TicksPerSecond - 1;
    if (seconds > limit || seconds < -limit) Fail("timestamp out of range");
    return DateTime{TimeSpan{seconds * TicksPerSecond + nanos / 100}};
}

void WriteGuid(Packer& p, const Guid& value) {
    p.pack_bin(16);
    p.pack_bin_body(reinterpret_cast<const char*>(value.Bytes.data()), 16);
}

Guid ReadGuid(const msgpack::object& o) {
    if (o.type != msgpack::type::BIN) WrongType(o, "bin");
    if (o.via.bin.size != 16) Fail("Invalid Guid Size.");
    Guid g;
    std::memcpy(g.Bytes.data(), o.via.bin.ptr, 16);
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

void ReadValue(const msgpack::object& o, Value& out) {
    auto& v = out.Get();
    switch (o.type) {
    case msgpack::type::NIL: v = std::monostate{}; return;
    case msgpack::type::BOOLEAN: v = o.via.boolean; return;
    case msgpack::type::POSITIVE_INTEGER: {
        const std::uint64_t u = o.via.u64;
        if (u <= 0xff)
            v = static_cast<std::uint8_t>(u);
        else if (u <= 0xffff)
            v = static_cast<std::uint16_t>(u);
        else if (u <= 0xffffffffu)
            v = static_cast<std::uint32_t>(u);
        else
            v = u;
        return;
    }
    case msgpack::type::NEGATIVE_INTEGER: {
        const std::int64_t i = o.via.i64;
        if (i >= -128)
            v = static_cast<std::int8_t>(i);
        else if (i >= -32768)
            v = static_cast<std::int16_t>(i);
        else if (i >= std::numeric_limits<std::int32_t>::min())
            v = static_cast<std::int32_t>(i);
        else
            v = i;
        return;
    }
    case msgpack::type::FLOAT32: v = static_cast<float>(o.via.f64); return;
    case msgpack::type::FLOAT64: v = o.via.f64; return;
    case msgpack::type::STR: v = std::string(o.via.str.ptr, o.via.str.size); return;
    case msgpack::type::BIN: {
        ByteBlock b;
        Codec<ByteBlock>::Read(o, b);
        v = std::move(b);
        return;
    }
    case msgpack::type::ARRAY: {
        ValueArray a(o.via.array.size);
        for (std::uint32_t i = 0; i < o.via.array.size; ++i) ReadValue(o.via.array.ptr[i], a[i]);
        v = std::move(a);
        return;
    }
    case msgpack::type::MAP: {
        ValueMap m(o.via.map.size);
        for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
            ReadValue(o.via.map.ptr[i].key, m[i].Key);
            ReadValue(o.via.map.ptr[i].val, m[i].Item);
        }
        v = std::move(m);
        return;
    }
    case msgpack::type::EXT: {
        if (o.via.ext.type() == -1) {
            v = ReadDateTime(o);
            return;
        }
        char text[8];
        std::snprintf(text, sizeof text, "%02x", static_cast<unsigned>(static_cast<std::uint8_t>(o.via.ext.type())));
        Fail(std::string("Extension type code 0x") + text + " is not supported by the ValueCodec.");
    }
    }
    Fail("unknown MessagePack type");
}

}  // namespace Wire::Detail
