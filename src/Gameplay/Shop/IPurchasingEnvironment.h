#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Shop/ShopWindowRequest.h"
#include "Network/ClientEnums/InAppShopCategory.h"
#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Network/GameShared/User/Data/SocialNetworkType.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Tasks/Task.h"

namespace GameShared::Static {
class Statics;
}
namespace GameShared::Static::Core {
struct InAppShopConfig;
}
namespace GameShared::User::Data {
struct PlayerProgressDto;
}
namespace Gameplay::Battle::Skills {
class ISkillData;
}
namespace Gameplay::Equipment {
class EquipmentData;
}
namespace Gameplay::Shop::Configs {
class IProductConfig;
class StarterPackConfig;
}  // namespace Gameplay::Shop::Configs

namespace Gameplay::Shop {

// Which purchase popup a product opens (the purchase popups are screens of the shop).
enum class PurchasePopupKind { Subscription, Lootbox, StarterPack, InApp };

// What the purchasing manager needs of the game around it: the game server, the static data and client
// configuration, the reward grant, the neighbours that lootboxes and amulets ask, the screens, analytics
// and the main-thread executor. The composition root makes the application's one
// (AppPurchasingEnvironment); tests use a double. Main thread.
class IPurchasingEnvironment {
public:
    virtual ~IPurchasingEnvironment() = default;

    // ---- the game server (a refusal is thrown as ExceptionWithCode) ----
    virtual Tasks::Task<void> UseRecipe(std::string recipeId) = 0;
    // The answer's RewardGiven.
    virtual Tasks::Task<bool> ClickOnSocialNetwork(GameShared::User::Data::SocialNetworkType type) = 0;
    // AccountPrefsManager.RefreshPlayerProgressDtoAsync: the progress again, and the player model from it.
    virtual Tasks::Task<void> RefreshPlayerProgress() = 0;
    // The progress record last received; nullptr before the first.
    virtual std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgress() const = 0;
    virtual std::vector<GameShared::Nft::Data::ZylReward> ZylRewardsReceivedOnWallet() const = 0;

    // ---- data ----
    // nullptr before the static data exist.
    virtual const GameShared::Static::Statics* StaticData() const = 0;
    // "purchases"; the default record (after a warning) when it cannot be read.
    virtual GameShared::Static::Core::InAppShopConfig ClientConfig() const = 0;
    virtual bool IsZylRewardAvailable(GameShared::Nft::Data::ZylReward kind) const = 0;
    virtual float GetZylReward(GameShared::Nft::Data::ZylReward kind) const = 0;

    // ---- the player's neighbours ----
    // RewardController.GiveReward(items, notify, applyHealing false, applyEquipment true).
    virtual Tasks::Task<void> GiveReward(std::vector<Items::InventoryItemPair> items, bool notify) = 0;
    // The id is the currency of a protection amulet that is Active or OnActivation.
    virtual bool IsActiveAmulet(const std::string& itemId) = 0;
    virtual std::shared_ptr<const Battle::Skills::ISkillData> TryGetSkillFromItem(
        const Items::InventoryItemPair& item) = 0;
    virtual std::shared_ptr<const Equipment::EquipmentData> TryGetEquipmentFromItem(
        const Items::InventoryItemPair& item) = 0;
    // CustomizationController.TryUpdateNftCard.
    virtual Tasks::Task<void> TryUpdateNftCard() = 0;
    // The purchase ids of the starter packs the offers show now (OffersService.GetStarterPacksToShow).
    virtual std::vector<std::string> StarterPacksToShow() = 0;
    // OffersService.UseOffer: records the granted starter pack as bought (and shows its purchased popup).
    virtual Tasks::Task<void> UseOffer(std::shared_ptr<const Configs::StarterPackConfig> starterPack) = 0;

    // ---- screens ----
    // A toast of that many seconds, not queued, with the translation of the term.
    virtual void ShowToast(const std::string& term, float seconds) = 0;
    // "GenericPopup" with the message of the term, no callback and no action text.
    virtual void ShowMessagePopup(const std::string& term) = 0;
    virtual void ShowPurchasePopup(PurchasePopupKind kind,
                                   std::shared_ptr<const Configs::IProductConfig> product,
                                   const std::string& buttonId, const std::string& windowId,
                                   std::function<void()> closeCallback) = 0;
    // "InAppShopPopupView" opened as the request asks.
    virtual void ShowShopWindow(ShopWindowRequest request) = 0;

    virtual void FireEvent(Services::Analytics::AnalyticEventId eventId,
                           const Services::Analytics::AnalyticParameters& parameters) = 0;
    // MainThreadActionExecutor.Add: runs on the next pass of the frame loop.
    virtual void Post(std::string id, std::function<void()> action) = 0;
};

}  // namespace Gameplay::Shop
