#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Gameplay/NewBattle/Core/BattleCharacterSnapshot.h"
#include "Network/GameShared/Config/SharedVector3.h"

namespace Gameplay::Battle {

using BattleClock = std::chrono::system_clock;

// The largest teams a saved battle may hold: the team places of the battle configuration.
struct BattleTeamLimits {
    std::size_t PlayerTeam = 0;
    std::size_t EnemyTeam = 0;
};

// The bound while the app's data names no team places: a save of this client keeps its battle (no battle of
// the game fields more), and a tampered one still cannot fill the memory.
inline constexpr BattleTeamLimits UnconfiguredBattleTeamLimits{16, 16};

// One fighter of a saved battle.
struct BattleCharacterStateData {
    std::optional<std::uint32_t> health;
    std::optional<std::uint32_t> defence;
    std::optional<NewBattle::Core::BattleCharacterStateSnapshot> snapshot;
    std::optional<std::vector<std::uint32_t>> lastRoundUsedSkills;  // never filled
    std::optional<std::vector<std::uint32_t>> lastRoundUsedEquipment;
    // What the fighter dealt in the current strategy round (its lifesteal heals from it); none in older
    // saves.
    std::optional<std::int32_t> strategyRoundDamage;

    std::string ToString() const;
    friend bool operator==(const BattleCharacterStateData&, const BattleCharacterStateData&) = default;
};

struct EventLocationBattleStateData {
    EventLocationBattleStateData(std::string scenarioId, BattleClock::time_point createdAt)
        : ScenarioId(std::move(scenarioId)), CreatedAt(createdAt) {}
    std::string ScenarioId;
    BattleClock::time_point CreatedAt;
    std::string ToString() const;
    friend bool operator==(const EventLocationBattleStateData&,
                           const EventLocationBattleStateData&) = default;
};

struct LocationBattleStateData {
    LocationBattleStateData(GameShared::Config::SharedVector3 playerPosition,
                            GameShared::Config::SharedVector3 enemyPosition, float playerYaw, float enemyYaw,
                            std::optional<Battle::EventLocationBattleStateData> eventPart)
        : PlayerPosition(playerPosition),
          EnemyPosition(enemyPosition),
          PlayerYaw(playerYaw),
          EnemyYaw(enemyYaw),
          EventLocationBattleStateData(std::move(eventPart)) {}
    GameShared::Config::SharedVector3 PlayerPosition;
    GameShared::Config::SharedVector3 EnemyPosition;
    float PlayerYaw;
    float EnemyYaw;
    std::optional<Battle::EventLocationBattleStateData> EventLocationBattleStateData;
    std::string ToString() const;
    friend bool operator==(const LocationBattleStateData&, const LocationBattleStateData&) = default;
};

struct DungeonBattleStateData {
    DungeonBattleStateData(BattleClock::time_point createdAt, std::string dungeonStationId)
        : CreatedAt(createdAt), DungeonStationId(std::move(dungeonStationId)) {}
    BattleClock::time_point CreatedAt;
    std::string DungeonStationId;
    std::int32_t CurrentEnemyIndex = 0;
    std::string ToString() const;
    friend bool operator==(const DungeonBattleStateData&, const DungeonBattleStateData&) = default;
};

// The resume record of an interrupted PvE battle, kept in the player's local save.
struct BattleStateData {
    BattleStateData(std::string enemyActorId,
                    std::optional<Battle::LocationBattleStateData> locationBattleStateData,
                    std::uint32_t strategySelected)
        : EnemyActorId(std::move(enemyActorId)),
          LocationBattleStateData(std::move(locationBattleStateData)),
          StrategySelected(strategySelected) {}

    std::uint32_t MedicKitsUsed = 0;
    std::uint32_t RoundIndex = 1;
    std::uint32_t SkillIndex = 0;
    std::uint32_t StrategyRoundIndex = 0;
    std::vector<BattleCharacterStateData> PlayerTeam;
    std::vector<BattleCharacterStateData> EnemyTeam;
    std::optional<Battle::DungeonBattleStateData> DungeonBattleStateData;
    bool EquipmentSkillsUsed = false;
    std::string EnemyActorId;
    std::optional<Battle::LocationBattleStateData> LocationBattleStateData;
    std::uint32_t StrategySelected = 0;

    std::string ToString() const;
    friend bool operator==(const BattleStateData&, const BattleStateData&) = default;

    // The JSON of the local save, the field names as keys. Reading throws std::invalid_argument for text that
    // is not such a record: one nested deeper than the JSON limit, a value of the wrong type or out of its
    // range, or a team larger than its limit. Missing or null values keep the new record's.
    std::string ToJson() const;
    static BattleStateData FromJson(std::string_view json, const BattleTeamLimits& limits);
    // The same from the parsed value (the local save reads the record inside its own text).
    static BattleStateData FromJsonValue(const nlohmann::ordered_json& json, const BattleTeamLimits& limits);
};

// The longest text a saved battle, or the local save that holds one, is read from.
inline constexpr std::size_t MaxSaveTextBytes = 64u << 20;

// Parses a text that may hold saved battles, refusing a team list ("PlayerTeam", "EnemyTeam") as soon as it
// holds more fighters than its limit, before the rest is read: std::length_error. nlohmann's parse_error
// for text that is not JSON.
nlohmann::ordered_json ParseWithTeamLimits(std::string_view text, const BattleTeamLimits& limits);

}  // namespace Gameplay::Battle
