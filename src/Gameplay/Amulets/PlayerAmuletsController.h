#pragma once

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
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
};

}  // namespace Gameplay::Amulets
