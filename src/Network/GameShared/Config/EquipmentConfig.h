#pragma once

#include <optional>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// One level of a piece of equipment; the levels share the StaticId text.
struct EquipmentConfig {
    IdLevel StaticId;
    std::optional<SkillId> PvePerk;  // skill added in battles against computer opponents
    Wire::Text Slot;
};
WIRE_RECORD(EquipmentConfig, (0, StaticId), (1, PvePerk), (2, Slot));

}  // namespace GameShared::Config
