/*
 * Turns optional JSON lists into typed reference tables and hands each to the module configuration
 * through its setter. One template does all the parsing; its arguments choose the entry type and
 * the reference type built from the address string.
 */
#include "Core/Data/AssetsManager/IdTablesReader.h"

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Engine/JsonData.h"

namespace Core::Data::AssetsManager {

namespace {
template <class Entry, class Reference>
std::optional<std::vector<std::shared_ptr<Entry>>> ReadTable(const Engine::JsonNode& node,
                                                             const std::string& key) {
    // A missing key gives nullopt while an empty list gives an empty vector, so the setter can
    // tell the two apart.
    auto table = node.Optional(key);
    if (!table) return std::nullopt;
    std::vector<std::shared_ptr<Entry>> entries;
    for (const Engine::JsonNode& element : table->Elements()) {
        if (element.IsNull()) {
            // Keeps the slot, so later entries hold the same index as in the file.
            entries.push_back(nullptr);
            continue;
        }
        entries.push_back(std::make_shared<Entry>(Entry{
            element["Id"].As<std::string>(), Reference(element.Get<std::string>("AssetReference", {}))}));
    }
    return entries;
}
}  // namespace

void ReadIdTables(const Engine::JsonNode& node, GlobalConfig::ModuleConfig& config) {
    using GameObjectEntry = AssetReferenceById<Engine::GameObject>;
    config.SetUIElementReferences(
        ReadTable<GameObjectEntry, AssetReference>(node, "uiElementReferencesById"));
    config.SetAssetsReferences(ReadTable<GameObjectEntry, AssetReference>(node, "assetsReferencesById"));
    config.SetSpriteReferencesById(
        ReadTable<SpriteAssetReferenceById, AssetReferenceSprite>(node, "spriteReferencesById"));
}

}  // namespace Core::Data::AssetsManager
