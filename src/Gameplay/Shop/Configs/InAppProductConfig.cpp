/*
 * Answers what a shop product costs, what it contains and whether it can be shown or bought, by
 * joining its serialized fields with what the bound shop context returns. The product type picks
 * the identifying field, and the ids lead on to the store product, the client configuration entry
 * or the static item data. Price and availability queries go through the virtual Product(), so a
 * derived class changes them together by overriding that one method. The store product and the
 * unlock conditions are obtained on first use and kept in mutable members until ClearCaches()
 * drops them. Validation reads the fields alone and needs no context.
 */
#include "Gameplay/Shop/Configs/InAppProductConfig.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Format.h"
#include "Engine/Math.h"
#include "Engine/Purchasing.h"
#include "Gameplay/Progression/UnlockConditions.h"
#include "Gameplay/Shop/Configs/InAppProductData.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Utils/Validation/FieldValidator.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Gameplay::Shop::Configs {

namespace {

// Marked noreturn so that a function can end on this call after its switch without returning a
// value.
[[noreturn]] void UnknownType(ProductConfigType type) {
    throw std::out_of_range(
        Engine::Format("Unknown {0}: {1}", "ProductConfigType", static_cast<std::int32_t>(type)));
}

void AddError(Utils::Extensions::ValidationReport& result, std::string message) {
    result.items.push_back({std::move(message), Utils::Extensions::ValidationResultType::Error, {}});
}

// RRGGBBAA in upper-case hex, each channel clamped and rounded to the nearest byte (halfway to even).
std::string ToHtmlStringRGBA(Engine::Color color) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // The comparison is false for NaN, which keeps NaN away from the cast to unsigned below,
        // where it would be undefined behaviour.
        const float clamped = channel > 0.0f ? Engine::Mathf::Clamp01(channel) : 0.0f;  // NaN: 0
        // A channel of 0.5 gives 127.5, which rounds to 128 in the default rounding mode; its high
        // and low nibbles, 8 and 0, are then appended as "80".
        const auto byte = static_cast<unsigned>(std::nearbyint(clamped * 255.0f));
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

}  // namespace

InAppProductConfig::InAppProductConfig() = default;
InAppProductConfig::~InAppProductConfig() = default;

// The reference is to the member itself, so it lives as long as the config and shows later edits
// of that field.
const std::string& InAppProductConfig::GetProductId() const {
    switch (_productConfigType) {
        case ProductConfigType::Product:
            return _productId;
        case ProductConfigType::Recipe:
            return _recipeId;
        case ProductConfigType::ItemWithPriceProgression:
            return _itemWithPriceProgressionId;
        case ProductConfigType::AdsProduct:
            return _adsProductId;
    }
    UnknownType(_productConfigType);
}

// ItemWithPriceProgression is looked up in the store by _productId, although GetProductId()
// identifies it by another field. A recipe without a context has no store id.
std::optional<std::string> InAppProductConfig::StoreProductId() const {
    if (_productConfigType != ProductConfigType::Recipe) return _productId;
    const auto context = Context();
    return context ? context->GetRecipeProductId(_recipeId) : std::nullopt;
}

std::shared_ptr<const Engine::StoreProduct> InAppProductConfig::GetProduct() const {
    if (_productConfigType == ProductConfigType::AdsProduct) return nullptr;
    const auto context = Context();
    auto* store = context ? context->Store() : nullptr;
    if (!store) return nullptr;
    // The cache is consulted after the context and store checks, so a config that has lost either
    // one reports no product even if one was cached before.
    if (_product) return _product;
    const auto id = StoreProductId();
    if (!id) return nullptr;
    // A lookup that finds nothing leaves _product null, so the next call searches again instead of
    // remembering the failure.
    _product = store->FindProduct(*id);
    return _product;
}

std::shared_ptr<const Engine::StoreProduct> InAppProductConfig::Product() const {
    return GetProduct();
}

bool InAppProductConfig::IsAvailable() const {
    const auto product = Product();
    return product && product->availableToPurchase;
}

bool InAppProductConfig::IsVisible() const {
    const auto context = Context();
    if (!context) return false;
    const auto config = context->ClientConfig();
    const auto& id = GetProductId();
    // The first entry with this id decides, and a product the configuration doesn't list is
    // invisible. The unlock conditions are evaluated, and if need be built, only when the entry
    // itself is marked visible.
    for (const auto& entry : config.Products)
        if (entry.Id == id) return entry.IsVisible && GetUnlockConditions().IsAvailable();
    return false;
}

// Without a context or a matching entry the conditions are built from a default unlock, and that
// result is cached too. Call ClearCaches() after the binding or the client configuration changes,
// or the old conditions stay in use.
Progression::UnlockConditions& InAppProductConfig::GetUnlockConditions() const {
    if (!_unlockConditions) {
        GameShared::Static::Core::UnlockConditionsConfig unlock;
        if (const auto context = Context()) {
            const auto config = context->ClientConfig();
            const auto& id = GetProductId();
            for (const auto& entry : config.Products)
                if (entry.Id == id) {
                    unlock = entry.Unlock;
                    break;
                }
        }
        _unlockConditions = std::make_unique<Progression::UnlockConditions>(std::move(unlock));
    }
    return *_unlockConditions;
}

// The pointer leads into the store product that _product keeps alive, so use it at once and don't
// hold it across ClearCaches().
const Engine::StoreProductMetadata* InAppProductConfig::ProductMetadata() const {
    const auto product = Product();
    return product ? &product->metadata : nullptr;
}

