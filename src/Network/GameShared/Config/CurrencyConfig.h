#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct CurrencyConfig {
    Wire::Text StaticId;
    Wire::Text Visual;
    std::uint32_t MaxCapacity{};  // most of the currency a player may hold
    Wire::Text LocalizationKey;
};
WIRE_RECORD(CurrencyConfig, (0, StaticId), (1, Visual), (2, MaxCapacity), (3, LocalizationKey));

}  // namespace GameShared::Config
