#pragma once

// The configuration object through which the client reaches its settings (App::GlobalConfig()): an
// editor-made asset bringing together the module configurations of the features, the static game data
// built from the server's configuration root, the client configurations of that root with the A/B
// overrides of the player's groups, the build data and the dialog view options. Main-thread only.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Data/BuildData.h"
#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Gameplay/Location/Dialog/DialogsViewOptionsClientConfig.h"
#include "Tasks/Task.h"

namespace GameShared::Config {
struct SharedConfigRoot;
}
namespace GameShared::Static {
class Statics;
namespace Core {
class ClientConfigOverride;
struct ProtectionAmuletsConfig;
struct RestoreConfig;
struct HealthRestoreNotifyConfig;
struct ImpactConfig;
struct UnlockOnlineConfig;
struct UnlockConditionsConfig;
struct PvpRewardToDisplayConfig;
struct RivuruvSenseConfig;
struct ContentStatesConfig;
struct MedicKitConfig;
struct NotificationsClientConfig;
struct PvpChatConfig;
struct PveChatConfig;
struct DungeonClientConfig;
struct CheckpointsClientConfig;
struct SkillsConfig;
struct QuestsConfig;
struct VIPConfig;
struct InAppShopConfig;
struct WalletConfig;
struct LairConfig;
struct AddressablesConfig;
struct MapConfig;
struct UrlsConfig;
struct DialogsConfig;
struct OffersClientConfig;
struct ArcadeGamesClientConfig;
struct EquipmentsClientConfig;
struct BattleClientConfig;
struct MovementSpeedClientConfig;
struct DailyCheckInClientConfig;
}  // namespace Core
}  // namespace GameShared::Static
namespace Services::Analytics {
struct AbTestData;
}
namespace Core::Storages {
class ItemStorages;
}

