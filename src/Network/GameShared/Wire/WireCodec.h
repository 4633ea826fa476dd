#pragma once
// The codec behind every wire record: msgpack-cxx packs the values, and reading parses one value into
// msgpack-cxx's object tree (bounded, see Detail::ParseValue) and converts it into the typed record by
// the record's WIRE_RECORD layout. Include this only in .cpp files and tests: it pulls in msgpack.
//
//   std::vector<std::uint8_t> bytes = Wire::Serialize(record);
//   auto copy = Wire::Deserialize<FooDto>(bytes);
//   std::size_t used = 0; auto first = Wire::Deserialize<RpcResponse>(frame, &used);
//   auto body = Wire::DeserializeAt<Body>(frame, used, Wire::CompressedOptions);

#include <msgpack.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Wire {

// Serializer settings. Default: plain records. Compressed: bodies of 64 bytes or more are written as
// the LZ4 block extension (type 99), and reading unwraps that extension or the chunked form (an array
// led by extension 98) when it comes.
struct SerializerOptions {
    bool Lz4BlockCompression = false;
};
inline constexpr SerializerOptions DefaultOptions{};
inline constexpr SerializerOptions CompressedOptions{true};

// Bodies shorter than this stay uncompressed even with compression on.
inline constexpr std::size_t CompressionThreshold = 64;
// Extension type of the compressed form (one LZ4 block).
inline constexpr std::int8_t Lz4BlockExtensionType = 99;
// Extension type that leads the chunked compressed form (an array of LZ4 blocks).
inline constexpr std::int8_t Lz4ChunkedExtensionType = 98;
// Largest uncompressed length a compressed body may declare.
inline constexpr std::size_t MaxDecompressedSize = 256u * 1024u * 1024u;
// Records nested deeper than this fail to decode.
inline constexpr std::size_t MaxNestingDepth = 500;
// Most memory a list reserves before its elements are read.
inline constexpr std::size_t ReserveBytes = 64u * 1024u;

// Appends what the packer writes to a byte vector.
class ByteSink {
public:
    explicit ByteSink(std::vector<std::uint8_t>& out) : _out(&out) {}
    void write(const char* data, std::size_t size) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(data);
        _out->insert(_out->end(), p, p + size);
    }

private:
    std::vector<std::uint8_t>* _out;
};

// msgpack-cxx's packer, plus float forms that stay floats (its pack_float writes 1.0f as the integer 1).
class Packer : public msgpack::packer<ByteSink> {
public:
    explicit Packer(ByteSink& sink) : msgpack::packer<ByteSink>(sink), _sink(&sink) {}

    void PackFloat32(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, 4);
        char buf[5] = {static_cast<char>(0xca), static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                       static_cast<char>(bits >> 8), static_cast<char>(bits)};
        _sink->write(buf, 5);
    }
    void PackFloat64(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, 8);
        char buf[9] = {static_cast<char>(0xcb)};
        for (int i = 0; i < 8; ++i) buf[1 + i] = static_cast<char>(bits >> (56 - 8 * i));
        _sink->write(buf, 9);
    }

private:
    ByteSink* _sink;
};

// Codec<T>: static Write(Packer&, const T&) and Read(const msgpack::object&, T&). Specialize it for
// a type with a form of its own; records, unions and the standard containers are covered here.
template <class T, class Enable = void>
struct Codec;

