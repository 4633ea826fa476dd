#pragma once

// The smaller records of the shop's module configuration: categories and groups of the shop window, promo
// and promo-exchange products, reward card visuals, product tags, and the items value that stands for a
// product's goods. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Fields/Values.h"
#include "Gameplay/Shop/Configs/IShopContext.h"
#include "Network/ClientEnums/InAppShopCategory.h"
#include "Network/ClientEnums/InAppShopGroup.h"
#include "Network/ClientEnums/SoundId.h"
#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/User/Data/SocialNetworkType.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Utils::ValueChangers {
class ColorsPreset;
}

namespace Gameplay::Shop::Configs {

using ::Core::Purchases::InAppShopCategory;
using ::Core::Purchases::InAppShopGroup;

// Shared by the configs that hold a binding to the shop context.
class BoundConfig {
public:
    void Bind(std::shared_ptr<ShopBinding> binding) const { _binding = std::move(binding); }

protected:
    std::shared_ptr<IShopContext> Context() const { return _binding ? _binding->Context() : nullptr; }
    // The "purchases" client configuration; the default record without a context.
    GameShared::Static::Core::InAppShopConfig ClientConfig() const;

private:
    mutable std::shared_ptr<ShopBinding> _binding;
};

// A category of the shop window; availability, products and offers come from the client configuration.
class ShopCategoryConfig : public BoundConfig {
public:
    InAppShopCategory _id{};
    std::string _name;
    std::string _description;
    bool _infoLinks = false;
    std::string _icon;
    bool _isAvailable = false;
    std::vector<std::string> _products;
    bool _showAvailableOffers = false;
    bool _onlyPlayerHasItems = false;
    bool _characterPreview = false;

    // The client configuration's entry of this category; the default record when there is none.
    GameShared::Static::Core::ShopCategoryClientConfig GetClientConfig() const;
    bool IsAvailable() const { return GetClientConfig().IsAvailable; }
    std::vector<std::string> Products() const { return GetClientConfig().Products; }
    bool ShowAvailableOffers() const { return GetClientConfig().ShowAvailableOffers; }
    InAppShopCategory Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    bool InfoLinks() const { return _infoLinks; }
    const std::string& Icon() const { return _icon; }
    bool OnlyPlayerHasItems() const { return _onlyPlayerHasItems; }
    bool CharacterPreview() const { return _characterPreview; }
    GameShared::Static::Core::ShopCategoryClientConfig ToClientConfig() const;
    void Validate(Utils::Extensions::ValidationReport& result) const;
};

// A tab of the shop window.
class ShopGroupConfig : public BoundConfig {
public:
    InAppShopGroup _id{};
    std::string _name;
    bool _isAvailable = false;
    std::vector<InAppShopCategory> _categories;

    GameShared::Static::Core::ShopCategoryGroupConfig GetClientConfig() const;
    bool IsAvailable() const { return GetClientConfig().IsAvailable; }
    std::vector<InAppShopCategory> Categories() const { return GetClientConfig().Categories; }
    InAppShopGroup Id() const { return _id; }
    const std::string& Name() const { return _name; }
    // The given categories whose id the client configuration lists for this group, in the given order.
    std::vector<std::shared_ptr<const ShopCategoryConfig>> FilterCategories(
        const std::vector<std::shared_ptr<const ShopCategoryConfig>>& categories) const;
    GameShared::Static::Core::ShopCategoryGroupConfig ToClientConfig() const;
};

// A promo or promo-exchange product's configuration.
class IPromoProductConfig {
public:
    virtual ~IPromoProductConfig() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& UncollectedName() const = 0;
    virtual const std::string& CollectedName() const = 0;
    virtual const std::string& DescriptionInfo() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& Background() const = 0;
    virtual const std::string& Link() const = 0;
    virtual const std::string& CompletedLink() const = 0;
    virtual const std::shared_ptr<const Utils::ValueChangers::ColorsPreset>& ColorsPreset() const = 0;
    virtual ::Core::Media::SoundId ShowSound() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual std::vector<Items::InventoryItemPair> Rewards() const = 0;
    virtual float ZylReward() const = 0;
    virtual GameShared::Static::Core::ShopItemPromoClientConfig ToClientConfig() const = 0;
};

// The fields both promo kinds share.
class PromoConfigBase : public IPromoProductConfig, public BoundConfig {
public:
    std::string _id;
    std::string _uncollectedName;
    std::string _collectedName;
    std::string _descriptionInfo;
    std::string _icon;
    std::string _background;
    std::string _link;
    std::string _completedLink;
    std::shared_ptr<const Utils::ValueChangers::ColorsPreset> _colorsPreset;
    ::Core::Media::SoundId _showSound{};
    bool _isAvailable = true;

