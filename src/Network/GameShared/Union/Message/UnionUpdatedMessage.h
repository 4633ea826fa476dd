/*
 * Pairs one alliance entry with the status that says how to read it, as the entry carries none; a
 * default Status is 0, which is Incoming.
 */
#pragma once

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Union/Data/UnionEntryDto.h"
#include "Network/GameShared/Union/Data/UnionUpdateStatus.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// Push 50: an alliance or request changed.
struct UnionUpdatedMessage {
    MessageHeader Header;
    ::GameShared::Union::Data::UnionEntryDto Union;
    ::GameShared::Union::Data::UnionUpdateStatus Status{};
};
WIRE_RECORD(UnionUpdatedMessage, (0, Header), (1, Union), (2, Status));

}  // namespace GameShared
