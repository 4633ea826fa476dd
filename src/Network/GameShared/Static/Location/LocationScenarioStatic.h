/*
 * Ties a scenario to its location and to the location it unlocks, with the actors to spawn and
 * despawn and the reward for completion. Both locations are references, so LocationStatic need
 * only be declared here.
 */
#pragma once

#include <string>

#include "Network/GameShared/Config/LocationScenarioConfig.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/Static/StaticRef.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Location {

class LocationStatic;

class LocationScenarioStatic : public StaticObject<std::string> {
public:
    using LocationRef = StaticRef<std::string, LocationStatic>;

    LocationScenarioStatic(const ::GameShared::Config::LocationScenarioConfig& config,
                           const Statics& statics);

    const LocationRef Location;
    const LocationRef LocationToUnlock;
    // Filled from the record's EnableActors, and the next list from DisableActors; the names
    // differ from the configuration's.
    const Wire::List<Wire::Text> SpawnActors;
    const Wire::List<Wire::Text> DespawnActors;
    const ::GameShared::Config::RewardConfig CompleteReward;
    const bool Enabled;
    const Wire::Text Group;
    const bool FromDungeon;
};

}  // namespace GameShared::Static::Location
