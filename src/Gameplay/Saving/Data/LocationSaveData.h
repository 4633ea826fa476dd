#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Math.h"
#include "Gameplay/Saving/Data/DateTimeValue.h"

namespace Gameplay::Saving::Data {

struct SerializedColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    // Alpha 1.
    Engine::Color ToColor() const { return {r, g, b, 1.0f}; }
    // Alpha is dropped.
    static SerializedColor FromColor(const Engine::Color& color) { return {color.r, color.g, color.b}; }

    friend bool operator==(const SerializedColor&, const SerializedColor&) = default;
};

struct FogSaveData {
    std::optional<SerializedColor> color;
    float density = 0.0f;

    friend bool operator==(const FogSaveData&, const FogSaveData&) = default;
};

// The location's effects at the last refresh (the effects controller makes and applies the fog record).
struct EffectsSaveData {
    std::optional<FogSaveData> fog;

    friend bool operator==(const EffectsSaveData&, const EffectsSaveData&) = default;
};

// A saved actor (the location saves the player actor with it).
struct ActorSaveData {
    std::string id;
    // (0, 0, 0): the place that the actor's configuration gives.
    Engine::Vector3 position;
    // Degrees 0 to 360 about the vertical axis; 0: the configured rotation.
    float rotationY = 0.0f;
    // The actor's state (StateNames).
    std::int32_t state = 0;

    friend bool operator==(const ActorSaveData&, const ActorSaveData&) = default;
};

// The saved state of one location run; the location keeps one per run in the player model and refreshes
// it before it saves.
class LocationSaveData {
public:
    LocationSaveData() = default;
    LocationSaveData(std::string locationId, std::string scenarioId, DateTimeValue createdAt)
        : locationId(std::move(locationId)), scenarioId(std::move(scenarioId)), createdAt(createdAt) {}

    std::string locationId;
    // Empty without a scenario.
    std::string scenarioId;
    // The run's scenario creation time, or the local time the record was made without a scenario.
    DateTimeValue createdAt;
    std::optional<EffectsSaveData> effects;
    float cameraTargetPitch = 0.0f;
    float cameraTargetYaw = 0.0f;
    std::optional<ActorSaveData> playerSaveData;
};

}  // namespace Gameplay::Saving::Data
