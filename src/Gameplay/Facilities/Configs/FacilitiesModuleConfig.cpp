/*
 * Reads the look of lair zones, their facilities and facility levels from JSON and answers lookups
 * by id or level number. Reading is lenient: absent texts become empty strings, and Validate later
 * turns gaps into report entries. Once both lists are read, the level colours are copied into each
 * facility level, so a level carries its colour without a further lookup. Failed lookups log an
 * error and return null. Found zones, facilities and levels are returned as pointers into the
 * configuration's own vectors, so they must not outlive it.
 */
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"

#include <algorithm>
#include <cctype>

#include "Core/Data/GlobalConfig/ConfigSprites.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Debug.h"
#include "Engine/JsonData.h"
#include "Utils/ValueChangers/ColorsPresetReader.h"

namespace Gameplay::Facilities::Configs {

namespace {

using Utils::Extensions::ValidationReport;
using Utils::Extensions::ValidationResultType;

void AddError(ValidationReport& result, std::string message) {
    result.items.push_back({std::move(message), ValidationResultType::Error, {}});
}

// Ids are lower case without blanks; digits and underscores pass.
bool IsIdFormatCorrect(const std::string& id) {
    // The parameter is unsigned char because isupper and isspace are undefined for negative
    // values, which a plain char can hold for non-ASCII bytes. "forge_2" passes; "Forge 2" fails
    // for its capital and its blank. An empty id would pass, so CheckId tests for that first.
    return std::none_of(id.begin(), id.end(),
                        [](unsigned char c) { return std::isupper(c) || std::isspace(c); });
}

// Adds at most one error per id: an empty one is reported as empty and is not tested for its
// format.
void CheckId(ValidationReport& result, const std::string& prefix, const std::string& id) {
    if (id.empty())
        AddError(result, prefix + " id is empty");
    else if (!IsIdFormatCorrect(id))
        AddError(result, prefix + " " + id + " id format incorrect");
}

LairFacilityVisualConfig ReadFacility(const Engine::JsonNode& node) {
    LairFacilityVisualConfig facility;
    facility._id = node.Get<std::string>("id", "");
    facility._name = node.Get<std::string>("name", "");
    facility._icon = ::Core::Data::GlobalConfig::ReadNamedSprite(node, "icon");
    // The second field, the colour, stays null here because the presets belong to the whole module
    // and are not known while a single facility is read.
    facility._levels = node.List<LairFacilityLevelVisualConfig>("levels", [](const Engine::JsonNode& level) {
        return LairFacilityLevelVisualConfig{level.Get<std::string>("icon", ""), nullptr};
    });
    return facility;
}

LairZoneVisualConfig ReadZone(const Engine::JsonNode& node) {
    LairZoneVisualConfig zone;
    zone._id = node.Get<std::string>("id", "");
    zone._name = node.Get<std::string>("name", "");
    zone._icon = ::Core::Data::GlobalConfig::ReadNamedSprite(node, "icon");
    zone._facilities = node.List<LairFacilityVisualConfig>("facilities", ReadFacility);
    return zone;
}

}  // namespace

// ApplyLevelColors has to come last: it walks the zones and picks from the presets, so run earlier
// it would find one of the lists empty.
std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> FacilitiesModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<FacilitiesModuleConfig>();
    config->_zones = node.List<LairZoneVisualConfig>("zones", ReadZone);
    config->_levelColorPresets = node.List<std::shared_ptr<const Utils::ValueChangers::ColorsPreset>>(
        "levelColorPresets", Utils::ValueChangers::ReadColorsPreset);
    config->ApplyLevelColors();
    return config;
}

