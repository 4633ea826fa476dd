/*
 * Bundles by value the size, colour and opacity ranges and the two counts that each heat point
 * carries along.
 */
#pragma once

#include "Engine/Math.h"

namespace Utils::HitmapTool {

struct ActorHeatPointSettings {
    float MinSize = 0.3f;
    float MaxSize = 1.0f;
    Engine::Color MinColor{0.0f, 0.0f, 1.0f, 1.0f};
    Engine::Color MaxColor{1.0f, 0.0f, 0.0f, 1.0f};
    float MinAlpha = 0.2f;
    float MaxAlpha = 1.0f;
    int MaxInteractions = 0;
    int TotalPlayers = 0;
};

}  // namespace Utils::HitmapTool
