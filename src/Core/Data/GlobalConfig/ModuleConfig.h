#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Data/AssetsManager/AssetReferenceById.h"
#include "Core/Data/AssetsManager/SpriteAssetReferenceById.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Engine {
class GameObject;
}

namespace Core::Data::GlobalConfig {

// Base of every feature's module configuration, an editor-made asset that the global configuration holds
// and that a feature finds with GlobalConfig::GetConfigOfType. Its three id tables name the feature's
// screens, other assets and sprites for the assets manager; a table may be absent (nullopt) and an entry
// missing (nullptr), as editor data can be.
class ModuleConfig {
public:
    using ReferenceTable =
        std::optional<std::vector<std::shared_ptr<AssetsManager::AssetReferenceById<Engine::GameObject>>>>;
    using SpriteTable = std::optional<std::vector<std::shared_ptr<AssetsManager::SpriteAssetReferenceById>>>;

    virtual ~ModuleConfig() = default;

    // The asset's name (its file name in the editor).
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // A documentation address for the editor.
    const std::string& Url() const { return url; }
    void SetUrl(std::string value) { url = std::move(value); }
    // Editor button: opens url in the system browser.
    void OpenURL() const;

    const ReferenceTable& UIElementReferences() const { return uiElementReferencesById; }
    const ReferenceTable& AssetsReferences() const { return assetsReferencesById; }
    const SpriteTable& SpriteReferencesById() const { return spriteReferencesById; }
    void SetUIElementReferences(ReferenceTable table) { uiElementReferencesById = std::move(table); }
    void SetAssetsReferences(ReferenceTable table) { assetsReferencesById = std::move(table); }
    void SetSpriteReferencesById(SpriteTable table) { spriteReferencesById = std::move(table); }

    // Every problem of the three tables, in table order; never stops early.
    virtual void Validate(Utils::Extensions::ValidationReport& result) const;

private:
    std::string name;
    std::string url;
    ReferenceTable uiElementReferencesById;
    ReferenceTable assetsReferencesById;
    SpriteTable spriteReferencesById;
};

}  // namespace Core::Data::GlobalConfig
