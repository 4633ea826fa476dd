#pragma once
// The look of equipment as the editor makes it: per category the pieces (names, story texts, which view
// they wear), the views (icon and model parts), the category's default view, the colour preset of each
// equipment level and the named fabrics that colour materials. Read-only at run time.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Utils/Extensions/ValidationReportExtensions.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Equipment::Configuration {

// Visibility of the character's body parts while a model part is worn.
enum class BodyState : std::uint8_t {
    None = 0,
    Arms = 1,
    Legs = 2,
    TorsoFront = 4,
    TorsoBack = 8,
    All = Arms | Legs | TorsoFront | TorsoBack,
};

// Named fabric materials: fabric name to material property values.
class FabricsStorage {
public:
    using Properties = std::map<std::string, float>;
    std::map<std::string, Properties> fabrics;

    bool TryGet(const std::string& id, Properties& properties) const {
        const auto found = fabrics.find(id);
        if (found == fabrics.end()) return false;
        properties = found->second;
        return true;
    }
};

enum class EquipmentViewType : std::uint8_t { Mesh = 0, Container = 1 };

struct EquipmentViewMaterialsConfig {
    Core::Data::AssetsManager::AssetReference MaterialReference;
    bool UseFabric = false;
    std::string FabricName;  // key in the module's fabrics, needed with UseFabric

    void Validate(Utils::Extensions::ValidationReport& result) const;
};

// One model part of a piece.
struct EquipmentEntityViewConfig {
    EquipmentViewType ViewType = EquipmentViewType::Mesh;
    Core::Data::AssetsManager::AssetReference AssetReference;
    BodyState BodyPartState = BodyState::All;
    std::vector<EquipmentViewMaterialsConfig> ViewMaterials;

    void Validate(Utils::Extensions::ValidationReport& result) const;
};

// What every level of a piece shows: its icon and model parts.
struct EquipmentLevelVisualConfig {
    std::string Icon;
    std::vector<EquipmentEntityViewConfig> EntityViews;
    bool NonCustomizable = false;

    void Validate(Utils::Extensions::ValidationReport& result) const;
};

// How a piece looks.
class EquipmentViewConfig {
public:
    std::string Id;
    bool useDefaultView = false;  // no visuals of its own
    std::string icon;             // sprite name
    std::vector<EquipmentEntityViewConfig> entityViews;
    bool nonCustomizable = false;

    // Made from icon, entity views and the non-customizable flag by OnAfterLoad.
    const EquipmentLevelVisualConfig& LevelVisualConfig() const { return _levelVisualConfig; }
    void OnAfterLoad();
    bool IsMatch(std::string_view text) const;
    void Validate(Utils::Extensions::ValidationReport& result) const;

private:
    EquipmentLevelVisualConfig _levelVisualConfig;
};

class EquipmentCategoryConfig;

// One equipment piece, all its levels.
class EquipmentVisualConfig {
public:
    std::string Id;                    // equipment static id without level
    std::string Name;                  // localization term
    std::string NarrativeDescription;  // localization term
    std::string viewId;

    // The category (set by the category's OnAfterLoad); nullptr before.
    const EquipmentCategoryConfig* Category() const { return _category; }
    // The own view, else the category's default view; nullptr when neither exists.
    const EquipmentViewConfig* View() const;
    bool IsMatch(std::string_view text) const;
    void Validate(Utils::Extensions::ValidationReport& result) const;

private:
    friend class EquipmentCategoryConfig;
    const EquipmentCategoryConfig* _category = nullptr;
    const EquipmentViewConfig* _ownView = nullptr;
};

// Per-category visual data. The unlock and flag fields are kept with the asset; the running game takes
// them from the "equipment" client configuration.
class EquipmentCategoryConfig {
public:
    std::string Id;
    std::string icon;
    std::string title;
    std::int32_t unlockLevel = 0;
    std::string unlockLocation;
    std::string unlockQuest;
    bool nonRemovable = false;
    std::vector<std::shared_ptr<EquipmentVisualConfig>> Equipments;
    std::string defaultViewId;
    std::vector<std::shared_ptr<EquipmentViewConfig>> EquipmentsViews;

    // Resolved by OnAfterLoad: the first view whose Id is the default view id; nullptr when none.
    const std::shared_ptr<EquipmentViewConfig>& DefaultView() const { return _defaultView; }
    // Gives every piece its category and own view, then resolves the default view.
    void OnAfterLoad();
    bool IsMatch(std::string_view text) const;
    void CleanEquipment() { Equipments.clear(); }
    void AddEquipment(std::shared_ptr<EquipmentVisualConfig> config);
    void Validate(Utils::Extensions::ValidationReport& result) const;

    // The first view of this category with that id; nullptr when none.
    std::shared_ptr<EquipmentViewConfig> FindView(const std::string& id) const;

private:
    std::shared_ptr<EquipmentViewConfig> _defaultView;
};

struct EquipmentLevelVisual {
    std::int32_t Level = 0;
    std::shared_ptr<const Utils::ValueChangers::ColorsPreset> ColorsPreset;

    void Validate(Utils::Extensions::ValidationReport& result) const;
};

// GlobalConfig::GetConfigOfType<EquipmentModuleConfig>() ("equipment_module.json").
class EquipmentModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    std::vector<EquipmentLevelVisual> levelVisuals;
    std::vector<std::shared_ptr<EquipmentCategoryConfig>> Categories;
    FabricsStorage FabricsConfig;

    // The first level visual of that level; std::out_of_range "Failed to find equipment level visual for
    // level {0}" when none.
    const EquipmentLevelVisual& GetEquipmentLevelVisual(std::int32_t level) const;
    // The same, or nullptr when no level visual has that level.
    const EquipmentLevelVisual* TryGetEquipmentLevelVisual(std::int32_t level) const;
    // The base checks, then every level visual, then every category.
    void Validate(Utils::Extensions::ValidationReport& result) const override;
    // Resolves the views of every category.
    void OnAfterLoad();

    // The module configuration reader of the global configuration loader.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Equipment::Configuration
