#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Tasks/Task.h"

namespace GameShared::Static::Core {
class ClientGiftStatic;
}
namespace GameShared::User::Data {
struct PlayerProgressDto;
}
namespace Gameplay::Shop {
class IOffersService;
}
namespace Gameplay::Shop::Configs {
class IProductConfig;
class StarterPackConfig;
}  // namespace Gameplay::Shop::Configs

namespace Gameplay::Shop::Offers {

// What the offers service needs of the game around it: the game server's offer and gift calls, the cached
// progress record and its refresh, the server clock, the rewarded ad, the reward grant, analytics and the
// offer popups. The app's one is AppOffersEnvironment; tests use a double. Main thread.
class IOffersEnvironment {
public:
    virtual ~IOffersEnvironment() = default;
    using Callback = std::function<void()>;

    // ---- the game server (a refusal is thrown as ExceptionWithCode) ----
    virtual Tasks::Task<void> SaveOfferShow(std::string recipeId) = 0;
    virtual Tasks::Task<void> GetClientGift(
        std::uint32_t giftId, std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) = 0;
    // AccountPrefsManager.RefreshPlayerProgressDtoAsync.
    virtual Tasks::Task<void> RefreshPlayerProgress() = 0;
    // The progress record last received; nullptr before the first.
    virtual std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgress() const = 0;
    virtual Wire::DateTime ServerNow() const = 0;

    // ---- neighbours ----
    // IAdsService.TryShowAd(OfferGift): the watched ad's data, none when no ad was watched to the end.
    virtual Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> TryShowGiftAd() = 0;
    // RewardController.GiveReward with notification on, healing and equipment off, not awaited.
    virtual void GiveReward(std::vector<Items::InventoryItemPair> items) = 0;
    virtual void FireEvent(Services::Analytics::AnalyticEventId eventId,
                           const Services::Analytics::AnalyticParameters& parameters) = 0;

    // ---- the offer popups; afterHide runs once the popup has been hidden, whatever the player did ----
    // "OfferPurchasePopupView" with the product, the offer id as button id and "Offer" as window id.
    virtual void ShowProductView(std::shared_ptr<const Configs::IProductConfig> product,
                                 const std::string& offerId, Callback afterHide) = 0;
    // "StarterPackPopupView".
    virtual void ShowStarterPackView(std::shared_ptr<const Configs::StarterPackConfig> starterPack,
                                     Callback afterHide) = 0;
    // "OfferGiftPopupView", claiming through the offers service.
    virtual void ShowGiftView(std::shared_ptr<IOffersService> offers,
                              std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> gift,
                              Callback afterHide) = 0;
    // "StarterPackPurchasedPopupView".
    virtual void ShowStarterPackPurchasedView(
        std::shared_ptr<const Configs::StarterPackConfig> starterPack) = 0;
};

}  // namespace Gameplay::Shop::Offers
