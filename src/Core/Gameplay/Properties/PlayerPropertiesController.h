#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Gameplay/Properties/PlayerBuff.h"
#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Engine/Event.h"

namespace Gameplay::Equipment {
class EquipmentData;
}

namespace Core::Gameplay::Properties {

// The player's health, speed and their effects in locations. A gameplay service registered by the
// gameplay initializer; the gameplay runtime fills it. Refreshed once a frame by the gameplay manager.
class PlayerPropertiesController : public ::Core::Interfaces::IRefreshable, public ::Core::IDisposable {
public:
    using EquipmentData = ::Gameplay::Equipment::EquipmentData;

    void Refresh(float /*deltaTime*/) override {}
    void Dispose() override {}

    // Heals with blood drops, one a point; healAmount 0 heals as much as the blood covers. False when
    // nothing could be healed.
    virtual bool RestoreHealth(std::uint32_t /*healAmount*/, bool /*playSound*/) { return false; }

    // ---- the location skill of the worn equipment ----
    Engine::Event<std::shared_ptr<const EquipmentData>> OnActiveSkillEquipmentChanged;
    Engine::Event<const PlayerBuff&> OnSkillActivated;
    Engine::Event<const PlayerBuff&> OnSkillCooldownStarted;
    Engine::Event<std::shared_ptr<const EquipmentData>> OnSkillReady;

    // The worn equipment whose location skill the HUD offers; nullptr when none.
    virtual std::shared_ptr<const EquipmentData> CurrentActiveSkillEquipment() const { return nullptr; }
    // The equipment's running buff; empty when it has none.
    virtual std::optional<PlayerBuff> GetEquipmentBuff(
        const std::shared_ptr<const EquipmentData>& /*equipment*/) const {
        return std::nullopt;
    }
    virtual void ActivateEquipmentSkill(const std::shared_ptr<const EquipmentData>& /*equipment*/) {}
};

}  // namespace Core::Gameplay::Properties
