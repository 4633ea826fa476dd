#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Network/GameShared/Config/AbTestConfig.h"
#include "Network/GameShared/Static/Core/ClientConfigOverride.h"

namespace GameShared::Static::AB {

// One group of an A/B test. The server assigns players to groups; the client never draws by weight.
class AbGroupStatic {
public:
    AbGroupStatic(const ::GameShared::Config::AbGroupConfig& config, std::int32_t totalWeight);

    const char16_t Group;
    const std::int32_t Weight;
    // Weight over the test's total weight; not a number when the total is 0.
    const float NormalizedWeight;
    const std::vector<std::shared_ptr<const Core::ClientConfigOverride>> Overrides;
};

}  // namespace GameShared::Static::AB
