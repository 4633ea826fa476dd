/*
 * Builds the location module's configuration from one JSON node and answers id lookups on the
 * result. Read fills the lists through the helper readers at the top, one record per JSON element,
 * and does no checks across records itself. The lookups index nothing: they scan the lists front
 * to back, so list order decides which of two records with the same id is found. Validate is a
 * separate pass over the actor types that collects problems in a report and changes nothing in the
 * configuration.
 */
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"

#include <map>
#include <set>

#include "Engine/Debug.h"
#include "Engine/JsonData.h"
#include "Utils/Validation/FieldValidator.h"

namespace Gameplay::Location::Configuration {

namespace {

// Linear scan shared by the scene and location lookups. Null records are skipped, and with
// duplicate ids the earlier record hides the later one. T needs a public id member. Passing
// logError as false lets a caller probe for an id that may be absent without leaving an error in
// the log.
template <class T>
std::shared_ptr<const T> FirstById(const std::vector<std::shared_ptr<const T>>& records,
                                   const std::string& id, bool logError, const char* missText) {
    for (const auto& record : records)
        if (record && record->id == id) return record;
    if (logError) Engine::Debug::LogError(missText + id);
    return nullptr;
}

// Enums are stored in the JSON as their numbers, so a locationType of 1 reads as Event. The number
// is cast without a range check, and renumbering an enumerator changes the meaning of existing
// data.
template <class TEnum>
TEnum ReadEnum(const Engine::JsonNode& node, const std::string& key, TEnum fallback) {
    return static_cast<TEnum>(node.Get<std::int32_t>(key, static_cast<std::int32_t>(fallback)));
}

std::shared_ptr<const LocationSceneConfig> ReadScene(const Engine::JsonNode& node) {
    auto scene = std::make_shared<LocationSceneConfig>();
    // The id is read without a fallback because lookups depend on it; the other fields have
    // defaults and may be left out.
    scene->id = node["id"].As<std::string>();
    scene->show = node.Get<bool>("show", true);
    scene->locationScenes = node.List<std::string>(
        "locationScenes", [](const Engine::JsonNode& e) { return e.As<std::string>(); });
    scene->sceneBundle = node.Get<std::string>("sceneBundle", "");
    scene->locationTriggersKey = node.Get<std::string>("locationTriggersKey", "");
    scene->locationBenchmarkKey = node.Get<std::string>("locationBenchmarkKey", "");
    scene->musicId = ReadEnum(node, "musicId", MusicId::None);
    // Without this key the provider stays Predefined, the member's default. Naming
    // "PredefinedMusicProvider" gives the same result, which is why that name passes through
    // without an assignment; a name that is neither of the two is reported through Fail.
    if (auto provider = node.Optional("musicProvider")) {
        const auto kind = provider->As<std::string>();
        if (kind == "SectMusicProvider")
            scene->musicProvider = LocationSceneConfig::MusicProviderKind::Sect;
        else if (kind != "PredefinedMusicProvider")
            provider->Fail("unknown music provider \"" + kind + "\"");
    }
    return scene;
}

// Most fallbacks are the values the fresh LocationConfig already holds, so the defaults are kept
// in one place, the class. A location without "isRivuruvSenseEnabled" therefore stays true, and
// one without "locationCompleteScreenId" keeps "LocationGeneralCompletePopupView". Changing a
// default there changes each location that omits the key.
std::shared_ptr<const LocationConfig> ReadLocation(const Engine::JsonNode& node) {
    auto config = std::make_shared<LocationConfig>();
    config->id = node["id"].As<std::string>();
    config->locationSceneId = node.Get<std::string>("locationSceneId", "");
    config->musicId = ReadEnum(node, "musicId", config->musicId);
    config->levelUpOnComplete = node.Get<bool>("levelUpOnComplete", config->levelUpOnComplete);
    config->locationType = ReadEnum(node, "locationType", config->locationType);
    config->locationBundle = node.Get<std::string>("locationBundle", "");
    config->customizationStage = ReadEnum(node, "customizationStage", config->customizationStage);
    config->locationCompleteScreenId =
        node.Get<std::string>("locationCompleteScreenId", config->locationCompleteScreenId);
    config->locationIncompleteScreenId =
        node.Get<std::string>("locationIncompleteScreenId", config->locationIncompleteScreenId);
    config->questsListLocationKey = node.Get<std::string>("questsListLocationKey", "");
    config->completeMode = ReadEnum(node, "completeMode", config->completeMode);
    config->isRivuruvSenseEnabled = node.Get<bool>("isRivuruvSenseEnabled", config->isRivuruvSenseEnabled);
    config->isFacilityBuildingEnabled =
        node.Get<bool>("isFacilityBuildingEnabled", config->isFacilityBuildingEnabled);
    config->isChatEnabled = node.Get<bool>("isChatEnabled", config->isChatEnabled);
    return config;
}

// The group's name serves only to label messages in Validate; the id lookups ignore it and search
// across the groups.
ActorTypeGroupSO ReadGroup(const Engine::JsonNode& node) {
    ActorTypeGroupSO group;
    group.name = node.Get<std::string>("name", "");
    group.m_actorTypes =
        node.List<std::shared_ptr<const ActorType>>("m_actorTypes", [](const Engine::JsonNode& e) {
            auto type = std::make_shared<ActorType>();
            type->_id = e["id"].As<std::string>();
            type->_actorConfigType = ReadEnum(e, "type", type->_actorConfigType);
            type->_placeOnNavmesh = e.Get<bool>("placeOnNavmesh", false);
            type->_visibleOnHidden = e.Get<bool>("visibleOnHidden", false);
            type->_visualId = e.Get<std::string>("visualId", "");
            // A missing key and an explicit null both leave _asset unset. Such a type can still
            // carry a visualId and rely on another type for the visual, which ActorVisualById and
            // Validate both allow for.
            if (auto visual = e.Optional("visual"); visual && !visual->IsNull())
                type->_asset =
                    std::make_shared<Core::Data::AssetsManager::AssetReference>(visual->As<std::string>());
            type->_assetLink = e.Get<bool>("assetLink", true);
            type->_mapVisual = e.Get<bool>("mapVisual", false);
            type->_mapVisualId = e.Get<std::string>("mapVisualId", "");
            type->_isUnique = e.Get<bool>("isUnique", false);
            return std::shared_ptr<const ActorType>(type);
        });
    return group;
}

// Type and property fall back to DamageConfig's own defaults, the numeric fields to zero; only the
// id has no fallback.
GameShared::Static::Core::DamageConfig ReadImpact(const Engine::JsonNode& node) {
    GameShared::Static::Core::DamageConfig impact;
    impact.Id = node["id"].As<std::string>();
    impact.Type = ReadEnum(node, "type", impact.Type);
    impact.Value = node.Get<std::int32_t>("value", 0);
    impact.Property = ReadEnum(node, "property", impact.Property);
    impact.Initial = node.Get<float>("initial", 0.0f);
    impact.Period = node.Get<float>("period", 0.0f);
    return impact;
}

}  // namespace

std::shared_ptr<const LocationSceneConfig> LocationModuleConfig::LocationSceneById(const std::string& id,
                                                                                   bool logError) const {
    return FirstById(_locationScenes, id, logError, "Could not find location scene with id: ");
}

std::shared_ptr<const LocationConfig> LocationModuleConfig::LocationConfigById(const std::string& id,
                                                                               bool logError) const {
    return FirstById(_locationConfigs, id, logError, "Could not find location config with id: ");
}

// Unlike the scene and location lookups there is no silent mode, so each miss writes an error to
// the log.
std::shared_ptr<const ActorType> LocationModuleConfig::ActorTypeById(const std::string& id) const {
    for (const auto& group : _actorTypeGroups)
        for (const auto& type : group.m_actorTypes)
            if (type && type->Id() == id) return type;
    Engine::Debug::LogError("ActorType not found id: " + id);
    return nullptr;
}

// Types that match the visualId but have no visual of their own are passed over, so the search
// goes on to the type that supplies it. Example: the first type has visualId "x" and no visual, a
// later one has "x" with a visual; the later one's reference is returned.
std::shared_ptr<Core::Data::AssetsManager::AssetReference> LocationModuleConfig::ActorVisualById(
    const std::string& visualId) const {
    for (const auto& group : _actorTypeGroups)
        for (const auto& type : group.m_actorTypes)
            if (type && type->VisualId() == visualId && type->Visual()) return type->Visual();
    Engine::Debug::LogError("ActorType not found visualId: " + visualId);
    return nullptr;
}

// Works in two passes over the actor types. The first checks ids and gathers the usable visuals by
// visualId; the second checks that each type's visualId was gathered. They can't be merged,
// because a type may refer to a visual that only a later group supplies. Scenes, locations and
// impacts are not examined here.
void LocationModuleConfig::Validate(Utils::Extensions::ValidationReport& result) const {
    ModuleConfig::Validate(result);
    // Stamps each message with this module's name, so that it can be told apart from other
    // modules' entries in the report.
    auto error = [&](std::string message) {
        result.items.push_back({std::move(message), Utils::Extensions::ValidationResultType::Error, Name()});
    };
    // One set spans the groups, so an id must be unique across the whole configuration and not
    // just within its group, matching how ActorTypeById searches.
    std::set<std::string> ids;
    std::map<std::string, std::shared_ptr<Core::Data::AssetsManager::AssetReference>> visuals;
    for (const auto& group : _actorTypeGroups) {
        for (const auto& type : group.m_actorTypes) {
            if (!type) continue;
            const std::string name = "ActorType " + group.name + "." + type->Id();
            if (!ids.insert(type->Id()).second) error(name + " id is duplicated");
            const auto visual = type->Visual();
            // Having no visual is no error at this point; the second pass decides whether some
            // other type provides one. The id check comes before this line so that it covers these
            // types too.
            if (!visual) continue;
            std::string message;
            if (Utils::Validation::FieldValidator::ValidateAssetReference(visual.get(), message)) {
                // Only references that pass the check enter the map, and the first one for a
                // visualId is kept. Two types may share a visualId as long as just one brings a
                // valid visual: with "x" on three types and valid visuals on two of them, one
                // duplicate is reported.
                if (!visuals.emplace(type->VisualId(), visual).second)
                    error(name + " visualId " + type->VisualId() + " is duplicated");
            } else {
                error("SpriteAssetReferenceById AssetReference error: " + message);
            }
        }
    }
    // A type whose only visual failed the check above gets a second error here, since its visualId
    // never reached the map.
    for (const auto& group : _actorTypeGroups)
        for (const auto& type : group.m_actorTypes)
            if (type && !visuals.contains(type->VisualId()))
                error("ActorType " + group.name + "." + type->Id() + " visualId " + type->VisualId() +
                      " not found");
}

// Returns the base type so that the loader can treat this module like others. The lists are filled
// in the order of the JSON, and that order is what the first-match lookups rely on.
std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> LocationModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<LocationModuleConfig>();
    config->_locationScenes =
        node.List<std::shared_ptr<const LocationSceneConfig>>("locationScenes", ReadScene);
    config->_locationConfigs =
        node.List<std::shared_ptr<const LocationConfig>>("locationConfigs", ReadLocation);
    config->_bloodMinimumForRestart = node.Get<std::int32_t>("bloodMinimumForRestart", 0);
    config->_actorTypeGroups = node.List<ActorTypeGroupSO>("actorTypeGroups", ReadGroup);
    config->_preInitializationObjects =
        node.List<PreInitializationData>("preInitializationObjects", [](const Engine::JsonNode& e) {
            // The key is read without a fallback, while the type defaults to LoadAsset and the
            // count to 0.
            PreInitializationData data;
            data.initializationType = ReadEnum(e, "initializationType", data.initializationType);
            data.key = e["key"].As<std::string>();
            data.count = e.Get<std::int32_t>("count", 0);
            return data;
        });
    config->_impacts = node.List<GameShared::Static::Core::DamageConfig>("impacts", ReadImpact);
    return config;
}

}  // namespace Gameplay::Location::Configuration
