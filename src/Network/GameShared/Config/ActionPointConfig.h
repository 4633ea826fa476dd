/*
 * A record with a single field, its text id, under key 0.
 */
#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct ActionPointConfig {
    Wire::Text StaticId;
};
WIRE_RECORD(ActionPointConfig, (0, StaticId));

}  // namespace GameShared::Config
