#pragma once

#include <memory>
#include <string>

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Engine/Event.h"
#include "Gameplay/Amulets/ImpactProtectionAmulet.h"
#include "Network/ClientEnums/ImpactType.h"

namespace Gameplay::Amulets {

// The player's protection amulets against hazards. A gameplay service registered by the
// gameplay initializer; the battle loadout subsystem fills it. Refreshed once a frame by the gameplay
// manager (it ends expired active amulets).
class PlayerAmuletsController : public ::Core::Interfaces::IRefreshable, public ::Core::IDisposable {
public:
    void Refresh(float /*deltaTime*/) override {}
    void Dispose() override {}
    // True when an amulet in use (or the VIP category) protects against the type; never for Common. No
    // amulet is in use until the loadout subsystem fills this.
    virtual bool HasDamageProtection(::Core::Gameplay::ImpactType /*impactType*/) const { return false; }

    // Raised when whether the amulets are free or unlocked may have changed.
    Engine::Event<> OnRefreshAvailable;

    // The amulet of that inventory currency; nullptr when there is none.
    virtual std::shared_ptr<ImpactProtectionAmulet> GetAmulet(const std::string& /*currencyId*/) const {
        return nullptr;
    }
    // The amulets are free for the player's VIP category.
    virtual bool IsVipFree() const { return false; }
    // The amulets are unlocked for the player.
    virtual bool IsAvailable() const { return false; }
    // Uses the amulet, or offers to buy it when there is none to use; buttonId and windowId name the
    // button and screen in the purchase and analytics path.
    virtual void UseAmulet(const std::shared_ptr<ImpactProtectionAmulet>& /*amulet*/,
                           const std::shared_ptr<Inventory::InventoryItemModel>& /*currency*/,
                           const std::string& /*buttonId*/, const std::string& /*windowId*/) {}
};

}  // namespace Gameplay::Amulets
