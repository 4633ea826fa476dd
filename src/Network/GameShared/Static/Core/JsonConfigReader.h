/*
 * Turns configuration text into typed records. ParseText checks the nesting, lets nlohmann-json
 * build a tree and hands it to Read, which picks a branch by the target type at compile time.
 * Records go through ReadRecord, which calls Read again for each declared field, so both follow
 * the nesting of the types. The mode travels down unchanged and matters only for enumerations and
 * loosely typed values.
 */
#pragma once
// The two JSON readers of the client configurations (nlohmann-json). Included by the .cpp files that
// instantiate LazyJsonConfig<T>, not by interface headers.
//
// Fast: members by exact name (case-sensitive); missing members keep their defaults, unknown ones are
// ignored; enumerations only as integers; loosely typed members (Wire::Value and lists of it) are
// left empty.
// General: the same, plus loosely typed members as the JSON value found and enumerations by name.
// A value of the wrong JSON kind, a number out of range, malformed text or arrays and objects nested
// deeper than MaxNestingDepth throw JsonConfigException.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Network/GameShared/Static/Core/JsonFields.h"
#include "Network/GameShared/Static/Core/JsonNesting.h"
#include "Network/GameShared/Static/Core/LazyJsonConfig.h"
#include "Network/GameShared/Wire/Nullable.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace GameShared::Static::Core {

// ParseText also converts the parser's own errors to this type, so callers need not know about
// nlohmann-json.
class JsonConfigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Json {

enum class Mode { Fast, General };

// Throws when the arrays and objects of `text` nest deeper than MaxNestingDepth (JsonNesting.h), before
// the text is parsed.
inline void CheckNesting(std::string_view text) {
    if (NestsTooDeep(text))
        throw JsonConfigException("JSON nested deeper than " + std::to_string(MaxNestingDepth) + " levels");
}

// Being noreturn lets ReadInteger end in a call to it without a return value.
[[noreturn]] inline void Reject(std::string_view expected, const nlohmann::json& j) {
    throw JsonConfigException("JSON value " + j.dump() + " is not " + std::string(expected));
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
// Counts as a vector to share its branch in Read; IsWireList then singles it out where nil and
// empty differ.
template <class T>
struct IsVector<Wire::List<T>> : std::true_type {};
template <class T>
inline constexpr bool IsWireList = false;
template <class T>
inline constexpr bool IsWireList<Wire::List<T>> = true;

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

inline Wire::Value ToValue(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::boolean:
            return Wire::Value(j.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return Wire::Value(j.get<std::int64_t>());
        // The parser stores non-negative integers as unsigned, so an ordinary 5 arrives here and
        // becomes a signed value. Only numbers above 9223372036854775807 stay unsigned.
        case nlohmann::json::value_t::number_unsigned: {
            const auto v = j.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return Wire::Value(static_cast<std::int64_t>(v));
            return Wire::Value(v);
        }
        case nlohmann::json::value_t::number_float:
            return Wire::Value(j.get<double>());
        case nlohmann::json::value_t::string:
            return Wire::Value(j.get<std::string>());
        case nlohmann::json::value_t::array: {
            Wire::ValueArray items;
            for (const auto& e : j) items.push_back(ToValue(e));
            return Wire::Value(std::move(items));
        }
        case nlohmann::json::value_t::object: {
            Wire::ValueMap entries;
            // An object becomes a list of pairs in key order, not text order, because
            // nlohmann::json keeps its objects sorted by default.
            for (const auto& [key, item] : j.items()) entries.push_back({Wire::Value(key), ToValue(item)});
            return Wire::Value(std::move(entries));
        }
        // Null ends up here and gives an empty value.
        default:
            return Wire::Value();
    }
}

template <class I>
I ReadInteger(const nlohmann::json& j) {
    // Unsigned has to be tested first, since is_number_integer is true for unsigned numbers as
    // well and large ones would not fit int64. For a 32-bit signed target 3000000000 is out of
    // range; for an unsigned one -1 fails the minimum test below.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return static_cast<I>(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
            (v < 0 ||
             static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())))
            return static_cast<I>(v);
    } else {
        Reject("an integer", j);
    }
    Reject("an integer in range", j);
}

