#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Config/DungeonScenarioConfig.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/Static/StaticRef.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Location {
class EnemyStatic;
class LocationScenarioStatic;
}  // namespace GameShared::Static::Location

namespace GameShared::Static::Dungeon {

class DungeonStationStatic;

// One station of a scenario with what waits there.
class DungeonScenarioEntryStatic {
public:
    DungeonScenarioEntryStatic(const ::GameShared::Config::DungeonScenarioEntryConfig& config,
                               const Statics& statics);

    // Whether the icon names a victim (any case).
    bool IsVictim() const;

    StaticRef<std::string, DungeonStationStatic> Station;
    std::vector<StaticRef<std::string, Location::EnemyStatic>> Enemies;
    // The entry names its enemies, maybe none (a nil list is not a resource station's empty one).
    bool HasEnemiesList = false;
    ::GameShared::Config::DungeonEntryRole Role{};
    ::GameShared::Config::RewardConfig Reward;
    Wire::Text Icon;
    std::optional<StaticRef<std::string, Location::LocationScenarioStatic>> LocationScenario;
};

class DungeonScenarioStatic : public StaticObject<std::string> {
public:
    // Throws std::out_of_range for a scenario without entries.
    DungeonScenarioStatic(const ::GameShared::Config::DungeonScenarioConfig& config, const Statics& statics);

    // The first finishing entry; throws std::runtime_error when there is none.
    const DungeonScenarioEntryStatic& GetFinishEntry() const;

    const std::vector<DungeonScenarioEntryStatic> Entries;
    const bool Enabled;  // as the first entry says
};

}  // namespace GameShared::Static::Dungeon
