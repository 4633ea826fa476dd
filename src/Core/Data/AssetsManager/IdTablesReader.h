#pragma once

// Reads the three id tables of a module configuration file: lists of {"Id", "AssetReference"} under
// "uiElementReferencesById", "assetsReferencesById" and "spriteReferencesById" (null entries kept as
// missing ones, an absent list as an absent table).

namespace Engine {
class JsonNode;
}
namespace Core::Data::GlobalConfig {
class ModuleConfig;
}

namespace Core::Data::AssetsManager {

// Engine::DataFileError naming the file and the field for a malformed entry.
void ReadIdTables(const Engine::JsonNode& node, GlobalConfig::ModuleConfig& config);

}  // namespace Core::Data::AssetsManager
