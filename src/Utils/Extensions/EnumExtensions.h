#pragma once

// Enumerations that use GetDescription or Next describe their members once, next to the enumeration, with a
// function found by argument-dependent lookup:
//
//     inline constexpr Utils::Extensions::EnumMember<Clan> ClanMembers[] = {
//         {Clan::Ventrue, "Ventrue", "The blue bloods"}, {Clan::Brujah, "Brujah", ""}};
//     constexpr std::span<const Utils::Extensions::EnumMember<Clan>> EnumMembers(Clan) { return ClanMembers;
//     }
//
// A type that is not an enumeration does not compile (the checks happen at compile time).

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Utils/Extensions/TextForm.h"

namespace Utils::Extensions {

template <class E>
requires std::is_enum_v<E>
struct EnumMember {
    E value;
    std::string_view name;
    // Empty when the member has no description.
    std::string_view description;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumMembers(value) } -> std::convertible_to<std::span<const EnumMember<E>>>;
};

template <class E>
requires std::is_enum_v<E> std::uint64_t EnumBits(E value) {
    return static_cast<std::uint64_t>(static_cast<std::underlying_type_t<E>>(value));
}

// The member's description; a member without one gives its name, and a value that no member names gives
// its text form (its number unless the enumeration has a ToString).
template <DescribedEnum E>
std::string GetDescription(E enumerationValue) {
    const std::span<const EnumMember<E>> members = EnumMembers(enumerationValue);
    for (const auto& member : members) {
        if (member.value == enumerationValue) {
            return std::string(member.description.empty() ? member.name : member.description);
        }
    }
    return ToText(enumerationValue);
}

// The next declared value in ascending order of value, after the last one the first; a value that is not
// declared gives the first.
template <DescribedEnum E>
E Next(E src) {
    const std::span<const EnumMember<E>> members = EnumMembers(src);
    std::vector<E> values;
    values.reserve(members.size());
    for (const auto& member : members) values.push_back(member.value);
    if (values.empty()) return src;
    std::stable_sort(values.begin(), values.end(), [](E a, E b) {
        return static_cast<std::underlying_type_t<E>>(a) < static_cast<std::underlying_type_t<E>>(b);
    });
    const auto found = std::find(values.begin(), values.end(), src);
    if (found == values.end() || found + 1 == values.end()) return values.front();
    return *(found + 1);
}

// True when the two share at least one set bit (so a flag of 0 is never set).
template <class E>
requires std::is_enum_v<E>
bool HasFlagFast(E value, E flag) {
    return (EnumBits(value) & EnumBits(flag)) != 0;
}

namespace EnumExtensions = ::Utils::Extensions;

}  // namespace Utils::Extensions