    const std::string& Id() const override { return _id; }
    const std::string& UncollectedName() const override { return _uncollectedName; }
    const std::string& CollectedName() const override { return _collectedName; }
    const std::string& DescriptionInfo() const override { return _descriptionInfo; }
    const std::string& Icon() const override { return _icon; }
    const std::string& Background() const override { return _background; }
    const std::string& Link() const override { return _link; }
    const std::string& CompletedLink() const override { return _completedLink; }
    const std::shared_ptr<const Utils::ValueChangers::ColorsPreset>& ColorsPreset() const override {
        return _colorsPreset;
    }
    ::Core::Media::SoundId ShowSound() const override { return _showSound; }
    GameShared::Static::Core::ShopItemPromoClientConfig ToClientConfig() const override {
        return {_id, _isAvailable};
    }

protected:
    // The client configuration's promo entry of _id says it is available (false without an entry).
    bool ClientConfigAvailable() const;
    // "<kind> [<id>] _id: ...", "_icon: ...", "_colorsPreset: is null".
    void ValidateAs(const std::string& kind, Utils::Extensions::ValidationReport& result) const;
};

// A reward for following a social network.
class PromoConfig : public PromoConfigBase {
public:
    GameShared::User::Data::SocialNetworkType _socialNetworkType{};
    GameShared::User::Data::SocialNetworkType SocialNetworkType() const { return _socialNetworkType; }

    bool IsAvailable() const override { return ClientConfigAvailable(); }
    // CommonStatic.RewardForSocialNetwork, the same for every promo.
    std::vector<Items::InventoryItemPair> Rewards() const override;
    float ZylReward() const override { return 0.0f; }
    void Validate(Utils::Extensions::ValidationReport& result) const { ValidateAs("PromoConfig", result); }
};

// A token reward for registering at a crypto exchange.
class PromoExchangeConfig : public PromoConfigBase {
public:
    // Editor data no run-time operation reads.
    std::uint32_t _bloodReward = 0;
    float _zylReward = 0.0f;
    GameShared::Nft::Data::ZylReward _zylRewardType{};
    GameShared::Nft::Data::ZylReward ZylRewardType() const { return _zylRewardType; }

    // Available in the client configuration, then offered by the wallet's token rewards.
    bool IsAvailable() const override;
    // RegisterGate: CommonStatic.RewardForGate; RegisterMexc: RewardForMexc; other kinds: none.
    std::vector<Items::InventoryItemPair> Rewards() const override;
    // The wallet's amount for RegisterGate and RegisterMexc; other kinds throw std::out_of_range.
    float ZylReward() const override;
    void Validate(Utils::Extensions::ValidationReport& result) const {
        ValidateAs("PromoExchangeConfig", result);
    }
};

// The look of one kind of reward card.
class RewardVisualConfig {
public:
    std::string _id;
    std::string _name;
    std::string _description;
    std::string _infoDescription;
    std::string _notation;
    std::shared_ptr<const Utils::ValueChangers::ColorsPreset> _colorsPreset;
    std::string _icon;
    std::string _backgrounds;
    ::Core::Media::SoundId _showSoundId{};
    std::string _prefabReference;
    std::string _prefabInventoryReference;
    std::vector<std::string> _tags;

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const std::string& InfoDescription() const { return _infoDescription; }
    const std::string& Notation() const { return _notation; }
    const std::string& Icon() const { return _icon; }
    const std::string& Background() const { return _backgrounds; }
    ::Core::Media::SoundId ShowSoundId() const { return _showSoundId; }
    const std::vector<std::string>& Tags() const { return _tags; }
    void Validate(Utils::Extensions::ValidationReport& result) const;
};

struct ProductTag {
    std::string _id;
    std::string _name;
    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
};

// The items of a product (its shop item) or of a recipe (its output), as a reward card shows them.
class ShopProductItemsValue final : public ::Core::Gameplay::Fields::IItemsValue, public BoundConfig {
public:
    bool _isRecipe = false;
    std::string _recipeId;
    std::string _productId;
    // No context or no data: no items.
    std::vector<Items::InventoryItemPair> Items() const override;
};

}  // namespace Gameplay::Shop::Configs
