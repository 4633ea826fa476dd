#pragma once
// Display names of the character enumerations.

#include <string_view>

#include "Network/GameShared/User/Data/RivuruvClan.h"
#include "Network/GameShared/User/Data/RivuruvGender.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"

namespace GameShared::User::Data {

struct RivuruvEnumExtension {
    // "Male", "Female", else "Unknown".
    static std::string_view ToStringFast(RivuruvGender gender);
    // "Pluto", "Lyssa", "Melinoe", else "Unknown".
    static std::string_view ToStringFast(RivuruvSect sect);
    // The member name for 1 to 13 (9 is "Assabesque", never "Max"); "Ghoul" for 0 and anything else.
    static std::string_view ToStringFast(RivuruvClan clan);
};

}  // namespace GameShared::User::Data
