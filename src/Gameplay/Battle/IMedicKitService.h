#pragma once

// The medic kits as the battle uses them: the battle manager reports each start, the battle instance the
// shown end and the save, the view waits for the popups between turns. Implemented by MedicKitService (battle
// presentation). Main thread only.

#include <cstdint>
#include <memory>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Tasks/Task.h"

namespace Gameplay::NewBattle {
class IBattleInstance;
}

namespace Gameplay::Battle {

class IMedicKitService : public ::Core::IDisposable {
public:
    // Raised when a medic-kit popup (use or purchase) has finished hiding.
    Engine::Event<> OnPopupClosed;

    // The battle manager started that battle, before the instance's own start.
    virtual void BattleStarted(const std::shared_ptr<NewBattle::IBattleInstance>& instance) = 0;
    // The view has shown the end of the battle.
    virtual void ResetMedicKitUsedCount() = 0;
    // The kits used in the running battle (saved with it, reported with its outcome).
    virtual std::uint32_t UsedCount() const = 0;
    // A medic-kit popup is on screen: the view shows no next turn meanwhile.
    virtual bool HealthKitPopupOpened() const = 0;
    // After each shown turn: offers a kit for purchase when the player needs one.
    virtual Tasks::Task<void> TryShowMedicKit() = 0;
};

}  // namespace Gameplay::Battle
