#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Engine/Format.h"
#include "Engine/TypeName.h"
#include "Utils/Extensions/IReadOnlyListExtension.h"

namespace Utils::Extensions {

template <class T>
concept EngineFormattable = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, const char*> ||
    std::is_same_v<T, char*> || std::is_convertible_v<const T&, std::string_view> ||
    Engine::Detail::HasMemberToString<T> || Engine::Detail::HasFreeToString<T>;

namespace Detail {

template <class T>
struct PointeeOf {
    using Type = void;
};
template <class T>
struct PointeeOf<T*> {
    using Type = T;
};
template <class T>
struct PointeeOf<std::shared_ptr<T>> {
    using Type = T;
};
template <class T, class D>
struct PointeeOf<std::unique_ptr<T, D>> {
    using Type = T;
};

}  // namespace Detail

// A value's text form in log lines, as the system writes values: what Engine::Format writes (numbers,
// "True"/"False", texts, a ToString(), an enum's number), the empty text for a missing value or object,
// the pointee's text form for an object handle, and otherwise the full type name.
template <class T>
std::string ToText(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (EngineFormattable<U>) {
        return Engine::Format("{0}", value);
    } else if constexpr (Detail::IsOptional<U>::value) {
        return value.has_value() ? ToText(*value) : std::string();
    } else if constexpr (!std::is_void_v<typename Detail::PointeeOf<U>::Type>) {
        if (value == nullptr) return std::string();
        using P = std::remove_cv_t<typename Detail::PointeeOf<U>::Type>;
        if constexpr (EngineFormattable<P> || Detail::IsOptional<P>::value) {
            return ToText(*value);
        } else {
            return Engine::FullTypeName(typeid(*value));
        }
    } else {
        return Engine::FullTypeName<U>();
    }
}

}  // namespace Utils::Extensions
