/*
 * An emote record that carries nothing but its id.
 */
#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct EmoteConfig {
    Wire::Text StaticId;
};
WIRE_RECORD(EmoteConfig, (0, StaticId));

}  // namespace GameShared::Config
