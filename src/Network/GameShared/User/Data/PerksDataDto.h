/*
 * Lists perks as pairs of a text id and a level, inside an outer record that PlayerProgressDto
 * holds at key 45.
 */
#pragma once
// Perk levels of the player.

#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct PerkDataDto {
    Wire::Text Id;
    std::int32_t Level{};
};
WIRE_RECORD(PerkDataDto, (0, Id), (1, Level));

struct PerksDataDto {
    Wire::List<PerkDataDto> Perks;
};
WIRE_RECORD(PerksDataDto, (0, Perks));

}  // namespace GameShared::User::Data
