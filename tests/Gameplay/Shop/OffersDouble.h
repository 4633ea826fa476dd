#pragma once

// A stand-in for the offers service in the tests of the features that reach it: it counts the forced checks
// and the on-demand starter packs and answers what the test sets.

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Shop/IOffersService.h"

namespace ShopTests {

class TestOffers : public Gameplay::Shop::IOffersService {
public:
    bool IsShowingOffer() const override { return showing; }
    bool IsVipFree() const override { return vipFree; }
    void ForceCheckConditions() override { ++forcedChecks; }
    bool TryShowCustomTriggerStarterPack(const std::string& purchaseId) override {
        customTriggers.push_back(purchaseId);
        return showCustomTrigger;
    }
    std::vector<std::string> StarterPacksToShow() const override { return starterPacks; }
    Tasks::Task<void> UseOffer(std::shared_ptr<const Gameplay::Shop::Configs::StarterPackConfig>) override {
        ++usedOffers;
        co_return;
    }
    bool IsGiftReceived(const GameShared::Static::Core::ClientGiftStatic&) const override { return false; }
    Tasks::Task<bool> TryGiveClientGift(std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic>,
                                        bool) override {
        co_return false;
    }
    void Dispose() override {}

    bool showing = false;
    bool vipFree = false;
    bool showCustomTrigger = false;
    int forcedChecks = 0;
    int usedOffers = 0;
    std::vector<std::string> customTriggers;
    std::vector<std::string> starterPacks;
};

}  // namespace ShopTests
