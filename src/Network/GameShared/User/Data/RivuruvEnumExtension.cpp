/*
 * Maps character enum values to fixed names without allocating: the returned views point at string
 * literals, which live as long as the program. Values outside the known range get a fallback.
 */
#include "Network/GameShared/User/Data/RivuruvEnumExtension.h"

#include <array>

namespace GameShared::User::Data {

std::string_view RivuruvEnumExtension::ToStringFast(RivuruvGender gender) {
    switch (gender) {
        case RivuruvGender::Male:
            return "Male";
        case RivuruvGender::Female:
            return "Female";
    }
    // Reached for values other than 0 and 1, which the enum's byte can still hold.
    return "Unknown";
}

std::string_view RivuruvEnumExtension::ToStringFast(RivuruvSect sect) {
    static constexpr std::array<std::string_view, 3> names = {"Pluto", "Lyssa", "Melinoe"};
    const auto index = static_cast<std::size_t>(sect);
    return index < names.size() ? names[index] : "Unknown";
}

std::string_view RivuruvEnumExtension::ToStringFast(RivuruvClan clan) {
    // The value is the index, so the order must follow the enum: Vizari is 6 and names[6].
    static constexpr std::array<std::string_view, 14> names = {
        "Ghoul",    "Integrin", "Aristo",     "Lunacy", "Rabfeet",  "Vipery",     "Vizari",
        "Nomadize", "Ogremus",  "Assabesque", "Gipsy",  "Guerilla", "Balgojiani", "Arrossa"};
    const auto index = static_cast<std::size_t>(clan);
    return index < names.size() ? names[index] : names[0];
}

}  // namespace GameShared::User::Data
