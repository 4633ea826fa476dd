#pragma once

#include <cstdint>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Instance ids of the pieces to wear.
struct SelectEquipmentDeckRequest {
    Wire::List<std::uint32_t> EquipmentIds;
};
WIRE_RECORD(SelectEquipmentDeckRequest, (0, EquipmentIds));

}  // namespace GameShared::User::Rpc
