#pragma once

#include <optional>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Care time a pet gains by each kind of care.
struct PetCareConfig {
    Wire::Text StaticId;
    std::optional<TimeSpan> CleanBonus;
    std::optional<TimeSpan> JoyBonus;
    std::optional<TimeSpan> FeedBonus;
};
WIRE_RECORD(PetCareConfig, (0, StaticId), (1, CleanBonus), (2, JoyBonus), (3, FeedBonus));

}  // namespace GameShared::Config