namespace Core::Data::GlobalConfig {

// The client configurations: accessor, key constant, key, record, reader (Fast: GetClientConfig, Slow:
// GetClientConfigSlow). "addressables" is read by ClientConfigAddressables, which may take the build's own.
#define RV_GLOBAL_CONFIG_CLIENT_CONFIGS(X)                                                                \
    X(ClientConfigProtectionAmulets, clientConfigProtectionAmulets, "protection_amulets",                 \
      ProtectionAmuletsConfig, Fast)                                                                      \
    X(ClientConfigRestore, clientConfigRestore, "health_restore", RestoreConfig, Fast)                    \
    X(ClientConfigHealthRestoreNotify, clientConfigHealthRestoreNotify, "health_restore_notify",          \
      HealthRestoreNotifyConfig, Fast)                                                                    \
    X(ClientConfigImpact, clientConfigImpact, "impact", ImpactConfig, Fast)                               \
    X(ClientConfigUnlockOnline, clientConfigUnlockOnline, "unlock_online_conditions", UnlockOnlineConfig, \
      Fast)                                                                                               \
    X(ClientConfigUnlockRivuruvSense, clientConfigUnlockRivuruvSense, "unlock_rivuruv_sense_conditions",  \
      UnlockConditionsConfig, Fast)                                                                       \
    X(ClientConfigUnlockQuestsButton, clientConfigUnlockQuestsButton, "unlock_quests_button",             \
      UnlockConditionsConfig, Fast)                                                                       \
    X(ClientConfigPvpRewardToDisplay, clientConfigPvpRewardToDisplay, "pvp_reward_to_display",            \
      PvpRewardToDisplayConfig, Fast)                                                                     \
    X(ClientConfigRivuruvSense, clientConfigRivuruvSense, "rivuruv_sense", RivuruvSenseConfig, Fast)      \
    X(ClientConfigContentStates, clientConfigContentStates, "content_states", ContentStatesConfig, Fast)  \
    X(ClientConfigMedicKit, clientConfigMedicKit, "medic_kit", MedicKitConfig, Fast)                      \
    X(ClientConfigNotifications, clientConfigNotifications, "notifications", NotificationsClientConfig,   \
      Fast)                                                                                               \
    X(PvpChatConfig, pvpChatConfig, "pvp_chat", PvpChatConfig, Fast)                                      \
    X(PveChatConfig, pveChatConfig, "pve_chat", PveChatConfig, Slow)                                      \
    X(DungeonConfig, dungeonConfig, "dungeon", DungeonClientConfig, Fast)                                 \
    X(ClientConfigCheckpoints, clientConfigCheckpoints, "checkpoints", CheckpointsClientConfig, Fast)     \
    X(ClientConfigSkills, clientConfigSkills, "skills", SkillsConfig, Fast)                               \
    X(ClientConfigQuests, clientConfigQuests, "quests", QuestsConfig, Fast)                               \
    X(ClientConfigVIP, clientConfigVIP, "vip", VIPConfig, Fast)                                           \
    X(ClientConfigInAppShop, clientConfigInAppShop, "purchases", InAppShopConfig, Fast)                   \
    X(ClientConfigWallet, clientConfigWallet, "wallet", WalletConfig, Fast)                               \
    X(ClientConfigLair, clientConfigLair, "lair", LairConfig, Fast)                                       \
    X(ClientConfigMap, clientConfigMap, "map", MapConfig, Fast)                                           \
    X(ClientConfigUrls, clientConfigUrls, "urls", UrlsConfig, Fast)                                       \
    X(ClientConfigDialogs, clientConfigDialogs, "dialogs", DialogsConfig, Fast)                           \
    X(ClientConfigOffers, clientConfigOffers, "offers", OffersClientConfig, Slow)                         \
    X(ClientConfigArcadeGames, clientConfigArcadeGames, "arcade_games", ArcadeGamesClientConfig, Fast)    \
    X(ClientConfigEquipments, clientConfigEquipments, "equipment", EquipmentsClientConfig, Fast)          \
    X(ClientConfigBattle, clientConfigBattle, "battle", BattleClientConfig, Fast)                         \
    X(ClientConfigMovementSpeed, clientConfigMovementSpeed, "movement_speed", MovementSpeedClientConfig,  \
      Fast)                                                                                               \
    X(ClientConfigDailyCheckIn, clientConfigDailyCheckIn, "daily_checkin", DailyCheckInClientConfig, Slow)

class GlobalConfig {
public:
    GlobalConfig();
    ~GlobalConfig();

    // ---- editor data ----
    // The item storages (nullptr until set).
    const std::shared_ptr<Storages::ItemStorages>& ItemStorages() const { return _itemStorages; }
    void SetItemStorages(std::shared_ptr<Storages::ItemStorages> itemStorages) {
        _itemStorages = std::move(itemStorages);
    }
    // Searched in list order.
    const std::vector<std::shared_ptr<ModuleConfig>>& ModuleConfigs() const { return _moduleConfigs; }
    // The build's number (BuildData::ProductionBuildNumber in a production build).
    int BuildNumber() const { return _buildData.BuildNumber(); }
    const Data::BuildData& GetBuildData() const { return _buildData; }
    void SetModuleConfigs(std::vector<std::shared_ptr<ModuleConfig>> moduleConfigs) {
        _moduleConfigs = std::move(moduleConfigs);
    }
    void SetBuildData(Data::BuildData buildData) { _buildData = std::move(buildData); }
    void SetDialogsViewOptions(::Gameplay::Location::Dialog::DialogsViewOptionsClientConfig options) {
        _fakeDialogsViewOptionsClientConfig = options;
    }

    // The first module configuration that is a T or derives from T; nullptr, silently, when none is.
    // Nothing is cached: every call walks the list.
    template <class T>
    std::shared_ptr<T> GetConfigOfType() const {
        for (const auto& config : _moduleConfigs) {
            if (auto typed = std::dynamic_pointer_cast<T>(config)) return typed;
        }
        return nullptr;
    }

