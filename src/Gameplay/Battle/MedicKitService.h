#pragma once

#include <cstdint>
#include <typeinfo>

#include "Core/IDisposable.h"
#include "Core/Placeholder.h"
#include "Engine/Event.h"
#include "Tasks/Task.h"

namespace Gameplay::Battle {

// The medic kits of battles. A gameplay service registered by the
// gameplay initializer; the battle presentation subsystem fills it.
class MedicKitService : public ::Core::IDisposable, public ::Core::Placeholder {
public:
    MedicKitService()
        : Placeholder(typeid(MedicKitService), "the battle presentation is not built: no medic kit") {}
    // A battle started, respectively its end was shown; no kit has been used meanwhile.
    virtual void BattleStarted() {}
    virtual void ResetMedicKitUsedCount() {}
    // The kits used in the running battle.
    virtual std::uint32_t UsedCount() const { return 0; }
    void Dispose() override {}

    // Raised when a medic-kit popup has closed.
    Engine::Event<> OnPopupClosed;
    // A medic-kit popup is on screen.
    virtual bool HealthKitPopupOpened() const { return false; }
    // Called by the battle view after each shown turn: offers a kit when the player needs one. Without
    // medic kits there is nothing to offer.
    virtual Tasks::Task<void> TryShowMedicKit() { return {}; }
};

}  // namespace Gameplay::Battle
