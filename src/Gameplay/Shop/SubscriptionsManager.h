#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"

namespace Gameplay::Shop {

// Registered by the gameplay initializer; the shop subsystem fills it (until then the player has no VIP
// category unless one is set on the observable).
class SubscriptionsManager : public ISubscriptionsManager, public ::Core::Placeholder {
public:
    SubscriptionsManager() : Placeholder(typeid(SubscriptionsManager), "the shop is not built") {}
    std::optional<VipCategory> CurrentVipCategory() const override { return _currentVipCategory.Value(); }
    VipCategoryObservable& CurrentVipCategoryObservable() override { return _currentVipCategory; }
    std::optional<VipCategory> GetVipCategory(std::int64_t rivuruvId) const override {
        const auto found = _vipCategories.find(rivuruvId);
        return found == _vipCategories.end() ? std::nullopt : found->second;
    }
    void SetVipCategory(std::int64_t rivuruvId, std::optional<VipCategory> vipCategory) override {
        _vipCategories[rivuruvId] = vipCategory;
    }
    Tasks::Task<void> Initialize() override { co_return; }
    Tasks::Task<void> InitializeRewardController(
        std::shared_ptr<::Gameplay::Items::RewardController>) override {
        co_return;
    }
    void Dispose() override {}

private:
    VipCategoryObservable _currentVipCategory{"CurrentVipCategoryObservable", std::nullopt};
    std::map<std::int64_t, std::optional<VipCategory>> _vipCategories;
};

}  // namespace Gameplay::Shop
