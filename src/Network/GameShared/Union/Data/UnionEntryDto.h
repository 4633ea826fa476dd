#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Union::Data {

// One alliance or alliance request with the blood exchanged; key 0 is unused,
// the ally's id sits at key 8.
struct UnionEntryDto {
    Wire::Text Name;
    Wire::Text AvatarId;
    std::uint32_t BloodIncoming{};
    std::uint32_t BloodTotalReceived{};
    std::uint32_t BloodTotalSent{};
    DateTime LastBloodSentTime{};
    DateTime LastBloodReceiveTime{};
    std::int64_t RivuruvId{};
};
WIRE_RECORD(UnionEntryDto, (1, Name), (2, AvatarId), (3, BloodIncoming), (4, BloodTotalReceived),
            (5, BloodTotalSent), (6, LastBloodSentTime), (7, LastBloodReceiveTime), (8, RivuruvId));

}  // namespace GameShared::Union::Data
