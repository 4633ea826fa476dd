#pragma once

// The battle splashes' way into the running game: the player model, the location, the game flow, the
// rewards and the shop of the gameplay services. Main thread.

#include <memory>

#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"

namespace Gameplay::Inventory {
class IShopGoodsEnvironment;
}

namespace Gameplay::NewBattle::View::UI::Popups {

class AppBattleSplashEnvironment final : public NewBattle::View::UI::Popups::IBattleSplashEnvironment {
public:
    // shop: opens the blood shop (none: the shop is not offered by anything).
    explicit AppBattleSplashEnvironment(std::shared_ptr<Inventory::IShopGoodsEnvironment> shop);

    void GiveReward(const std::vector<Items::InventoryItemPair>& rewards) override;
    void ShowRewardNotification(const std::vector<Items::InventoryItemPair>& rewards) override;
    std::uint32_t CurrentHealth() const override;
    std::uint32_t MaxHealth() const override;
    std::uint32_t HealthLimit() const override;
    bool IsScenarioLocation() const override;
    std::int32_t BloodDrops() const override;
    Engine::Subscription OnBloodDropsChanged(std::function<void()> handler) override;
    void ReplayLocation() override;
    void RestoreHealth() override;
    void OpenBloodShop() override;
    Tasks::Task<void> LeaveLocationAsync() override;

private:
    std::shared_ptr<Inventory::IShopGoodsEnvironment> _shop;
};

}  // namespace Gameplay::NewBattle::View::UI::Popups
