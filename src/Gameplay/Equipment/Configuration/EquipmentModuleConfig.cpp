/*
 * Turns the equipment module's JSON into the visual configuration, links its parts and checks
 * them. Read fills the level visuals, categories and fabrics, and then OnAfterLoad gives each
 * piece its category and view as raw pointers into the same object tree. The links therefore hold
 * only while the categories and their view lists stay in place, and a changed list needs another
 * OnAfterLoad. Reading falls back to defaults for missing fields; Validate is what reports them,
 * by appending errors to the caller's report and carrying on, so one pass collects the problems of
 * the whole tree.
 */
#include "Gameplay/Equipment/Configuration/EquipmentModuleConfig.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Engine/Format.h"
#include "Engine/JsonData.h"
#include "Utils/Validation/FieldValidator.h"
#include "Utils/Validation/ValidationMessages.h"
#include "Utils/ValueChangers/ColorsPresetReader.h"

namespace Gameplay::Equipment::Configuration {

namespace {

using Utils::Extensions::ValidationReport;
using Utils::Extensions::ValidationResultType;
using Utils::Validation::FieldValidator;

void AddError(ValidationReport& result, std::string message) {
    result.items.push_back({std::move(message), ValidationResultType::Error, {}});
}

// Ordinal, ignoring case; an empty id never matches.
bool IdContains(const std::string& id, std::string_view text) {
    // Without this check an empty id would match an empty text. A non-empty id does match an empty
    // text, because std::search then returns the beginning; so an empty filter keeps all pieces
    // that have an id. "JACKET" is found in "equip_ghoul_jacket_a".
    if (id.empty()) return false;
    // std::tolower is defined only for unsigned char values and EOF, hence the casts below: a
    // plain char may be negative for bytes outside ASCII.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::search(id.begin(), id.end(), text.begin(), text.end(), [&](char a, char b) {
               return lower(static_cast<unsigned char>(a)) == lower(static_cast<unsigned char>(b));
           }) != id.end();
}

Core::Data::AssetsManager::AssetReference ReadReference(const Engine::JsonNode& node,
                                                        const std::string& key) {
    // A missing key and an empty guid end the same way, as a default-constructed reference.
    const std::string guid = node.Get<std::string>(key, "");
    return guid.empty() ? Core::Data::AssetsManager::AssetReference()
                        : Core::Data::AssetsManager::AssetReference(guid);
}

EquipmentEntityViewConfig ReadEntityView(const Engine::JsonNode& node) {
    EquipmentEntityViewConfig view;
    view.ViewType = static_cast<EquipmentViewType>(node.Get<int>("viewType", 0));
    view.AssetReference = ReadReference(node, "asset");
    // The number is a set of BodyState flags: 5 means Arms and TorsoFront (1 + 4). Without the key
    // the part gets All, which is 15.
    view.BodyPartState =
        static_cast<BodyState>(node.Get<int>("bodyPartState", static_cast<int>(BodyState::All)));
    view.ViewMaterials =
        node.List<EquipmentViewMaterialsConfig>("materials", [](const Engine::JsonNode& entry) {
            EquipmentViewMaterialsConfig material;
            material.MaterialReference = ReadReference(entry, "material");
            material.UseFabric = entry.Get<bool>("useFabric", false);
            material.FabricName = entry.Get<std::string>("fabricName", "");
            return material;
        });
    return view;
}

std::shared_ptr<EquipmentViewConfig> ReadView(const Engine::JsonNode& node) {
    auto view = std::make_shared<EquipmentViewConfig>();
    view->Id = node.Get<std::string>("id", "");
    view->useDefaultView = node.Get<bool>("useDefaultView", false);
    view->icon = node.Get<std::string>("icon", "");
    view->nonCustomizable = node.Get<bool>("nonCustomizable", false);
    view->entityViews = node.List<EquipmentEntityViewConfig>("entityViews", ReadEntityView);
    // Has to follow the reads above, since it copies the icon, the entity views and the
    // non-customizable flag into the level visual.
    view->OnAfterLoad();
    return view;
}

std::shared_ptr<EquipmentVisualConfig> ReadVisual(const Engine::JsonNode& node) {
    auto visual = std::make_shared<EquipmentVisualConfig>();
    visual->Id = node.Get<std::string>("id", "");
    visual->Name = node.Get<std::string>("name", "");
    visual->NarrativeDescription = node.Get<std::string>("narrativeDescription", "");
    visual->viewId = node.Get<std::string>("viewId", "");
    return visual;
}

