#pragma once

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Network/GameShared/Config/RoomConfig.h"

namespace Gameplay::Location::PointOfInterest {

// The spawn points of a room scene (scene component), which a developer copies into the room's server
// configuration. Main thread.
class LocationSpawnPointsContainer : public Engine::Component {
public:
    // Scene data.
    std::vector<Engine::Ref<Engine::Transform>> _points;

    const std::vector<Engine::Ref<Engine::Transform>>& Points() const { return _points; }

    // Each existing point as a room spawn point: its world position and its yaw in degrees.
    std::vector<GameShared::Config::RoomSpawnPoint> RoomSpawnPoints() const;
    // The room spawn points as a JSON array, e.g.
    // [{"Position":{"X":1.0,"Y":0.0,"Z":2.0},"ViewDirection":90.0}].
    std::string RoomSpawnPointsJson() const;
    // Developer command: puts that JSON on the system clipboard and logs "Copied to clipboard".
    void CopyRoomSpawnPoints() const;
};

}  // namespace Gameplay::Location::PointOfInterest
