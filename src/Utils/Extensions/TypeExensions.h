#pragma once

// C++ has no reflection, so a constants class that feeds an editor drop-down lists its public static fields
// itself, in declaration order:
//
//     struct LocationConstants {
//         static constexpr std::string_view Lobby = "lobby";
//         static constexpr int Version = 2;
//         static std::span<const Utils::Extensions::StaticField> StaticFields()
//         {
//             static constexpr Utils::Extensions::StaticField fields[] = {
//                 {"Lobby", Lobby}, {"Version", std::nullopt}};
//             return fields;
//         }
//     };

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Utils/Extensions/ArrayExtensions.h"

namespace Utils::Extensions {

struct StaticField {
    std::string_view name;
    // The field's value when its declared type is text; empty for fields of other types.
    std::optional<std::string_view> text;
};

template <class T>
concept HasStaticFields = requires {
    { T::StaticFields() } -> std::convertible_to<std::span<const StaticField>>;
};

// The values (not the names) of the type's public static text fields, in declaration order.
template <HasStaticFields T>
std::vector<std::string> GetValuesDropdown() {
    const std::span<const StaticField> fields = T::StaticFields();
    const auto textFields = Where(fields, [](const StaticField& field) { return field.text.has_value(); });
    return Select(textFields, [](const StaticField& field) { return std::string(*field.text); });
}

namespace TypeExensions = ::Utils::Extensions;

}  // namespace Utils::Extensions