// The result is not linked yet: its pieces know neither category nor view, and the default view is
// unset until the category's OnAfterLoad runs.
std::shared_ptr<EquipmentCategoryConfig> ReadCategory(const Engine::JsonNode& node) {
    auto category = std::make_shared<EquipmentCategoryConfig>();
    category->Id = node.Get<std::string>("id", "");
    category->icon = node.Get<std::string>("icon", "");
    category->title = node.Get<std::string>("title", "");
    category->unlockLevel = node.Get<std::int32_t>("unlockLevel", 0);
    category->unlockLocation = node.Get<std::string>("unlockLocation", "");
    category->unlockQuest = node.Get<std::string>("unlockQuest", "");
    category->nonRemovable = node.Get<bool>("nonRemovable", false);
    category->Equipments = node.List<std::shared_ptr<EquipmentVisualConfig>>("equipments", ReadVisual);
    category->defaultViewId = node.Get<std::string>("defaultViewId", "");
    category->EquipmentsViews = node.List<std::shared_ptr<EquipmentViewConfig>>("views", ReadView);
    return category;
}

}  // namespace

// ---- views ----

void EquipmentViewMaterialsConfig::Validate(ValidationReport& result) const {
    std::string error;
    if (!FieldValidator::ValidateAssetReference(MaterialReference, error))
        AddError(result, "EquipmentSlotViewConfig MaterialReference error: " + error);
    // A fabric name is demanded only of a material that uses a fabric; otherwise it may stay
    // empty.
    if (UseFabric && !FieldValidator::ValidateStringField(FabricName, error))
        AddError(result, "EquipmentSlotViewConfig FabricName error: " + error);
}

void EquipmentEntityViewConfig::Validate(ValidationReport& result) const {
    std::string error;
    if (!FieldValidator::ValidateAssetReference(AssetReference, error))
        AddError(result, "EquipmentSlotViewConfig MeshRendererReference error: " + error);
    for (const auto& material : ViewMaterials) material.Validate(result);
}

void EquipmentLevelVisualConfig::Validate(ValidationReport& result) const {
    std::string error;
    if (!FieldValidator::ValidateNamedSprite(Icon, error))
        AddError(result, "EquipmentLevelConfig icon: " + error);
}

void EquipmentViewConfig::OnAfterLoad() {
    // These are copies, so a later change to the three fields shows in LevelVisualConfig only
    // after another call.
    _levelVisualConfig = {icon, entityViews, nonCustomizable};
}

bool EquipmentViewConfig::IsMatch(std::string_view text) const {
    return IdContains(Id, text);
}

void EquipmentViewConfig::Validate(ValidationReport& result) const {
    std::string error;
    if (!FieldValidator::ValidateStringField(Id, error))
        AddError(result, "EquipmentGraphicConfig [" + Id + "] Id error: " + error);
    // A view that defers to the default needs an id but no icon or model parts, so their absence
    // is not reported.
    if (useDefaultView) return;
    if (!FieldValidator::ValidateNamedSprite(icon, error))
        AddError(result, "EquipmentGraphicConfig [" + Id + "] _icon error: " + error);
    for (const auto& view : entityViews) view.Validate(result);
}

// ---- pieces and categories ----

const EquipmentViewConfig* EquipmentVisualConfig::View() const {
    // Both pointers are set by the category's OnAfterLoad; before that the result is nullptr even
    // when viewId names an existing view.
    if (_ownView) return _ownView;
    return _category && _category->DefaultView() ? _category->DefaultView().get() : nullptr;
}

bool EquipmentVisualConfig::IsMatch(std::string_view text) const {
    return IdContains(Id, text);
}

void EquipmentVisualConfig::Validate(ValidationReport& result) const {
    std::string error;
    if (!FieldValidator::ValidateStringField(Id, error))
        AddError(result, "EquipmentConfig [" + Id + "] Id: " + error);
    if (!FieldValidator::ValidateStringField(Name, error))
        AddError(result, "EquipmentConfig [" + Id + "] Name: " + error);
}

std::shared_ptr<EquipmentViewConfig> EquipmentCategoryConfig::FindView(const std::string& id) const {
    // With duplicate ids the earlier view in the list wins.
    for (const auto& view : EquipmentsViews)
        if (view && view->Id == id) return view;
    return nullptr;
}

