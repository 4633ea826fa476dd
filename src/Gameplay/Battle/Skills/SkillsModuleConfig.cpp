/*
 * Builds the skills module's settings from a JSON node, list by list, giving each scalar field a
 * fallback so that a missing key does not leave it unset. Enums are stored as numbers and pass
 * through one helper, while rarities have their own reader because their colours need an extra
 * step.
 */
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"

#include "Engine/JsonData.h"
#include "Utils/ValueChangers/ColorsPresetReader.h"

namespace Gameplay::Battle::Skills {

namespace {

using Engine::JsonNode;

// Works on the enum's number in both directions: the fallback is turned into an int for Get, and
// the result is cast back.
template <class TEnum>
TEnum EnumField(const JsonNode& node, const char* key, TEnum fallback) {
    return static_cast<TEnum>(node.Get<int>(key, static_cast<int>(fallback)));
}

// A rarity that does not mention isAvailable is read as unavailable.
SkillRarity ReadRarity(const JsonNode& node) {
    SkillRarity record;
    record.rarity = static_cast<std::uint32_t>(node.Get<int>("rarity", 0));
    record.localization = node.Get<std::string>("localization", "");
    record.tagLocalization = node.Get<std::string>("tagLocalization", "");
    record.isAvailable = node.Get<bool>("isAvailable", false);
    // The default colours stay in place both when the key is missing and when the preset reader
    // returns nothing.
    if (auto preset = node.Optional("colorsPreset"))
        if (auto colors = Utils::ValueChangers::ReadColorsPreset(*preset)) record.colorsPreset = *colors;
    return record;
}

}  // namespace

// Returns the base type, so callers must cast to reach the skill lists.
std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> SkillsModuleConfig::Read(const JsonNode& node) {
    auto config = std::make_shared<SkillsModuleConfig>();
    config->mergeEnabled = node.Get<bool>("mergeEnabled", false);
    config->playerInitialSkills = node.List<BattleSkillSO>("playerInitialSkills", [](const JsonNode& entry) {
        // A missing level becomes 1, not the 0 that the struct itself defaults to. Id and level
        // together select the static record.
        return BattleSkillSO{entry.Get<std::string>("id", ""), entry.Get<int>("level", 1)};
    });
    config->skillLevels = node.List<SkillRarity>("skillLevels", ReadRarity);
    config->skillsDeckCategories =
        node.List<SkillsDeckCategory>("skillsDeckCategories", [](const JsonNode& entry) {
            // The braces fill the struct by position, so these values must follow the order of its
            // fields.
            return SkillsDeckCategory{EnumField(entry, "category", SkillsCategory::Active),
                                      entry.Get<std::string>("icon", ""),
                                      entry.Get<std::string>("localization", "")};
        });
    config->skillsDeckTypes = node.List<SkillsDeckType>("skillsDeckTypes", [](const JsonNode& entry) {
        return SkillsDeckType{EnumField(entry, "deckType", DeckType::Pve), entry.Get<std::string>("icon", ""),
                              entry.Get<std::string>("localization", ""),
                              entry.Get<std::string>("tagLocalization", "")};
    });
    config->skillSortTypes = node.List<SkillSortTypeData>("skillSortTypes", [](const JsonNode& entry) {
        return SkillSortTypeData{EnumField(entry, "sortType", SkillSortType::AllSkills),
                                 entry.Get<std::string>("localization", "")};
    });
    return config;
}

}  // namespace Gameplay::Battle::Skills
