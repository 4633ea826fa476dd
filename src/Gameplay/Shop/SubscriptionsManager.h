#pragma once

#include "Gameplay/Shop/ISubscriptionsManager.h"

namespace Gameplay::Shop {

// Registered by the gameplay initializer; the shop subsystem fills it.
class SubscriptionsManager : public ISubscriptionsManager {
public:
    Tasks::Task<void> Initialize() override { co_return; }
    Tasks::Task<void> InitializeRewardController(
        std::shared_ptr<::Gameplay::Items::RewardController>) override {
        co_return;
    }
    void Dispose() override {}
};

}  // namespace Gameplay::Shop
