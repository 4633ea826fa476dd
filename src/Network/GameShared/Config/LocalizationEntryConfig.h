#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct LocalizationEntryConfig {
    Wire::Text StaticId;  // localization key
    Wire::Text English;
    Wire::Text Spanish;    // may be nil
    Wire::Text Russian;    // may be nil
    Wire::Text Ukrainian;  // may be nil
};
WIRE_RECORD(LocalizationEntryConfig, (0, StaticId), (1, English), (2, Spanish), (7, Russian), (8, Ukrainian));

}  // namespace GameShared::Config
