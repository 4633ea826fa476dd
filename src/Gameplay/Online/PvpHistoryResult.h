#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::Online {

// One line of the PvP history: the opponent of one finished fight.
struct PvpHistoryResult {
    std::string Name;
    std::int64_t RivuruvId = 0;
    // The image hash of the opponent's photo.
    std::string AvatarId;
    // When the fight happened, in universal time.
    GameShared::DateTime DateTime{};
    std::optional<GameShared::User::Data::VipCategory> VipCategory;
};

}  // namespace Gameplay::Online