namespace Detail {

[[noreturn]] void Fail(const std::string& reason);
[[noreturn]] void WrongType(const msgpack::object& o, const char* expected);
[[noreturn]] void OutOfRange(const msgpack::object& o, const char* target);
// Rethrows with one more level of location, "Record[key]".
[[noreturn]] void Rethrow(const WireDecodeException& inner, const char* record, int key);

// Parses the one MessagePack value at `offset` into an object tree in `zone` and moves `offset` past
// it. Strings and byte blocks point into `data`, which must outlive the tree. Array and map lengths
// are charged against the bytes left (each element takes at least one byte), so no header can make
// the parser allocate more than the input could fill; nesting is capped at MaxNestingDepth.
msgpack::object ParseValue(const std::uint8_t* data, std::size_t size, std::size_t& offset, msgpack::zone& zone);

// As ParseValue; with `decompress` a compressed body (extension 99, or an array led by extension 98)
// is unpacked first into `scratch`
// (which must outlive the tree) and the tree is that of the plain body. Any other value is the body.
msgpack::object ParseBody(const std::uint8_t* data, std::size_t size, std::size_t& offset, msgpack::zone& zone,
                          std::vector<std::uint8_t>& scratch, bool decompress);

// The zone a read builds its object tree in: a per-thread one reused between reads (cleared after
// each), or a fresh one when a read runs inside another read's conversion.
msgpack::zone* AcquireZone();
void ReleaseZone(msgpack::zone* zone);

class ZoneLease {
public:
    ZoneLease() : _zone(AcquireZone()) {}
    ~ZoneLease() { ReleaseZone(_zone); }
    ZoneLease(const ZoneLease&) = delete;
    ZoneLease& operator=(const ZoneLease&) = delete;
    msgpack::zone& Zone() { return *_zone; }

private:
    msgpack::zone* _zone;
};

// Wraps a serialized body by the compressed form (or copies it when under the threshold).
void AppendCompressed(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> body);

void WriteDateTime(Packer& p, DateTime value);
DateTime ReadDateTime(const msgpack::object& o);
void WriteValue(Packer& p, const Value& value);
void ReadValue(const msgpack::object& o, Value& out);
void WriteGuid(Packer& p, const Guid& value);
Guid ReadGuid(const msgpack::object& o);

template <class T>
using MemberType = std::remove_cvref_t<T>;

template <class T>
struct FieldMemberType;
template <class C, class M>
struct FieldMemberType<M C::*> {
    using Type = M;
};

}  // namespace Detail

// ---- numbers --------------------------------------------------------------------------------

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(Packer& p, T v) {
        if constexpr (std::is_signed_v<T>)
            p.pack_int64(static_cast<std::int64_t>(v));
        else
            p.pack_uint64(static_cast<std::uint64_t>(v));
    }
    static void Read(const msgpack::object& o, T& out) {
        if (o.type == msgpack::type::POSITIVE_INTEGER) {
            if (o.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) Detail::OutOfRange(o, "integer");
            out = static_cast<T>(o.via.u64);
        } else if (o.type == msgpack::type::NEGATIVE_INTEGER) {
            if constexpr (std::is_signed_v<T>) {
                if (o.via.i64 < static_cast<std::int64_t>(std::numeric_limits<T>::min()))
                    Detail::OutOfRange(o, "integer");
                out = static_cast<T>(o.via.i64);
            } else {
                Detail::OutOfRange(o, "unsigned integer");
            }
        } else {
            Detail::WrongType(o, "integer");
        }
    }
};

// Enumerations travel as their underlying integer; values naming no member pass through.
template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Write(Packer& p, T v) { Codec<U>::Write(p, static_cast<U>(v)); }
    static void Read(const msgpack::object& o, T& out) {
        U raw{};
        Codec<U>::Read(o, raw);
        out = static_cast<T>(raw);
    }
};

