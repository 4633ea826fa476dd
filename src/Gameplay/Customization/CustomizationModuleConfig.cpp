/*
 * Turns the customization module's JSON into clans, entities, customizations, modifiers and sects,
 * and answers lookups on the result. CustomizationModuleConfig::Read is the entry point and
 * descends through one reader per level, each filling absent keys with defaults. Links to
 * sub-categories, categories and visualization data stay as text ids while reading and are looked
 * up in the app's item storages on each call, so they give null until those storages exist.
 * Validate is a separate pass that adds text and sprite problems to a report and changes nothing
 * in the config.
 */
#include "Gameplay/Customization/CustomizationModuleConfig.h"

#include <algorithm>
#include <exception>

#include "Core/App.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Format.h"
#include "Engine/JsonData.h"
#include "Gameplay/Customization/BackgroundCustomizationSettings.h"
#include "Gameplay/Customization/CustomizationSubCategory.h"
#include "Gameplay/Customization/VisualizationData.h"
#include "Utils/Validation/FieldValidator.h"

namespace Gameplay::Customization {

namespace {

using Engine::JsonNode;
using namespace Modifiers;

// An absent key reads as an empty string, so the readers cannot tell a missing text from an empty
// one. Such gaps in clan and entity texts are left for Validate to judge.
std::string Text(const JsonNode& node, const char* key) {
    return node.Get<std::string>(key, "");
}

std::vector<std::string> Texts(const JsonNode& node, const char* key) {
    return node.List<std::string>(key, [](const JsonNode& e) { return e.As<std::string>(); });
}

// [r, g, b] or [r, g, b, a]; a missing alpha is 1, a missing colour white.
Engine::Color ColorOf(const JsonNode& node, const char* key) {
    auto c = node.List<float>(key, [](const JsonNode& e) { return e.As<float>(); });
    if (c.empty()) return Engine::Color::White();
    c.resize(3, 0.0f);
    return {c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0f};
}

// Creates the concrete modifier and fills the fields that all kinds share. The defaults make an
// entry with just a type and an id free, available and not hidden. It returns the concrete type so
// that the caller can go on to set the fields of that kind.
template <class M>
std::shared_ptr<M> Base(const JsonNode& node) {
    auto modifier = std::make_shared<M>();
    modifier->id = Text(node, "id");
    modifier->isPaid = node.Get<bool>("isPaid", false);
    modifier->available = node.Get<bool>("available", true);
    modifier->hidden = node.Get<bool>("hidden", false);
    return modifier;
}

// The type text picks the concrete class, and the result is returned through the common interface.
// Matching is exact and case-sensitive, so "color" is not "Color". A new kind needs a branch here
// before data can use it.
std::shared_ptr<ICustomizationModifier> ReadModifier(const JsonNode& node) {
    const auto type = Text(node, "type");
    if (type == "Background") {
        auto modifier = Base<CustomizationModifierBackground>(node);
        modifier->backgroundSettingsId = Text(node, "backgroundSettingsId");
        return modifier;
    }
    if (type == "BlendShape") {
        auto modifier = Base<CustomizationModifierBlendShape>(node);
        modifier->config.sprite = Text(node, "sprite");
        modifier->config.muscle = node.Get<float>("muscle", 0.0f);
        modifier->config.fat = node.Get<float>("fat", 0.0f);
        return modifier;
    }
    if (type == "Color") {
        auto modifier = Base<CustomizationModifierColor>(node);
        modifier->color = ColorOf(node, "color");
        return modifier;
    }
    // The two custom kinds take nothing from the data beyond the shared fields, so any further
    // keys in such an entry are not read.
    if (type == "CustomBlendShape") return Base<CustomizationModifierCustomBlendShape>(node);
    if (type == "CustomColor") return Base<CustomizationModifierCustomColor>(node);
    if (type == "Model") {
        auto modifier = Base<CustomizationModifierModel>(node);
        modifier->slotId = Text(node, "slotId");
        modifier->modelId = Text(node, "modelId");
        return modifier;
    }
    if (type == "Texture") {
        auto modifier = Base<CustomizationModifierTexture>(node);
        auto& config = modifier->config;
        config.title = Text(node, "title");
        config.sprite = Text(node, "sprite");
        config.texture = Text(node, "texture");
        config.tint = ColorOf(node, "tint");
        config.emission = ColorOf(node, "emission");
        config.compTint = ColorOf(node, "compTint");
        // The pattern storage is made only when the key is present. An empty list therefore still
        // yields a storage, one without patterns, while a missing key leaves config.config at its
        // initial value.
        if (node.Has("patterns")) {
            auto patterns = std::make_shared<Rendering::PatternsStorage>();
            patterns->patterns = Texts(node, "patterns");
            config.config = std::move(patterns);
        }
        config.patternName = Text(node, "patternName");
        return modifier;
    }
    // An absent type arrives here too, as an empty string. Nothing is returned after this call, so
    // it relies on Fail not coming back.
    node["type"].Fail("unknown modifier type \"" + type + "\"");
}

std::shared_ptr<EntityCustomization> ReadCustomization(const JsonNode& node) {
    auto customization = std::make_shared<EntityCustomization>();
    customization->id = Text(node, "id");
    customization->name = Text(node, "name");
    customization->icon = Text(node, "icon");
    customization->subCategory = Text(node, "subCategory");
    customization->available = node.Get<bool>("available", true);
    customization->visualizationData = Text(node, "visualizationData");
    // The order of the list matters: GetDefaultModifier takes the first available entry, so moving
    // modifiers around in the data can change the default look.
    customization->modifiers = node.List<std::shared_ptr<ICustomizationModifier>>("modifiers", ReadModifier);
    return customization;
}

// An entity without an id becomes entity 0, the id that CustomizationInfo uses for its default
// entity, so entities of one clan need explicit and distinct ids. The asset reference is built
// even from an empty text.
std::shared_ptr<ClanEntityConfig> ReadEntity(const JsonNode& node) {
    auto entity = std::make_shared<ClanEntityConfig>();
    entity->id = node.Get<int>("id", 0);
    entity->name = Text(node, "name");
    entity->weaponTitle = Text(node, "weaponTitle");
    entity->weaponDescription = Text(node, "weaponDescription");
    entity->icon = Text(node, "icon");
    entity->modelAsset = Core::Data::AssetsManager::AssetReference(Text(node, "modelAsset"));
    entity->characterVisual = Text(node, "characterVisual");
    entity->available = node.Get<bool>("available", true);
    entity->develop = node.Get<bool>("develop", false);
    entity->customizations =
        node.List<std::shared_ptr<EntityCustomization>>("customizations", ReadCustomization);
    return entity;
}

// The visibility flags default to true and the paid, develop and new-customization flags to false,
// so a clan entry has to state only where it differs. Its entities are read in the same pass and
// owned through shared pointers.
std::shared_ptr<ClanConfig> ReadClan(const JsonNode& node) {
    auto clan = std::make_shared<ClanConfig>();
    clan->id = node.Get<int>("id", 0);
    clan->name = Text(node, "name");
    clan->title = Text(node, "title");
    clan->description = Text(node, "description");
    clan->professions = Texts(node, "professions");
    clan->features = Texts(node, "features");
    clan->icon = Text(node, "icon");
    clan->iconPaid = Text(node, "iconPaid");
    clan->symbol = Text(node, "symbol");
    clan->preview = Text(node, "preview");
    clan->background = Text(node, "background");
    clan->paidClan = node.Get<bool>("paidClan", false);
    clan->show = node.Get<bool>("show", true);
    clan->showTexts = node.Get<bool>("showTexts", true);
    clan->develop = node.Get<bool>("develop", false);
    clan->newCustomization = node.Get<bool>("newCustomization", false);
    clan->clanEntities = node.List<std::shared_ptr<ClanEntityConfig>>("clanEntities", ReadEntity);
    return clan;
}

std::shared_ptr<SectConfig> ReadSect(const JsonNode& node) {
    auto sect = std::make_shared<SectConfig>();
    sect->id = node.Get<int>("id", 0);
    sect->name = Text(node, "name");
    sect->material = Text(node, "material");
    sect->title = Text(node, "title");
    sect->description = Text(node, "description");
    sect->qualities = Text(node, "qualities");
    sect->advantages = Text(node, "advantages");
    sect->disadvantages = Text(node, "disadvantages");
    sect->attributes = Text(node, "attributes");
    sect->sectMaterial = Text(node, "sectMaterial");
    // The number is cast without a range check, so the data must keep to the values of MusicId.
    sect->musicId = static_cast<::Core::Media::MusicId>(node.Get<int>("musicId", 0));
    // The price is a list of item and count pairs. An entry without a count is read as 0 of that
    // item, not as 1.
    sect->price = node.List<Items::InventoryItemPair>("price", [](const JsonNode& e) {
        return Items::InventoryItemPair(Text(e, "id"), e.Get<int>("count", 0));
    });
    sect->showTexts = node.Get<bool>("showTexts", true);
    sect->develop = node.Get<bool>("develop", false);
    return sect;
}

// Translates the attachment name of a level entry. A missing or unknown name is an error rather
// than a default, so one bad entry stops the reading of the module.
AttachmentType AttachmentOf(const JsonNode& node) {
    const auto name = Text(node, "attachmentToUnlock");
    if (name == "Glasses") return AttachmentType::Glasses;
    if (name == "Belt") return AttachmentType::Belt;
    // The two spellings look the same but differ in their first letter: Cyrillic in the first,
    // Latin in the second. Both must stay for data written either way to load.
    if (name == "Сloak" || name == "Cloak") return AttachmentType::Сloak;
    node["attachmentToUnlock"].Fail("unknown attachment type \"" + name + "\"");
}

// Runs one value through the sprite or the plain text validator and adds an error only when it
// fails. A bad icon on clan 3 gives "ClanConfig [3] icon: " followed by the validator's message.
// It never stops the pass, so one run can collect many problems.
void CheckText(Utils::Extensions::ValidationReport& result, const char* kind, int id, const char* field,
               const std::string& value, bool sprite) {
    std::string message;
    const bool valid = sprite ? Utils::Validation::FieldValidator::ValidateNamedSprite(value, message)
                              : Utils::Validation::FieldValidator::ValidateStringField(value, message);
    if (!valid)
        result.items.push_back({Engine::Format("{0} [{1}] {2}: {3}", kind, id, field, message),
                                Utils::Extensions::ValidationResultType::Error,
                                {}});
}

}  // namespace

// Looks the id up in the storages on each call instead of keeping the result. Null covers both
// missing storages and a lookup that throws, so an unknown id does not reach callers as an
// exception, and they have to check for null.
std::shared_ptr<CustomizationSubCategory> EntityCustomization::SubCategory() const {
    const auto storages = ::Core::App::ItemStorages();
    if (!storages) return nullptr;
    try {
        return storages->GetCustomizationSubCategory(subCategory);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Handles missing storages and failed lookups as SubCategory does, with null as the answer in both
// cases.
std::shared_ptr<::Gameplay::Customization::VisualizationData> EntityCustomization::VisualizationData() const {
    const auto storages = ::Core::App::ItemStorages();
    if (!storages) return nullptr;
    try {
        return storages->GetVisualizationData(visualizationData);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The first available modifier in config order wins, and null entries are skipped. The result can
// be a paid or hidden one, as neither flag is looked at, and it is null when nothing is available.
std::shared_ptr<ICustomizationModifier> EntityCustomization::GetDefaultModifier() const {
    for (const auto& modifier : modifiers)
        if (modifier && modifier->Available()) return modifier;
    return nullptr;
}

std::shared_ptr<ICustomizationModifier> EntityCustomization::ModifierById(
    const std::string& modifierId) const {
    for (const auto& modifier : modifiers)
        if (modifier && modifier->Id() == modifierId) return modifier;
    return nullptr;
}

// Gathers the modifiers that are not paid and lets random choose an index below their count. With
// a paid A and free B and C the choice is between B and C: random(2) returning 1 gives C.
std::shared_ptr<ICustomizationModifier> EntityCustomization::GetFreeRandomModifier(
    const std::function<int(int)>& random) const {
    std::vector<std::shared_ptr<ICustomizationModifier>> free;
    for (const auto& modifier : modifiers)
        if (modifier && !modifier->IsPaid()) free.push_back(modifier);
    // Returning here keeps random from being asked for an index out of 0. The default modifier
    // used instead may be a paid one, or null.
    if (free.empty()) return GetDefaultModifier();
    const int index = random(static_cast<int>(free.size()));
    // The clamp keeps a generator that steps out of range from reading past the list: with two
    // entries, 5 becomes 1 and -1 becomes 0.
    return free[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(free.size()) - 1))];
}

std::vector<std::shared_ptr<EntityCustomization>> ClanEntityConfig::CustomizationsBySubCategories(
    const std::vector<std::shared_ptr<CustomizationSubCategory>>& subCategories) const {
    std::vector<std::shared_ptr<EntityCustomization>> found;
    for (const auto& customization : customizations) {
        const auto sub = customization ? customization->SubCategory() : nullptr;
        // The comparison is by pointer, not by id or content. It matches only when the caller's
        // list holds the very objects that the storages hand out, so a separately built copy of a
        // sub-category finds nothing.
        if (sub && std::find(subCategories.begin(), subCategories.end(), sub) != subCategories.end())
            found.push_back(customization);
    }
    return found;
}

std::shared_ptr<CustomizationCategory> CustomizationSubCategory::Category() const {
    const auto storages = ::Core::App::ItemStorages();
    if (!storages) return nullptr;
    try {
        return storages->GetCustomizationCategory(_сategory);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<CustomizationSubCategory> CustomizationSubCategory::Read(const JsonNode& node) {
    auto sub = std::make_shared<CustomizationSubCategory>();
    // Both the member and the key contain a Cyrillic letter that looks like a Latin c. A key
    // retyped in Latin letters would no longer match, and the category id would silently stay
    // empty.
    sub->_сategory = Text(node, "_сategory");
    // The fallback is the member's own initial value, so the default zoom is set in the class and
    // not here. The stage below falls back to 0 instead.
    sub->_zoomType = static_cast<ZoomType>(node.Get<int>("_zoomType", static_cast<int>(sub->_zoomType)));
    sub->_customizationStage = static_cast<CustomizationStage>(node.Get<int>("_customizationStage", 0));
    sub->_icon = Text(node, "_icon");
    return sub;
}

// Returns a pointer into the config's own vector, so it is valid only while the config lives and
// that vector is unchanged. With duplicate categories the first entry wins. Null means no category
// was given or none matched.
const VipLevelCustomization* CustomizationModuleConfig::GetVipLevelCustomization(
    std::optional<GameShared::User::Data::VipCategory> category) const {
    if (!category) return nullptr;
    for (const auto& look : vipLevelCustomizations)
        if (look.Category == *category) return &look;
    return nullptr;
}

// Checks the base class first, then the texts and sprites of each clan and its entities, skipping
// null entries. Sects, customizations and modifiers are not covered by this pass. An entity's
// messages carry its own id, not that of its clan.
void CustomizationModuleConfig::Validate(Utils::Extensions::ValidationReport& result) const {
    ModuleConfig::Validate(result);
    for (const auto& clan : clanConfigs) {
        if (!clan) continue;
        const int id = clan->id;
        CheckText(result, "ClanConfig", id, "name", clan->name, false);
        CheckText(result, "ClanConfig", id, "title", clan->title, false);
        CheckText(result, "ClanConfig", id, "description", clan->description, false);
        for (const auto& profession : clan->professions)
            CheckText(result, "ClanConfig", id, "profession", profession, false);
        for (const auto& feature : clan->features)
            CheckText(result, "ClanConfig", id, "feature", feature, false);
        CheckText(result, "ClanConfig", id, "icon", clan->icon, true);
        CheckText(result, "ClanConfig", id, "iconPaid", clan->iconPaid, true);
        CheckText(result, "ClanConfig", id, "symbol", clan->symbol, true);
        CheckText(result, "ClanConfig", id, "preview", clan->preview, true);
        CheckText(result, "ClanConfig", id, "background", clan->background, true);
        for (const auto& entity : clan->clanEntities) {
            if (!entity) continue;
            CheckText(result, "ClanEntityConfig", entity->id, "name", entity->name, false);
            CheckText(result, "ClanEntityConfig", entity->id, "weaponTitle", entity->weaponTitle, false);
            CheckText(result, "ClanEntityConfig", entity->id, "weaponDescription", entity->weaponDescription,
                      false);
            CheckText(result, "ClanEntityConfig", entity->id, "icon", entity->icon, true);
        }
    }
}

// Builds a fresh config and returns it as the base type that the config loader works with. Lists
// keep their order from the data, which matters for the lookups here that take the first match.
std::shared_ptr<::Core::Data::GlobalConfig::ModuleConfig> CustomizationModuleConfig::Read(
    const JsonNode& node) {
    auto config = std::make_shared<CustomizationModuleConfig>();
    config->clanConfigs = node.List<std::shared_ptr<ClanConfig>>("clanConfigs", ReadClan);
    config->sectConfigs = node.List<std::shared_ptr<SectConfig>>("sectConfigs", ReadSect);
    config->attachmentTypeByLevels =
        node.List<AttachmentTypeByLevel>("attachmentTypeByLevels", [](const JsonNode& e) {
            return AttachmentTypeByLevel{e.Get<int>("level", 0), AttachmentOf(e)};
        });
    config->customizationSteps =
        node.List<CustomizationStepConfig>("customizationSteps", [](const JsonNode& e) {
            CustomizationStepConfig step;
            step.Id = static_cast<CustomizationStage>(e.Get<int>("id", 0));
            step.CharacterCustomizationWindowId = Text(e, "characterCustomizationWindowId");
            // The pairs are kept as plain text ids. Nothing checks at this point that the
            // customization or modifier exists, so code that uses a step has to cope with ids that
            // lead nowhere.
            step.Customizations = e.List<CustomizationData>("customizations", [](const JsonNode& pair) {
                return CustomizationData{Text(pair, "customizationId"), Text(pair, "modifierId")};
            });
            return step;
        });
    config->vipLevelCustomizations =
        node.List<VipLevelCustomization>("vipLevelCustomizations", [](const JsonNode& e) {
            return VipLevelCustomization{
                static_cast<GameShared::User::Data::VipCategory>(e.Get<int>("category", 0)),
                Text(e, "slotId"), Text(e, "modelId")};
        });
    config->equipmentForClan = Texts(node, "equipmentForClan");
    config->equipmentForSect = Texts(node, "equipmentForSect");
    return config;
}

}  // namespace Gameplay::Customization
