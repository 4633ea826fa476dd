#pragma once

#include <string>

#include "Core/Data/AssetsManager/AssetReference.h"

namespace Gameplay::Customization {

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
};

}  // namespace Gameplay::Customization
