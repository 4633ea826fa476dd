/*
 * Carries one search hit; its numeric id is the kind that GetOtherRivuruvRequest takes to fetch
 * the long profile.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

// One player found by name.
struct PlayerSearchEntry {
    std::int64_t RivuruvId{};
    Wire::Text Name;
    Wire::Text AvatarId;
    std::int32_t Level{};
};
WIRE_RECORD(PlayerSearchEntry, (0, RivuruvId), (1, Name), (2, AvatarId), (3, Level));

}  // namespace GameShared::User::Data
