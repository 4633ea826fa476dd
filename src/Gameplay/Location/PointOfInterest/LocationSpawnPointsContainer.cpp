/*
 * Turns the scene's spawn transforms into configuration entries, those into JSON text, and that
 * into clipboard content. Each step calls the one before it and keeps no result, so a moved
 * transform shows in the next copy.
 */
#include "Gameplay/Location/PointOfInterest/LocationSpawnPointsContainer.h"

#include <nlohmann/json.hpp>

#include "Engine/Clipboard.h"
#include "Engine/Debug.h"

namespace Gameplay::Location::PointOfInterest {

std::vector<GameShared::Config::RoomSpawnPoint> LocationSpawnPointsContainer::RoomSpawnPoints() const {
    std::vector<GameShared::Config::RoomSpawnPoint> points;
    for (const auto& point : _points) {
        const auto* transform = point.Get();
        // Empty references are skipped, so the result can be shorter than _points and its indices
        // need not match.
        if (!transform) continue;
        const auto position = transform->Position();
        GameShared::Config::RoomSpawnPoint spawn;
        spawn.Position = {position.x, position.y, position.z};
        // Only the turn about the y axis is kept; pitch and roll are dropped.
        spawn.ViewDirection = transform->EulerAngles().y;
        points.push_back(spawn);
    }
    return points;
}

std::string LocationSpawnPointsContainer::RoomSpawnPointsJson() const {
    // The ordered type writes the keys in the order given here. Starting from an array makes an
    // empty list come out as [] and not null.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& spawn : RoomSpawnPoints())
        array.push_back(
            {{"Position", {{"X", spawn.Position.X}, {"Y", spawn.Position.Y}, {"Z", spawn.Position.Z}}},
             {"ViewDirection", spawn.ViewDirection}});
    return array.dump();
}

void LocationSpawnPointsContainer::CopyRoomSpawnPoints() const {
    Engine::Clipboard::SetText(RoomSpawnPointsJson());
    Engine::Debug::Log("Copied to clipboard");
}

}  // namespace Gameplay::Location::PointOfInterest
