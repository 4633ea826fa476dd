#pragma once

#include <memory>
#include <string>

#include "Engine/Addressables/Addressables.h"
#include "Gameplay/Customization/CustomizationStage.h"
#include "Gameplay/Customization/PreviewManager.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Customization {

class CustomizationCategory;

// Groups entity customizations inside a category of the customization screens. Found by id in the item
// storages.
class CustomizationSubCategory : public Engine::Addressables::Asset {
public:
    // The category id; the data holds this key with the Cyrillic letter с (U+0441) after the underscore.
    std::string _сategory;
    ZoomType _zoomType{};
    CustomizationStage _customizationStage = CustomizationStage::None;
    // The sprite the screens show for it ("" for none).
    std::string _icon;

    const std::string& CategoryId() const { return _сategory; }
    std::shared_ptr<CustomizationCategory> Category() const;
    ZoomType GetZoomType() const { return _zoomType; }
    CustomizationStage GetCustomizationStage() const { return _customizationStage; }
    const std::string& Icon() const { return _icon; }

    // From item data: "_сategory" (the Cyrillic letter; a Latin "_category" is another field and is not
    // read), "_zoomType" and "_customizationStage" as numbers, "_icon" as a sprite name.
    static std::shared_ptr<CustomizationSubCategory> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Customization
