#pragma once

#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatObstaclesController.h"

namespace TestSupport {

// A scripted player of the flying mini-game: aims at the gap of the nearest pillar pair not yet behind the
// bat and taps while the bat is below it and not already rising fast. Whether to tap this frame.
inline bool FlappyBatPilotWantsTap(
    const Gameplay::ArcadeGames::FlappyBat::FlappyBatGameController& controller) {
    const auto bat = controller.BatCollisionTransform()->Position();
    float target = 0.0f, nearest = 1e9f;
    for (const auto& gap : controller.ObstaclesController()->GapCenters())
        if (gap.x > bat.x - 1.0f && gap.x < nearest) {
            nearest = gap.x;
            target = gap.y;
        }
    return bat.y < target - 0.4f && controller.VerticalVelocity() < 1.0f;
}

}  // namespace TestSupport
