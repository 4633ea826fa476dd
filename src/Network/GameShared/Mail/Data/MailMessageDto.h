#pragma once

#include <cstdint>

#include "Network/GameShared/Mail/Data/MailPayloadDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Mail::Data {

// One mail of the mailbox with its read and reward state.
struct MailMessageDto {
    std::int64_t Id{};
    MailPayloadDto MailPayload;
    bool IsRead{};
    bool RewardTaken{};
    DateTime DeleteAfter{};
};
WIRE_RECORD(MailMessageDto, (0, Id), (1, MailPayload), (2, IsRead), (3, RewardTaken), (4, DeleteAfter));

}  // namespace GameShared::Mail::Data
