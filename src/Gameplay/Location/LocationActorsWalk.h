#pragma once

// The walk over the actors a location places: the gameplay manager creates them from it and the world
// map counts them. Needs no manager state. Main thread.

#include <functional>
#include <optional>
#include <string>

#include "Engine/Math.h"
#include "Network/GameShared/Config/ActorStatus.h"
#include "Network/GameShared/Location/Data/LocationProgressDto.h"
#include "Tasks/Task.h"

namespace GameShared::Static::Location {
class LocationStatic;
}

namespace Gameplay::Location {

// The static record's group of a placed actor, in walk order.
enum class LocationActorGroup : int {
    Enemies = 0,
    Victims = 1,
    LocationItems = 2,
    ActionPoints = 3,
    InteractiveObjects = 4
};

// One placed actor of a location's static record, what its actor configuration is built from.
struct LocationActorPlacement {
    LocationActorGroup Group{};
    std::string Id;
    std::string StaticId;
    GameShared::Config::EnableStatus Enabled{};
    GameShared::Config::SpawnedStatus Spawned{};
    Engine::Vector3 Position;
    Engine::Vector3 Rotation;
};

using LocationActorCallback = std::function<void(
    const LocationActorPlacement&, const std::optional<GameShared::Location::Data::LocationEntityDto>&)>;

// Calls back once per placed actor: the groups in their fixed order, each in record order, with the
// progress's entity of the same id when a progress is given (the first such), else none.
void ExecuteForLocation(
    const GameShared::Static::Location::LocationStatic& locationStatic,
    const std::optional<GameShared::Location::Data::LocationProgressDto>& locationProgress,
    const LocationActorCallback& callback);
// The same, waiting one frame after each of the five groups. The static record and the callback must
// outlive the task.
Tasks::Task<void> ExecuteForLocationAsync(
    const GameShared::Static::Location::LocationStatic& locationStatic,
    std::optional<GameShared::Location::Data::LocationProgressDto> locationProgress,
    LocationActorCallback callback);

}  // namespace Gameplay::Location
