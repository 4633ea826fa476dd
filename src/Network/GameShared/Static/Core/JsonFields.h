#pragma once
// Declaring the JSON members of a client configuration record. A record header includes only this
// file (no JSON library): the declaration is a compile-time list of (name, member) pairs, the name
// being the member's own name, that the readers of JsonConfigReader.h walk.
//
//   struct QuestsConfig { std::int32_t MaxQuestsToPin{}; };
//   JSON_FIELDS(QuestsConfig, MaxQuestsToPin);      // at namespace scope, in the record's namespace
//
// Member types: bool, the integers, float, double, std::string, enumerations (their integer value),
// std::vector<T>, nested records (plain or std::shared_ptr<T> for records that may be null) and
// Wire::Value for loosely typed members (any JSON value; only the general reader fills them).
// Enumerations that the general reader may also meet by member name specialise JsonEnumNames.

#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Static::Core::Json {

template <class T>
struct Tag {};

template <class T, class M>
struct Field {
    const char* Name;
    M T::*Pointer;
};

template <class T>
concept IsJsonRecord = requires {
    JsonFieldsOf(Tag<T>{});
};

// Member names of an enumeration, for the general reader:
//   template <> struct JsonEnumNames<OfferType> {
//       static constexpr std::pair<std::string_view, OfferType> Names[] = {{"Product", OfferType::Product},
//       ...};
//   };
template <class E>
struct JsonEnumNames;

template <class E>
concept HasJsonEnumNames = requires {
    JsonEnumNames<E>::Names;
};

}  // namespace GameShared::Static::Core::Json

#define JSON_DETAIL_FIELD(Type, member)                                     \
    ::GameShared::Static::Core::Json::Field<Type, decltype(Type::member)> { \
#member, &Type::member                                              \
    }

#define JSON_FIELDS(Type, ...)                                                               \
    [[maybe_unused]] inline auto JsonFieldsOf(::GameShared::Static::Core::Json::Tag<Type>) { \
        return std::make_tuple(WIRE_PP_FOR_EACH(JSON_DETAIL_FIELD, Type, __VA_ARGS__));      \
    }                                                                                        \
    static_assert(true, "")
