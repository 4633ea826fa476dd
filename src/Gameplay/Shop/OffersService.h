#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Shop/IOffersService.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace GameShared::Static {
class Statics;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Tutorial {
class ITutorialManager;
}
namespace Gameplay::Shop::Configs {
class InAppModuleConfig;
}
namespace Gameplay::Shop::Offers {
class IOffersEnvironment;
class Offer;
}  // namespace Gameplay::Shop::Offers

namespace Gameplay::Shop {

class IOffersConditionFactory;
class ISubscriptionsManager;

// The pop-up offers of the play session (a gameplay service). It builds one offer per enabled entry of the
// client configuration "offers", shows an offer's popup when all its conditions hold (one popup at a time:
// offers completing meanwhile wait in a first-in first-out queue, each at most once), and keeps each kind
// from being shown twice: a product offer by its tutorial global variable, a gift by the progress's
// received gifts, a starter pack by the server's record of shown and bought packs (OfferData of the
// progress record). Starter packs go to the shop list once shown or from their configured level on, until
// bought. It also claims client gifts (plain, after a rewarded ad, or multiplied for VIP players) and
// records shown and bought starter packs on the server. Nothing is stored on the device. Main thread.
class OffersService final : public IOffersService, public std::enable_shared_from_this<OffersService> {
public:
    using OfferPtr = std::shared_ptr<Offers::Offer>;

    struct Dependencies {
        // The entries of "offers" (those not enabled are skipped).
        std::vector<GameShared::Static::Core::OfferClientConfig> offerConfigs;
        // Required when an offer has conditions.
        std::shared_ptr<IOffersConditionFactory> conditionFactory;
        // None: no product or starter pack configuration (their popups get none).
        std::shared_ptr<const Configs::InAppModuleConfig> inAppModuleConfig;
        // The gift records and the ad multiplier; none: no gift offer can be built, a multiplier of 1.
        std::shared_ptr<const GameShared::Static::Statics> statics;
        std::shared_ptr<Player::PlayerInfo> playerInfo;  // required
        // None: product offers are never marked as shown.
        std::shared_ptr<Tutorial::ITutorialManager> tutorialManager;
        // None: no VIP.
        std::shared_ptr<ISubscriptionsManager> subscriptions;
        std::shared_ptr<Offers::IOffersEnvironment> environment;  // required
    };

    // Builds the offers (an entry that cannot be built, such as a gift missing from the static data, is
    // logged and skipped), reads the shown and bought starter packs of the cached progress record, lists and
    // records the starter packs due in the shop, deactivates what was shown, claimed or bought before and
    // starts listening. std::invalid_argument without the player model or the environment.
    explicit OffersService(Dependencies dependencies);
    ~OffersService() override;

    // ---- IOffersService ----
    bool IsShowingOffer() const override { return _isShowingOffer; }
    bool IsVipFree() const override;
    void ForceCheckConditions() override;
    bool TryShowCustomTriggerStarterPack(const std::string& purchaseId) override;
    std::vector<std::string> StarterPacksToShow() const override;
    Tasks::Task<void> UseOffer(std::shared_ptr<const Configs::StarterPackConfig> starterPackConfig) override;
    bool IsGiftReceived(const GameShared::Static::Core::ClientGiftStatic& clientGiftStatic) const override;
    Tasks::Task<bool> TryGiveClientGift(
        std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> gift, bool watchAd) override;
    // Removes the service's handlers and disposes every offer and its conditions, so nothing stays
    // subscribed after the gameplay services end. A second call does nothing.
    void Dispose() override;

    // The starter-pack offers listed in the shop, in the order they were added.
    std::vector<OfferPtr> GetStarterPacksToShow() const;
    const std::vector<OfferPtr>& Offers() const { return _offers; }
    bool IsStarterPackShown(const std::string& id) const { return _shownStarterPacks.contains(id); }
    bool IsStarterPackBought(const std::string& id) const { return _boughtStarterPacks.contains(id); }
    std::size_t QueuedOffers() const { return _offerQueue.size(); }

    // The three offer popups (also for previews by the developer tools).
    void ShowProductView(const std::string& productId, const std::string& offerId,
                         std::function<void()> afterHideCallback);
    void ShowStarterPackView(const std::string& id, std::function<void()> afterHideCallback);
    void ShowGiftView(std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> clientGiftStatic,
                      std::function<void()> afterHideCallback);

    static constexpr const char* UnionsStarterPackRecipeId = "recipe_diplomat";
    static constexpr const char* EventLocationsLockedRecipeId = "recipe_chase_depths";

private:
    void UpdateStarterPacksState();
    void DeactivateCompleteOffers();
    void OnOfferConditionsCompleted(Offers::Offer& offer);
    void ProcessNextOffer();
    // The server time marks the pack as shown at once; then the server is told.
    Tasks::Task<void> SaveOfferShown(std::string id);
    void AddShopVisibleOffer(const OfferPtr& offer, bool replace);
    bool GetGlobalVariable(const std::string& id) const;
    std::function<void()> NextOfferCallback();

    Dependencies _dependencies;
    std::vector<OfferPtr> _offers;
    std::deque<OfferPtr> _offerQueue;
    bool _isShowingOffer = false;
    std::map<std::string, Wire::DateTime> _shownStarterPacks;
    std::set<std::string> _boughtStarterPacks;
    // In the order they were added.
    std::vector<std::pair<std::string, OfferPtr>> _shopVisibleOffers;
    std::vector<Engine::Subscription> _offerSubscriptions;
    bool _disposed = false;
};

}  // namespace Gameplay::Shop
