#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct DungeonEventsCommonConfig {
    Wire::List<float> EventChance;  // chance of a dungeon event, by index
};
WIRE_RECORD(DungeonEventsCommonConfig, (0, EventChance));

}  // namespace GameShared::Config