template <>
struct Codec<bool> {
    static void Write(Packer& p, bool v) { v ? p.pack_true() : p.pack_false(); }
    static void Read(const msgpack::object& o, bool& out) {
        if (o.type != msgpack::type::BOOLEAN) Detail::WrongType(o, "boolean");
        out = o.via.boolean;
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Write(Packer& p, T v) {
        if constexpr (sizeof(T) == 4)
            p.PackFloat32(v);
        else
            p.PackFloat64(static_cast<double>(v));
    }
    static void Read(const msgpack::object& o, T& out) {
        switch (o.type) {
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: out = static_cast<T>(o.via.f64); break;
        case msgpack::type::POSITIVE_INTEGER: out = static_cast<T>(o.via.u64); break;
        case msgpack::type::NEGATIVE_INTEGER: out = static_cast<T>(o.via.i64); break;
        default: Detail::WrongType(o, "number");
        }
    }
};

// ---- text and special forms -----------------------------------------------------------------

template <>
struct Codec<std::string> {
    static void Write(Packer& p, const std::string& v) {
        p.pack_str(static_cast<std::uint32_t>(v.size()));
        p.pack_str_body(v.data(), static_cast<std::uint32_t>(v.size()));
    }
    static void Read(const msgpack::object& o, std::string& out) {
        if (o.type == msgpack::type::NIL) {
            out.clear();
            return;
        }
        if (o.type != msgpack::type::STR) Detail::WrongType(o, "str");
        out.assign(o.via.str.ptr, o.via.str.size);
    }
};

// Nullable text: nil, empty and filled stay apart both ways.
template <>
struct Codec<Text> {
    static void Write(Packer& p, const Text& v) {
        if (v.IsNil()) {
            p.pack_nil();
            return;
        }
        Codec<std::string>::Write(p, v);
    }
    static void Read(const msgpack::object& o, Text& out) {
        if (o.type == msgpack::type::NIL) {
            out.SetNil();
            return;
        }
        if (o.type != msgpack::type::STR) Detail::WrongType(o, "str");
        out = std::string_view(o.via.str.ptr, o.via.str.size);
    }
};

template <>
struct Codec<Guid> {
    static void Write(Packer& p, const Guid& v) { Detail::WriteGuid(p, v); }
    static void Read(const msgpack::object& o, Guid& out) { out = Detail::ReadGuid(o); }
};

template <>
struct Codec<DateTime> {
    static void Write(Packer& p, DateTime v) { Detail::WriteDateTime(p, v); }
    static void Read(const msgpack::object& o, DateTime& out) { out = Detail::ReadDateTime(o); }
};

template <>
struct Codec<TimeSpan> {
    static void Write(Packer& p, TimeSpan v) { p.pack_int64(v.count()); }
    static void Read(const msgpack::object& o, TimeSpan& out) {
        std::int64_t ticks = 0;
        Codec<std::int64_t>::Read(o, ticks);
        out = TimeSpan{ticks};
    }
};

template <>
struct Codec<ByteBlock> {
    static void Write(Packer& p, const ByteBlock& v) {
        if (v.Bytes.IsNil()) {
            p.pack_nil();
            return;
        }
        p.pack_bin(static_cast<std::uint32_t>(v.Bytes.size()));
        p.pack_bin_body(reinterpret_cast<const char*>(v.Bytes.data()), static_cast<std::uint32_t>(v.Bytes.size()));
    }
    static void Read(const msgpack::object& o, ByteBlock& out) {
        if (o.type == msgpack::type::NIL) {
            out.Bytes.SetNil();
            return;
        }
        if (o.type != msgpack::type::BIN) Detail::WrongType(o, "bin");
        const auto* p = reinterpret_cast<const std::uint8_t*>(o.via.bin.ptr);
        out.Bytes.SetEmpty();
        out.Bytes.assign(p, p + o.via.bin.size);
    }
};

template <>
struct Codec<Value> {
    static void Write(Packer& p, const Value& v) { Detail::WriteValue(p, v); }
    static void Read(const msgpack::object& o, Value& out) { Detail::ReadValue(o, out); }
};

// ---- containers -----------------------------------------------------------------------------

template <class T>
struct Codec<std::optional<T>> {
    static void Write(Packer& p, const std::optional<T>& v) {
        if (v)
            Codec<T>::Write(p, *v);
        else
            p.pack_nil();
    }
    static void Read(const msgpack::object& o, std::optional<T>& out) {
        if (o.type == msgpack::type::NIL) {
            out.reset();
            return;
        }
        T value{};
        Codec<T>::Read(o, value);
        out = std::move(value);
    }
};

template <class T, class A>
struct Codec<std::vector<T, A>> {
    static void Write(Packer& p, const std::vector<T, A>& v) {
        p.pack_array(static_cast<std::uint32_t>(v.size()));
        for (const auto& e : v) Codec<T>::Write(p, e);
    }
    static void Read(const msgpack::object& o, std::vector<T, A>& out) {
        out.clear();
        if (o.type == msgpack::type::NIL) return;
        if (o.type != msgpack::type::ARRAY) Detail::WrongType(o, "array");
        // An element takes one input byte at least but may be kilobytes in memory: reserve only a
        // little up front and add each element once it has been read.
        const std::uint32_t count = o.via.array.size;
        out.reserve(std::min<std::size_t>(count, std::max<std::size_t>(1, ReserveBytes / sizeof(T))));
        for (std::uint32_t i = 0; i < count; ++i) {
            T value{};
            Codec<T>::Read(o.via.array.ptr[i], value);
            out.push_back(std::move(value));
        }
    }
};

// Nullable array: nil, empty and filled stay apart both ways.
template <class T>
struct Codec<List<T>> {
    static void Write(Packer& p, const List<T>& v) {
        if (v.IsNil()) {
            p.pack_nil();
            return;
        }
        Codec<std::vector<T>>::Write(p, v);
    }
    static void Read(const msgpack::object& o, List<T>& out) {
        if (o.type == msgpack::type::NIL) {
            out.SetNil();
            return;
        }
        std::vector<T>& items = out;
        Codec<std::vector<T>>::Read(o, items);
        if (items.empty()) out.SetEmpty();
    }
};

namespace Detail {
template <class Map>
struct MapCodec {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static void Write(Packer& p, const Map& v) {
        p.pack_map(static_cast<std::uint32_t>(v.size()));
        for (const auto& [k, e] : v) {
            Codec<K>::Write(p, k);
            Codec<V>::Write(p, e);
        }
    }
    static void Read(const msgpack::object& o, Map& out) {
        out.clear();
        if (o.type == msgpack::type::NIL) return;
        if (o.type != msgpack::type::MAP) WrongType(o, "map");
        for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
            K key{};
            V value{};
            Codec<K>::Read(o.via.map.ptr[i].key, key);
            Codec<V>::Read(o.via.map.ptr[i].val, value);
            if (!out.emplace(std::move(key), std::move(value)).second) Fail("duplicate key in map");
        }
    }
};
}  // namespace Detail

