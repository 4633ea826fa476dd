/*
 * Takes one level's blood amount from its configuration record and hands the record's StaticId to
 * the base as the 32-bit key.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/LevelConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class LevelStatic : public StaticObject<std::uint32_t> {
public:
    explicit LevelStatic(const ::GameShared::Config::LevelConfig& config)
        : StaticObject(config.StaticId), BloodGiveAmount(config.BloodGiveAmount) {}

    std::uint32_t BloodGiveAmount;
};

}  // namespace GameShared::Static::Core