void EquipmentCategoryConfig::OnAfterLoad() {
    // Can be run again after the lists change: each link is overwritten, and a piece whose viewId
    // matches nothing gets a null own view, so that View falls back to the default view.
    for (const auto& equipment : Equipments) {
        if (!equipment) continue;
        equipment->_category = this;
        // The raw pointer stays valid because EquipmentsViews shares ownership of the view;
        // removing the view from that list would leave the piece pointing at freed memory.
        equipment->_ownView = FindView(equipment->viewId).get();
    }
    _defaultView = FindView(defaultViewId);
}

bool EquipmentCategoryConfig::IsMatch(std::string_view text) const {
    return IdContains(Id, text);
}

void EquipmentCategoryConfig::AddEquipment(std::shared_ptr<EquipmentVisualConfig> config) {
    // The piece is only stored here. Its category and view are resolved by the next OnAfterLoad.
    Equipments.push_back(std::move(config));
}

void EquipmentCategoryConfig::Validate(ValidationReport& result) const {
    std::string error;
    if (!FieldValidator::ValidateStringField(Id, error))
        AddError(result, "EquipmentCategoryConfig [" + Id + "] Id: " + error);
    for (const auto& equipment : Equipments)
        if (equipment) equipment->Validate(result);
    for (const auto& view : EquipmentsViews)
        if (view) view->Validate(result);
    // Looks the id up afresh instead of testing the resolved default view, so the check also works
    // before OnAfterLoad. It reports an id that names no view as well as an empty one.
    if (!FindView(defaultViewId))
        AddError(result, "EquipmentCategoryConfig [" + Id + "] with empty defaultView");
}

// ---- the module ----

void EquipmentLevelVisual::Validate(ValidationReport& result) const {
    if (!ColorsPreset)
        AddError(result, Engine::Format("EquipmentCategory [{0}] ColorsPreset: {1}", Level,
                                        std::string(Utils::Validation::ValidationMessages::ValueIsRequired)));
}

const EquipmentLevelVisual* EquipmentModuleConfig::TryGetEquipmentLevelVisual(std::int32_t level) const {
    // The search goes by the Level field and not by position, so levels may be listed in any order
    // or with gaps. The returned pointer refers into levelVisuals and is good only while that
    // vector is unchanged.
    for (const auto& visual : levelVisuals)
        if (visual.Level == level) return &visual;
    return nullptr;
}

const EquipmentLevelVisual& EquipmentModuleConfig::GetEquipmentLevelVisual(std::int32_t level) const {
    if (const auto* visual = TryGetEquipmentLevelVisual(level)) return *visual;
    throw std::out_of_range(Engine::Format("Failed to find equipment level visual for level {0}", level));
}

void EquipmentModuleConfig::Validate(ValidationReport& result) const {
    ModuleConfig::Validate(result);
    for (const auto& visual : levelVisuals) visual.Validate(result);
    for (const auto& category : Categories)
        if (category) category->Validate(result);
}

void EquipmentModuleConfig::OnAfterLoad() {
    // Links pieces and default views only; the views' own OnAfterLoad has already run in ReadView.
    for (const auto& category : Categories)
        if (category) category->OnAfterLoad();
}

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> EquipmentModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<EquipmentModuleConfig>();
    config->levelVisuals = node.List<EquipmentLevelVisual>("levelVisuals", [](const Engine::JsonNode& entry) {
        EquipmentLevelVisual visual;
        visual.Level = entry.Get<std::int32_t>("level", 0);
        // Without a preset the pointer stays null, which Validate reports for that level.
        if (auto preset = entry.Optional("colorsPreset"))
            visual.ColorsPreset = Utils::ValueChangers::ReadColorsPreset(*preset);
        return visual;
    });
    config->Categories = node.List<std::shared_ptr<EquipmentCategoryConfig>>("categories", ReadCategory);
    if (auto fabrics = node.Optional("fabrics")) {
        for (const auto& [name, properties] : fabrics->Members()) {
            // The entry is created before its properties are read, so a fabric without properties
            // still exists: TryGet returns true for it and gives an empty map.
            auto& entry = config->FabricsConfig.fabrics[name];
            for (const auto& [key, value] : properties.Members()) entry[key] = value.As<float>();
        }
    }
    // Runs last, because the links can be made only once the categories hold their pieces and
    // views.
    config->OnAfterLoad();
    return config;
}

}  // namespace Gameplay::Equipment::Configuration