template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>> : Detail::MapCodec<std::map<K, V, C, A>> {};

// Nullable dictionary: nil, empty and filled stay apart both ways.
template <class K, class V, class C>
struct Codec<Map<K, V, C>> {
    using Base = std::map<K, V, C>;
    static void Write(Packer& p, const Map<K, V, C>& v) {
        if (v.IsNil()) {
            p.pack_nil();
            return;
        }
        Detail::MapCodec<Base>::Write(p, v);
    }
    static void Read(const msgpack::object& o, Map<K, V, C>& out) {
        if (o.type == msgpack::type::NIL) {
            out.SetNil();
            return;
        }
        Base& items = out;
        Detail::MapCodec<Base>::Read(o, items);
        if (items.empty()) out.SetEmpty();
    }
};
template <class K, class V, class H, class E, class A>
struct Codec<std::unordered_map<K, V, H, E, A>> : Detail::MapCodec<std::unordered_map<K, V, H, E, A>> {};

// ---- records --------------------------------------------------------------------------------

template <class T>
struct Codec<T, std::enable_if_t<IsRecord<T>>> {
    static void Write(Packer& p, const T& v) { WriteFields(p, v, LayoutOf<T>{}); }
    static void Read(const msgpack::object& o, T& out) {
        if (o.type == msgpack::type::NIL) Detail::Fail("typecode is null, struct not supported");
        if (o.type != msgpack::type::ARRAY) Detail::WrongType(o, "array");
        ReadFields(o.via.array, out, LayoutOf<T>{});
    }

private:
    template <class... Fs>
    static void WriteFields(Packer& p, const T& v, FieldList<Fs...>) {
        constexpr int keys[] = {-1, Fs::KeyIndex...};
        p.pack_array(static_cast<std::uint32_t>(keys[sizeof...(Fs)] + 1));
        [[maybe_unused]] int next = 0;
        (WriteField<Fs>(p, v, next), ...);
    }
    template <class F>
    static void WriteField(Packer& p, const T& v, int& next) {
        for (; next < F::KeyIndex; ++next) p.pack_nil();
        using M = typename Detail::FieldMemberType<std::remove_cv_t<decltype(F::Pointer)>>::Type;
        Codec<M>::Write(p, v.*(F::Pointer));
        ++next;
    }
    template <class... Fs>
    static void ReadFields(const msgpack::object_array& a, T& out, FieldList<Fs...>) {
        (ReadField<Fs>(a, out), ...);
    }
    template <class F>
    static void ReadField(const msgpack::object_array& a, T& out) {
        if (static_cast<std::uint32_t>(F::KeyIndex) >= a.size) return;
        using M = typename Detail::FieldMemberType<std::remove_cv_t<decltype(F::Pointer)>>::Type;
        try {
            Codec<M>::Read(a.ptr[F::KeyIndex], out.*(F::Pointer));
        } catch (const WireDecodeException& e) {
            Detail::Rethrow(e, RecordName<T>(), F::KeyIndex);
        }
    }
};

// Reference records: nil is nullptr.
template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<!IsUnion<T>>> {
    static void Write(Packer& p, const std::shared_ptr<T>& v) {
        if (v)
            Codec<T>::Write(p, *v);
        else
            p.pack_nil();
    }
    static void Read(const msgpack::object& o, std::shared_ptr<T>& out) {
        if (o.type == msgpack::type::NIL) {
            out.reset();
            return;
        }
        auto value = std::make_shared<T>();
        Codec<T>::Read(o, *value);
        out = std::move(value);
    }
};

