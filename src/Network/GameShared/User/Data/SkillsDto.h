#pragma once
// The player's skill setup: switched-off skills, named decks and booster purchases.

#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/Config/DeckType.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct NamedDeckDto {
    Wire::Text Name;
    // Skills of the deck in order.
    Wire::List<Config::SkillId> Order;
    Config::DeckType DeckType{};
};
WIRE_RECORD(NamedDeckDto, (0, Name), (1, Order), (2, DeckType));

// Keys 0, 1 and 2 are unused.
struct SkillsDto {
    Wire::List<Config::SkillId> Deactivated;
    Wire::List<NamedDeckDto> Strategies;
    std::int64_t LastPeriodBoosterBuy{};
    std::int64_t BoosterBuyInPeriod{};
};
WIRE_RECORD(SkillsDto, (3, Deactivated), (4, Strategies), (5, LastPeriodBoosterBuy), (6, BoosterBuyInPeriod));

}  // namespace GameShared::User::Data
