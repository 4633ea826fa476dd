/*
 * Turns the shop's JSON asset into typed configs, answers lookups over them and writes them back
 * out as the client configuration. Read builds each config from its node, and the setters store
 * the finished lists and hand most of them the one shared ShopBinding. That slot may still be
 * empty then: configs hold the slot and not the context, so a context bound later reaches configs
 * bound earlier. Lookups are linear scans of the stored lists that skip null entries.
 * MakeInAppShopConfig flattens the lists into one record, which CopyInAppShopConfig serialises
 * with keys spelled by hand, so a field added to the record must be added there too.
 */
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "Engine/Clipboard.h"
#include "Engine/Debug.h"
#include "Engine/JsonData.h"
#include "Gameplay/Shop/Providers/PurchaseCompletedPopupProviders.h"
#include "Utils/ValueChangers/ColorsPresetReader.h"

namespace Gameplay::Shop::Configs {

namespace {

// The result shares ownership, so a config found here stays alive even if its list is later
// replaced by a setter. With duplicate ids the later entry is unreachable by id: for entries "a",
// "b", "a" a search for "a" gives the first.
template <class T>
std::shared_ptr<const T> FindById(const InAppModuleConfig::List<T>& configs, const std::string& id) {
    for (const auto& config : configs)
        if (config && config->Id() == id) return config;
    return nullptr;
}

// The lists hold pointers to const, so T's Bind has to be callable on a const config. Every config
// gets the same shared slot, which is what lets one BindContext call reach them all.
template <class T>
void BindAll(const InAppModuleConfig::List<T>& configs, const std::shared_ptr<ShopBinding>& binding) {
    for (const auto& config : configs) {
        if (!config) continue;
        config->Bind(binding);
        // Compiled only for InAppProductConfig and types derived from it, so groups, categories
        // and promos can go through the same template without needing a Reward().
        if constexpr (std::is_base_of_v<InAppProductConfig, T>) {
            // The reward's item value needs the slot as well, because ReadReward creates it
            // unbound. The cast gives null both for a reward without a value and for a value of
            // another type, and both are left alone.
            if (auto items =
                    std::dynamic_pointer_cast<const ShopProductItemsValue>(config->Reward().Rewards()))
                items->Bind(binding);
        }
    }
}

// ---- reading the asset ----

GameShared::Static::Core::UnlockConditionsConfig ReadUnlock(const Engine::JsonNode& node) {
    // Each key falls back on its own, so a node holding just "Level": 5 gives level 5 with both
    // ids empty.
    GameShared::Static::Core::UnlockConditionsConfig unlock;
    unlock.Level = node.Get<int>("Level", 0);
    unlock.LocationID = node.Get<std::string>("LocationID", "");
    unlock.QuestID = node.Get<std::string>("QuestID", "");
    return unlock;
}

std::shared_ptr<const Utils::ValueChangers::ColorsPreset> ReadPreset(const Engine::JsonNode& node,
                                                                     const std::string& key) {
    // A missing key gives nullptr and not an empty preset, so code that uses a colorsPreset has to
    // allow for null.
    const auto preset = node.Optional(key);
    return preset ? Utils::ValueChangers::ReadColorsPreset(*preset) : nullptr;
}

// A product without the block and a block without "type" both end with the default provider, so a
// product filled by ReadProduct has a provider object. A new provider kind needs its own branch
// here before an asset can name it.
std::shared_ptr<Providers::IPurchaseCompletedPopupProvider> ReadProvider(const Engine::JsonNode& node) {
    const auto provider = node.Optional("purchaseCompletePopupProvider");
    if (!provider) return std::make_shared<Providers::DefaultPurchaseCompletedPopupProvider>();
    const auto type = provider->Get<std::string>("type", "Default");
    if (type == "Default") return std::make_shared<Providers::DefaultPurchaseCompletedPopupProvider>();
    if (type == "GoToInventory")
        return std::make_shared<Providers::GoToInventoryPurchaseCompletedPopupProvider>(
            provider->Get<std::string>("descriptionText", ""));
    // The comparison is exact, so "gotoinventory" lands here and is reported instead of quietly
    // becoming the default popup. Fail must not return, since the function has no value to give
    // after this line.
    provider->Fail("unknown purchase-completed popup provider " + type);
}

// Used for a product's single reward card and for each entry of a starter pack's list, so both
// share the same keys and defaults. Without a "rewards" object the card is built with a null
// value.
RewardWithCountConfig ReadReward(const Engine::JsonNode& node) {
    std::shared_ptr<const ::Core::Gameplay::Fields::IItemsValue> rewards;
    if (const auto items = node.Optional("rewards")) {
        auto value = std::make_shared<ShopProductItemsValue>();
        value->_isRecipe = items->Get<bool>("isRecipe", false);
        value->_recipeId = items->Get<std::string>("recipeId", "");
        value->_productId = items->Get<std::string>("productId", "");
        rewards = std::move(value);
    }
    // The count is read as long long because its target is unsigned 32-bit: 3000000000 fits there
    // but exceeds the int limit of 2147483647. A card without "count" stands for one.
    return RewardWithCountConfig::OfValue(
        node.Get<std::string>("visual", ""), static_cast<std::uint32_t>(node.Get<long long>("count", 1)),
        node.Get<int>("sale", 0), node.Get<bool>("isPopular", false), std::move(rewards));
}

// Fills the fields common to all four product kinds. The caller creates the concrete object and
// reads its extra keys itself, so a new common field belongs here and a field of one kind belongs
// in that kind's lambda in Read.
void ReadProduct(const Engine::JsonNode& e, InAppProductConfig& product) {
    // Enum fields are stored in the asset as numbers and cast without a range check, so
    // renumbering an enum changes the meaning of existing assets.
    product._productConfigType = static_cast<ProductConfigType>(e.Get<int>("productConfigType", 0));
    product._recipeId = e.Get<std::string>("recipeId", "");
    product._itemWithPriceProgressionId = e.Get<std::string>("itemWithPriceProgressionId", "");
    product._adsProductId = e.Get<std::string>("adsProductId", "");
    product._productId = e.Get<std::string>("productId", "");
    // Visible unless the asset says otherwise, whereas groups and categories are unavailable until
    // their flag is set.
    product._isVisible = e.Get<bool>("isVisible", true);
    // Without the block the product keeps the unlock its class starts with; "reward" below works
    // the same way.
    if (const auto unlock = e.Optional("unlock")) product._unlock = ReadUnlock(*unlock);
    product._name = e.Get<std::string>("name", "");
    product._description = e.Get<std::string>("description", "");
    product._inventoryItemId = e.Get<std::string>("inventoryItemId", "");
    product._colorsPreset = ReadPreset(e, "colorsPreset");
    product._showSound = static_cast<::Core::Media::SoundId>(e.Get<int>("showSound", 0));
    product._sale = e.Get<float>("sale", 0.0f);
    product._purchasePopup = e.Get<std::string>("purchasePopup", "");
    product._isVipFree = e.Get<bool>("isVipFree", false);
    if (const auto reward = e.Optional("reward")) product._reward = ReadReward(*reward);
    product._purchaseCompletePopupProvider = ReadProvider(e);
}

// The part shared by promos and promo exchanges; the caller adds the reward or network fields. A
// promo without "isAvailable" counts as available.
void ReadPromo(const Engine::JsonNode& e, PromoConfigBase& promo) {
    promo._id = e.Get<std::string>("id", "");
    promo._uncollectedName = e.Get<std::string>("uncollectedName", "");
    promo._collectedName = e.Get<std::string>("collectedName", "");
    promo._descriptionInfo = e.Get<std::string>("descriptionInfo", "");
    promo._icon = e.Get<std::string>("icon", "");
    promo._background = e.Get<std::string>("background", "");
    promo._link = e.Get<std::string>("link", "");
    promo._completedLink = e.Get<std::string>("completedLink", "");
    promo._colorsPreset = ReadPreset(e, "colorsPreset");
    promo._showSound = static_cast<::Core::Media::SoundId>(e.Get<int>("showSound", 0));
    promo._isAvailable = e.Get<bool>("isAvailable", true);
}

// Keeps the array's order, which matters where position decides what comes first.
template <class T>
std::vector<T> ReadEnums(const Engine::JsonNode& node, const std::string& key) {
    return node.List<T>(key, [](const Engine::JsonNode& value) { return static_cast<T>(value.As<int>()); });
}

std::vector<std::string> ReadTexts(const Engine::JsonNode& node, const std::string& key) {
    return node.List<std::string>(key, [](const Engine::JsonNode& value) { return value.As<std::string>(); });
}

// Writes the same three keys that ReadUnlock reads, so an exported block can serve as a product's
// "unlock" in the asset. Keep the two in step.
nlohmann::json ToJson(const GameShared::Static::Core::UnlockConditionsConfig& unlock) {
    return {{"Level", unlock.Level}, {"LocationID", unlock.LocationID}, {"QuestID", unlock.QuestID}};
}

template <class E>
nlohmann::json EnumsToJson(const std::vector<E>& values) {
    // Starting from an explicit array makes an empty list come out as []; a default json value
    // would stay null. Values are written as numbers, so enum values 2 and 5 give [2,5].
    auto array = nlohmann::json::array();
    for (const auto value : values) array.push_back(static_cast<std::int32_t>(value));
    return array;
}

}  // namespace

// The slot has to exist before anything else happens, because BindContext, the setters and the
// context lookups use it without a null check.
InAppModuleConfig::InAppModuleConfig() : _binding(std::make_shared<ShopBinding>()) {}

// Replaces the whole list. The stored member is bound, not the parameter, which has been moved
// from and no longer holds the configs. The other binding setters follow the same two steps in the
// same order.
void InAppModuleConfig::SetGroupConfigs(List<ShopGroupConfig> configs) {
    _groupConfigs = std::move(configs);
    BindAll(_groupConfigs, _binding);
}
void InAppModuleConfig::SetCategoryConfigs(List<ShopCategoryConfig> configs) {
    _categoryConfigs = std::move(configs);
    BindAll(_categoryConfigs, _binding);
}
// For the product kinds, binding also covers the item value inside each reward card.
void InAppModuleConfig::SetProductConfigs(List<InAppProductConfig> configs) {
    _productConfigs = std::move(configs);
    BindAll(_productConfigs, _binding);
}
void InAppModuleConfig::SetLootboxConfigs(List<LootboxProductConfig> configs) {
    _lootboxConfigs = std::move(configs);
    BindAll(_lootboxConfigs, _binding);
}
void InAppModuleConfig::SetSubscriptionConfigs(List<SubscriptionConfig> configs) {
    _subscriptionConfigs = std::move(configs);
    BindAll(_subscriptionConfigs, _binding);
}
void InAppModuleConfig::SetStarterPackConfigs(List<StarterPackConfig> configs) {
    _starterPackConfigs = std::move(configs);
    BindAll(_starterPackConfigs, _binding);
}
void InAppModuleConfig::SetPromoConfigs(List<PromoConfig> configs) {
    _promoConfigs = std::move(configs);
    BindAll(_promoConfigs, _binding);
}
void InAppModuleConfig::SetPromoExchangeConfigs(List<PromoExchangeConfig> configs) {
    _promoExchangeConfigs = std::move(configs);
    BindAll(_promoExchangeConfigs, _binding);
}

std::shared_ptr<const IProductConfig> InAppModuleConfig::PaidClanProduct() const {
    // Locking the weak link keeps the context alive until the function returns. With no session
    // bound, or after the context is gone, the result is nullptr.
    const auto context = _binding->Context();
    return context ? GetProductConfig(context->ClientConfig().PaidClanProductId) : nullptr;
}

std::shared_ptr<const IProductConfig> InAppModuleConfig::FuseTalismanProduct() const {
    const auto context = _binding->Context();
    // ClientConfig returns a temporary record; its id string lives until the end of this full
    // expression, long enough for the search that takes it by reference.
    return context ? GetProductConfig(context->ClientConfig().FuseTalismanProductId) : nullptr;
}

// The order decides between kinds when an id is used twice: an id present as both an in-app
// product and a starter pack gives the in-app product here, while GetStarterPackConfig still finds
// the pack.
std::shared_ptr<const IProductConfig> InAppModuleConfig::GetProductConfig(const std::string& id) const {
    if (auto product = FindById(_productConfigs, id)) return product;
    if (auto product = FindById(_lootboxConfigs, id)) return product;
    if (auto product = FindById(_subscriptionConfigs, id)) return product;
    return FindById(_starterPackConfigs, id);
}

// Promos are searched apart from products, so a promo id gives nothing in GetProductConfig and a
// product id gives nothing here.
std::shared_ptr<const IPromoProductConfig> InAppModuleConfig::GetPromoProductConfig(
    const std::string& id) const {
    if (auto promo = FindById(_promoConfigs, id)) return promo;
    return FindById(_promoExchangeConfigs, id);
}

// Looks at the lootbox list alone, so it stays true for an id that GetProductConfig resolves to an
// in-app product.
bool InAppModuleConfig::IsLootboxConfig(const std::string& id) const {
    return FindById(_lootboxConfigs, id) != nullptr;
}

std::shared_ptr<const LootboxProductConfig> InAppModuleConfig::GetLootboxProductConfig(
    const std::string& inventoryItemId) const {
    // Matches the item and not the config's own id. If two lootboxes name the same item, the
    // second can be reached only by id or by walking the list.
    for (const auto& lootbox : _lootboxConfigs)
        if (lootbox && lootbox->InventoryItemId() == inventoryItemId) return lootbox;
    return nullptr;
}

// Several subscriptions may carry one category; the first listed is the one returned, so their
// order in the asset matters. An entry read without "vipCategory" has the value 0 and matches a
// search for that value.
std::shared_ptr<const SubscriptionConfig> InAppModuleConfig::GetSubscriptionConfig(
    GameShared::User::Data::VipCategory vipCategory) const {
    for (const auto& config : _subscriptionConfigs)
        if (config && config->VipCategory() == vipCategory) return config;
    return nullptr;
}

// Unlike GetProductConfig, this gives the concrete type, so callers reach subscription fields
// without a cast.
std::shared_ptr<const SubscriptionConfig> InAppModuleConfig::GetSubscriptionConfig(
    const std::string& id) const {
    return FindById(_subscriptionConfigs, id);
}

std::shared_ptr<const StarterPackConfig> InAppModuleConfig::GetStarterPackConfig(
    const std::string& id) const {
    return FindById(_starterPackConfigs, id);
}

std::shared_ptr<const RewardVisualConfig> InAppModuleConfig::GetRewardVisual(
    const std::string& visualId) const {
    return FindById(_rewardVisualConfigs, visualId);
}

// The pointer leads into the stored vector and owns nothing: it dangles once SetAdConfigs replaces
// the list. The loop must run by reference, as a copy would leave the pointer aimed at a dead
// local.
const Ads::AdConfig* InAppModuleConfig::GetAdConfig(Ads::AdType adType) const {
    for (const auto& config : _adConfigs)
        if (config.adType == adType) return &config;
    return nullptr;
}

const Ads::AdConfig* InAppModuleConfig::GetAdConfig(const std::string& adUnitId) const {
    // Neither the ad's own id nor its iOsAdUnit takes part in the match. The pointer has the same
    // lifetime as in the overload by type.
    for (const auto& config : _adConfigs)
        if (config.androidAdUnit == adUnitId) return &config;
    return nullptr;
}

const ProductTag* InAppModuleConfig::GetProductTag(const std::string& tagId) const {
    // Points into the stored tags, so it is valid only until SetTagConfigs is called.
    for (const auto& tag : _tagConfigs)
        if (tag.Id() == tagId) return &tag;
    return nullptr;
}

// Const because the configs are held as const, so their caches must be changeable through a const
// call. The configs themselves stay in place and pointers to them remain valid. A new product list
// must be added here, or its products would keep what they cached.
void InAppModuleConfig::ClearCaches() const {
    for (const auto& product : _productConfigs)
        if (product) product->ClearCaches();
    for (const auto& product : _starterPackConfigs)
        if (product) product->ClearCaches();
    for (const auto& product : _lootboxConfigs)
        if (product) product->ClearCaches();
    for (const auto& product : _subscriptionConfigs)
        if (product) product->ClearCaches();
}

// All configs receive the same report, the base class first and then list by list. Null entries
// are passed over without an error line.
void InAppModuleConfig::Validate(Utils::Extensions::ValidationReport& result) const {
    ModuleConfig::Validate(result);
    for (const auto& config : _categoryConfigs)
        if (config) config->Validate(result);
    for (const auto& config : _productConfigs)
        if (config) config->Validate(result);
    for (const auto& config : _lootboxConfigs)
        if (config) config->Validate(result);
    for (const auto& config : _subscriptionConfigs)
        if (config) config->Validate(result);
    for (const auto& config : _starterPackConfigs)
        if (config) config->Validate(result);
    for (const auto& config : _promoConfigs)
        if (config) config->Validate(result);
    for (const auto& config : _promoExchangeConfigs)
        if (config) config->Validate(result);
    for (const auto& config : _rewardVisualConfigs)
        if (config) config->Validate(result);
}

GameShared::Static::Core::InAppShopConfig InAppModuleConfig::MakeInAppShopConfig() const {
    GameShared::Static::Core::InAppShopConfig config;
    for (const auto& group : _groupConfigs)
        if (group) config.Groups.push_back(group->ToClientConfig());
    for (const auto& category : _categoryConfigs)
        if (category) config.Categories.push_back(category->ToClientConfig());
    // Four lists are flattened into one in the order GetProductConfig searches them, so 2
    // products, 1 lootbox and 1 subscription give 4 entries with the lootbox third. Both promo
    // lists are joined likewise.
    for (const auto& product : _productConfigs)
        if (product) config.Products.push_back(product->ToClientConfig());
    for (const auto& product : _lootboxConfigs)
        if (product) config.Products.push_back(product->ToClientConfig());
    for (const auto& product : _subscriptionConfigs)
        if (product) config.Products.push_back(product->ToClientConfig());
    for (const auto& product : _starterPackConfigs)
        if (product) config.Products.push_back(product->ToClientConfig());
    for (const auto& promo : _promoConfigs)
        if (promo) config.Promo.push_back(promo->ToClientConfig());
    for (const auto& promo : _promoExchangeConfigs)
        if (promo) config.Promo.push_back(promo->ToClientConfig());
    // Taken from the asset's fields, not from ClientConfig(), which would copy the running
    // configuration's ids into the record meant to describe this asset.
    config.PaidClanProductId = _paidClanProductId;
    config.FuseTalismanProductId = _fuseTalismanProductId;
    return config;
}

std::string InAppModuleConfig::CopyInAppShopConfig() const {
    const auto config = MakeInAppShopConfig();
    // The four arrays are created up front so that an empty list is still written as []. The
    // library sorts object keys by default, so the text begins with Categories whatever the order
    // here.
    nlohmann::json json{{"Groups", nlohmann::json::array()},
                        {"Categories", nlohmann::json::array()},
                        {"Products", nlohmann::json::array()},
                        {"Promo", nlohmann::json::array()},
                        {"PaidClanProductId", config.PaidClanProductId},
                        {"FuseTalismanProductId", config.FuseTalismanProductId}};
    // Each braced list of pairs becomes one object appended to the array. Group and category ids
    // are written as numbers, product and promo ids as text.
    for (const auto& group : config.Groups)
        json["Groups"].push_back({{"Id", static_cast<std::int32_t>(group.Id)},
                                  {"IsAvailable", group.IsAvailable},
                                  {"Categories", EnumsToJson(group.Categories)}});
    for (const auto& category : config.Categories)
        json["Categories"].push_back({{"Id", static_cast<std::int32_t>(category.Id)},
                                      {"IsAvailable", category.IsAvailable},
                                      {"Products", category.Products},
                                      {"ShowAvailableOffers", category.ShowAvailableOffers}});
    for (const auto& product : config.Products)
        json["Products"].push_back(
            {{"Id", product.Id}, {"IsVisible", product.IsVisible}, {"Unlock", ToJson(product.Unlock)}});
    for (const auto& promo : config.Promo)
        json["Promo"].push_back({{"Id", promo.Id}, {"IsAvailable", promo.IsAvailable}});
    // Without an indent argument the text is a single line. dump throws on a string that is not
    // valid UTF-8, and as it runs first, the clipboard and the log are then left untouched.
    auto text = json.dump();
    Engine::Clipboard::SetText(text);
    Engine::Debug::Log(text);
    return text;
}

// The result has no context yet, so PaidClanProduct and FuseTalismanProduct give nullptr until
// BindContext is called. The lists do not depend on one another while being read: links between
// them are plain ids, resolved later by the lookups.
std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> InAppModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<InAppModuleConfig>();
    config->SetGroupConfigs(
        node.List<std::shared_ptr<const ShopGroupConfig>>("groupConfigs", [](const auto& e) {
            auto group = std::make_shared<ShopGroupConfig>();
            // The id is read without a fallback, unlike the group's other scalar fields; the
            // category below does the same.
            group->_id = static_cast<InAppShopGroup>(e["id"].template As<int>());
            group->_name = e.template Get<std::string>("name", "");
            group->_isAvailable = e.template Get<bool>("isAvailable", false);
            group->_categories = ReadEnums<InAppShopCategory>(e, "categories");
            // The object is filled while still mutable and then converted to the pointer-to-const
            // type the list holds, so later users of the list cannot write to it.
            return std::shared_ptr<const ShopGroupConfig>(group);
        }));
    config->SetCategoryConfigs(
        node.List<std::shared_ptr<const ShopCategoryConfig>>("categoryConfigs", [](const auto& e) {
            auto category = std::make_shared<ShopCategoryConfig>();
            category->_id = static_cast<InAppShopCategory>(e["id"].template As<int>());
            category->_name = e.template Get<std::string>("name", "");
            category->_description = e.template Get<std::string>("description", "");
            category->_infoLinks = e.template Get<bool>("infoLinks", false);
            category->_icon = e.template Get<std::string>("icon", "");
            category->_isAvailable = e.template Get<bool>("isAvailable", false);
            category->_products = ReadTexts(e, "products");
            category->_showAvailableOffers = e.template Get<bool>("showAvailableOffers", false);
            category->_onlyPlayerHasItems = e.template Get<bool>("onlyPlayerHasItems", false);
            category->_characterPreview = e.template Get<bool>("characterPreview", false);
            return std::shared_ptr<const ShopCategoryConfig>(category);
        }));
    config->SetProductConfigs(
        node.List<std::shared_ptr<const InAppProductConfig>>("productConfigs", [](const auto& e) {
            auto product = std::make_shared<InAppProductConfig>();
            ReadProduct(e, *product);
            return std::shared_ptr<const InAppProductConfig>(product);
        }));
    config->SetLootboxConfigs(
        node.List<std::shared_ptr<const LootboxProductConfig>>("lootboxConfigs", [](const auto& e) {
            auto product = std::make_shared<LootboxProductConfig>();
            ReadProduct(e, *product);
            product->_coffinPurchasePrefabId = e.template Get<std::string>("coffinPurchasePrefabId", "");
            product->_coffinRewardPrefabId = e.template Get<std::string>("coffinRewardPrefabId", "");
            return std::shared_ptr<const LootboxProductConfig>(product);
        }));
    config->SetSubscriptionConfigs(
        node.List<std::shared_ptr<const SubscriptionConfig>>("subscriptionConfigs", [](const auto& e) {
            auto product = std::make_shared<SubscriptionConfig>();
            ReadProduct(e, *product);
            product->_needToShowFeaturesTitle = e.template Get<bool>("needToShowFeaturesTitle", false);
            product->_featuresTitle = e.template Get<std::string>("featuresTitle", "");
            product->_features = ReadTexts(e, "features");
            // This value is the key of the GetSubscriptionConfig overload by category.
            product->_vipCategory =
                static_cast<GameShared::User::Data::VipCategory>(e.template Get<int>("vipCategory", 0));
            product->_isComingSoon = e.template Get<bool>("isComingSoon", false);
            product->_textIcon = e.template Get<std::string>("textIcon", "");
            product->_prefabReference = e.template Get<std::string>("prefabReference", "");
            return std::shared_ptr<const SubscriptionConfig>(product);
        }));
    config->SetStarterPackConfigs(
        node.List<std::shared_ptr<const StarterPackConfig>>("starterPackConfigs", [](const auto& e) {
            auto product = std::make_shared<StarterPackConfig>();
            ReadProduct(e, *product);
            product->_prefabReference = e.template Get<std::string>("prefabReference", "");
            product->_background = e.template Get<std::string>("background", "");
            // The pack's list is separate from the single "reward" card that ReadProduct reads; a
            // pack may have both.
            product->_rewards = e.template List<RewardWithCountConfig>(
                "rewards", [](const Engine::JsonNode& reward) { return ReadReward(reward); });
            return std::shared_ptr<const StarterPackConfig>(product);
        }));
    config->SetPromoConfigs(node.List<std::shared_ptr<const PromoConfig>>("promoConfigs", [](const auto& e) {
        auto promo = std::make_shared<PromoConfig>();
        ReadPromo(e, *promo);
        promo->_socialNetworkType = static_cast<GameShared::User::Data::SocialNetworkType>(
            e.template Get<int>("socialNetworkType", 0));
        return std::shared_ptr<const PromoConfig>(promo);
    }));
    config->SetPromoExchangeConfigs(
        node.List<std::shared_ptr<const PromoExchangeConfig>>("promoExchangeConfigs", [](const auto& e) {
            auto promo = std::make_shared<PromoExchangeConfig>();
            ReadPromo(e, *promo);
            // Read wide and then narrowed, for the same reason as the count of a reward card.
            promo->_bloodReward = static_cast<std::uint32_t>(e.template Get<long long>("bloodReward", 0));
            promo->_zylReward = e.template Get<float>("zylReward", 0.0f);
            promo->_zylRewardType =
                static_cast<GameShared::Nft::Data::ZylReward>(e.template Get<int>("zylRewardType", 0));
            return std::shared_ptr<const PromoExchangeConfig>(promo);
        }));
    // Visuals, ads and tags are only stored: their setters do not pass on the binding, so these
    // entries have no route to the running shop.
    config->SetRewardVisualConfigs(
        node.List<std::shared_ptr<const RewardVisualConfig>>("rewardVisualConfigs", [](const auto& e) {
            auto visual = std::make_shared<RewardVisualConfig>();
            visual->_id = e.template Get<std::string>("id", "");
            visual->_name = e.template Get<std::string>("name", "");
            visual->_description = e.template Get<std::string>("description", "");
            visual->_infoDescription = e.template Get<std::string>("infoDescription", "");
            visual->_notation = e.template Get<std::string>("notation", "");
            visual->_colorsPreset = ReadPreset(e, "colorsPreset");
            visual->_icon = e.template Get<std::string>("icon", "");
            visual->_backgrounds = e.template Get<std::string>("backgrounds", "");
            visual->_showSoundId = static_cast<::Core::Media::SoundId>(e.template Get<int>("showSoundId", 0));
            visual->_prefabReference = e.template Get<std::string>("prefabReference", "");
            visual->_prefabInventoryReference = e.template Get<std::string>("prefabInventoryReference", "");
            visual->_tags = ReadTexts(e, "tags");
            return std::shared_ptr<const RewardVisualConfig>(visual);
        }));
    config->SetAdConfigs(node.List<Ads::AdConfig>("adConfigs", [](const auto& e) {
        // The values are matched by position, and the last three are all strings, so swapping two
        // of them would still compile and put an ad unit in the wrong field.
        return Ads::AdConfig{
            static_cast<Ads::AdType>(e.template Get<int>("adType", 0)), e.template Get<std::string>("id", ""),
            e.template Get<std::string>("androidAdUnit", ""), e.template Get<std::string>("iOsAdUnit", "")};
    }));
    config->SetTagConfigs(node.List<ProductTag>("tagConfigs", [](const auto& e) {
        // Position matters here too: the id comes first, then the name.
        return ProductTag{e.template Get<std::string>("id", ""), e.template Get<std::string>("name", "")};
    }));
    // These three are plain fields without setters, so they are assigned directly on the finished
    // object.
    config->_paidClanProductId = node.Get<std::string>("paidClanProductId", "");
    config->_fuseTalismanProductId = node.Get<std::string>("fuseTalismanProductId", "");
    config->_refreshNftCardOnPurchases = node.Get<bool>("refreshNftCardOnPurchases", false);
    return config;
}

}  // namespace Gameplay::Shop::Configs
