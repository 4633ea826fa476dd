/*
 * Pairs a dungeon station's id with the localization key for its text.
 */
#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct DungeonStationConfig {
    Wire::Text StaticId;
    Wire::Text LocalizationKey;
};
WIRE_RECORD(DungeonStationConfig, (0, StaticId), (1, LocalizationKey));

}  // namespace GameShared::Config
