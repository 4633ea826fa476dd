#pragma once
// Declaring wire records. A record header includes only this file (no msgpack): the declaration
// below is a compile-time list of (key, member) pairs that the codec (Wire/WireCodec.h, included by
// the .cpp files and tests that read or write) walks for both writing and reading.
//
//   struct FooDto {
//       std::int32_t Id{};
//       Wire::Text Name;                         // text: nil, "" and "abc" stay apart (Wire/Nullable.h)
//       std::optional<BarDto> Bar;               // optional value record: nil <-> nullopt
//       std::shared_ptr<BazDto> Baz;             // reference record: nil <-> nullptr
//       RivuruvClan Clan{};                      // enumeration: its underlying integer
//       Wire::List<BarDto> Bars;                 // array: nil, [] and [..] stay apart
//       Wire::List<Wire::Text> Tags;             // elements keep their own nil too
//       Wire::Map<Wire::Text, std::int32_t> Counts; // dictionary, same three states
//       Wire::List<std::shared_ptr<ModifierOption>> Options; // list of unions
//       Guid Owner;  DateTime At{};  TimeSpan For{};  Wire::ByteBlock Data;  Wire::Value Any;  char16_t
//       Letter{};
//   };
//   WIRE_RECORD(FooDto, (0, Id), (1, Name), (3, Bar), (4, Baz), ...);   // keys strictly ascending
//
// - The record is an array of highest key + 1 elements; a key without a member is written as nil.
//   Reading skips elements without a member and leaves members past the array's end empty.
// - Texts, arrays, dictionaries and byte blocks of records keep three states: nil, empty and filled.
//   A member made by default is nil and is written as nil; reading then writing any record gives back
//   its bytes. Feature code uses them as std::string / std::vector / std::map (Wire/Nullable.h).
//   Plain std::string, std::vector and std::map still encode (nil reads as empty, empty is written
//   as "" / [] / {}), for values outside records that have no nil.
// - Value record: a plain member (or std::optional<T> when it may be absent). A nil in its place
//   is a decoding error ("typecode is null, struct not supported").
// - Reference record (may be absent anywhere): always held as std::shared_ptr<T>; nil is nullptr.
// - A member inherited from a record base keeps the base's key: list it again in the derived
//   record's WIRE_RECORD, e.g. WIRE_RECORD(ColorModifierOption, (0, Name), (1, Color));
// - Unions: the base is polymorphic (virtual destructor), each case is a record deriving from it,
//   and members hold std::shared_ptr<Base>:
//       WIRE_UNION(ModifierOption, (0, ColorModifierOption), (1, BodyTypeModifierOption));
//   placed after the case types, in the same namespace as the base.
// - WIRE_RECORD / WIRE_UNION go at namespace scope in the namespace of the type (found by ADL).
// - Records without members: WIRE_RECORD(EmptyRequest); add WIRE_ANY_BODY(EmptyRequest) when any value but
//   nil reads as it.
// - Numbers: std::uint8_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t (and the other
//   fixed widths), char16_t, float, double, bool. Guid, DateTime, TimeSpan, ByteBlock and Value:
//   see Wire/WireTypes.h.
// - Serialize / Deserialize: Wire/WireCodec.h.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Network/GameShared/Wire/Nullable.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Wire {

// Distinct tag per type, so a derived record never picks up its base's declaration.
template <class T>
struct TypeTag {};

template <int Key, auto Member>
struct Field {
    static constexpr int KeyIndex = Key;
    static constexpr auto Pointer = Member;
};

template <class... Fields>
struct FieldList {
    static constexpr int Count = sizeof...(Fields);
};

template <int Key, class Case>
struct UnionCase {
    static constexpr int KeyIndex = Key;
    using Type = Case;
};

template <class Base, class... Cases>
struct UnionCases {
    using BaseType = Base;
};

namespace Detail {
template <class... Fields>
constexpr bool KeysAscending(FieldList<Fields...>) {
    constexpr int keys[] = {-1, Fields::KeyIndex...};
    for (std::size_t i = 1; i < sizeof(keys) / sizeof(keys[0]); ++i)
        if (keys[i] <= keys[i - 1]) return false;
    return true;
}
}  // namespace Detail

template <class T>
concept IsRecord = requires {
    WireLayoutOf(TypeTag<T>{});
};

template <class T>
concept IsUnion = requires {
    WireUnionOf(TypeTag<T>{});
};

template <IsRecord T>
using LayoutOf = decltype(WireLayoutOf(TypeTag<T>{}));

template <class T>
constexpr const char* RecordName() {
    if constexpr (requires { WireNameOf(TypeTag<T>{}); })
        return WireNameOf(TypeTag<T>{});
    else
        return "value";
}

}  // namespace Wire

