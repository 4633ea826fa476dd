/*
 * Turns JSON description files into addressable asset factories and makes the app's item storages
 * the current source of item visuals. Each Register function loads its file, checks and reads the
 * records into plain values, and registers factories that capture copies of them, so loading an
 * asset doesn't read the file again. A malformed record therefore fails at registration and not at
 * the first load. Items get one asset per record, while skill looks, quest icons and interaction
 * templates get one asset per file. JoinItemVisualsToApp ties it together: it registers everything
 * first and installs the storages last.
 */
#include "Gameplay/GameplayFlow/AppItemVisuals.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ConfigSprites.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Engine/JsonData.h"
#include "Gameplay/Interfaces/QuestIconsMap.h"
#include "Gameplay/Items/InventoryItemVisualStorage.h"
#include "Gameplay/Lobby/Emotes/EmoteVisualConfig.h"
#include "Gameplay/Location/TemplateInteractions.h"
#include "Gameplay/NewBattle/BattleSkillVisualMapping.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Utils/ValueChangers/ColorsPresetReader.h"

namespace Gameplay::Items {

namespace {

// Used both as the prefix of an asset's name and as its registered type, for emotes too: an item
// with id "coin" becomes "InventoryItemVisualConfig/coin".
constexpr const char* AssetTypeName = "InventoryItemVisualConfig";

// The spellings accepted in a record's "type". The size is written out and must match the entries:
// a larger one would leave a null name, which ReadType would then compare with a string.
constexpr std::array<std::pair<const char*, ItemType>, 6> ItemTypeNames{{
    {"None", ItemType::None},
    {"Currency", ItemType::Currency},
    {"Blueprint", ItemType::Blueprint},
    {"Lootbox", ItemType::Lootbox},
    {"Skill", ItemType::Skill},
    {"Emote", ItemType::Emote},
}};

// Compares exact text, so "skill" in lower case is refused. No return follows Fail, so the
// function relies on it throwing.
ItemType ReadType(const Engine::JsonNode& node) {
    const std::string name = node.As<std::string>();
    for (const auto& [each, type] : ItemTypeNames)
        if (name == each) return type;
    node.Fail("unknown item type '" + name + "'");
}

// "id" and "name" are required, while the other texts default to empty. Without "type" the item
// keeps the default of InventoryItemVisualConfig; a type that is present but unknown fails instead
// of falling back to it.
InventoryItemVisualConfig ReadItem(const Engine::JsonNode& node) {
    InventoryItemVisualConfig item;
    item._id = node["id"].As<std::string>();
    item._name = node["name"].As<std::string>();
    item._description = node.Get<std::string>("description", {});
    item._iconName = node.Get<std::string>("iconName", {});
    item._iconBig = node.Get<std::string>("iconBig", {});
    if (auto type = node.Optional("type")) item._type = ReadType(*type);
    // The id ends the asset's name, so an empty one would register a bare
    // "InventoryItemVisualConfig/".
    if (item._id.empty()) node["id"].Fail("an item needs its id");
    return item;
}

// The skill records of whatever static data the app holds at the lookup.
class AppSkillStatics final : public NewBattle::Core::Skill::ISkillStaticSource {
public:
    const GameShared::Static::Core::SkillStatic& GetSkillStatic(
        const GameShared::Config::SkillId& id) const override {
        const auto global = ::Core::App::GlobalConfig();
        const auto statics = global ? global->StaticConfigs() : nullptr;
        // The result is a reference and can't express absence, so missing static data has to
        // throw. The configuration is looked up on each call, which lets a mapping be made before
        // the static data is there.
        if (!statics) throw std::logic_error("skill look of " + id.ToString() + ": no static data");
        // Records are shared by the registry and outlive a later load.
        return *statics->Get<GameShared::Static::Core::SkillStatic>(id);
    }
};

}  // namespace

void RegisterSkillVisualMapping(const std::filesystem::path& relative) {
    nlohmann::json doc;
    const Engine::JsonNode root = Engine::JsonNode::Load(Engine::AssetData::PathOf(relative), doc);
    std::vector<NewBattle::SkillVisualPair> pairs;
    for (const Engine::JsonNode& node : root["visuals"].Elements()) {
        auto visual = std::make_shared<NewBattle::BattleSkillVisual>();
        visual->id = node["id"].As<std::string>();
        visual->nameLocalizationKey = node.Get<std::string>("name", {});
        visual->narrativeDescriptionLocalizationKey = node.Get<std::string>("description", {});
        visual->iconName = node.Get<std::string>("icon", {});
        if (visual->id.empty()) node["id"].Fail("a skill look needs its id");
        // The attack the skill user plays: without one no attack clip runs and no hit moment comes.
        if (auto attack = node.Optional("attackType")) {
            const int kind = attack->As<int>();
            // The cast below checks nothing itself, so the range is enforced here with both ends
            // included: 20 and 27 pass, 19 and 28 fail.
            if (kind < 20 || kind > 27) attack->Fail("an attack kind is 20 to 27");
            visual->attackType = static_cast<NewBattle::CharacterAnimationType>(kind);
        }
        // Braced initialisers run left to right, so the id is read before the pointer is moved
        // away.
        pairs.push_back({visual->id, std::move(visual)});
    }
    Engine::Addressables::AddressableAssets::RegisterAsset(
        "BattleSkillVisualMapping",
        [pairs] {
            auto mapping =
                std::make_shared<NewBattle::BattleSkillVisualMapping>(std::make_shared<AppSkillStatics>());
            // Copies the list of pairs but not the looks behind their pointers: mappings from
            // separate loads share the same BattleSkillVisual objects, and a change to one look
            // shows in all of them.
            mapping->skillVisualPairs = pairs;
            return mapping;
        },
        "BattleSkillVisualMapping");
}

void RegisterQuestIconsMap(const std::filesystem::path& relative) {
    nlohmann::json doc;
    const Engine::JsonNode root = Engine::JsonNode::Load(Engine::AssetData::PathOf(relative), doc);
    std::vector<Progression::QuestVisualData> visuals;
    for (const Engine::JsonNode& node : root["visuals"].Elements()) {
        Progression::QuestVisualData visual{node["key"].As<std::string>(),
                                            ::Core::Data::GlobalConfig::ReadNamedSprite(node, "icon")};
        if (visual.Key.empty()) node["key"].Fail("a quest icon needs its key");
        visuals.push_back(std::move(visual));
    }
    // Reached only when every record has passed, so a bad icon file registers nothing. Each load
    // builds a new map with its own copy of the list.
    Engine::Addressables::AddressableAssets::RegisterAsset(
        "QuestIconsMap",
        [visuals] {
            auto map = std::make_shared<Progression::QuestIconsMap>();
            map->questVisuals = visuals;
            return map;
        },
        "QuestIconsMap");
}

void RegisterTemplateInteractions(const std::filesystem::path& relative) {
    nlohmann::json doc;
    const Engine::JsonNode root = Engine::JsonNode::Load(Engine::AssetData::PathOf(relative), doc);
    using Template = Location::TemplateInteractions::InteractionTemplate;
    std::vector<Template> templates;
    for (const Engine::JsonNode& node : root["templates"].Elements()) {
        // The id is checked before the template is built: with ids 1, 2, 1 the third record fails,
        // and the error points at that record's own "id".
        const auto id = node["id"].As<std::int32_t>();
        // The first of two with one id would hide the second: a mistake in the file.
        for (const Template& earlier : templates)
            if (earlier.Id() == id) node["id"].Fail("two templates with id " + std::to_string(id));
        const std::string button = node["button"].As<std::string>();
        if (button.empty()) node["button"].Fail("a template needs its button");
        // The sound number is cast as it stands, and a record without "sound" gets 0.
        templates.emplace_back(id, ::Core::Data::GlobalConfig::ReadNamedSprite(node, "icon"), button,
                               static_cast<::Core::Media::SoundId>(node.Get<std::int32_t>("sound", 0)));
    }
    Engine::Addressables::AddressableAssets::RegisterAsset(
        "TemplateInteractions",
        [templates] {
            auto set = std::make_shared<Location::TemplateInteractions>();
            set->templates = templates;
            return set;
        },
        "TemplateInteractions");
}

void RegisterInventoryItemAssets(const std::filesystem::path& relative) {
    nlohmann::json doc;
    const Engine::JsonNode root = Engine::JsonNode::Load(Engine::AssetData::PathOf(relative), doc);
    // A file without its list describes nothing: a mistake rather than an empty game.
    for (const Engine::JsonNode& node : root["items"].Elements()) {
        // Items are registered one by one as they are read, so a bad third record throws with the
        // first two already registered.
        const InventoryItemVisualConfig item = ReadItem(node);
        // Each load makes a fresh asset of the record, as loading an editor asset would.
        if (item._type == ItemType::Emote) {
            Lobby::Emotes::EmoteVisualConfig emote;
            // Assigns through the base class to copy the common fields only; the emote's own
            // fields are filled in below.
            static_cast<InventoryItemVisualConfig&>(emote) = item;
            emote.animationIndex = node.Get<std::int32_t>("animationIndex", 1);
            // Without a preset the emote keeps its default colours. The preset is copied by value
            // into the emote, and so into the factory.
            if (auto preset = node.Optional("colorsPreset"))
                emote._colorsPreset = *Utils::ValueChangers::ReadColorsPreset(*preset);
            emote._previewSounds =
                node.List<::Core::Media::SoundId>("previewSounds", [](const Engine::JsonNode& id) {
                    return static_cast<::Core::Media::SoundId>(id.As<std::int32_t>());
                });
            // An emote needs its own factory because the plain one below would build only the base
            // class and lose the animation, colours and sounds. The continue then keeps that plain
            // factory from being registered under the same name.
            Engine::Addressables::AddressableAssets::RegisterAsset(
                std::string(AssetTypeName) + "/" + item._id,
                [emote] { return std::make_shared<Lobby::Emotes::EmoteVisualConfig>(emote); }, AssetTypeName);
            continue;
        }
        Engine::Addressables::AddressableAssets::RegisterAsset(
            std::string(AssetTypeName) + "/" + item._id,
            [item] { return std::make_shared<InventoryItemVisualConfig>(item); }, AssetTypeName);
    }
}

void JoinItemVisualsToApp(Core::App& app) {
    // Static, so the subscription outlives this call; a later call replaces it with the new app's.
    static Engine::Subscription appDestroyed;
    const auto global = Core::App::GlobalConfig();
    const auto storages = global ? global->ItemStorages() : nullptr;
    if (!storages) return;
    RegisterInventoryItemAssets();
    RegisterSkillVisualMapping();
    RegisterQuestIconsMap();
    RegisterTemplateInteractions();
    // Comes after the registrations, so if one of them throws, the current storage is left as it
    // was.
    IInventoryItemVisualStorage::SetCurrent(std::make_shared<ItemStoragesVisualStorage>(storages));
    // Clears the current storage with the app, so that the static slot doesn't keep the app's item
    // storages in use after it.
    appDestroyed = app.OnAppDestroy.Subscribe([] { IInventoryItemVisualStorage::SetCurrent(nullptr); });
}

}  // namespace Gameplay::Items