// Levels count from 1 while the vector counts from 0. With three entries, level 3 returns
// _levels[2] and level 4 logs an error and returns null. The lower bound matters too: level 0
// would otherwise pass the size check and index -1.
const LairFacilityLevelVisualConfig* LairFacilityVisualConfig::GetLevel(std::int32_t level) const {
    if (level >= 1 && static_cast<std::size_t>(level) <= _levels.size()) return &_levels[level - 1];
    Engine::Debug::LogError("LairFacilityLevelVisualConfig not found " + std::to_string(level));
    return nullptr;
}

// Ids are compared exactly, including case. With duplicate ids the first entry wins, and Validate
// does not report duplicates.
const LairFacilityVisualConfig* LairZoneVisualConfig::GetFacility(const std::string& facilityId) const {
    for (const LairFacilityVisualConfig& facility : _facilities)
        if (facility.Id() == facilityId) return &facility;
    Engine::Debug::LogError("LairFacilityVisualConfig not found " + facilityId);
    return nullptr;
}

const LairZoneVisualConfig* FacilitiesModuleConfig::GetZone(const std::string& zoneId) const {
    for (const LairZoneVisualConfig& zone : _zones)
        if (zone.Id() == zoneId) return &zone;
    Engine::Debug::LogError("LairZoneVisualConfig not found " + zoneId);
    return nullptr;
}

// Searches zone by zone in configuration order, so a facility id used in two zones resolves to the
// earlier zone's entry.
const LairFacilityVisualConfig* FacilitiesModuleConfig::GetFacility(const std::string& facilityId) const {
    for (const LairZoneVisualConfig& zone : _zones)
        if (const LairFacilityVisualConfig* facility = zone.GetFacility(facilityId)) return facility;
    Engine::Debug::LogError("LairFacilityVisualConfig not found " + facilityId);
    return nullptr;
}

// Presets belong to the level number, not to a facility: level 2 of each facility shares the
// preset at index 1. The result is a shared pointer, so unlike the other lookups it stays valid on
// its own.
std::shared_ptr<const Utils::ValueChangers::ColorsPreset> FacilitiesModuleConfig::GetLevelColor(
    std::int32_t level) const {
    if (level >= 1 && static_cast<std::size_t>(level) <= _levelColorPresets.size())
        return _levelColorPresets[level - 1];
    Engine::Debug::LogError("LairLevelColorConfig not found " + std::to_string(level));
    return nullptr;
}

// Collects problems instead of stopping at the first, so one run reports the whole configuration.
// The base class's checks come first. Names are not checked themselves; they appear in the icon
// messages to help find the entry.
void FacilitiesModuleConfig::Validate(ValidationReport& result) const {
    ModuleConfig::Validate(result);
    for (const LairZoneVisualConfig& zone : _zones) {
        CheckId(result, "LairZoneVisualConfig", zone.Id());
        if (!zone.Icon())
            AddError(result, "LairZoneVisualConfig " + zone.Id() + " icon " + zone.Name() + " is null");
        for (const LairFacilityVisualConfig& facility : zone.Facilities()) {
            CheckId(result, "LairFacilityVisualConfig", facility.Id());
            if (!facility.Icon())
                AddError(result, "LairFacilityVisualConfig " + facility.Id() + " icon " + facility.Name() +
                                     " is null");
            for (const LairFacilityLevelVisualConfig& level : facility.Levels())
                if (level.Icon().empty())
                    AddError(result,
                             "LairFacilityLevelConfig " + facility.Id() + " level icon is null or empty");
        }
    }
}

// Index i takes the colour of level i + 1, so the first entry gets level 1. If a facility has five
// levels but there are four presets, the fifth asks for level 5, which logs an error and leaves
// its colour null.
void FacilitiesModuleConfig::ApplyLevelColors() {
    for (LairZoneVisualConfig& zone : _zones)
        for (LairFacilityVisualConfig& facility : zone._facilities)
            for (std::size_t i = 0; i < facility._levels.size(); ++i)
                facility._levels[i].SetColorConfig(GetLevelColor(static_cast<std::int32_t>(i) + 1));
}

}  // namespace Gameplay::Facilities::Configs
