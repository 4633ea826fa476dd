#pragma once
// A named JSON document that only the client interprets (links, unlock conditions, UI tuning).

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct ClientConfig {
    Wire::Text StaticId;
    Wire::Text JsonData;
    Wire::Text JsonSchema;  // not read by the client
};
WIRE_RECORD(ClientConfig, (0, StaticId), (1, JsonData), (2, JsonSchema));

}  // namespace GameShared::Config
