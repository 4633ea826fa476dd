#pragma once
// The player properties' environment in the running app: the game network manager and its server clock,
// the global configuration, the amulets and the location manager of the gameplay services, the analytics
// manager and the message bus.

#include "Core/Gameplay/Properties/IPlayerPropertiesEnvironment.h"

namespace Gameplay::Battle::UI {
class DamageUI;
}
namespace Gameplay::CharacterControl {
class PlayerCharacterController;
}

namespace Core::Gameplay::Properties {

class AppPlayerPropertiesEnvironment final : public IPlayerPropertiesEnvironment {
public:
    // The server clock; the device's UTC clock only while there is no network manager (no server).
    Wire::DateTime ServerNow() override;
    // An absent configuration reads as all zero (a missing "health_restore" never regenerates); a read
    // that fails is logged once.
    GameShared::Static::Core::MovementSpeedClientConfig MovementSpeed() override;
    GameShared::Static::Core::RestoreConfig Restore() override;
    bool HasDamageProtection(ImpactType impactType) override;
    // The gameplay services' player character and the screen manager's "DamageUI" (made when missing);
    // nothing without either.
    void ShowImpact(std::int32_t delta) override;
    // The signed delta over the character's damage-text point: a heal number for 1 or more; otherwise the
    // hit sound and the blood event of the character's event handler (when it carries one), then a damage
    // number. Nothing without a character or a layer.
    static void ShowImpact(std::int32_t delta,
                           ::Gameplay::CharacterControl::PlayerCharacterController* character,
                           ::Gameplay::Battle::UI::DamageUI* damageUI);
    void SendUpdateHealthCommand(::Gameplay::Player::PlayerInfo& playerInfo) override;
    void OnDeathOnLocation() override;
    void PlayHealthRestoredSound() override;
    // Fails with std::logic_error without the game network manager.
    Tasks::Task<void> UseBloodAsync(std::uint32_t countToHeal) override;

private:
    bool _restoreReadFailed = false;
};

}  // namespace Core::Gameplay::Properties
