#pragma once

#include <memory>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Tasks/Task.h"

namespace Gameplay::Items {
class RewardController;
}

namespace Gameplay::Shop {

// The player's VIP subscriptions. A gameplay service made by the services factory;
// implemented by the shop subsystem (`SubscriptionsManager`).
class ISubscriptionsManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    virtual Tasks::Task<void> Initialize() = 0;
    // Hands the reward controller to the subscriptions (their rewards go through it).
    virtual Tasks::Task<void> InitializeRewardController(
        std::shared_ptr<::Gameplay::Items::RewardController> rewardController) = 0;
};

}  // namespace Gameplay::Shop
