#pragma once

#include "Engine/Camera.h"
#include "Engine/Screen.h"
#include "Engine/Transform.h"

namespace Gameplay::ArcadeGames {

// The world-space rectangle an orthographic camera shows: its position, its orthographic size (half the
// height) and the screen's aspect ratio.
struct ArcadeGameViewBounds {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;

    static ArcadeGameViewBounds Of(const Engine::Camera& camera) {
        const auto position = camera.GetTransform()->Position();
        const float h = camera.OrthographicSize();
        const float aspect =
            Engine::Screen::Height() > 0.0f ? Engine::Screen::Width() / Engine::Screen::Height() : 1.0f;
        return {position.y + h, position.y - h, position.x - h * aspect, position.x + h * aspect};
    }
    float Width() const { return right - left; }
};

}  // namespace Gameplay::ArcadeGames
