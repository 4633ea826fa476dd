/*
 * Stands in memory for the subscriptions manager: the asynchronous calls have nothing to wait for,
 * and the purchases, offers and category requests only land in public vectors that a test reads
 * afterwards. None of those calls, nor a refresh, changes the current category or the cache; the
 * observable and SetVipCategory do that.
 */
#pragma once

// A stand-in for the VIP subscriptions in the tests of the features that ask them: the category is what the
// test sets on its observable, the cache holds what is put in, and the calls are counted.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Shop/ISubscriptionsManager.h"

namespace ShopTests {

class TestSubscriptions : public Gameplay::Shop::ISubscriptionsManager {
public:
    std::optional<VipCategory> CurrentVipCategory() const override { return _currentVipCategory.Value(); }
    VipCategoryObservable& CurrentVipCategoryObservable() override { return _currentVipCategory; }
    Tasks::Task<void> Initialize() override { co_return; }
    Tasks::Task<void> InitializeRewardController(
        std::shared_ptr<Gameplay::Items::RewardController>) override {
        co_return;
    }
    // Only the button id is kept. The config is not looked at, so a null one is accepted.
    void PurchaseSubscription(std::shared_ptr<const Gameplay::Shop::Configs::SubscriptionConfig>,
                              const std::string& buttonId, const std::string&) override {
        purchases.push_back(buttonId);
    }
    void RefreshSubscriptions() override { ++refreshes; }
    Tasks::Task<void> ShowVipOfferAsync(VipCategory category, const std::string&,
                                        const std::string&) override {
        offers.push_back(category);
        co_return;
    }
    Tasks::Task<void> RequestVipCategories(std::vector<std::int64_t> rivuruvIds) override {
        // One entry per call, an empty list included, so a test can tell one batched request from
        // several.
        requested.push_back(std::move(rivuruvIds));
        co_return;
    }
    // A player never put in and a player stored as nullopt read the same here.
    std::optional<VipCategory> GetVipCategory(std::int64_t rivuruvId) const override {
        const auto found = _vipCategories.find(rivuruvId);
        return found == _vipCategories.end() ? std::nullopt : found->second;
    }
    void SetVipCategory(std::int64_t rivuruvId, std::optional<VipCategory> vipCategory) override {
        _vipCategories[rivuruvId] = vipCategory;
    }
    void Dispose() override {}

    std::vector<std::string> purchases;
    std::vector<VipCategory> offers;
    std::vector<std::vector<std::int64_t>> requested;
    int refreshes = 0;

private:
    VipCategoryObservable _currentVipCategory{"CurrentVipCategoryObservable", std::nullopt};
    std::map<std::int64_t, std::optional<VipCategory>> _vipCategories;
};

}  // namespace ShopTests
