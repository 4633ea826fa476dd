/*
 * Turns dungeon happenings into analytics events with named parameters and fires them through the
 * shared screen operations object. Both station events go through one helper, so they carry the
 * same parameters and differ only in their event id. Without that object a send returns at once,
 * and the event is not kept for later.
 */
#include "Gameplay/Dungeons/DungeonAnalyticsHandler.h"

#include <stdexcept>

#include "Core/UI/IScreenOperations.h"

namespace Gameplay::Dungeons {

namespace {

using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;

// The comma goes in only once something has been written: {"a", "b"} gives "a,b", and an empty
// list gives "". Commas inside an id are not escaped.
std::string Join(const std::vector<std::string>& ids) {
    std::string joined;
    for (const auto& id : ids) {
        if (!joined.empty()) joined += ',';
        joined += id;
    }
    return joined;
}

}  // namespace

// The names are string literals, so the returned pointer stays valid for the whole run. The throw
// is reached only by a number outside the enumerators, such as 7 cast to the enum.
const char* DungeonOpenTypeName(DungeonOpenType type) {
    switch (type) {
        case DungeonOpenType::Auto:
            return "Auto";
        case DungeonOpenType::GameMenuButton:
            return "GameMenuButton";
        case DungeonOpenType::MapPointButton:
            return "MapPointButton";
        case DungeonOpenType::ProfileButton:
            return "ProfileButton";
    }
    throw std::out_of_range("DungeonOpenType " + std::to_string(static_cast<int>(type)));
}

void DungeonAnalyticsHandler::SendDungeonEnter(const std::string& dungeonScenarioId,
                                               DungeonOpenType dungeonOpenType) {
    // This check comes before the name lookup, so without a manager an out-of-range open type does
    // not throw either.
    if (!_analyticManager) return;
    _analyticManager->FireEvent(
        AnalyticEventId::DungeonEnter,
        {{AnaliticParameterId::DungeonScenarioId, dungeonScenarioId},
         {AnaliticParameterId::DungeonOpenType,
          Services::Analytics::AnalyticEnumMember{DungeonOpenTypeName(dungeonOpenType)}}});
}

void DungeonAnalyticsHandler::SendStationPass(const std::string& dungeonScenarioId,
                                              const std::string& stationId,
                                              const std::vector<std::string>& enemies, int enemiesKilled) {
    SendStationEvent(AnalyticEventId::StationPass, dungeonScenarioId, stationId, enemies, enemiesKilled);
}

void DungeonAnalyticsHandler::SendStationFailed(const std::string& dungeonScenarioId,
                                                const std::string& stationId,
                                                const std::vector<std::string>& enemies, int enemiesKilled) {
    SendStationEvent(AnalyticEventId::StationFailed, dungeonScenarioId, stationId, enemies, enemiesKilled);
}

void DungeonAnalyticsHandler::SendStationEvent(AnalyticEventId eventId, const std::string& dungeonScenarioId,
                                               const std::string& stationId,
                                               const std::vector<std::string>& enemies, int enemiesKilled) {
    if (!_analyticManager) return;
    _analyticManager->FireEvent(eventId,
                                {{AnaliticParameterId::DungeonScenarioId, dungeonScenarioId},
                                 {AnaliticParameterId::DungeonStationId, stationId},
                                 {AnaliticParameterId::DungeonEnemies, Join(enemies)},
                                 {AnaliticParameterId::DungeonEnemiesKilled, std::int32_t(enemiesKilled)}});
}

}  // namespace Gameplay::Dungeons
