#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Items/RewardWithCountConfig.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/Configs/IShopContext.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Utils::ValueChangers {
class ColorsPreset;
}
namespace Gameplay::Progression {
class UnlockConditions;
}

namespace Gameplay::Shop::Configs {

// A product of the shop's module configuration. What the store, the client configuration "purchases" and
// the static data say of it is read through the shop context its module configuration is bound to;
// unbound, it has no store product, is invisible and gives no items. Main thread.
class InAppProductConfig : public IProductConfig {
public:
    InAppProductConfig();
    ~InAppProductConfig() override;

    // ---- editor data (serialized fields) ----
    ProductConfigType _productConfigType = ProductConfigType::Product;
    std::string _recipeId;
    std::string _itemWithPriceProgressionId;
    std::string _adsProductId;
    std::string _productId;
    bool _isVisible = true;
    GameShared::Static::Core::UnlockConditionsConfig _unlock;
    std::string _name;
    std::string _description;
    std::string _inventoryItemId;
    std::shared_ptr<const Utils::ValueChangers::ColorsPreset> _colorsPreset;
    ::Core::Media::SoundId _showSound{};
    float _sale = 0.0f;
    std::string _purchasePopup;
    bool _isVipFree = false;
    RewardWithCountConfig _reward;
    std::shared_ptr<Providers::IPurchaseCompletedPopupProvider> _purchaseCompletePopupProvider;

    // Set by the module configuration that holds the product.
    void Bind(std::shared_ptr<ShopBinding> binding) const { _binding = std::move(binding); }

    // By the product type: _productId, _recipeId, _itemWithPriceProgressionId or _adsProductId; another
    // value throws std::out_of_range "Unknown ProductConfigType: <n>".
    const std::string& GetProductId() const;
    const std::string& Id() const override { return GetProductId(); }
    std::shared_ptr<const Engine::StoreProduct> Product() const override;
    bool IsAvailable() const override;
    bool IsVisible() const override;
    ProductConfigType ProductType() const override { return _productConfigType; }
    const std::string& RecipeId() const override { return _recipeId; }
    const std::string& ItemWithPriceProgressionId() const override { return _itemWithPriceProgressionId; }
    const std::string& AdsProductId() const override { return _adsProductId; }
    const Engine::StoreProductMetadata* ProductMetadata() const override;
    float LocalizedPrice() const override;
    std::string LocalizedPriceString() const override;
    std::string IsoCurrencyCode() const override;
    ::Core::Media::SoundId ShowSound() const override { return _showSound; }
    // Product and ItemWithPriceProgression: the shop item of _productId; Recipe: the recipe's output;
    // another type throws std::out_of_range. No shop context, or no data for the id: no items.
    std::vector<Items::InventoryItemPair> GetItems() const override;
    const std::string& PurchasePopup() const override { return _purchasePopup; }
    bool IsVipFree() const override { return _isVipFree; }
    std::shared_ptr<Providers::IPurchaseCompletedPopupProvider> PurchaseCompletedPopupProvider()
        const override {
        return _purchaseCompletePopupProvider;
    }
    const RewardWithCountConfig& Reward() const override { return _reward; }
    bool IsLocked() const override { return _isLocked; }
    GameShared::Static::Core::ShopItemProductClientConfig ToClientConfig() const override;
    void LockSelection(bool exist) const override { _isLocked = exist; }

    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const std::string& InventoryItemId() const { return _inventoryItemId; }
    const std::shared_ptr<const Utils::ValueChangers::ColorsPreset>& ColorsPreset() const {
        return _colorsPreset;
    }
    float Sale() const { return _sale; }

    // Built from the client configuration's unlock of this product on first use, then kept.
    Progression::UnlockConditions& GetUnlockConditions() const;
    // Drops the cached store product and unlock conditions.
    void ClearCaches() const;

    virtual void Validate(Utils::Extensions::ValidationReport& result) const;

protected:
    std::shared_ptr<IShopContext> Context() const { return _binding ? _binding->Context() : nullptr; }
    // The store product id: the recipe's price product for Recipe, else _productId.
    std::optional<std::string> StoreProductId() const;
    std::shared_ptr<const Engine::StoreProduct> GetProduct() const;

private:
    mutable std::shared_ptr<ShopBinding> _binding;
    mutable bool _isLocked = false;
    mutable std::shared_ptr<const Engine::StoreProduct> _product;
    mutable std::unique_ptr<Progression::UnlockConditions> _unlockConditions;
};

// A product that is an unopened lootbox, with the coffin templates of its purchase and reward screens.
class LootboxProductConfig : public InAppProductConfig {
public:
    std::string _coffinPurchasePrefabId;
    std::string _coffinRewardPrefabId;
    const std::string& CoffinPurchasePrefabId() const { return _coffinPurchasePrefabId; }
    const std::string& CoffinRewardPrefabId() const { return _coffinRewardPrefabId; }
};

// The product of one VIP level, with the look that decorates texts of that level.
class SubscriptionConfig : public InAppProductConfig {
public:
    // The preset entry whose colour texts of this level are written in.
    static constexpr const char* TextColorId = "text_color";

    bool _needToShowFeaturesTitle = false;
    std::string _featuresTitle;
    std::vector<std::string> _features;
    GameShared::User::Data::VipCategory _vipCategory{};
    bool _isComingSoon = false;
    std::string _textIcon;
    std::string _prefabReference;

    bool NeedToShowFeaturesTitle() const { return _needToShowFeaturesTitle; }
    const std::string& FeaturesTitle() const { return _featuresTitle; }
    const std::vector<std::string>& Features() const { return _features; }
    GameShared::User::Data::VipCategory VipCategory() const { return _vipCategory; }
    bool IsComingSoon() const { return _isComingSoon; }
    // Sprite name of the level's icon in rich text.
    const std::string& TextIcon() const { return _textIcon; }

    // Editor data.
    void SetVipCategory(GameShared::User::Data::VipCategory value) { _vipCategory = value; }
    void SetTextIcon(std::string value) { _textIcon = std::move(value); }
    void SetColorsPreset(std::shared_ptr<const Utils::ValueChangers::ColorsPreset> value) {
        _colorsPreset = std::move(value);
    }

    // None while coming soon.
    std::shared_ptr<const Engine::StoreProduct> Product() const override;
    // A subscription grants no items itself.
    std::vector<Items::InventoryItemPair> GetItems() const override { return {}; }

    // "<sprite name=\"<icon>\"> " + text; with coloredText the text is first wrapped in
    // "<color=#RRGGBBAA>" ... "</color>" with the preset's "text_color". Coloured without a preset, or with a
    // preset that lacks the entry (the preset logs that), it fails with std::runtime_error.
    std::string GetLocalizedTextWithIcon(const std::string& text, bool coloredText) const;
};

// A discounted bundle sold once through the store, offered by the offers and listed in the shop once shown:
// its shop card template, background sprite and reward cards (in display order).
class StarterPackConfig : public InAppProductConfig {
public:
    std::string _prefabReference;
    std::string _background;
    std::vector<RewardWithCountConfig> _rewards;

    // The id of the card template the assets manager makes the pack's shop card from.
    const std::string& Prefab() const { return _prefabReference; }
    const std::string& Background() const { return _background; }
    const std::vector<RewardWithCountConfig>& Rewards() const { return _rewards; }

    // The product's checks, then "StarterPackConfig [<id>] _background: ...", "... _prefabReference: ..."
    // and "... _rewards: is null" (absent or empty).
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

}  // namespace Gameplay::Shop::Configs
