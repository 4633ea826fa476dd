#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Gameplay/Shop/Offers/IOffersEnvironment.h"

namespace Gameplay::Shop::Offers {

// The offers' side of the running client: the game server through App's network manager, the cached
// progress and its refresh through the account data, the server clock, App's analytics and screen manager
// (the starter-pack, gift and product offer popups; a popup that cannot be shown is logged and the queue goes
// on at the next frame). The rewarded ad and the reward grant of other subsystems
// come as functions from the composition root. Main thread.
class AppOffersEnvironment final : public IOffersEnvironment {
public:
    struct Neighbours {
        // IAdsService.TryShowAd(OfferGift); none: no ad can be shown.
        std::function<Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>>()> showGiftAd;
        // RewardController.GiveReward(items, notify, no healing, no equipment), not awaited.
        std::function<void(std::vector<Items::InventoryItemPair>)> giveReward;
    };

    explicit AppOffersEnvironment(Neighbours neighbours) : _neighbours(std::move(neighbours)) {}

    Tasks::Task<void> SaveOfferShow(std::string recipeId) override;
    Tasks::Task<void> GetClientGift(
        std::uint32_t giftId, std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) override;
    Tasks::Task<void> RefreshPlayerProgress() override;
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgress() const override;
    Wire::DateTime ServerNow() const override;
    Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> TryShowGiftAd() override;
    void GiveReward(std::vector<Items::InventoryItemPair> items) override;
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override;
    void ShowProductView(std::shared_ptr<const Configs::IProductConfig> product, const std::string& offerId,
                         Callback afterHide) override;
    void ShowStarterPackView(std::shared_ptr<const Configs::StarterPackConfig> starterPack,
                             Callback afterHide) override;
    void ShowGiftView(std::shared_ptr<IOffersService> offers,
                      std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> gift,
                      Callback afterHide) override;
    void ShowStarterPackPurchasedView(std::shared_ptr<const Configs::StarterPackConfig> starterPack) override;

private:
    // The after-hide callback of a popup that cannot be shown, on the next pass of the frame loop.
    static void ContinueLater(Callback afterHide);

    Neighbours _neighbours;
};

}  // namespace Gameplay::Shop::Offers
