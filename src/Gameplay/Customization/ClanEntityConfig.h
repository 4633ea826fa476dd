#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Gameplay/Customization/EntityCustomization.h"

namespace Gameplay::Customization {

class CustomizationSubCategory;

// One entity (body model) of a clan, in the customization configuration.
struct ClanEntityConfig {
    // Localization term of the entity's display name.
    std::string name;
    // The entity's id inside its clan (the shared gender value).
    int id = 0;
    // The character model a creator spawns for the entity.
    Core::Data::AssetsManager::AssetReference modelAsset;
    // Id of the entity's battle visual in the item storages' character visuals.
    std::string characterVisual;
    bool available = true;
    // Localization terms of the entity's weapon.
    std::string weaponTitle;
    std::string weaponDescription;
    // Sprite id.
    std::string icon;
    // In the order a look lists them.
    std::vector<std::shared_ptr<EntityCustomization>> customizations;
    bool develop = false;

    const std::vector<std::shared_ptr<EntityCustomization>>& Customizations() const { return customizations; }
    // Those whose sub-category is one of subCategories, in order.
    std::vector<std::shared_ptr<EntityCustomization>> CustomizationsBySubCategories(
        const std::vector<std::shared_ptr<CustomizationSubCategory>>& subCategories) const;
    void Translate() {}
};

}  // namespace Gameplay::Customization