// Unions: [union key as a five-byte int 32, case record]; a key naming no case reads as absent.
template <class Base>
struct Codec<std::shared_ptr<Base>, std::enable_if_t<IsUnion<Base>>> {
    static_assert(std::is_polymorphic_v<Base>, "a union base needs a virtual destructor");

    static void Write(Packer& p, const std::shared_ptr<Base>& v) {
        if (!v || !WriteCase(p, *v, decltype(WireUnionOf(TypeTag<Base>{})){})) p.pack_nil();
    }
    static void Read(const msgpack::object& o, std::shared_ptr<Base>& out) {
        out.reset();
        if (o.type == msgpack::type::NIL) return;
        if (o.type != msgpack::type::ARRAY || o.via.array.size != 2)
            Detail::Fail(std::string("Invalid ") + WireUnionNameOf(TypeTag<Base>{}) +
                         " union data: expected an array of 2 elements");
        std::int64_t key = 0;
        Codec<std::int64_t>::Read(o.via.array.ptr[0], key);
        ReadCase(o.via.array.ptr[1], key, out, decltype(WireUnionOf(TypeTag<Base>{})){});
    }

private:
    template <class... Cases>
    static bool WriteCase(Packer& p, const Base& v, UnionCases<Base, Cases...>) {
        return (TryWrite<Cases>(p, v) || ...);
    }
    template <class C>
    static bool TryWrite(Packer& p, const Base& v) {
        using Case = typename C::Type;
        if (typeid(v) != typeid(Case)) return false;
        p.pack_array(2);
        p.pack_fix_int32(C::KeyIndex);
        Codec<Case>::Write(p, static_cast<const Case&>(v));
        return true;
    }
    template <class... Cases>
    static void ReadCase(const msgpack::object& o, std::int64_t key, std::shared_ptr<Base>& out,
                         UnionCases<Base, Cases...>) {
        (void)((key == Cases::KeyIndex && (ReadAs<typename Cases::Type>(o, out), true)) || ...);
    }
    template <class Case>
    static void ReadAs(const msgpack::object& o, std::shared_ptr<Base>& out) {
        auto value = std::make_shared<Case>();
        Codec<Case>::Read(o, *value);
        out = std::move(value);
    }
};

// ---- entry points ---------------------------------------------------------------------------

// Appends the record's bytes to `out` (the call frame writes two records into one buffer).
template <class T>
void SerializeTo(std::vector<std::uint8_t>& out, const T& value, const SerializerOptions& options = DefaultOptions) {
    if (!options.Lz4BlockCompression) {
        ByteSink sink(out);
        Packer packer(sink);
        Codec<T>::Write(packer, value);
        return;
    }
    std::vector<std::uint8_t> body;
    ByteSink sink(body);
    Packer packer(sink);
    Codec<T>::Write(packer, value);
    Detail::AppendCompressed(out, body);
}

template <class T>
std::vector<std::uint8_t> Serialize(const T& value, const SerializerOptions& options = DefaultOptions) {
    std::vector<std::uint8_t> out;
    SerializeTo(out, value, options);
    return out;
}

// Reads the value that starts at `offset`; `bytesRead` (when given) receives how many bytes it took,
// so that the next value of the same block can be read from there. Throws WireDecodeException.
template <class T>
T DeserializeAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t* bytesRead = nullptr,
                const SerializerOptions& options = DefaultOptions) {
    Detail::ZoneLease zone;
    std::vector<std::uint8_t> scratch;
    std::size_t end = offset;
    const msgpack::object o =
        Detail::ParseBody(bytes.data(), bytes.size(), end, zone.Zone(), scratch, options.Lz4BlockCompression);
    T value{};
    Codec<T>::Read(o, value);
    if (bytesRead) *bytesRead = end - offset;
    return value;
}

template <class T>
T DeserializeAt(std::span<const std::uint8_t> bytes, std::size_t offset, const SerializerOptions& options) {
    return DeserializeAt<T>(bytes, offset, nullptr, options);
}

template <class T>
T Deserialize(std::span<const std::uint8_t> bytes, std::size_t* bytesRead = nullptr,
              const SerializerOptions& options = DefaultOptions) {
    return DeserializeAt<T>(bytes, 0, bytesRead, options);
}

template <class T>
T Deserialize(std::span<const std::uint8_t> bytes, const SerializerOptions& options) {
    return DeserializeAt<T>(bytes, 0, nullptr, options);
}

}  // namespace Wire
