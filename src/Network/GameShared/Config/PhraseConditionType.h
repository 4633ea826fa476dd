#pragma once

#include <cstdint>

namespace GameShared::Config {

// What a battle phrase's condition compares.
enum class PhraseConditionType : std::uint8_t {
    PlayerHealth = 0,
    EnemyHealth = 1,
    TurnIndex = 2,
    PlayerTeamCount = 3,
    EnemyTeamCount = 4,
    BattleActor = 5,
};

// How it compares.
enum class PhraseEqualityType : std::uint8_t {
    Equals = 0,
    Greater = 1,
    GreaterOrEquals = 2,
    Less = 3,
    LessOrEquals = 4,
};

}  // namespace GameShared::Config
