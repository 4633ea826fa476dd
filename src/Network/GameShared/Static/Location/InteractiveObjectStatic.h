/*
 * Holds what an interactive object looks like, gives as a reward and costs in health, sun and
 * water, copied field by field from its record. Whether it is an animal is not stored but read
 * from its id, so renaming a record can change the answer: "animal_fox" counts, "Animal_fox" does
 * not.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Config/InteractiveObjectConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class InteractiveObjectStatic : public StaticObject<std::string> {
public:
    explicit InteractiveObjectStatic(const ::GameShared::Config::InteractiveObjectConfig& config)
        : StaticObject(config.StaticId),
          Visual(config.Visual),
          Reward(config.Reward),
          HpDamage(config.HpDamage),
          SunDamage(config.SunDamage),
          WaterDamage(config.WaterDamage) {}

    // Animals are told apart by their id alone (case-sensitive).
    bool IsAnimal() const { return StaticId.find("animal") != std::string::npos; }

    const Wire::Text Visual;
    const ::GameShared::Config::RewardConfig Reward;
    const std::uint32_t HpDamage;
    const std::uint32_t SunDamage;
    const std::uint32_t WaterDamage;
};

}  // namespace GameShared::Static::Location
