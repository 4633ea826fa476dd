#pragma once

#include <cstdint>
#include <memory>

#include "Core/Gameplay/Fields/Values.h"
#include "Engine/Ref.h"
#include "Network/GameShared/Pvp/Data/PvpPlayer.h"
#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"

namespace Engine {
class Transform;
}
namespace Gameplay::Battle {
class IBattleCharacterStats;
}

namespace Gameplay::Online {

// Everything needed to show one PvP fight: both fighters' statistics, PvP states and descriptions, where
// the fight is staged and the timing of the turn to play next. Set once by the constructor.
class OnlineBattleData {
public:
    using Stats = std::shared_ptr<Battle::IBattleCharacterStats>;
    using PvpPlayer = GameShared::Pvp::Data::PvpPlayer;
    using FullInfo = GameShared::Room::Data::RoomPlayerFullInfo;
    using SceneTransform = Engine::Ref<Engine::Transform>;

    OnlineBattleData(Stats playerBattleStats, Stats enemyBattleStats, PvpPlayer playerPvpData,
                     PvpPlayer enemyPvpData, FullInfo playerFullData, FullInfo enemyFullData,
                     SceneTransform battleTransform, double secondsLeft, SceneTransform cameraTransform,
                     SceneTransform cameraLookTransform, std::int64_t enemyRivuruvId,
                     std::uint32_t roundIndex,
                     std::shared_ptr<::Core::Gameplay::Fields::BattlePositionContainer> battlePosition)
        : PlayerBattleStats(std::move(playerBattleStats)),
          EnemyBattleStats(std::move(enemyBattleStats)),
          PlayerPvpData(std::move(playerPvpData)),
          EnemyPvpData(std::move(enemyPvpData)),
          PlayerFullData(std::move(playerFullData)),
          EnemyFullData(std::move(enemyFullData)),
          BattleTransform(battleTransform),
          CameraTransform(cameraTransform),
          CameraLookTransform(cameraLookTransform),
          EnemyRivuruvId(enemyRivuruvId),
          RoundIndex(roundIndex),
          SecondsLeft(secondsLeft),
          BattlePosition(std::move(battlePosition)) {}

    const Stats PlayerBattleStats;
    const Stats EnemyBattleStats;
    const PvpPlayer PlayerPvpData;
    const PvpPlayer EnemyPvpData;
    const FullInfo PlayerFullData;
    const FullInfo EnemyFullData;
    // Where the fight is staged; may be empty when the location has no battle position.
    const SceneTransform BattleTransform;
    const SceneTransform CameraTransform;
    const SceneTransform CameraLookTransform;
    const std::int64_t EnemyRivuruvId;
    // The round to play next.
    const std::uint32_t RoundIndex;
    // Time left in the current turn.
    const double SecondsLeft;
    const std::shared_ptr<::Core::Gameplay::Fields::BattlePositionContainer> BattlePosition;
};

}  // namespace Gameplay::Online
