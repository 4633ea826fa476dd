/*
 * Holds the single reward of the migration configuration, copied whole at construction. There is
 * no key to pass, so the base is default-constructed.
 */
#pragma once

#include "Network/GameShared/Config/MigrationConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class MigrationStatic : public StaticObject<> {
public:
    explicit MigrationStatic(const ::GameShared::Config::MigrationConfig& config)
        : GhoulEquipmentFirstLevel(config.GhoulEquipmentFirstLevel) {}

    ::GameShared::Config::RewardConfig GhoulEquipmentFirstLevel;
};

}  // namespace GameShared::Static::Core
