/*
 * Gathers a player's alliance state into one wire record. An entry's state is told only by which
 * of the four lists holds it, since UnionEntryDto has no status field; counters and times follow
 * the lists.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Network/GameShared/Union/Data/UnionEntryDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Union::Data {

// The player's alliances, requests and blood allowance.
struct UnionDataDto {
    Wire::List<UnionEntryDto> ActiveUnions;
    Wire::List<UnionEntryDto> Incoming;
    Wire::List<UnionEntryDto> Outgoing;
    Wire::List<UnionEntryDto> Rejected;
    DateTime LastOutgoingUnion{};
    std::uint32_t UnionPurchases{};
    Wire::List<std::int32_t> RivuruvLevelsWithTimeUnlimit;
    std::uint32_t BloodToGive{};
    DateTime LastBloodToGiveReset{};
    std::int32_t TotalCounter{};
    // Empty is distinct from a count of 0 here, whereas TotalCounter starts at 0.
    std::optional<std::uint32_t> TotalOutgoing;
};
WIRE_RECORD(UnionDataDto, (0, ActiveUnions), (1, Incoming), (2, Outgoing), (3, Rejected),
            (4, LastOutgoingUnion), (5, UnionPurchases), (6, RivuruvLevelsWithTimeUnlimit), (7, BloodToGive),
            (8, LastBloodToGiveReset), (9, TotalCounter), (10, TotalOutgoing));

}  // namespace GameShared::Union::Data
