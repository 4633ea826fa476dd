#pragma once

// A fog look (colour and density) that scenes and actions switch to.

#include "Engine/Math.h"
#include "Engine/RenderSettings.h"

namespace Core::Effects {

struct FogSettings {
    Engine::Color color = Engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    float density = 0.01f;

    // Writes the settings into the scene's fog.
    static void Apply(const FogSettings& settings) {
        Engine::RenderSettings::SetFogColor(settings.color);
        Engine::RenderSettings::SetFogDensity(settings.density);
    }
};

}  // namespace Core::Effects