    // ---- static game data ----
    // nullptr until the first configuration root has been taken in; later roots are loaded into the same
    // registry.
    const std::shared_ptr<GameShared::Static::Statics>& StaticConfigs() const { return _staticConfigs; }
    void SetStaticConfigs(std::shared_ptr<GameShared::Static::Statics> statics) {
        _staticConfigs = std::move(statics);
    }

    // Downloads the configuration root through App::NetworkManager() and takes it in: true on success.
    // A download that fails or a root that does not decode gives false. The root is decoded and the new
    // tables built off the frame loop (Statics::TryInitializeAsync), with the client's quest factories,
    // and swapped into the registry in use only when complete: when building them fails, the error is
    // logged, false is returned and the previous tables stay. An exception of the download itself reaches
    // the caller. Main thread; completes in a later task pass.
    Tasks::Task<bool> GetSharedConfigRoot();
    // Takes in a root the caller already holds, built on the calling thread; the previous tables stay
    // when building fails (the error reaches the caller).
    void InitializeStatics(const GameShared::Config::SharedConfigRoot& sharedConfigRoot);

    // ---- client configurations ----
    // The record of key: the override of the player's A/B group when there is one that decodes, else the
    // registry's entry (parsed on its first read and kept). A key the registry does not hold, or any read
    // before the static data exists, fails with the registry's not-found error naming the key; a base
    // document that does not decode fails with the reader's error.
    template <class T>
    T GetClientConfig(const std::string& clientConfigKey) const;
    // The same with the general reading, which also fills values of no fixed type.
    template <class T>
    T GetClientConfigSlow(const std::string& clientConfigKey) const;
    // The override of key, when there is one and it decodes; an override that fails to decode is logged
    // ("Exception while deserializing override config: ...") and gives false (it is tried again next time).
    template <class T>
    bool TryGetOverrideClientConfig(const std::string& clientConfigKey, T& config) const;
    template <class T>
    bool TryGetOverrideClientConfigSlow(const std::string& clientConfigKey, T& config) const;

    // Replaces the active overrides by those of the given memberships' groups (of enabled tests; a later
    // override of a key replaces an earlier one). A test id the registry does not hold fails with its
    // not-found error; the memberships after it are not applied.
    void InitializeAbTestData(const std::vector<Services::Analytics::AbTestData>& abTestData);

#define RV_DECLARE_CLIENT_CONFIG(Accessor, Constant, Key, Record, Reader) \
    static constexpr const char* Constant = Key;                          \
    GameShared::Static::Core::Record Accessor() const;
    RV_GLOBAL_CONFIG_CLIENT_CONFIGS(RV_DECLARE_CLIENT_CONFIG)
#undef RV_DECLARE_CLIENT_CONFIG

    static constexpr const char* clientConfigAddressables = "addressables";
    // The build's own bundle configuration when its build data says so, else "addressables".
    GameShared::Static::Core::AddressablesConfig ClientConfigAddressables() const;
    // The asset's own dialog view options; they never come from the server.
    ::Gameplay::Location::Dialog::DialogsViewOptionsClientConfig ClientConfigDialogsViewOptions() const {
        return _fakeDialogsViewOptionsClientConfig;
    }

private:
    // Takes the root by value: a root handed over is moved into the registry, not copied. Into the
    // registry in use, if there is one.
    void PublishStatics(GameShared::Config::SharedConfigRoot root);

    std::shared_ptr<Storages::ItemStorages> _itemStorages;
    std::vector<std::shared_ptr<ModuleConfig>> _moduleConfigs;
    Data::BuildData _buildData;
    std::shared_ptr<GameShared::Static::Statics> _staticConfigs;
    std::map<std::string, std::shared_ptr<const GameShared::Static::Core::ClientConfigOverride>>
        _overrideConfigs;
    ::Gameplay::Location::Dialog::DialogsViewOptionsClientConfig _fakeDialogsViewOptionsClientConfig;
};

}  // namespace Core::Data::GlobalConfig