// ---- preprocessor plumbing ------------------------------------------------------------------
#define WIRE_PP_PARENS ()
#define WIRE_PP_EXPAND(...) WIRE_PP_EXPAND4(WIRE_PP_EXPAND4(WIRE_PP_EXPAND4(WIRE_PP_EXPAND4(__VA_ARGS__))))
#define WIRE_PP_EXPAND4(...) WIRE_PP_EXPAND3(WIRE_PP_EXPAND3(WIRE_PP_EXPAND3(WIRE_PP_EXPAND3(__VA_ARGS__))))
#define WIRE_PP_EXPAND3(...) WIRE_PP_EXPAND2(WIRE_PP_EXPAND2(WIRE_PP_EXPAND2(WIRE_PP_EXPAND2(__VA_ARGS__))))
#define WIRE_PP_EXPAND2(...) WIRE_PP_EXPAND1(WIRE_PP_EXPAND1(WIRE_PP_EXPAND1(WIRE_PP_EXPAND1(__VA_ARGS__))))
#define WIRE_PP_EXPAND1(...) __VA_ARGS__
#define WIRE_PP_FOR_EACH(macro, ctx, ...) \
    __VA_OPT__(WIRE_PP_EXPAND(WIRE_PP_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define WIRE_PP_FOR_EACH_HELPER(macro, ctx, a1, ...) \
    macro(ctx, a1) __VA_OPT__(, WIRE_PP_FOR_EACH_AGAIN WIRE_PP_PARENS(macro, ctx, __VA_ARGS__))
#define WIRE_PP_FOR_EACH_AGAIN() WIRE_PP_FOR_EACH_HELPER
#define WIRE_PP_STRIP(...) __VA_ARGS__
#define WIRE_PP_CALL(m, ...) m(__VA_ARGS__)

#define WIRE_DETAIL_FIELD3(Type, key, member) ::Wire::Field<key, &Type::member>
#define WIRE_DETAIL_FIELD(Type, pair) WIRE_PP_CALL(WIRE_DETAIL_FIELD3, Type, WIRE_PP_STRIP pair)
#define WIRE_DETAIL_CASE3(Base, key, Case) ::Wire::UnionCase<key, Case>
#define WIRE_DETAIL_CASE(Base, pair) WIRE_PP_CALL(WIRE_DETAIL_CASE3, Base, WIRE_PP_STRIP pair)

// WIRE_RECORD(Type, (key, Member), ...): the record's one key layout.
#define WIRE_RECORD(Type, ...)                                                              \
    [[maybe_unused]] inline constexpr const char* WireNameOf(::Wire::TypeTag<Type>) {       \
        return #Type;                                                                       \
    }                                                                                       \
    [[maybe_unused]] inline constexpr auto WireLayoutOf(::Wire::TypeTag<Type>) {            \
        return ::Wire::FieldList<WIRE_PP_FOR_EACH(WIRE_DETAIL_FIELD, Type, __VA_ARGS__)>{}; \
    }                                                                                       \
    static_assert(::Wire::Detail::KeysAscending(WireLayoutOf(::Wire::TypeTag<Type>{})),     \
                  "WIRE_RECORD keys of " #Type " must be distinct and ascending")

// WIRE_ANY_BODY(Type), after WIRE_RECORD(Type): a record without members that takes any value in its
// place (scalar, string, binary, map, extension or array of any length) and skips it whole; only nil
// fails. For the no-data records, so that a server that answers a no-data command with some other
// value does not turn an applied call into a decoding error.
#define WIRE_ANY_BODY(Type)                                                            \
    [[maybe_unused]] inline constexpr bool WireTakesAnyBodyOf(::Wire::TypeTag<Type>) { \
        return true;                                                                   \
    }                                                                                  \
    static_assert(decltype(WireLayoutOf(::Wire::TypeTag<Type>{}))::Count == 0,         \
                  #Type " has members: it cannot take any body")

// WIRE_UNION(Base, (unionKey, CaseType), ...): the cases of a union base.
#define WIRE_UNION(Base, ...)                                                                     \
    [[maybe_unused]] inline constexpr const char* WireUnionNameOf(::Wire::TypeTag<Base>) {        \
        return #Base;                                                                             \
    }                                                                                             \
    [[maybe_unused]] inline constexpr auto WireUnionOf(::Wire::TypeTag<Base>) {                   \
        return ::Wire::UnionCases<Base, WIRE_PP_FOR_EACH(WIRE_DETAIL_CASE, Base, __VA_ARGS__)>{}; \
    }                                                                                             \
    static_assert(true, "")
