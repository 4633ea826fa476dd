#pragma once
// The codec behind every wire record. Codec<T> writes a value through msgpack-cxx's packer and reads
// it straight from the bytes through the bounds-checked cursor of Wire/WireReader.h, by the record's
// WIRE_RECORD layout; no object tree is built, and a text is copied once, into its member.
//
// Texts, arrays, dictionaries and byte blocks of records are Wire::Text, Wire::List<T>, Wire::Map<K, V>
// and Wire::ByteBlock (Wire/Nullable.h): nil, empty and filled stay apart both ways, and a member never
// set is written as nil. The plain std::string / std::vector / std::map forms read nil as empty.
//
// Every read is bounded: see Wire/WireReader.h for the structural guards, MemoryBudget for what one
// read may allocate, and the compressed-size limits below. Any failure, an allocation failure
// included, is a WireDecodeException. Include this only in .cpp files and tests: it pulls in msgpack.
//
//   std::vector<std::uint8_t> bytes = Wire::Serialize(record);
//   auto copy = Wire::Deserialize<FooDto>(bytes);
//   std::size_t used = 0; auto first = Wire::Deserialize<RpcResponse>(frame, &used);
//   auto body = Wire::DeserializeAt<Body>(frame, used, Wire::CompressedOptions);

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <msgpack.hpp>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Network/GameShared/Wire/WireReader.h"
#include "Network/GameShared/Wire/WireRecord.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Wire {

// Largest plain length that a compressed body may declare, all its chunks together. Far above any
// real answer (the largest, the configuration root, is under 1 MB plain); the length is charged
// against the read's memory budget before anything is decompressed.
inline constexpr std::size_t MaxDecompressedSize = 32u * 1024u * 1024u;

// What one read may allocate, whatever its input: MemoryBudgetFloor plus MemoryBudgetPerInputByte for
// each byte of the plain (decompressed) input, at most the ceiling of its options. A record in memory
// is larger than on the wire (an empty array is one byte, the record it stands for kilobytes), so the
// budget follows the input, not the element count. Real records take 5 to 12 bytes of memory per
// input byte (a list of nearly empty progresses is the worst), so 64 leaves them a wide margin; the
// floor lets a small answer hold a few large records. The ceilings are absolute: no real call answer
// comes near 64 MB, and the configuration root (under 1 MB plain, some 5 MB at the peak of its read)
// has over twenty times its size. The decompressed body is charged too. Checked by the budget tests.
inline constexpr std::size_t MemoryBudgetFloor = 16u * 1024u * 1024u;
inline constexpr std::size_t MemoryBudgetPerInputByte = 64;
inline constexpr std::size_t AnswerMemoryCeiling = 64u * 1024u * 1024u;
inline constexpr std::size_t ConfigRootMemoryCeiling = 128u * 1024u * 1024u;

constexpr std::size_t MemoryBudget(std::size_t plainBytes, std::size_t ceiling = AnswerMemoryCeiling) {
    if (ceiling <= MemoryBudgetFloor) return ceiling;
    const std::size_t limit = (ceiling - MemoryBudgetFloor) / MemoryBudgetPerInputByte;
    return plainBytes >= limit ? ceiling : MemoryBudgetFloor + plainBytes * MemoryBudgetPerInputByte;
}

// Serializer settings. Default: plain records. Compressed: bodies of 64 bytes or more are written as
// the LZ4 block extension (type 99), and reading unwraps that extension or the chunked form (an array
// led by extension 98) when it comes. MemoryCeiling bounds what one read may allocate.
struct SerializerOptions {
    bool Lz4BlockCompression = false;
    std::size_t MemoryCeiling = AnswerMemoryCeiling;
};
inline constexpr SerializerOptions DefaultOptions{};
inline constexpr SerializerOptions CompressedOptions{true};
// The configuration root, the one answer far larger than the others.
inline constexpr SerializerOptions ConfigRootOptions{true, ConfigRootMemoryCeiling};

// Bodies shorter than this stay uncompressed even with compression on.
inline constexpr std::size_t CompressionThreshold = 64;
// Extension type of the compressed form (one LZ4 block).
inline constexpr std::int8_t Lz4BlockExtensionType = 99;
// Extension type that leads the chunked compressed form (an array of LZ4 blocks).
inline constexpr std::int8_t Lz4ChunkedExtensionType = 98;

