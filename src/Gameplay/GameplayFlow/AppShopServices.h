#pragma once

// The shop's services of the play session as the gameplay services table makes them: the offer conditions'
// factory (the offers and the daily check-in use it) and the offers service, each with the app's
// environments and the session's services made before them; the services made after them (the ads) are
// looked up at each use. Main thread.

#include <functional>
#include <memory>

namespace Core::Patterns {
class ServiceLocator;
}
namespace Gameplay::Ads {
class IAdsService;
}
namespace Gameplay::Shop {
class IOffersConditionFactory;
class OffersService;
}  // namespace Gameplay::Shop

namespace Gameplay::GameplayFlow::AppShopServices {

// Over the player model (required), quests, location manager, battle manager, dungeon service, medic kits,
// player properties and customization controller registered so far, and the app's message bus.
std::shared_ptr<Shop::IOffersConditionFactory> MakeConditionFactory(Core::Patterns::ServiceLocator& services);

// The offers of "offers" (none when it cannot be read), the shop configuration and static data of the app,
// the player model, tutorial manager, subscriptions and reward grant registered so far, and the ads found
// by `ads` when a gift is claimed with one.
std::shared_ptr<Shop::OffersService> MakeOffersService(
    Core::Patterns::ServiceLocator& services, std::function<std::shared_ptr<Ads::IAdsService>()> ads);

}  // namespace Gameplay::GameplayFlow::AppShopServices
