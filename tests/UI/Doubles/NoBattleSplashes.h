#pragma once

// The result splashes' game side for screens shown in tests: a location with nothing to restore, buy or
// leave, where rewards go nowhere.

#include <cstdint>
#include <functional>
#include <vector>

#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"

namespace UITests {

class NoBattleSplashes final : public Gameplay::NewBattle::View::UI::Popups::IBattleSplashEnvironment {
public:
    void GiveReward(const std::vector<Gameplay::Items::InventoryItemPair>&) override {}
    void ShowRewardNotification(const std::vector<Gameplay::Items::InventoryItemPair>&) override {}
    std::uint32_t CurrentHealth() const override { return 0; }
    std::uint32_t MaxHealth() const override { return 100; }
    std::uint32_t HealthLimit() const override { return 100; }
    bool IsScenarioLocation() const override { return false; }
    std::int32_t BloodDrops() const override { return 0; }
    Engine::Subscription OnBloodDropsChanged(std::function<void()>) override { return {}; }
    void ReplayLocation() override {}
    void RestoreHealth() override {}
    void OpenBloodShop() override {}
    Tasks::Task<void> LeaveLocationAsync() override { return {}; }
};

}  // namespace UITests
