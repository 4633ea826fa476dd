/*
 * Assembles the shop's offers service from the play session's service table and App's
 * configuration. The table is read while these functions run, so a service has to be registered
 * beforehand to take part. The player model is requested with GetService, the rest with
 * TryGetService, whose result may be null. Two collaborators are held more loosely: ads are asked
 * for through a getter at each showing, and the reward controller is only observed.
 */
#include "Gameplay/GameplayFlow/AppShopServices.h"

#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Gameplay/Ads/IAdsService.h"
#include "Gameplay/Battle/MedicKitService.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/GameplayFlow/AppOfferConditionsEnvironment.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Shop/Offers/AppOffersEnvironment.h"
#include "Gameplay/Shop/OffersConditionFactory.h"
#include "Gameplay/Shop/OffersService.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::GameplayFlow::AppShopServices {

std::shared_ptr<Shop::IOffersConditionFactory> MakeConditionFactory(
    Core::Patterns::ServiceLocator& services) {
    AppOfferConditionsEnvironment::Sources sources;
    // The environment's constructor rejects a null player model, so this is the one source that
    // cannot be left out.
    sources.playerInfo = services.GetService<Player::PlayerInfo>();
    sources.quests = services.TryGetService<Progression::Quest::IQuestService>();
    sources.locations = services.TryGetService<Location::ILocationManager>();
    sources.battles = services.TryGetService<NewBattle::INewBattleManager>();
    sources.dungeons = services.TryGetService<Dungeons::DungeonService>();
    sources.medicKits = services.TryGetService<Battle::MedicKitService>();
    sources.properties = services.TryGetService<::Core::Gameplay::Properties::PlayerPropertiesController>();
    sources.customization = services.TryGetService<Customization::CustomizationController>();
    // Ownership forms a chain: the factory holds the environment, which holds the services
    // gathered above.
    return std::make_shared<Shop::OffersConditionFactory>(
        std::make_shared<AppOfferConditionsEnvironment>(std::move(sources)));
}

std::shared_ptr<Shop::OffersService> MakeOffersService(
    Core::Patterns::ServiceLocator& services, std::function<std::shared_ptr<Ads::IAdsService>()> ads) {
    Shop::OffersService::Dependencies dependencies;
    // The lambda's return type is deduced by value, so it yields a copy of the offer list and not
    // a reference into the configuration.
    dependencies.offerConfigs = ::Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "OffersService", "offers", [](auto& config) { return config.ClientConfigOffers().OfferConfigs; });
    dependencies.conditionFactory = MakeConditionFactory(services);
    // Without a global configuration both the shop configuration and the statics stay unset, and
    // the service is still built.
    if (auto global = ::Core::App::GlobalConfig()) {
        dependencies.inAppModuleConfig = global->GetConfigOfType<Shop::Configs::InAppModuleConfig>();
        dependencies.statics = global->StaticConfigs();
    }
    dependencies.playerInfo = services.GetService<Player::PlayerInfo>();
    dependencies.tutorialManager = services.TryGetService<Tutorial::ITutorialManager>();
    dependencies.subscriptions = services.TryGetService<Shop::ISubscriptionsManager>();
    Shop::Offers::AppOffersEnvironment::Neighbours neighbours;
    // The captured getter lives in the lambda object, not in the coroutine frame, so the function
    // must stay in place until the task has read it. The service is a local of the frame and is
    // kept alive while the ad is awaited. No getter or no service gives nullopt.
    neighbours.showGiftAd =
        [ads = std::move(ads)]() -> Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> {
        const auto service = ads ? ads() : nullptr;
        if (!service) co_return std::nullopt;
        co_return co_await service->TryShowAd(Ads::AdType::OfferGift);
    };
    // A weak pointer keeps the offers from prolonging the reward controller's life. If the
    // controller is missing or already gone, the lock fails and the call does nothing; otherwise
    // the reward is started without being awaited.
    neighbours.giveReward = [rewards = std::weak_ptr(services.TryGetService<Items::RewardController>())](
                                std::vector<Items::InventoryItemPair> items) {
        if (const auto live = rewards.lock()) live->GiveReward(std::move(items), true, false, false).Forget();
    };
    dependencies.environment = std::make_shared<Shop::Offers::AppOffersEnvironment>(std::move(neighbours));
    return std::make_shared<Shop::OffersService>(std::move(dependencies));
}

}  // namespace Gameplay::GameplayFlow::AppShopServices
