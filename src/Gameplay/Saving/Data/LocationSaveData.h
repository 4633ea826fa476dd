#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Math.h"
#include "Gameplay/Interfaces/CustomVector3.h"
#include "Gameplay/Interfaces/DateTimeValue.h"

namespace Core::Effects {
class IEffectsController;
}
namespace Engine {
class VirtualCamera;
}
namespace Gameplay::Player {
class PlayerInfo;
}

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

    // fog = the controller's current fog.
    void Read(const Core::Effects::IEffectsController& effects);

    friend bool operator==(const EffectsSaveData&, const EffectsSaveData&) = default;
};

// A saved actor (the location saves the player actor with it).
struct ActorSaveData {
    std::string id;
    // (0, 0, 0): the place that the actor's configuration gives.
    Location::Configuration::CustomVector3 position;
    // Degrees 0 to 360 about the vertical axis; 0: the configured rotation.
    float rotationY = 0.0f;
    // The actor's state (StateNames).
    std::int32_t state = 0;

    // Where an actor stands, and where its configuration places it.
    struct Reading {
        std::string id;
        Engine::Vector3 position;
        // Degrees 0 to 360 about the vertical axis.
        float rotationY = 0.0f;
        std::int32_t state = 0;
        Engine::Vector3 configuredPosition;
        float configuredRotationY = 0.0f;
    };
    // Stores the actor's id, place and state: a position equal to the configured one in all three
    // coordinates is stored as (0, 0, 0), a rotation within 0.1 degree of the configured one (both brought
    // into 0 to 360) as 0.
    void Read(const Reading& actor);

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

    // Stores the run's present state when this record is one of the player's saved runs (the same object):
    // the effects read from the controller (kept without one), the pitch and yaw of the follow camera's
    // point-of-view aim (kept without one) and the player actor; then the record is stored again at its
    // index, a change of the saved runs that leads to a save. False, and nothing changed, for a record the
    // player does not hold.
    bool Refresh(Player::PlayerInfo& playerInfo, const Engine::VirtualCamera* followCamera,
                 const ActorSaveData::Reading& playerActor,
                 const Core::Effects::IEffectsController* effectsController);
};

}  // namespace Gameplay::Saving::Data
