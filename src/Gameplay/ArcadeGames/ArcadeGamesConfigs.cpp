/*
 * Converts the authored tuning to the client configuration records and checks the authored values.
 * The two are independent: converting does not validate, so a caller that wants checked values
 * runs Validate itself.
 */
#include "Gameplay/ArcadeGames/ArcadeGamesConfigs.h"

namespace Gameplay::ArcadeGames {

// Copied field by field in an order that differs from the struct's. A tuning value added to the
// struct must be added here too, or the result keeps its own default for it.
GameShared::Static::Core::FlappyBatClientConfig FlappyBatConfig::ToFlappyBatClientConfig() const {
    GameShared::Static::Core::FlappyBatClientConfig config;
    config.CharacterStartPositionX = _characterStartPositionX;
    config.CharacterStartPositionY = _characterStartPositionY;
    config.ParalaxSpeed = _paralaxSpeed;
    config.Gravity = _gravity;
    config.JumpForce = _jumpForce;
    config.BatCollisionSize = _batCollisionSize;
    config.SpaceBetweenObstacles = _spaceBetweenObstacles;
    config.GapSize = _gapSize;
    config.MinVerticalShift = _minVerticalShift;
    config.MaxVerticalShift = _maxVerticalShift;
    config.ObstacleCollisionWidth = _obstacleCollisionWidth;
    config.ObstaclesRandomFlipProbability = _obstaclesRandomFlipProbability;
    config.ObstaclesMinSpeed = _obstaclesMinSpeed;
    config.ObstaclesMaxSpeed = _obstaclesMaxSpeed;
    config.PassObstacleOffset = _passObstacleOffset;
    config.StartObstacleShift = _startObstacleShift;
    config.AccelerationTime = _accelerationTime;
    config.AccelerationStartCheckpoint = _accelerationStartCheckpoint;
    return config;
}

// Appends to the report without clearing it and does not stop at the first broken rule, so one
// call can add several errors. The struct's defaults pass all of these checks.
void FlappyBatConfig::Validate(Utils::Extensions::ValidationReport& result) const {
    const auto check = [&result](bool broken, const char* message) {
        if (broken) result.items.push_back({message, Utils::Extensions::ValidationResultType::Error, {}});
    };
    // Negative values are reported here as well as 0, and likewise for gravity.
    check(_jumpForce <= 0.0f, "Jump force: Value must not be 0");
    check(_gravity <= 0.0f, "Gravity: Value must not be 0");
    check(_batCollisionSize < 0.0f, "Bat collision size: Value must not be negative");
    check(_paralaxSpeed < 0.0f, "Paralax Speed: Value must not be negative");
    check(_spaceBetweenObstacles < 2.0f, "Space between obstacles: Must be >= 2");
    check(_gapSize < 2.0f, "Gap size: Must be >= 2");
    // Equal bounds pass: 1 and 1 give no message, while 2 and 1 do.
    check(_minVerticalShift > _maxVerticalShift, "Min vertical shift must be less then max vertical shift");
    check(_obstacleCollisionWidth < 0.0f, "Obstacle collision width: Value must not be negative");
    check(_obstaclesRandomFlipProbability < 0.0f,
          "Obstacles random flip probability: Value must not be negative");
    // The speed checks overlap: a minimum of -1 with a maximum of -2 breaks this rule and both of
    // the next two, giving three messages.
    check(_obstaclesMinSpeed > _obstaclesMaxSpeed,
          "Min obstacles speed must be less then max obstacles speed");
    check(_obstaclesMinSpeed < 0.0f, "Obstacles min speed: Value must not be negative");
    check(_obstaclesMaxSpeed < 0.0f, "Obstacles max speed: Value must not be negative");
    // Both ends are allowed: 0.5 and 1 pass, 0.4 and 1.2 are reported.
    check(_startObstacleShift < 0.5f || _startObstacleShift > 1.0f,
          "Start obstacle shift: Must be between 0.5 and 1");
    check(_accelerationTime < 0.0f, "Acceleration time: Value must not be negative");
    check(_accelerationStartCheckpoint < 0, "Acceleration start checkpoint: Value must not be negative");
}

GameShared::Static::Core::ArcadeGamesClientConfig ArcadeGamesConfig::ToArcadeGamesClientConfig() const {
    GameShared::Static::Core::ArcadeGamesClientConfig config;
    config.FlappyBatClientConfig = _flappyBatConfig.ToFlappyBatClientConfig();
    return config;
}

}  // namespace Gameplay::ArcadeGames
