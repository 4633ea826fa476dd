/*
 * Copies fog colour and density between Engine::RenderSettings, FogSettings values and save data,
 * and blends two looks. The scene has a single fog, so the last Apply wins, and whoever wants the
 * earlier look back must Read it first.
 */
#include "Core/Effects/FogSettings.h"

#include <algorithm>

#include "Engine/RenderSettings.h"
#include "Gameplay/Saving/Data/LocationSaveData.h"

namespace Core::Effects {

void FogSettings::Read(FogSettings& settings) {
    settings.fogColor = Engine::RenderSettings::FogColor();
    settings.fogDensity = Engine::RenderSettings::FogDensity();
}

void FogSettings::Read(::Gameplay::Saving::Data::FogSaveData& saveData) {
    saveData.color = ::Gameplay::Saving::Data::SerializedColor::FromColor(Engine::RenderSettings::FogColor());
    saveData.density = Engine::RenderSettings::FogDensity();
}

void FogSettings::Apply(const FogSettings& settings) {
    Apply(settings.fogColor, settings.fogDensity);
}

void FogSettings::Apply(const ::Gameplay::Saving::Data::FogSaveData& saveData) {
    // A save without a colour gives opaque black, while its density is still applied.
    Apply(saveData.color ? saveData.color->ToColor() : Engine::Color{0.0f, 0.0f, 0.0f, 1.0f},
          saveData.density);
}

void FogSettings::Apply(Engine::Color fogColor, float fogDensity) {
    Engine::RenderSettings::SetFogColor(fogColor);
    Engine::RenderSettings::SetFogDensity(fogDensity);
}

FogSettings FogSettings::Lerp(const FogSettings& a, const FogSettings& b, float t) {
    // Densities 0.02 and 0.06 at t 0.25 give 0.03; a t of 1.5 is cut to 1 and gives b.
    t = std::clamp(t, 0.0f, 1.0f);
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return FogSettings{Engine::Color{mix(a.fogColor.r, b.fogColor.r), mix(a.fogColor.g, b.fogColor.g),
                                     mix(a.fogColor.b, b.fogColor.b), mix(a.fogColor.a, b.fogColor.a)},
                       mix(a.fogDensity, b.fogDensity)};
}

}  // namespace Core::Effects
