#pragma once
// A/B tests: each group replaces some client configurations with other JSON for its players.

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct AbGroupOverrideConfig {
    Wire::Text ClientConfigId;
    Wire::Text JsonData;
};
WIRE_RECORD(AbGroupOverrideConfig, (0, ClientConfigId), (1, JsonData));

struct AbGroupConfig {
    char16_t Group{};  // the group letter
    std::int32_t Weight{};
    Wire::List<AbGroupOverrideConfig> OverridesConfigs;
};
WIRE_RECORD(AbGroupConfig, (0, Group), (1, Weight), (2, OverridesConfigs));

struct AbTestConfig {
    Wire::Text StaticId;
    Wire::List<AbGroupConfig> Groups;
    bool Enabled{};
};
WIRE_RECORD(AbTestConfig, (0, StaticId), (1, Groups), (2, Enabled));

}  // namespace GameShared::Config
