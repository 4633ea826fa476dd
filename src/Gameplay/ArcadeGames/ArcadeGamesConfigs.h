#pragma once
// The flying mini-game's tuning as it is authored (the values the server keeps under "arcade_games"),
// with the authoring checks, and the module configuration of the arcade games.

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Gameplay::ArcadeGames {

// No fields of its own; its asset and id tables are editor data.
class ArcadeGamesModuleConfig : public ::Core::Data::GlobalConfig::ModuleConfig {};

struct FlappyBatConfig {
    float _characterStartPositionX = -2.4f;
    float _characterStartPositionY = 1.4f;
    float _jumpForce = 3.5f;
    float _gravity = 9.8f;
    float _batCollisionSize = 0.5f;
    float _paralaxSpeed = 0.5f;
    float _spaceBetweenObstacles = 4.5f;
    float _gapSize = 4.0f;
    float _minVerticalShift = -2.1f;
    float _maxVerticalShift = 2.1f;
    float _obstacleCollisionWidth = 1.45f;
    float _obstaclesRandomFlipProbability = 0.65f;
    float _startObstacleShift = 0.8f;
    float _obstaclesMinSpeed = 1.1f;
    float _obstaclesMaxSpeed = 1.8f;
    float _passObstacleOffset = 0.6f;
    float _accelerationTime = 30.0f;
    std::int32_t _accelerationStartCheckpoint = 5;

    GameShared::Static::Core::FlappyBatClientConfig ToFlappyBatClientConfig() const;
    // Appends one message per broken rule, in the order of the fields.
    void Validate(Utils::Extensions::ValidationReport& result) const;
};

struct ArcadeGamesConfig {
    ::Gameplay::ArcadeGames::FlappyBatConfig _flappyBatConfig;

    const ::Gameplay::ArcadeGames::FlappyBatConfig& FlappyBatConfig() const { return _flappyBatConfig; }
    GameShared::Static::Core::ArcadeGamesClientConfig ToArcadeGamesClientConfig() const;
    void Validate(Utils::Extensions::ValidationReport& result) const { _flappyBatConfig.Validate(result); }
};

}  // namespace Gameplay::ArcadeGames