// Declared ahead because ReadRecord and Read call each other.
template <class T>
void Read(const nlohmann::json& j, T& out, Mode mode);

template <class T>
void ReadRecord(const nlohmann::json& j, T& out, Mode mode) {
    // A null record is not an error: the target keeps the values it already has.
    if (j.is_null()) return;
    if (!j.is_object()) Reject("an object", j);
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    // The loop runs over the declared fields, not over the JSON keys, which is why
                    // unknown keys go unnoticed.
                    const auto it = j.find(field.Name);
                    if (it != j.end()) Read(*it, out.*(field.Pointer), mode);
                }(),
                ...);
        },
        JsonFieldsOf(Tag<T>{}));
}

template <class T>
void Read(const nlohmann::json& j, T& out, Mode mode) {
    // Has to come before the integral branch, because bool is an integral type too and would
    // accept numbers there.
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Reject("a boolean", j);
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Reject("a number", j);
        out = static_cast<T>(j.get<double>());
    } else if constexpr (std::is_enum_v<T>) {
        // In fast mode a name falls through to ReadInteger and is rejected. An integer is checked
        // against the underlying type only, so it may match no named member.
        if constexpr (HasJsonEnumNames<T>) {
            if (mode == Mode::General && j.is_string()) {
                const auto name = j.get<std::string>();
                for (const auto& [n, v] : JsonEnumNames<T>::Names)
                    if (n == name) {
                        out = v;
                        return;
                    }
                Reject("a member name", j);
            }
        }
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Wire::Text>) {
        if (j.is_null()) {
            // Wire::Text can tell nil from empty text; std::string cannot, so null becomes empty.
            if constexpr (std::is_same_v<T, Wire::Text>)
                out.SetNil();
            else
                out.clear();
            return;
        }
        if (!j.is_string()) Reject("a text", j);
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Wire::Value>) {
        if (mode == Mode::General) out = ToValue(j);
    } else if constexpr (IsVector<T>::value) {
        // Returns before the kind is checked, so in fast mode even a value that is no list passes
        // without an error.
        if constexpr (std::is_same_v<typename T::value_type, Wire::Value>)
            if (mode == Mode::Fast) return;  // a loosely typed list stays empty
        out.clear();
        if (j.is_null()) {
            if constexpr (IsWireList<T>) out.SetNil();
            return;
        }
        if (!j.is_array()) Reject("a list", j);
        // Marks the list as present, so that [] stays distinct from null even though neither has
        // elements.
        if constexpr (IsWireList<T>) out.SetEmpty();
        out.reserve(j.size());
        for (const auto& e : j) {
            // A new item for each element keeps the values of one entry from leaking into the next
            // when keys are missing.
            typename T::value_type item{};
            Read(e, item, mode);
            out.push_back(std::move(item));
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        // The object is filled before it is assigned, so an exception leaves the old pointer in
        // place.
        auto made = std::make_shared<typename T::element_type>();
        ReadRecord(j, *made, mode);
        out = std::move(made);
    } else {
        static_assert(IsJsonRecord<T>, "no JSON_FIELDS declaration for this type");
        ReadRecord(j, out, mode);
    }
}

template <class T>
T ParseText(const std::string& text, Mode mode) {
    // Has to precede parsing and reading: ToValue calls itself once per level, so the limit also
    // bounds the depth of the call stack.
    CheckNesting(text);
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw JsonConfigException(e.what());
    }
    // Built locally, so a failure part-way never hands a half-filled configuration to the caller.
    T value{};
    Read(j, value, mode);
    return value;
}

}  // namespace Json

template <class T>
T LazyJsonConfig<T>::Parse(const std::string& jsonData) {
    return Json::ParseText<T>(jsonData, Json::Mode::Fast);
}

// Needed for types with Wire::Value members or enumerations given by name, which Parse would leave
// empty or reject.
template <class T>
T LazyJsonConfig<T>::ParseSlow(const std::string& jsonData) {
    return Json::ParseText<T>(jsonData, Json::Mode::General);
}

}  // namespace GameShared::Static::Core
