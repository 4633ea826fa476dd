#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Event.h"
#include "Gameplay/Items/ItemID.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Buttons.h"

namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Inventory {
class InventoryItemModel;
}

namespace Gameplay::Location::UI {

// The HUD button that spends blood from the inventory to restore the player's health. Shown while health
// is missing (and, when visibleOnlyHaveInventoryBlood is set, while there is blood to spend); when no
// blood can be spent it opens the restore-health popup. Main thread.
class RestoreHealthButton : public ::UI::UIElements::ActionButton {
public:
    static constexpr const char* BloodItemId = Items::ItemID::CurrencyBlood;

    // Screen data.
    bool visibleOnlyHaveInventoryBlood = false;
    bool alwaysVisible = false;

    bool IsRestoreAvailable() const;
    void OnHealthChanged(std::uint32_t currentHealth);
    // Opens the restore-health popup; showSearch never offers the restart.
    static void ShowBloodHelper(bool showSearch);

    void Execute() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The heal shows at once; the helper popup or the heal animation follow the server's answer.
    Tasks::Task<void> ExecuteAsync();
    std::int32_t BloodCount() const;

    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<Inventory::InventoryItemModel> _bloodItem;
    Engine::Subscription _healthChanged;
};

}  // namespace Gameplay::Location::UI