// Appends what the packer writes to a byte vector. Made with ByteSink(out) it writes through at
// once; made with Buffered(out) (as Serialize does) it gathers the packer's many small writes and
// hands them to the vector in blocks: the bytes are in `out` after Flush() or destruction.
class ByteSink {
public:
    explicit ByteSink(std::vector<std::uint8_t>& out) : _out(&out) {}
    static ByteSink Buffered(std::vector<std::uint8_t>& out) { return ByteSink(out, true); }
    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;
    ~ByteSink() { Flush(); }

    void write(const char* data, std::size_t size) {
        if (_buffered && size <= sizeof(_buffer) - _used) {
            if (size <= 16) {
                for (std::size_t i = 0; i < size; ++i)
                    _buffer[_used + i] = static_cast<std::uint8_t>(data[i]);
            } else {
                std::memcpy(_buffer + _used, data, size);
            }
            _used += size;
            return;
        }
        Flush();
        const auto* p = reinterpret_cast<const std::uint8_t*>(data);
        _out->insert(_out->end(), p, p + size);
    }
    void Flush() {
        if (_used == 0) return;
        _out->insert(_out->end(), _buffer, _buffer + _used);
        _used = 0;
    }

private:
    ByteSink(std::vector<std::uint8_t>& out, bool buffered) : _out(&out), _buffered(buffered) {}

    std::vector<std::uint8_t>* _out;
    bool _buffered = false;
    std::size_t _used = 0;
    std::uint8_t _buffer[2048];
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

// Codec<T>: static Write(Packer&, const T&) and Read(Reader&, T&). Specialize it for a type with a
// form of its own; records, unions and the standard containers are covered here.
template <class T, class Enable = void>
struct Codec;

namespace Detail {

// Wraps a serialized body by the compressed form (or copies it when under the threshold).
void AppendCompressed(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> body);

void WriteDateTime(Packer& p, DateTime value);
DateTime ReadDateTime(Reader& r);
void WriteValue(Packer& p, const Value& value);
void ReadValue(Reader& r, Value& out);
void WriteGuid(Packer& p, const Guid& value);
Guid ReadGuid(Reader& r);

// The control block make_shared adds to a record held by pointer.
inline constexpr std::size_t SharedBlockBytes = 2 * sizeof(void*) + 2 * sizeof(long);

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
    static void Read(Reader& r, T& out) { r.ReadInteger(out); }
};

// Enumerations travel as their underlying integer; values naming no member pass through.
template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Write(Packer& p, T v) { Codec<U>::Write(p, static_cast<U>(v)); }
    static void Read(Reader& r, T& out) {
        U raw{};
        r.ReadInteger(raw);
        out = static_cast<T>(raw);
    }
};

