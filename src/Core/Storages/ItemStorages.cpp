/*
 * Reads the visuals registry from JSON and hands out its assets as typed pointers.
 * ReadItemStorages fills the storages and references; a getter then turns an id into a reference
 * through its storage, and Load fetches the asset and casts it. Load reports failure as nullptr,
 * while Require turns the same failure into an exception. The getters dereference their storage
 * without a null check, so the registry must be filled before they are called.
 */
#include "Core/Storages/ItemStorages.h"

#include <stdexcept>

#include "Core/Data/AssetsManager/IAssetsManager.h"
#include "Core/Storages/CurrencyStorage.h"
#include "Engine/JsonData.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/Customization/BackgroundCustomizationSettings.h"
#include "Gameplay/Customization/CustomizationCategory.h"
#include "Gameplay/Customization/CustomizationSubCategory.h"
#include "Gameplay/Customization/VisualizationData.h"
#include "Gameplay/Interfaces/QuestIconsMap.h"
#include "Gameplay/Items/InventoryItemVisualConfig.h"
#include "Gameplay/Location/TemplateInteractions.h"
#include "Gameplay/NewBattle/BattleSkillVisualMapping.h"

namespace Core::Storages {

namespace {
// The reference's asset as T, loaded through the reference when it holds none (and nullptr when the load
// cannot finish now or gives something else).
template <class T>
std::shared_ptr<T> Load(const Data::AssetsManager::AssetReference& reference) {
    // An asset the reference already holds is used as it is, so repeated calls don't start another
    // load.
    const Engine::Addressables::LoadedAsset* loaded = reference.Asset();
    if (loaded == nullptr) {
        reference.LoadAssetAsync();
        // The load is not awaited: only one that finished inside the call above is seen here.
        // Otherwise the caller gets nullptr, and a later call asks the reference again.
        loaded = reference.Asset();
    }
    return loaded ? Data::AssetsManager::Detail::AsType<T>(*loaded) : nullptr;
}

// For assets the caller cannot do without. The message carries the field, the key and the wanted
// type, because a failed load and a wrong type look the same once Load has returned nullptr.
template <class T>
std::shared_ptr<T> Require(const Data::AssetsManager::AssetReference& reference, const char* field) {
    auto asset = Load<T>(reference);
    if (!asset)
        throw std::logic_error(std::string("ItemStorages ") + field + ": the asset '" +
                               reference.RuntimeKey() + "' cannot be loaded as " + Engine::TypeName<T>());
    return asset;
}

// Passes a default to Get, so a reference is read as optional, whereas the id and guid of an entry
// are read with As and no default.
Data::AssetsManager::AssetReference ReadReference(const Engine::JsonNode& node, const std::string& key) {
    return Data::AssetsManager::AssetReference(node.Get<std::string>(key, {}));
}

// Builds the storage class named by the node's "type"; a node without one becomes a plain
// ItemStorage.
std::shared_ptr<ItemStorage> ReadStorage(const Engine::JsonNode& root, const std::string& field) {
    const Engine::JsonNode node = root[field];
    const std::string type = node.Get<std::string>("type", "ItemStorage");
    std::shared_ptr<ItemStorage> storage;
    if (type == "CurrencyStorage") {
        // Kept under its own type until the four extra references are set, since the ItemStorage
        // pointer does not expose them.
        auto currency = std::make_shared<CurrencyStorage>();
        currency->phraseReference = ReadReference(node, "phraseReference");
        currency->offerReference = ReadReference(node, "offerReference");
        currency->equipmentReference = ReadReference(node, "equipmentReference");
        currency->emoteReference = ReadReference(node, "emoteReference");
        storage = currency;
    } else if (type == "ItemStorage") {
        storage = std::make_shared<ItemStorage>();
    } else {
        // storage is still null on this path, so the code below relies on Fail throwing.
        node["type"].Fail("expected ItemStorage or CurrencyStorage");
    }
    storage->assets = node.List<ItemStorage::Entry>("assets", [](const Engine::JsonNode& entry) {
        return ItemStorage::Entry{entry["id"].As<std::string>(),
                                  Data::AssetsManager::AssetReference(entry["guid"].As<std::string>())};
    });
    // Must follow the filling of assets: it builds the lookup map, and without it every id would
    // miss the table.
    storage->OnAfterDeserialize();
    return storage;
}
}  // namespace

// Defined here although declared in the header, so it can only be instantiated in this file, where
// the asset types are complete.
template <class T>
std::shared_ptr<T> ItemStorages::GetAssetFromReference(const ItemStorage& storage, const std::string& id) {
    // The id is resolved first, so an unknown id throws before any load starts.
    return Load<T>(storage.GetAssetReferenceById(id));
}

// Uses Load rather than Require, so callers must check for nullptr here, unlike with the other two
// maps.
std::shared_ptr<::Gameplay::Location::TemplateInteractions> ItemStorages::TemplateInteractions() const {
    return Load<::Gameplay::Location::TemplateInteractions>(templateInteractions);
}

std::shared_ptr<::Gameplay::Items::InventoryItemVisualConfig> ItemStorages::GetInventoryItem(
    const std::string& id) const {
    return GetAssetFromReference<::Gameplay::Items::InventoryItemVisualConfig>(*inventoryItem, id);
}

std::shared_ptr<::Gameplay::Customization::CustomizationCategory> ItemStorages::GetCustomizationCategory(
    const std::string& id) const {
    return GetAssetFromReference<::Gameplay::Customization::CustomizationCategory>(*customizationCategories,
                                                                                   id);
}

std::shared_ptr<::Gameplay::Customization::CustomizationSubCategory>
ItemStorages::GetCustomizationSubCategory(const std::string& id) const {
    return GetAssetFromReference<::Gameplay::Customization::CustomizationSubCategory>(
        *customizationSubCategories, id);
}

std::shared_ptr<::Gameplay::Customization::VisualizationData> ItemStorages::GetVisualizationData(
    const std::string& id) const {
    return GetAssetFromReference<::Gameplay::Customization::VisualizationData>(*visualizationData, id);
}

std::shared_ptr<::Gameplay::Customization::BackgroundCustomizationSettings>
ItemStorages::GetBackgroundSettings(const std::string& id) const {
    return GetAssetFromReference<::Gameplay::Customization::BackgroundCustomizationSettings>(
        *backgroundCustomizationSettings, id);
}

std::shared_ptr<::Gameplay::Battle::CharacterVisualConfig> ItemStorages::GetCharacter(
    const std::string& id) const {
    return GetAssetFromReference<::Gameplay::Battle::CharacterVisualConfig>(*characterVisuals, id);
}

// The mapping returned by Require is a temporary that lives to the end of the return statement, so
// the result is complete before that hold on the mapping is released.
std::shared_ptr<::Gameplay::NewBattle::IBattleSkillVisual> ItemStorages::GetBattleSkillVisualById(
    const GameShared::Config::SkillId& skillId) const {
    return Require<::Gameplay::NewBattle::BattleSkillVisualMapping>(battleSkillVisualMapping,
                                                                    "battleSkillVisualMapping")
        ->GetSkillVisualById(skillId);
}

std::shared_ptr<Engine::Addressables::Sprite> ItemStorages::QuestIconByKey(const std::string& key) const {
    return Require<::Gameplay::Progression::QuestIconsMap>(questIconsMap, "questIconsMap")->GetIconByKey(key);
}

std::shared_ptr<ItemStorages> ReadItemStorages(const std::filesystem::path& relative) {
    // Declared before root so that it is destroyed after it; the nodes below are read while both
    // are alive.
    nlohmann::json doc;
    const Engine::JsonNode root = Engine::JsonNode::Load(Engine::AssetData::PathOf(relative), doc);
    // The registry reaches the caller only after every field is read; an exception on the way
    // discards the partly filled object.
    auto storages = std::make_shared<ItemStorages>();
    storages->inventoryItem = ReadStorage(root, "inventoryItem");
    storages->templateInteractions = ReadReference(root, "templateInteractions");
    storages->customizationCategories = ReadStorage(root, "customizationCategories");
    storages->customizationSubCategories = ReadStorage(root, "customizationSubCategories");
    storages->visualizationData = ReadStorage(root, "visualizationData");
    storages->backgroundCustomizationSettings = ReadStorage(root, "backgroundCustomizationSettings");
    storages->characterVisuals = ReadStorage(root, "characterVisuals");
    storages->battleSkillVisualMapping = ReadReference(root, "battleSkillVisualMapping");
    storages->questIconsMap = ReadReference(root, "questIconsMap");
    return storages;
}

}  // namespace Core::Storages
