/*
 * Implements the shop's categories, groups, promos, reward visuals and item values on top of the
 * context they are bound to. Lookups take a fresh client configuration through
 * BoundConfig::ClientConfig() and search it for the object's own id, while the ToClientConfig()
 * methods go the other way and export the serialized fields. Without a context the lookups fall
 * back to default or empty results. The validators append their findings to a shared report and
 * carry on after a failure.
 */
#include "Gameplay/Shop/Configs/ShopConfigs.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "Engine/Format.h"
#include "Gameplay/Shop/Configs/InAppProductData.h"
#include "Utils/Validation/FieldValidator.h"

namespace Gameplay::Shop::Configs {

namespace {

using GameShared::Nft::Data::ZylReward;
using Utils::Validation::FieldValidator;

void AddError(Utils::Extensions::ValidationReport& result, std::string message) {
    result.items.push_back({std::move(message), Utils::Extensions::ValidationResultType::Error, {}});
}

// The names are indexed by the enum's numeric value, so their order must follow it: 0 gives
// "HotOffers" and 16 gives "VIP". A value outside the table is printed as a number; -1 turns into
// a huge index, fails the bound check and gives "-1".
std::string CategoryName(InAppShopCategory category) {
    static constexpr const char* Names[] = {
        "HotOffers",      "Blood",     "Health",       "Spells",  "Specials", "LocationSkills",
        "Equipment",      "Cosmetics", "Emotions",     "Pets",    "Food",     "Toys",
        "Care",           "Sets",      "StarterPacks", "Rewards", "VIP",      "MagicalSkills",
        "PhysicalSkills", "BloodSets", "Inventory"};
    const auto index = static_cast<std::size_t>(category);
    return index < std::size(Names) ? Names[index] : std::to_string(static_cast<std::int32_t>(category));
}

}  // namespace

// The empty configuration spares the searches below a null check: they find no entry and return
// their defaults.
GameShared::Static::Core::InAppShopConfig BoundConfig::ClientConfig() const {
    const auto context = Context();
    return context ? context->ClientConfig() : GameShared::Static::Core::InAppShopConfig{};
}

GameShared::Static::Core::ShopCategoryClientConfig ShopCategoryConfig::GetClientConfig() const {
    // The loop runs over a data member of a temporary, whose lifetime is extended to the end of
    // the loop. Going through a function that returns a reference would not extend it in the same
    // way before C++23.
    for (auto& entry : ClientConfig().Categories)
        if (entry.Id == _id) return entry;
    return {};
}

GameShared::Static::Core::ShopCategoryClientConfig ShopCategoryConfig::ToClientConfig() const {
    return {_id, _isAvailable, _products, _showAvailableOffers};
}

void ShopCategoryConfig::Validate(Utils::Extensions::ValidationReport& result) const {
    std::string error;
    if (!FieldValidator::ValidateNamedSprite(_icon, error))
        AddError(result,
                 Engine::Format("ShopCategoryConfig [{0}] {1}: {2}", CategoryName(_id), "_icon", error));
}

// A group that isn't listed yields a default entry, so the caller can't tell from the call itself
// that the id was missing.
GameShared::Static::Core::ShopCategoryGroupConfig ShopGroupConfig::GetClientConfig() const {
    for (auto& entry : ClientConfig().Groups)
        if (entry.Id == _id) return entry;
    return {};
}

// The result keeps the order of the argument, not that of the group's list: with Food and Pets
// listed, the input Pets, Toys, Food gives Pets, Food. Null entries are dropped.
std::vector<std::shared_ptr<const ShopCategoryConfig>> ShopGroupConfig::FilterCategories(
    const std::vector<std::shared_ptr<const ShopCategoryConfig>>& categories) const {
    const auto listed = Categories();
    std::vector<std::shared_ptr<const ShopCategoryConfig>> kept;
    for (const auto& category : categories)
        if (category && std::find(listed.begin(), listed.end(), category->Id()) != listed.end())
            kept.push_back(category);
    return kept;
}

GameShared::Static::Core::ShopCategoryGroupConfig ShopGroupConfig::ToClientConfig() const {
    return {_id, _isAvailable, _categories};
}

// A promo that the client configuration doesn't list counts as unavailable.
bool PromoConfigBase::ClientConfigAvailable() const {
    for (const auto& entry : ClientConfig().Promo)
        if (entry.Id == _id) return entry.IsAvailable;
    return false;
}

// The kind is the label that starts each message, which lets different promo types share these
// checks. The icon is tested as a string here, not as a named sprite.
void PromoConfigBase::ValidateAs(const std::string& kind, Utils::Extensions::ValidationReport& result) const {
    const auto prefix = kind + " [" + _id + "] ";
    std::string error;
    if (!FieldValidator::ValidateStringField(_id, error)) AddError(result, prefix + "_id: " + error);
    if (!FieldValidator::ValidateStringField(_icon, error)) AddError(result, prefix + "_icon: " + error);
    if (!_colorsPreset) AddError(result, prefix + "_colorsPreset: is null");
}

std::vector<Items::InventoryItemPair> PromoConfig::Rewards() const {
    const auto context = Context();
    return context ? context->SocialNetworkReward() : std::vector<Items::InventoryItemPair>{};
}

bool PromoExchangeConfig::IsAvailable() const {
    // The client configuration can switch the promo off by itself; the context is asked about the
    // reward kind only after that test passes.
    if (!ClientConfigAvailable()) return false;
    const auto context = Context();
    return context && context->IsZylRewardAvailable(_zylRewardType);
}

std::vector<Items::InventoryItemPair> PromoExchangeConfig::Rewards() const {
    // Other reward kinds give no items here, whereas ZylReward() throws for them, so check the
    // kind before calling that one.
    if (_zylRewardType != ZylReward::RegisterGate && _zylRewardType != ZylReward::RegisterMexc) return {};
    const auto context = Context();
    return context ? context->ExchangeReward(_zylRewardType) : std::vector<Items::InventoryItemPair>{};
}

float PromoExchangeConfig::ZylReward() const {
    // The kind is tested before the context, so an unsupported one throws even when unbound. The
    // enum can be named inside a method also called ZylReward because lookup before a double colon
    // ignores functions.
    if (_zylRewardType != ZylReward::RegisterGate && _zylRewardType != ZylReward::RegisterMexc)
        throw std::out_of_range(Engine::Format("PromoExchangeConfig ZylReward: unknown kind {0}",
                                               static_cast<std::int32_t>(_zylRewardType)));
    const auto context = Context();
    return context ? context->GetZylReward(_zylRewardType) : 0.0f;
}

void RewardVisualConfig::Validate(Utils::Extensions::ValidationReport& result) const {
    const auto prefix = "RewardVisualConfig [" + _id + "] ";
    std::string error;
    if (!FieldValidator::ValidateStringField(_id, error)) AddError(result, prefix + "_id: " + error);
    if (!_colorsPreset) AddError(result, prefix + "_colorsPreset: is null");
    if (!FieldValidator::ValidateNamedSprite(_icon, error)) AddError(result, prefix + "_icon: " + error);
}

// The _isRecipe flag decides which of the two ids is read; the other one is ignored. A product id
// without data gives an empty list.
std::vector<Items::InventoryItemPair> ShopProductItemsValue::Items() const {
    const auto context = Context();
    if (!context) return {};
    if (_isRecipe) return context->GetRecipeProductData(_recipeId).Items;
    const auto* data = context->GetInAppProductData(_productId);
    return data ? data->Items : std::vector<Items::InventoryItemPair>{};
}

}  // namespace Gameplay::Shop::Configs
