#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// One upgrade attempt of a piece of equipment.
struct TryUpgradeEquipmentRequest {
    std::uint32_t EquipmentId{};
    bool UseTutorial{};
    bool UseFuse{};
};
WIRE_RECORD(TryUpgradeEquipmentRequest, (0, EquipmentId), (1, UseTutorial), (2, UseFuse));

}  // namespace GameShared::User::Rpc
