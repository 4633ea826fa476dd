#pragma once

// The screens a battle uses, by kind of battle (battle presentation): the HUD, the layer of floating
// numbers and the result popups. Location battles use OfflineBattleUIProvider; the dungeon, PvP and battle
// test tools bring their own. Main thread.

#include <cstdint>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Tasks/Task.h"

namespace Gameplay::NewBattle::View::UI {
class NewBattleUI;
}

namespace Gameplay::Battle::UI {

class DamageUI;

class IBattleUIProvider {
public:
    virtual ~IBattleUIProvider() = default;

    // Prepares the provider; the battle view calls it once, before anything else.
    virtual void Initialize() = 0;
    // The HUD of this kind of battle; the element lives with the UI manager (nullptr when it cannot be made).
    virtual NewBattle::View::UI::NewBattleUI* GetBattleUI() = 0;
    // The floating-number layer (nullptr when it cannot be made).
    virtual DamageUI* GetDamageUI() = 0;
    // The victory screen with the battle's rewards; only the PvP provider reads the winner's id. The task
    // completes once the screen is shown (not when it closes).
    virtual Tasks::Task<void> ShowPopupWin(std::vector<Items::InventoryItemPair> rewards,
                                           std::int64_t winnerRivuruvId) = 0;
    // The defeat screen; completes once it is shown.
    virtual Tasks::Task<void> ShowPopupLose() = 0;
};

}  // namespace Gameplay::Battle::UI
