#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"

namespace Gameplay::Shop {

// Registered by the gameplay initializer; the shop subsystem fills it.
class SubscriptionsManager : public ISubscriptionsManager, public ::Core::Placeholder {
public:
    SubscriptionsManager() : Placeholder(typeid(SubscriptionsManager), "the shop is not built") {}
    Tasks::Task<void> Initialize() override { co_return; }
    Tasks::Task<void> InitializeRewardController(
        std::shared_ptr<::Gameplay::Items::RewardController>) override {
        co_return;
    }
    void Dispose() override {}
};

}  // namespace Gameplay::Shop
