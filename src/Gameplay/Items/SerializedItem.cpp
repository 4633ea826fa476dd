/*
 * Finds the icons of item descriptions and checks their fields. An icon set on the asset wins over
 * one looked up by name through the app's assets manager, and the big icon falls back to the
 * ordinary one when its own lookup throws. The sprite getters wrap the name of the icon found in a
 * new engine sprite, and validation appends its errors to the report it is given.
 */
#include "Gameplay/Items/SerializedItem.h"

#include <exception>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/Sprite.h"
#include "Gameplay/Items/InventoryItemVisualConfig.h"
#include "Utils/Validation/FieldValidator.h"

namespace Gameplay::Items {

using Utils::Validation::FieldValidator;

const Engine::Addressables::Sprite* SerializedItem::Icon() const {
    if (_icon) return _icon.get();
    if (_iconName.empty()) return nullptr;
    auto assets = Core::App::AssetsManager();
    return assets ? assets->GetSprite(_iconName) : nullptr;
}

void SerializedItem::AddError(Utils::Extensions::ValidationReport& result, const std::string& field,
                              const std::string& message) const {
    // The asset's own name goes along with the text, so an entry can still be traced when _id is
    // empty and the brackets hold nothing.
    result.items.push_back({"SerializedItem [" + _id + "] " + field + ": " + message,
                            Utils::Extensions::ValidationResultType::Error, Asset::Name()});
}

void SerializedItem::Validate(Utils::Extensions::ValidationReport& result) const {
    std::string message;
    // The checks don't stop at the first failure: one item can add up to four errors here.
    if (!FieldValidator::ValidateStringField(_id, message)) AddError(result, "id", message);
    if (!FieldValidator::ValidateStringField(_name, message)) AddError(result, "name", message);
    if (!FieldValidator::ValidateStringField(_description, message)) AddError(result, "description", message);
    if (!FieldValidator::ValidateNamedSprite(_iconName, message)) AddError(result, "iconName", message);
}

const Engine::Addressables::Sprite* InventoryItemVisualConfig::IconBig() const {
    auto assets = Core::App::AssetsManager();
    if (assets) {
        try {
            return assets->GetSprite(_iconBig);
        } catch (const std::exception&) {
            // No sprite of that name: the item's own icon stands in.
        }
    }
    // Reached without an assets manager or after a failed lookup. It stands outside the try block,
    // so an exception from looking up _iconName still reaches the caller.
    return Icon();
}

namespace {
// Takes over the name alone, with a zero rectangle and vector, and makes a new object at each
// call; a missing or nameless sprite gives nullptr.
std::shared_ptr<Engine::Sprite> ImageSprite(const Engine::Addressables::Sprite* sprite) {
    if (sprite == nullptr || sprite->Name().empty()) return nullptr;
    return std::make_shared<Engine::Sprite>(sprite->Name(), Engine::Rect{}, Engine::Vector2{});
}
}  // namespace

std::shared_ptr<Engine::Sprite> InventoryItemVisualConfig::IconSprite() const {
    return ImageSprite(Icon());
}

std::shared_ptr<Engine::Sprite> InventoryItemVisualConfig::IconBigSprite() const {
    return ImageSprite(IconBig());
}

void InventoryItemVisualConfig::Validate(Utils::Extensions::ValidationReport& result) const {
    SerializedItem::Validate(result);
    std::string message;
    if (!FieldValidator::ValidateNamedSprite(_iconBig, message)) AddError(result, "_iconBig", message);
}

}  // namespace Gameplay::Items
