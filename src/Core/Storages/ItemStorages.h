#pragma once

// The one registry of item and customization visuals that the global configuration holds
// (App::ItemStorages()). Read from assets/storages/item_storages.json by ReadItemStorages. Main thread.

#include <filesystem>
#include <memory>
#include <string>

#include "Core/Storages/ItemStorage.h"

namespace GameShared::Config {
struct SkillId;
}
namespace Engine::Addressables {
class Sprite;
}
namespace Gameplay::Items {
class InventoryItemVisualConfig;
}
namespace Gameplay::Location {
class TemplateInteractions;
}
namespace Gameplay::Customization {
class CustomizationCategory;
class CustomizationSubCategory;
class VisualizationData;
class BackgroundCustomizationSettings;
}  // namespace Gameplay::Customization
namespace Gameplay::Battle {
class CharacterVisualConfig;
}
namespace Gameplay::NewBattle {
class BattleSkillVisualMapping;
class IBattleSkillVisual;
}  // namespace Gameplay::NewBattle
namespace Gameplay::Progression {
class QuestIconsMap;
}

namespace Core::Storages {

class ItemStorages {
public:
    std::shared_ptr<ItemStorage> inventoryItem;
    // The three maps are configuration assets of the catalogue, named by reference and loaded on first use.
    Data::AssetsManager::AssetReference templateInteractions;
    std::shared_ptr<ItemStorage> customizationCategories;
    std::shared_ptr<ItemStorage> customizationSubCategories;
    std::shared_ptr<ItemStorage> visualizationData;
    std::shared_ptr<ItemStorage> backgroundCustomizationSettings;
    std::shared_ptr<ItemStorage> characterVisuals;
    Data::AssetsManager::AssetReference battleSkillVisualMapping;
    Data::AssetsManager::AssetReference questIconsMap;

    // nullptr when the reference does not load or holds something else.
    std::shared_ptr<::Gameplay::Location::TemplateInteractions> TemplateInteractions() const;

    // The asset of id in the matching storage: std::invalid_argument for an unknown id, nullptr when the
    // reference holds an asset of another type (or its load cannot finish now).
    std::shared_ptr<::Gameplay::Items::InventoryItemVisualConfig> GetInventoryItem(
        const std::string& id) const;
    std::shared_ptr<::Gameplay::Customization::CustomizationCategory> GetCustomizationCategory(
        const std::string& id) const;
    std::shared_ptr<::Gameplay::Customization::CustomizationSubCategory> GetCustomizationSubCategory(
        const std::string& id) const;
    std::shared_ptr<::Gameplay::Customization::VisualizationData> GetVisualizationData(
        const std::string& id) const;
    std::shared_ptr<::Gameplay::Customization::BackgroundCustomizationSettings> GetBackgroundSettings(
        const std::string& id) const;
    std::shared_ptr<::Gameplay::Battle::CharacterVisualConfig> GetCharacter(const std::string& id) const;

    // Forwarded to the maps; std::logic_error naming the field when its asset cannot be had.
    std::shared_ptr<::Gameplay::NewBattle::IBattleSkillVisual> GetBattleSkillVisualById(
        const GameShared::Config::SkillId& skillId) const;
    std::shared_ptr<Engine::Addressables::Sprite> QuestIconByKey(const std::string& key) const;

private:
    template <class T>
    static std::shared_ptr<T> GetAssetFromReference(const ItemStorage& storage, const std::string& id);
};

// Reads the storages file (relative to the assets folder); Engine::DataFileError naming the file and the
// field when it is malformed or a storage is missing.
std::shared_ptr<ItemStorages> ReadItemStorages(
    const std::filesystem::path& relative = "storages/item_storages.json");

}  // namespace Core::Storages
