#pragma once
// A location and the actors placed in it.

#include <cstdint>

#include "Network/GameShared/Config/ActorStatus.h"
#include "Network/GameShared/Config/ActorType.h"
#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct LocationActorConfig {
    Wire::Text GameId;    // id of the actor inside its location
    Wire::Text StaticId;  // in the collection that ActorType names
    SharedVector3 Position;
    SharedVector3 Rotation;
    EnableStatus Enabled{};
    Config::ActorType ActorType{};
    SpawnedStatus Spawned{};
};
WIRE_RECORD(LocationActorConfig, (0, GameId), (1, StaticId), (2, Position), (3, Rotation), (4, Enabled),
            (5, ActorType), (6, Spawned));

struct LocationClientData {
    Wire::List<LocationActorConfig> Actors;
};
WIRE_RECORD(LocationClientData, (0, Actors));

struct LocationConfig {
    Wire::Text StaticId;
    LocationClientData Data;
    TimeSpan TimeForScenario{};  // how long a scenario played here lasts
    bool DestroyOnComplete{};    // applied by the server
    std::uint32_t Version{};
    std::uint32_t GloryFragments{};
};
WIRE_RECORD(LocationConfig, (0, StaticId), (6, Data), (7, TimeForScenario), (8, DestroyOnComplete),
            (9, Version), (10, GloryFragments));

}  // namespace GameShared::Config
