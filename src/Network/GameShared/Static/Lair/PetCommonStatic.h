/*
 * Holds two time spans shared by pet code, copied unchanged from the config; the object has no id
 * of its own to pass to its base.
 */
#pragma once

#include "Network/GameShared/Config/PetCommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Lair {

class PetCommonStatic : public StaticObject<> {
public:
    explicit PetCommonStatic(const ::GameShared::Config::PetCommonConfig& config)
        : FullDebuffDelay(config.FullDebuffDelay), StartCareOffset(config.StartCareOffset) {}

    Wire::TimeSpan FullDebuffDelay;
    Wire::TimeSpan StartCareOffset;
};

}  // namespace GameShared::Static::Lair
