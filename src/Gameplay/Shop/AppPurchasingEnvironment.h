#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Shop/IPurchasingEnvironment.h"

namespace Engine {
class IStore;
}

namespace Gameplay::Shop {

// The running client's side of the purchasing manager: the game server through App's network manager,
// the cached progress and its refresh through the account data, the static data and "purchases" through
// App's global configuration, the standard screens, App's analytics and main-thread executor. The
// neighbours of other subsystems come as functions from the composition root. Main thread.
class AppPurchasingEnvironment final : public IPurchasingEnvironment {
public:
    using Pairs = std::vector<Items::InventoryItemPair>;
    struct Neighbours {
        std::function<Tasks::Task<void>(Pairs, bool)> giveReward;  // required
        std::function<bool(const std::string&)> isActiveAmulet;
        std::function<std::shared_ptr<const Battle::Skills::ISkillData>(const Items::InventoryItemPair&)>
            skillFromItem;
        std::function<std::shared_ptr<const Equipment::EquipmentData>(const Items::InventoryItemPair&)>
            equipmentFromItem;
        std::function<Tasks::Task<void>()> tryUpdateNftCard;
        std::function<std::vector<std::string>()> starterPacksToShow;
        std::function<Tasks::Task<void>(std::shared_ptr<const Configs::StarterPackConfig>)> useOffer;
        // The lootbox popup in the buying mode (its screens live above the shop's floor).
        std::function<void(std::shared_ptr<const Configs::IProductConfig>, const std::string&,
                           const std::string&, std::function<void()>)>
            showLootboxPopup;
        // The shop window of the play session.
        std::function<void(ShopWindowRequest)> showShopWindow;
    };

    explicit AppPurchasingEnvironment(Neighbours neighbours);

    // The store of this platform: the one a store maker installed, else the headless store.
    static std::shared_ptr<Engine::IStore> MakeStore();
    // The headless store over the static data's shop items (each available, at its configured US dollar
    // price). Empty without static data.
    static std::shared_ptr<Engine::IStore> MakeHeadlessStore();
    // Where a platform with an app store (or a whole-client test) puts its store in place of the headless
    // one, for every session made after; an empty maker goes back to the headless store.
    static void SetStoreMaker(std::function<std::shared_ptr<Engine::IStore>()> maker);

    Tasks::Task<void> UseRecipe(std::string recipeId) override;
    Tasks::Task<bool> ClickOnSocialNetwork(GameShared::User::Data::SocialNetworkType type) override;
    Tasks::Task<void> RefreshPlayerProgress() override;
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgress() const override;
    std::vector<GameShared::Nft::Data::ZylReward> ZylRewardsReceivedOnWallet() const override;
    const GameShared::Static::Statics* StaticData() const override;
    GameShared::Static::Core::InAppShopConfig ClientConfig() const override;
    bool IsZylRewardAvailable(GameShared::Nft::Data::ZylReward kind) const override;
    float GetZylReward(GameShared::Nft::Data::ZylReward kind) const override;
    Tasks::Task<void> GiveReward(Pairs items, bool notify) override;
    bool IsActiveAmulet(const std::string& itemId) override;
    std::shared_ptr<const Battle::Skills::ISkillData> TryGetSkillFromItem(
        const Items::InventoryItemPair& item) override;
    std::shared_ptr<const Equipment::EquipmentData> TryGetEquipmentFromItem(
        const Items::InventoryItemPair& item) override;
    Tasks::Task<void> TryUpdateNftCard() override;
    std::vector<std::string> StarterPacksToShow() override;
    // Nothing without the offers.
    Tasks::Task<void> UseOffer(std::shared_ptr<const Configs::StarterPackConfig> starterPack) override;
    void ShowToast(const std::string& term, float seconds) override;
    void ShowMessagePopup(const std::string& term) override;
    // A subscription's "SubscriptionPurchaseShopPopupView", a starter pack's own popup (its PurchasePopup,
    // "StarterPackPopupView" when it names none), a lootbox's through the neighbour, and any other product's
    // purchase popup under its PurchasePopup ("InAppPurchasePopupView" when it names none).
    void ShowPurchasePopup(PurchasePopupKind kind, std::shared_ptr<const Configs::IProductConfig> product,
                           const std::string& buttonId, const std::string& windowId,
                           std::function<void()> closeCallback) override;
    // Without the session's window an error line names the category asked for.
    void ShowShopWindow(ShopWindowRequest request) override;
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override;
    void Post(std::string id, std::function<void()> action) override;

private:
    Neighbours _neighbours;
};

}  // namespace Gameplay::Shop
