/*
 * Carries the two PvE amounts over from their configuration record unchanged. It has no key of its
 * own, and a configured zero stays zero.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/PveConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class PveStatic : public StaticObject<> {
public:
    explicit PveStatic(const ::GameShared::Config::PveConfig& config)
        : RestoreHpForAidKit(config.RestoreHpForAidKit), BloodForCheckpoint(config.BloodForCheckpoint) {}

    std::uint32_t RestoreHpForAidKit;
    std::uint32_t BloodForCheckpoint;
};

}  // namespace GameShared::Static::Core
