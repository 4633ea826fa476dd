#pragma once

// The shop's cards, in layers: the reward card (the look of a reward from its visual), the product card
// (the store price texts over a reward card), the selectable product card (a product card with the buy
// button that reports clicks to the shop window when it is a selector), the countdown of a card, and the
// promo card (also the inner card of a promo-exchange product). Main thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/UISelector.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Shop/Configs/RewardVisualData.h"
#include "Gameplay/Shop/Configs/ShopConfigs.h"
#include "Gameplay/Shop/Promo/PromoProducts.h"
#include "Gameplay/Shop/UI/InAppButton.h"
#include "Services/Wallets/ZylRewardTransaction.h"
#include "UI/UIElements/UITimer.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Shop::Configs {
class IProductConfig;
class InAppModuleConfig;
}  // namespace Gameplay::Shop::Configs

namespace Gameplay::Shop::UI {

// The states of a reward card, as flags.
enum class RewardItemState : std::uint8_t { Default = 0, OnSale = 1, Popular = 2, CanBuy = 4 };
constexpr RewardItemState operator|(RewardItemState a, RewardItemState b) {
    return static_cast<RewardItemState>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// The tag of a product: its name term.
class ProductTagDrawer : public ::Core::UI::Drawers::UIDrawer<const Configs::ProductTag> {
public:
    Engine::Ref<Engine::Localize> _localize;

protected:
    void Draw(const std::shared_ptr<const Configs::ProductTag>& tag) override;
};

// The look of a reward from its visual (name, texts, icon, background, sale and popular marks, colours,
// tags, the reward items), or, with showInventory, the player's stock of the card's inventory item.
class RewardVisualDataDrawer : public ::Core::UI::Drawers::UIDrawer<const Configs::RewardVisualData> {
public:
    struct GraphicsByItemId {
        std::string ItemId;
        std::vector<Engine::Ref<Engine::GameObject>> Objects;
    };
    // The player's item of an id, made when missing; the running app's reads the session's player.
    using InventoryItems = std::function<std::shared_ptr<Inventory::InventoryItemModel>(const std::string&)>;

    std::vector<Engine::Ref<Engine::Localize>> nameLocalizations;
    std::vector<Engine::Ref<Engine::GameObject>> descriptionObjects;
    std::vector<Engine::Ref<Engine::Localize>> descriptionLocalizations;
    std::vector<Engine::Ref<Engine::GameObject>> infoDescriptionObjects;
    std::vector<Engine::Ref<Engine::Localize>> infoDescriptionLocalizations;
    std::vector<Engine::Ref<Engine::GameObject>> notationObjects;
    std::vector<Engine::Ref<Engine::Localize>> notationLocalizations;
    Engine::Ref<::Core::UI::Drawers::SpriteDrawer> iconDrawer;
    Engine::Ref<::Core::UI::Drawers::SpriteDrawer> backgroundDrawer;
    Engine::Ref<Items::View::RewardsView> rewardsView;
    Engine::Ref<::Utils::ValueChangers::ColorsPresetHandler> colorsPresetHandler;
    std::vector<::Core::UI::Drawers::UIContentStateVisual<RewardItemState>> stateVisuals;
    std::vector<Engine::Ref<Engine::Text>> saleTexts;
    bool showInventory = false;
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> tagsCollectionDrawer;
    std::vector<GraphicsByItemId> graphicsByItemIds;
    // The count of the reward (a plain text some cards carry).
    Engine::Ref<Engine::Text> countText;

    void SetInventoryItems(InventoryItems items) { _inventoryItems = std::move(items); }
    // Where the reward visuals are looked up; none: the app's shop configuration.
    void SetModule(std::shared_ptr<const Configs::InAppModuleConfig> module) { _module = std::move(module); }
    const std::string& ShownVisual() const { return _visual; }
    RewardItemState State() const { return _state; }
    const std::shared_ptr<Inventory::InventoryItemModel>& InventoryItem() const { return _inventoryItem; }

    void UpdateInventoryItem();
    void OnCountChanged(std::int32_t count);

protected:
    void OnBind(const std::shared_ptr<const Configs::RewardVisualData>& data) override;
    void Draw(const std::shared_ptr<const Configs::RewardVisualData>& data) override;
    void Subscribe(const std::shared_ptr<const Configs::RewardVisualData>& data) override;
    void Unsubscribe(const std::shared_ptr<const Configs::RewardVisualData>& data) override;

private:
    InventoryItems _inventoryItems;
    std::shared_ptr<const Configs::InAppModuleConfig> _module;
    std::shared_ptr<Inventory::InventoryItemModel> _inventoryItem;
    std::string _visual;
    RewardItemState _state = RewardItemState::Default;
    Engine::Subscription _countChanged;
};

// A product's price texts over its reward card. The localization parameters get "sale", "price"
// ("{0:0.##} {1}"), "price_localized" and "full_price" (empty for a sale of 100 or more).
class ProductConfigDrawer : public ::Core::UI::Drawers::UIDrawer<const Configs::IProductConfig> {
public:
    Engine::Ref<RewardVisualDataDrawer> rewardVisualDataDrawer;
    std::vector<Engine::Ref<Engine::Localize>> localizationParams;
    bool canBuy = true;

protected:
    void Draw(const std::shared_ptr<const Configs::IProductConfig>& product) override;
};

using ProductSelectController = ::Core::UI::Selector::ISelectController<const Configs::IProductConfig>;
using ProductSelectorModel =
    ::Core::UI::Selector::UISelectorModel<const Configs::IProductConfig, ProductSelectController>;

// A product card that can be chosen: its in-app button buys the product, or, as a selector, asks the
// shop window (the controller) instead. The base of the lootbox, starter-pack, VIP and booster cards.
class ProductConfigSelectorDrawer
    : public ::Core::UI::Selector::UISelector<const Configs::IProductConfig, ProductSelectController> {
public:
    Engine::Ref<InAppButton> _inAppButton;
    bool _isSelector = false;

protected:
    void OnBind(const std::shared_ptr<ProductSelectorModel>& model) override;
};

enum class ShopCardTimeState : std::uint8_t { WithDays = 1, WithSeconds = 2 };

// The countdown of a card: its timers and a look with days or with seconds by the total time.
class ShopCardTimerView : public Engine::Component {
public:
    std::vector<Engine::Ref<::UI::UIElements::UITimer>> timers;
    std::vector<::Core::UI::Drawers::UIContentStateVisual<ShopCardTimeState>> stateVisuals;

    // Nothing at all for a time left of zero or less (a running countdown goes on).
    void Init(std::chrono::milliseconds secondsLeft, std::chrono::milliseconds totalTime,
              std::function<void()> onTimerFinished);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopAll();
};

using PromoSelectController = ::Core::UI::Selector::ISelectController<Promo::IPromoProduct>;
using PromoSelectorModel = ::Core::UI::Selector::UISelectorModel<Promo::IPromoProduct, PromoSelectController>;

// A promo product: names, info, rewards (a token reward as one "currency_zyl" pair), images, colours, and
// the completed or not-completed objects following IsCompleted.
class PromoProductDrawer : public ::Core::UI::Drawers::UIDrawer<Promo::IPromoProduct> {
public:
    std::vector<Engine::Ref<Engine::Localize>> uncollectedNameTexts;
    std::vector<Engine::Ref<Engine::Localize>> collectedNameTexts;
    std::vector<Engine::Ref<Engine::Localize>> infoTexts;
    std::vector<Engine::Ref<Items::View::RewardsView>> rewardsViews;
    Engine::Ref<Engine::Image> productImage;
    Engine::Ref<Engine::Image> productBackground;
    Engine::Ref<::Utils::ValueChangers::ColorsPresetHandler> colorsPresetHandler;
    std::vector<Engine::Ref<Engine::GameObject>> completedObjects;
    std::vector<Engine::Ref<Engine::GameObject>> notCompletedObjects;

    void UpdateCompletedState(bool isCompleted);
    void OnCompletedChanged(bool isCompleted) { UpdateCompletedState(isCompleted); }

protected:
    void Draw(const std::shared_ptr<Promo::IPromoProduct>& product) override;
    void Subscribe(const std::shared_ptr<Promo::IPromoProduct>& product) override;
    void Unsubscribe(const std::shared_ptr<Promo::IPromoProduct>& product) override;

private:
    Engine::Subscription _completed;
};

// A promo-exchange product: its promo card, and the ready-to-claim or in-progress objects following the state
// of the product's token reward entry. Without an entry the binding logs "Failed to find zyl reward {0}".
class PromoExchangeProductDrawer : public ::Core::UI::Drawers::UIDrawer<Promo::IPromoProduct> {
public:
    // The token reward entry of a kind (no repeat index); the running app's asks the wallet's list.
    using Transactions =
        std::function<Services::Wallets::ZylRewardTransactionPtr(GameShared::Nft::Data::ZylReward)>;

    Engine::Ref<PromoProductDrawer> promoProductDrawer;
    // Editor data: the card does not write them.
    std::vector<Engine::Ref<Engine::Text>> zylTexts;
    std::vector<Engine::Ref<Engine::GameObject>> readyToClaimObjects;
    std::vector<Engine::Ref<Engine::GameObject>> inProgressObjects;

    void SetTransactions(Transactions transactions) { _transactions = std::move(transactions); }
    void OnZylTransactionStateChanged(Services::Wallets::ZylTransactionState state);

protected:
    void Draw(const std::shared_ptr<Promo::IPromoProduct>& product) override;
    void Subscribe(const std::shared_ptr<Promo::IPromoProduct>& product) override;
    void Unsubscribe(const std::shared_ptr<Promo::IPromoProduct>& product) override;

private:
    Transactions _transactions;
    Services::Wallets::ZylRewardTransactionPtr _zylRewardTransaction;
    Engine::Subscription _state;
};

class PromoProductSelectorDrawer
    : public ::Core::UI::Selector::UISelector<Promo::IPromoProduct, PromoSelectController> {};
class PromoExchangeProductSelectorDrawer
    : public ::Core::UI::Selector::UISelector<Promo::IPromoProduct, PromoSelectController> {};

}  // namespace Gameplay::Shop::UI