float InAppProductConfig::LocalizedPrice() const {
    const auto* metadata = ProductMetadata();
    return metadata ? static_cast<float>(metadata->localizedPrice) : 0.0f;
}

std::string InAppProductConfig::LocalizedPriceString() const {
    const auto* metadata = ProductMetadata();
    return metadata ? metadata->localizedPriceString : std::string();
}

std::string InAppProductConfig::IsoCurrencyCode() const {
    const auto* metadata = ProductMetadata();
    return metadata ? metadata->isoCurrencyCode : std::string();
}

std::vector<Items::InventoryItemPair> InAppProductConfig::GetItems() const {
    const auto context = Context();
    switch (_productConfigType) {
        case ProductConfigType::Product:
        case ProductConfigType::ItemWithPriceProgression: {
            // The pointer is null when there is no context or no data for the id, and both cases
            // end as an empty list.
            const auto* data = context ? context->GetInAppProductData(_productId) : nullptr;
            return data ? data->Items : std::vector<Items::InventoryItemPair>{};
        }
        case ProductConfigType::Recipe:
            return context ? context->GetRecipeProductData(_recipeId).Items
                           : std::vector<Items::InventoryItemPair>{};
        default:
            UnknownType(_productConfigType);
    }
}

void InAppProductConfig::ClearCaches() const {
    _product.reset();
    // Dispose() has to run before the reset destroys the object. References handed out earlier by
    // GetUnlockConditions() dangle after this.
    if (_unlockConditions) _unlockConditions->Dispose();
    _unlockConditions.reset();
}

// Exports the serialized _isVisible and _unlock, not the values IsVisible() reads back from the
// client configuration. An unknown product type throws here through GetProductId().
GameShared::Static::Core::ShopItemProductClientConfig InAppProductConfig::ToClientConfig() const {
    return {GetProductId(), _isVisible, _unlock};
}

void InAppProductConfig::Validate(Utils::Extensions::ValidationReport& result) const {
    using Utils::Validation::FieldValidator;
    std::string id;
    // An unknown type must not abort the validation, so the exception is swallowed and the
    // messages carry an empty id between the brackets.
    try {
        id = GetProductId();
    } catch (const std::out_of_range&) {
    }
    const auto prefix = "InAppProductConfig [" + id + "] ";
    std::string error;
    // Product and unknown types keep this default; the other types redirect both the name and the
    // value, so just the id field in use is checked.
    const char* field = "_productId";
    const std::string* value = &_productId;
    switch (_productConfigType) {
        case ProductConfigType::Recipe:
            field = "_recipeId", value = &_recipeId;
            break;
        case ProductConfigType::ItemWithPriceProgression:
            field = "_itemWithPriceProgressionId", value = &_itemWithPriceProgressionId;
            break;
        case ProductConfigType::AdsProduct:
            field = "_adsProductId", value = &_adsProductId;
            break;
        default:
            break;
    }
    if (!FieldValidator::ValidateStringField(*value, error)) AddError(result, prefix + field + ": " + error);
    if (!_colorsPreset) AddError(result, prefix + "_colorsPreset: is null");
    if (!FieldValidator::ValidateStringField(_purchasePopup, error))
        AddError(result, prefix + "_purchasePopup: " + error);
    if (!_purchaseCompletePopupProvider) AddError(result, prefix + "_purchaseCompletePopupProvider: is null");
}

void StarterPackConfig::Validate(Utils::Extensions::ValidationReport& result) const {
    using Utils::Validation::FieldValidator;
    // The base checks come first, so their errors precede the pack's own in the report, and one
    // failed check doesn't stop the later ones.
    InAppProductConfig::Validate(result);
    const auto prefix = "StarterPackConfig [" + _productId + "] ";
    std::string error;
    if (!FieldValidator::ValidateNamedSprite(_background, error))
        AddError(result, prefix + "_background: " + error);
    if (!FieldValidator::ValidateStringField(_prefabReference, error))
        AddError(result, prefix + "_prefabReference: " + error);
    if (_rewards.empty()) AddError(result, prefix + "_rewards: is null");
}

// Returning null here also makes a coming-soon level unavailable, with a price of 0 and empty
// price and currency strings, since the base methods ask this override.
std::shared_ptr<const Engine::StoreProduct> SubscriptionConfig::Product() const {
    return _isComingSoon ? nullptr : GetProduct();
}

std::string SubscriptionConfig::GetLocalizedTextWithIcon(const std::string& text, bool coloredText) const {
    std::string body = text;
    if (coloredText) {
        if (!_colorsPreset) {
            throw std::runtime_error(
                "SubscriptionConfig GetLocalizedTextWithIcon: there is no colour preset");
        }
        const auto* textColor = _colorsPreset->GetConfig(TextColorId);
        if (textColor == nullptr) {
            throw std::runtime_error(
                "SubscriptionConfig GetLocalizedTextWithIcon: the colour preset has no \"text_color\"");
        }
        // The colour is wrapped around the text before the icon is put in front, so the sprite tag
        // stays outside the colour tag.
        body = "<color=#" + ToHtmlStringRGBA(textColor->GetValue()) + ">" + body + "</color>";
    }
    return "<sprite name=\"" + _textIcon + "\"> " + body;
}

}  // namespace Gameplay::Shop::Configs
