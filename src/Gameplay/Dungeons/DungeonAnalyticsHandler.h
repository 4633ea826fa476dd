#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Dungeons/DungeonOpenType.h"

namespace Core::UI {
class IScreenOperations;
}
namespace Services::Analytics {
enum class AnalyticEventId : std::int32_t;
}

namespace Gameplay::Dungeons {

// The dungeon's analytics events: entering the dungeon tab, a station passed or failed.
class DungeonAnalyticsHandler {
public:
    explicit DungeonAnalyticsHandler(std::shared_ptr<::Core::UI::IScreenOperations> analyticManager)
        : _analyticManager(std::move(analyticManager)) {}

    // "dungeon_enter" with "scenario_id" and "open_type".
    void SendDungeonEnter(const std::string& dungeonScenarioId, DungeonOpenType dungeonOpenType);
    // "station_pass" / "station_failed" with "scenario_id", "station_id", "enemies" (joined by ",") and
    // "enemies_killed".
    void SendStationPass(const std::string& dungeonScenarioId, const std::string& stationId,
                         const std::vector<std::string>& enemies, int enemiesKilled);
    void SendStationFailed(const std::string& dungeonScenarioId, const std::string& stationId,
                           const std::vector<std::string>& enemies, int enemiesKilled);

private:
    void SendStationEvent(Services::Analytics::AnalyticEventId eventId, const std::string& dungeonScenarioId,
                          const std::string& stationId, const std::vector<std::string>& enemies,
                          int enemiesKilled);

    std::shared_ptr<::Core::UI::IScreenOperations> _analyticManager;
};

// "Auto", "GameMenuButton", "MapPointButton", "ProfileButton"; std::out_of_range for another value.
const char* DungeonOpenTypeName(DungeonOpenType type);

}  // namespace Gameplay::Dungeons