template <>
struct Codec<bool> {
    static void Write(Packer& p, bool v) { v ? p.pack_true() : p.pack_false(); }
    static void Read(Reader& r, bool& out) { out = r.ReadBool(); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Write(Packer& p, T v) {
        if constexpr (sizeof(T) == 4)
            p.PackFloat32(v);
        else
            p.PackFloat64(static_cast<double>(v));
    }
    static void Read(Reader& r, T& out) { out = static_cast<T>(r.ReadNumber()); }
};

// ---- text and special forms -----------------------------------------------------------------

template <>
struct Codec<std::string> {
    static void Write(Packer& p, const std::string& v) {
        p.pack_str(static_cast<std::uint32_t>(v.size()));
        p.pack_str_body(v.data(), static_cast<std::uint32_t>(v.size()));
    }
    static void Read(Reader& r, std::string& out) {
        if (r.TryNil()) {
            out.clear();
            return;
        }
        const std::string_view text = r.ReadStr();
        r.ChargeText(text.size());
        out.clear();
        out.append(text.data(), text.size());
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
    static void Read(Reader& r, Text& out) {
        if (r.TryNil()) {
            out.SetNil();
            return;
        }
        const std::string_view text = r.ReadStr();
        r.ChargeText(text.size());
        out.SetEmpty();
        out.append(text.data(), text.size());  // cheaper than a general assign into a fresh string
    }
};

template <>
struct Codec<Guid> {
    static void Write(Packer& p, const Guid& v) { Detail::WriteGuid(p, v); }
    static void Read(Reader& r, Guid& out) { out = Detail::ReadGuid(r); }
};

template <>
struct Codec<DateTime> {
    static void Write(Packer& p, DateTime v) { Detail::WriteDateTime(p, v); }
    static void Read(Reader& r, DateTime& out) {
        if (std::uint32_t seconds = 0; r.TryReadTimestamp32(seconds)) {
            out = DateTime{std::chrono::seconds{seconds}};
            return;
        }
        out = Detail::ReadDateTime(r);
    }
};

template <>
struct Codec<TimeSpan> {
    static void Write(Packer& p, TimeSpan v) { p.pack_int64(v.count()); }
    static void Read(Reader& r, TimeSpan& out) {
        std::int64_t ticks = 0;
        r.ReadInteger(ticks);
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
        p.pack_bin_body(reinterpret_cast<const char*>(v.Bytes.data()),
                        static_cast<std::uint32_t>(v.Bytes.size()));
    }
    static void Read(Reader& r, ByteBlock& out) {
        if (r.TryNil()) {
            out.Bytes.SetNil();
            return;
        }
        const std::span<const std::uint8_t> bytes = r.ReadBin();
        r.ChargeBlock(bytes.size());
        out.Bytes.SetEmpty();
        out.Bytes.assign(bytes.begin(), bytes.end());
    }
};

template <>
struct Codec<Value> {
    static void Write(Packer& p, const Value& v) { Detail::WriteValue(p, v); }
    static void Read(Reader& r, Value& out) { Detail::ReadValue(r, out); }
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
    static void Read(Reader& r, std::optional<T>& out) {
        if (r.TryNil()) {
            out.reset();
            return;
        }
        Codec<T>::Read(r, out.emplace());
    }
};

template <class T, class A>
struct Codec<std::vector<T, A>> {
    static void Write(Packer& p, const std::vector<T, A>& v) {
        p.pack_array(static_cast<std::uint32_t>(v.size()));
        for (const auto& e : v) Codec<T>::Write(p, e);
    }
    static void Read(Reader& r, std::vector<T, A>& out) {
        out.clear();
        if (r.TryNil()) return;
        const std::uint32_t count = r.ReadArray();
        // An element takes one input byte at least but may be kilobytes in memory: the storage is
        // charged against the budget before it is allocated, once, at its final size.
        r.ChargeBlock(std::uint64_t{count} * sizeof(T));
        out.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                out.push_back(r.ReadBool());
            } else {
                Codec<T>::Read(r, out.emplace_back());
            }
        }
        r.Leave(count);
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
    static void Read(Reader& r, List<T>& out) {
        if (r.TryNil()) {
            out.SetNil();
            return;
        }
        std::vector<T>& items = out;
        Codec<std::vector<T>>::Read(r, items);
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
    // Each entry is one node of the key, the value and the tree or hash links.
    static constexpr std::size_t NodeBytes = sizeof(typename Map::value_type) + 4 * sizeof(void*);

    static void Read(Reader& r, Map& out) {
        out.clear();
        if (r.TryNil()) return;
        const std::uint32_t count = r.ReadMap();
        r.ChargeBlocks(count, NodeBytes);
        for (std::uint32_t i = 0; i < count; ++i) {
            K key{};
            V value{};
            Codec<K>::Read(r, key);
            Codec<V>::Read(r, value);
            if (!out.emplace(std::move(key), std::move(value)).second) Fail("duplicate key in map");
        }
        r.Leave(count);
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
    static void Read(Reader& r, Map<K, V, C>& out) {
        if (r.TryNil()) {
            out.SetNil();
            return;
        }
        Base& items = out;
        Detail::MapCodec<Base>::Read(r, items);
        if (items.empty()) out.SetEmpty();
    }
};
template <class K, class V, class H, class E, class A>
struct Codec<std::unordered_map<K, V, H, E, A>> : Detail::MapCodec<std::unordered_map<K, V, H, E, A>> {};

// ---- records --------------------------------------------------------------------------------

template <class T>
struct Codec<T, std::enable_if_t<IsRecord<T>>> {
    static void Write(Packer& p, const T& v) { WriteFields(p, v, LayoutOf<T>{}); }
    static void Read(Reader& r, T& out) {
        if (r.TryNil()) Detail::Fail("typecode is null, struct not supported");
        if constexpr (requires { WireTakesAnyBodyOf(TypeTag<T>{}); }) {
            r.Skip(1);
            return;
        }
        const std::uint32_t count = r.ReadArray();
        std::uint32_t at = 0;
        ReadFields(r, count, at, out, LayoutOf<T>{});
        if (at < count) r.Skip(count - at);  // elements of a newer writer
        r.Leave(count);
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
    static void ReadFields([[maybe_unused]] Reader& r, [[maybe_unused]] std::uint32_t count,
                           [[maybe_unused]] std::uint32_t& at, [[maybe_unused]] T& out, FieldList<Fs...>) {
        (ReadField<Fs>(r, count, at, out), ...);
    }
    template <class F>
    static void ReadField(Reader& r, std::uint32_t count, std::uint32_t& at, T& out) {
        constexpr auto key = static_cast<std::uint32_t>(F::KeyIndex);
        if (key >= count) return;
        if (at < key) r.Skip(key - at);  // gaps
        at = key + 1;
        using M = typename Detail::FieldMemberType<std::remove_cv_t<decltype(F::Pointer)>>::Type;
        try {
            Codec<M>::Read(r, out.*(F::Pointer));
        } catch (const Detail::MalformedInput&) {
            throw;  // the bytes as a whole are broken: no location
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
    static void Read(Reader& r, std::shared_ptr<T>& out) {
        if (r.TryNil()) {
            out.reset();
            return;
        }
        r.ChargeBlock(sizeof(T) + Detail::SharedBlockBytes);
        auto value = std::make_shared<T>();
        Codec<T>::Read(r, *value);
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
    static void Read(Reader& r, std::shared_ptr<Base>& out) {
        out.reset();
        if (r.TryNil()) return;
        if (!r.NextIsArray() || r.ReadArray() != 2)
            Detail::Fail(std::string("Invalid ") + WireUnionNameOf(TypeTag<Base>{}) +
                         " union data: expected an array of 2 elements");
        std::int64_t key = 0;
        r.ReadInteger(key);
        if (!ReadCase(r, key, out, decltype(WireUnionOf(TypeTag<Base>{})){})) r.Skip();  // no such case
        r.Leave(2);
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
    static bool ReadCase(Reader& r, std::int64_t key, std::shared_ptr<Base>& out,
                         UnionCases<Base, Cases...>) {
        return ((key == Cases::KeyIndex && (ReadAs<typename Cases::Type>(r, out), true)) || ...);
    }
    template <class Case>
    static void ReadAs(Reader& r, std::shared_ptr<Base>& out) {
        r.ChargeBlock(sizeof(Case) + Detail::SharedBlockBytes);
        auto value = std::make_shared<Case>();
        Codec<Case>::Read(r, *value);
        out = std::move(value);
    }
};

// ---- entry points ---------------------------------------------------------------------------

// Appends the record's bytes to `out` (the call frame writes two records into one buffer).
template <class T>
void SerializeTo(std::vector<std::uint8_t>& out, const T& value,
                 const SerializerOptions& options = DefaultOptions) {
    if (!options.Lz4BlockCompression) {
        ByteSink sink = ByteSink::Buffered(out);
        Packer packer(sink);
        Codec<T>::Write(packer, value);
        return;
    }
    std::vector<std::uint8_t> body;
    {
        ByteSink sink = ByteSink::Buffered(body);
        Packer packer(sink);
        Codec<T>::Write(packer, value);
    }
    Detail::AppendCompressed(out, body);
}

template <class T>
std::vector<std::uint8_t> Serialize(const T& value, const SerializerOptions& options = DefaultOptions) {
    std::vector<std::uint8_t> out;
    SerializeTo(out, value, options);
    return out;
}

namespace Detail {

// One read of a value from `bytes` at `offset`, typed by `read`: returns the offset past the value.
// With compression on, a compressed body (extension 99, or an array led by extension 98) is unpacked
// first, its plain size charged against the read's budget before anything is decompressed, and
// `read` reads the plain body. Structural faults win over what `read` reports, and an allocation
// failure becomes a WireDecodeException.
using ReadFunction = void (*)(Reader& r, void* value);
std::size_t ReadBody(std::span<const std::uint8_t> bytes, std::size_t offset,
                     const SerializerOptions& options, const char* what, ReadFunction read, void* value);

template <class T>
void ReadInto(Reader& r, void* value) {
    Codec<T>::Read(r, *static_cast<T*>(value));
}

}  // namespace Detail

// Reads the value that starts at `offset`; `bytesRead` (when given) receives how many bytes it took,
// so that the next value of the same block can be read from there. Throws WireDecodeException.
template <class T>
T DeserializeAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t* bytesRead = nullptr,
                const SerializerOptions& options = DefaultOptions) {
    T value{};
    const std::size_t end =
        Detail::ReadBody(bytes, offset, options, RecordName<T>(), &Detail::ReadInto<T>, &value);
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
