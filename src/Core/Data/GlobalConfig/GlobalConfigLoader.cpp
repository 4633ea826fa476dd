/*
 * Builds a GlobalConfig from a JSON file that names further files: build data, module
 * configurations and item storages, all resolved against its own folder. Each module file states
 * its type, which selects a reader from a registry keyed by class name; the parts common to all
 * modules are then added in one place. The registry is a single table shared by all loads, and
 * SetReader can extend it or replace entries before a load. Dialog options are laid over the
 * defaults that the GlobalConfig constructor sets.
 */
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "Core/Data/AssetsManager/IdTablesReader.h"
#include "Core/Graphics/RenderingModuleConfig.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/AssetData.h"
#include "Engine/JsonData.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/Dungeons/DungeonModuleConfig.h"
#include "Gameplay/Equipment/Configuration/EquipmentModuleConfig.h"
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Gameplay/Interfaces/GameplayModuleConfig.h"
#include "Gameplay/Leaderboards/LeaderboardsModuleConfig.h"
#include "Gameplay/Lobby/Map/MapModuleConfig.h"
#include "Gameplay/Lobby/Navigation/LobbyModuleConfig.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Gameplay/Location/Dialog/Data/DialogModuleConfig.h"
#include "Gameplay/Mail/MailModuleConfig.h"
#include "Gameplay/Notifications/NotificationsModuleConfig.h"
#include "Gameplay/Online/OnlineModuleConfig.h"
#include "Gameplay/Progression/ProgressionModuleConfig.h"
#include "Gameplay/Progression/Quest/QuestsModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Unions/UnionModuleConfig.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Network/GameShared/Static/Core/JsonConfigReader.h"
#include "Services/Wallets/WalletModuleConfig.h"

