#pragma once

#include <cstdint>

#include "Core/Gameplay/Properties/PropertyTypes.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace GameShared::Static::Core {
struct MovementSpeedClientConfig;
struct RestoreConfig;
}  // namespace GameShared::Static::Core

namespace Gameplay::Player {
class PlayerInfo;
}

namespace Core::Gameplay::Properties {

// What the player properties reach outside the player model: the server and its clock, the client
// configurations, the amulets, the screens and the location. AppPlayerPropertiesEnvironment is the running
// app's; tests give their own. Main thread.
class IPlayerPropertiesEnvironment {
public:
    virtual ~IPlayerPropertiesEnvironment() = default;

    // The server's clock now (never the device's: the device clock can be set by the player).
    virtual Wire::DateTime ServerNow() = 0;
    // "movement_speed" and "health_restore".
    virtual GameShared::Static::Core::MovementSpeedClientConfig MovementSpeed() = 0;
    virtual GameShared::Static::Core::RestoreConfig Restore() = 0;
    // An amulet in use blocks impacts of that type.
    virtual bool HasDamageProtection(ImpactType impactType) = 0;
    // The floating number over the player's character; damage also plays the hit sound and the blood
    // event. Nothing without a character.
    virtual void ShowImpact(std::int32_t delta) = 0;
    // Sends the player's current health to the server without waiting.
    virtual void SendUpdateHealthCommand(::Gameplay::Player::PlayerInfo& playerInfo) = 0;
    // Health reached 0 in a location.
    virtual void OnDeathOnLocation() = 0;
    virtual void PlayHealthRestoredSound() = 0;
    // Spends healed blood on the server; fails with the server's refusal.
    virtual Tasks::Task<void> UseBloodAsync(std::uint32_t countToHeal) = 0;
};

}  // namespace Core::Gameplay::Properties
