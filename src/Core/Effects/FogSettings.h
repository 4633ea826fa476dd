#pragma once

// A fog look (colour and density) with the operations that read, apply and blend the scene's fog.

#include "Engine/Math.h"

namespace Gameplay::Saving::Data {
struct FogSaveData;
}

namespace Core::Effects {

struct FogSettings {
    Engine::Color fogColor = Engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.0f;

    // The scene fog into settings (or into saved data, alpha dropped).
    static void Read(FogSettings& settings);
    static void Read(::Gameplay::Saving::Data::FogSaveData& saveData);
    // The scene fog from settings, from saved data (alpha 1), or from the two values.
    static void Apply(const FogSettings& settings);
    static void Apply(const ::Gameplay::Saving::Data::FogSaveData& saveData);
    static void Apply(Engine::Color fogColor, float fogDensity);
    // a + (b - a) t for the four colour channels and the density, t kept within 0 to 1.
    static FogSettings Lerp(const FogSettings& a, const FogSettings& b, float t);
};

}  // namespace Core::Effects