namespace Core::Data::GlobalConfig {

namespace {

using Engine::JsonNode;

// Reads the list under key as strings, converting element by element.
std::vector<std::string> Texts(const JsonNode& node, const std::string& key) {
    return node.List<std::string>(key, [](const JsonNode& element) { return element.As<std::string>(); });
}

std::shared_ptr<ModuleConfig> ReadGameplayModuleConfig(const JsonNode& node) {
    auto config = std::make_shared<::Gameplay::GameplayFlow::GameplayModuleConfig>();
    // Falls back to the value the new object already has, so the default is defined in the class
    // alone.
    config->showMissionCompleted = node.Get<bool>("showMissionCompleted", config->showMissionCompleted);
    config->supportedLanguages = Texts(node, "supportedLanguages");
    return config;
}

// The module configuration types whose readers exist, by class name.
std::unordered_map<std::string, GlobalConfigLoader::Reader>& Readers() {
    // Created on the first call, so a SetReader call made during static initialization already
    // finds the built-in entries. Nothing locks the map afterwards, so changing it must not
    // overlap a load on another thread.
    static std::unordered_map<std::string, GlobalConfigLoader::Reader> readers{
        {"GameplayModuleConfig", ReadGameplayModuleConfig},
        {"AccountModuleConfig", Meta::AccountManager::AccountModuleConfig::Read},
        {"ProgressionModuleConfig", ::Gameplay::Progression::ProgressionModuleConfig::Read},
        {"LocationModuleConfig", ::Gameplay::Location::Configuration::LocationModuleConfig::Read},
        {"FacilitiesModuleConfig", ::Gameplay::Facilities::Configs::FacilitiesModuleConfig::Read},
        {"DungeonModuleConfig", ::Gameplay::Dungeons::DungeonModuleConfig::Read},
        {"CustomizationModuleConfig", ::Gameplay::Customization::CustomizationModuleConfig::Read},
        {"EquipmentModuleConfig", ::Gameplay::Equipment::Configuration::EquipmentModuleConfig::Read},
        {"MapModuleConfig", ::Gameplay::Lobby::Map::MapModuleConfig::Read},
        {"InAppModuleConfig", ::Gameplay::Shop::Configs::InAppModuleConfig::Read},
        {"BattleModuleConfig", ::Gameplay::Battle::BattleModuleConfig::Read},
        {"DialogModuleConfig", ::Gameplay::Location::Dialog::DialogModuleConfig::Read},
        {"OnlineModuleConfig", ::Gameplay::Online::OnlineModuleConfig::Read},
        {"SkillsModuleConfig", ::Gameplay::Battle::Skills::SkillsModuleConfig::Read},
        {"UnionModuleConfig", ::Gameplay::Unions::UnionModuleConfig::Read},
        {"MailModuleConfig", ::Gameplay::Mail::MailModuleConfig::Read},
        {"NotificationsModuleConfig", ::Gameplay::Notifications::NotificationsModuleConfig::Read},
        {"WalletModuleConfig", ::Services::Wallets::WalletModuleConfig::Read},
        {"RenderingModuleConfig", ::Core::Graphics::RenderingModuleConfig::Read},
        {"LobbyModuleConfig", ::Gameplay::Lobby::Navigation::LobbyModuleConfig::Read},
        {"LeaderboardsModuleConfig", ::Gameplay::Leaderboards::LeaderboardsModuleConfig::Read},
        {"QuestsModuleConfig", ::Gameplay::Progression::Quest::QuestsModuleConfig::Read},
    };
    return readers;
}

Data::BuildData ReadBuildData(const JsonNode& node) {
    Data::BuildData data;
    // A file without a build number counts as a production build.
    data.buildNumber = node.Get<int>("buildNumber", Data::BuildData::ProductionBuildNumber);
    data.ignoreAssetsAdresses = Texts(node, "ignoreAssetsAdresses");
    data.ignoreGroupsPostfixes = Texts(node, "ignoreGroupsPostfixes");
    data.remoteUrl = node.Get<std::string>("remoteUrl", "");
    // Off unless the file asks for it. While it is off, GlobalConfig::ClientConfigAddressables
    // ignores the record read below and uses the override or the registry.
    data.useLocalAddressablesConfig = node.Get<bool>("useLocalAddressablesConfig", false);
    if (auto addressables = node.Optional("clientConfigAddressables")) {
        namespace Json = GameShared::Static::Core::Json;
        try {
            Json::Read(addressables->Value(), data.clientConfigAddressables, Json::Mode::Fast);
        } catch (const GameShared::Static::Core::JsonConfigException& e) {
            // Reports the reader's message through the node it came from, as the other errors of
            // this file are.
            addressables->Fail(e.what());
        }
    }
    return data;
}

// Turns one module document into its object: the type picks the reader, the reader fills its own
// fields, and the url and id tables follow for every type, so a reader need not handle them.
std::shared_ptr<ModuleConfig> ReadModuleConfig(const JsonNode& node) {
    const JsonNode type = node["type"];
    const auto it = Readers().find(type.As<std::string>());
    // An unregistered type ends the load instead of being skipped, so a new module class needs an
    // entry in Readers or a SetReader call first.
    if (it == Readers().end())
        type.Fail("unknown module configuration type '" + type.As<std::string>() + "'");
    auto config = it->second(node);
    // Checked here because the next two steps dereference the result.
    if (!config) type.Fail("its reader made no module configuration");
    config->SetUrl(node.Get<std::string>("url", ""));
    AssetsManager::ReadIdTables(node, *config);
    return config;
}

}  // namespace

// Catches nothing, so an error in any of the files reaches the caller, and the partly filled
// configuration is dropped with the local pointer.
std::shared_ptr<GlobalConfig> GlobalConfigLoader::Load(const std::filesystem::path& globalFile) {
    nlohmann::json doc;
    const JsonNode root = JsonNode::Load(globalFile, doc);
    const auto folder = globalFile.parent_path();
    auto config = std::make_shared<GlobalConfig>();

    // Without this key the configuration keeps a default-constructed BuildData; the fallbacks in
    // ReadBuildData apply just when a build file is read.
    if (auto buildFile = root.Optional("buildData")) {
        nlohmann::json buildDoc;
        config->SetBuildData(ReadBuildData(JsonNode::Load(folder / buildFile->As<std::string>(), buildDoc)));
    }
    std::vector<std::shared_ptr<ModuleConfig>> modules;
    // The order of this list is kept, and GlobalConfig::GetConfigOfType returns the first match,
    // so it decides between two modules that fit the same type.
    for (const std::string& file : Texts(root, "moduleConfigs")) {
        nlohmann::json moduleDoc;
        modules.push_back(ReadModuleConfig(JsonNode::Load(folder / file, moduleDoc)));
        // Names the module after its file without folder and last extension: "modules/battle.json"
        // gives "battle".
        modules.back()->SetName(std::filesystem::path(file).stem().string());
    }
    config->SetModuleConfigs(std::move(modules));
    if (auto storages = root.Optional("itemStorages"))
        config->SetItemStorages(Storages::ReadItemStorages(folder / storages->As<std::string>()));
    if (auto options = root.Optional("dialogsViewOptions")) {
        // The getter returns a copy, so the changed values have to be set back below. Passing the
        // current field as fallback keeps the constructor's default for each option the file
        // omits.
        auto values = config->ClientConfigDialogsViewOptions();
        ::Gameplay::Location::Dialog::DialogsViewOptionsClientConfig::Fields(
            values, [&](const char* name, float& field) { field = options->Get<float>(name, field); });
        config->SetDialogsViewOptions(values);
    }
    return config;
}

std::shared_ptr<GlobalConfig> GlobalConfigLoader::LoadDefault() {
    return Load(Engine::AssetData::PathOf("config/global.json"));
}

// Adds a type or replaces its reader, built-in ones included; modules already loaded are not
// affected.
void GlobalConfigLoader::SetReader(const std::string& typeName, Reader reader) {
    Readers()[typeName] = std::move(reader);
}

// Checks without inserting, which indexing the map with an unknown name would do.
bool GlobalConfigLoader::HasReader(const std::string& typeName) {
    return Readers().contains(typeName);
}

}  // namespace Core::Data::GlobalConfig
