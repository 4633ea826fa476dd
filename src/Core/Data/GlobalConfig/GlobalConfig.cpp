/*
 * Serves typed client configurations from two layers: the overrides of the player's test groups,
 * then the registry of static data. The registry is filled from a configuration root, either
 * downloaded by a coroutine or handed in by the caller, and InitializeAbTestData then picks
 * overrides out of it. That order matters, because the test ids are resolved in the registry.
 * Loading another root does not touch the chosen overrides, which stay as they are until
 * InitializeAbTestData runs again. The named accessors are generated by macro and all end in the
 * same two template readers.
 */
#include "Core/Data/GlobalConfig/GlobalConfig.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/AB/AbTestStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigOverride.h"
#include "Network/GameShared/Static/Core/ClientConfigStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Network/GameShared/Static/StaticTables.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GrainInterfaces/QuestActionFactory.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"
#include "Services/Analytics/AbTestData.h"
#include "Tasks/Cancellation.h"

namespace Core::Data::GlobalConfig {

namespace {

using GameShared::Static::Statics;
using GameShared::Static::Core::ClientConfigOverride;
using GameShared::Static::Core::ClientConfigStatic;

// A read before the static data exists fails as a key the registry does not hold.
const Statics& RequireStatics(const std::shared_ptr<Statics>& statics, const std::string& key) {
    if (!statics) GameShared::Static::Detail::ThrowKeyNotFound(GameShared::Static::Detail::KeyText(key));
    return *statics;
}

// Common body of both override lookups. Slow is a compile-time choice, so each instantiation
// contains just one of the two readers.
template <class T, bool Slow>
bool TryOverride(const std::map<std::string, std::shared_ptr<const ClientConfigOverride>>& overrides,
                 const std::string& key, T& config) {
    // Clears whatever the caller passed in, so every false result leaves a default record and
    // never a stale one.
    config = T{};
    const auto it = overrides.find(key);
    // Having no override is the ordinary case and is not logged.
    if (it == overrides.end()) return false;
    try {
        if constexpr (Slow)
            config = it->second->GetConfigSlow<T>();
        else
            config = it->second->GetConfig<T>();
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(
            Engine::Format("Exception while deserializing override config: {0}. Using default config",
                           Engine::FullTypeName(typeid(e)) + ": " + e.what()));
        // The reader threw before the assignment took place, so config is still the default record
        // set at the top. The caller falls back to the registry's entry.
        return false;
    }
}

}  // namespace

// Sets the dialog options used when no asset supplies them. GlobalConfigLoader::Load starts from
// these values and replaces just those its document gives, so a file that sets one option keeps
// the other four, for example 45 characters per second.
GlobalConfig::GlobalConfig() {
    _fakeDialogsViewOptionsClientConfig.BlockSkipAnimationTime = 0.5f;
    _fakeDialogsViewOptionsClientConfig.CharsPerSecond = 45.0f;
    _fakeDialogsViewOptionsClientConfig.PauseAfterPunctuation = 0.15f;
    _fakeDialogsViewOptionsClientConfig.AnswersDelayBeforeShow = 0.5f;
    _fakeDialogsViewOptionsClientConfig.AnswersFadeInDuration = 0.5f;
}

GlobalConfig::~GlobalConfig() = default;

template <class T>
bool GlobalConfig::TryGetOverrideClientConfig(const std::string& key, T& config) const {
    return TryOverride<T, false>(_overrideConfigs, key, config);
}

template <class T>
bool GlobalConfig::TryGetOverrideClientConfigSlow(const std::string& key, T& config) const {
    return TryOverride<T, true>(_overrideConfigs, key, config);
}

template <class T>
T GlobalConfig::GetClientConfig(const std::string& key) const {
    T config;
    // An override replaces the whole record; it is not merged with the registry's entry. Fields
    // the override leaves out therefore do not come from the base document.
    if (TryGetOverrideClientConfig<T>(key, config)) return config;
    return RequireStatics(_staticConfigs, key).Get<ClientConfigStatic>(key)->GetConfig<T>();
}

// Both layers use the slow reader here, so a key is read the same way whether or not it is
// overridden.
template <class T>
T GlobalConfig::GetClientConfigSlow(const std::string& key) const {
    T config;
    if (TryGetOverrideClientConfigSlow<T>(key, config)) return config;
    return RequireStatics(_staticConfigs, key).Get<ClientConfigStatic>(key)->GetConfigSlow<T>();
}

// The template bodies are in this file, so other files can use them just for the records
// instantiated below. A record missing from the list compiles at the call and fails at link time.
#define RV_INSTANTIATE_READERS(Record)                                                             \
    template GameShared::Static::Core::Record                                                      \
    GlobalConfig::GetClientConfig<GameShared::Static::Core::Record>(const std::string&) const;     \
    template GameShared::Static::Core::Record                                                      \
    GlobalConfig::GetClientConfigSlow<GameShared::Static::Core::Record>(const std::string&) const; \
    template bool GlobalConfig::TryGetOverrideClientConfig<GameShared::Static::Core::Record>(      \
        const std::string&, GameShared::Static::Core::Record&) const;                              \
    template bool GlobalConfig::TryGetOverrideClientConfigSlow<GameShared::Static::Core::Record>(  \
        const std::string&, GameShared::Static::Core::Record&) const;
// One line per record, not per accessor: UnlockConditionsConfig serves two accessors but is listed
// once, because a second explicit instantiation of the same template is an error.
RV_INSTANTIATE_READERS(ProtectionAmuletsConfig)
RV_INSTANTIATE_READERS(RestoreConfig)
RV_INSTANTIATE_READERS(HealthRestoreNotifyConfig)
RV_INSTANTIATE_READERS(ImpactConfig)
RV_INSTANTIATE_READERS(UnlockOnlineConfig)
RV_INSTANTIATE_READERS(UnlockConditionsConfig)
RV_INSTANTIATE_READERS(PvpRewardToDisplayConfig)
RV_INSTANTIATE_READERS(RivuruvSenseConfig)
RV_INSTANTIATE_READERS(ContentStatesConfig)
RV_INSTANTIATE_READERS(MedicKitConfig)
RV_INSTANTIATE_READERS(NotificationsClientConfig)
RV_INSTANTIATE_READERS(PvpChatConfig)
RV_INSTANTIATE_READERS(PveChatConfig)
RV_INSTANTIATE_READERS(DungeonClientConfig)
RV_INSTANTIATE_READERS(CheckpointsClientConfig)
RV_INSTANTIATE_READERS(SkillsConfig)
RV_INSTANTIATE_READERS(QuestsConfig)
RV_INSTANTIATE_READERS(VIPConfig)
RV_INSTANTIATE_READERS(InAppShopConfig)
RV_INSTANTIATE_READERS(WalletConfig)
RV_INSTANTIATE_READERS(LairConfig)
RV_INSTANTIATE_READERS(AddressablesConfig)
RV_INSTANTIATE_READERS(MapConfig)
RV_INSTANTIATE_READERS(UrlsConfig)
RV_INSTANTIATE_READERS(DialogsConfig)
RV_INSTANTIATE_READERS(OffersClientConfig)
RV_INSTANTIATE_READERS(ArcadeGamesClientConfig)
RV_INSTANTIATE_READERS(EquipmentsClientConfig)
RV_INSTANTIATE_READERS(BattleClientConfig)
RV_INSTANTIATE_READERS(MovementSpeedClientConfig)
RV_INSTANTIATE_READERS(DailyCheckInClientConfig)
#undef RV_INSTANTIATE_READERS

#define GetClientConfigFast GetClientConfig
#define RV_DEFINE_ACCESSOR(Accessor, Constant, Key, Record, Reader)                 \
    GameShared::Static::Core::Record GlobalConfig::Accessor() const {               \
        return GetClientConfig##Reader<GameShared::Static::Core::Record>(Constant); \
    }
RV_GLOBAL_CONFIG_CLIENT_CONFIGS(RV_DEFINE_ACCESSOR)
#undef RV_DEFINE_ACCESSOR
#undef GetClientConfigFast

GameShared::Static::Core::AddressablesConfig GlobalConfig::ClientConfigAddressables() const {
    // Taken before any lookup, so with this flag set neither an override nor the registry is
    // consulted and the call works before static data exists.
    if (_buildData.UseLocalAddressablesConfig()) return _buildData.ClientConfigAddressables();
    return GetClientConfig<GameShared::Static::Core::AddressablesConfig>(clientConfigAddressables);
}

void GlobalConfig::InitializeAbTestData(const std::vector<Services::Analytics::AbTestData>& abTestData) {
    // Cleared before any lookup that can throw, so after a failure the former overrides are gone
    // and those of the memberships already handled remain. An empty list simply turns all
    // overrides off.
    _overrideConfigs.clear();
    for (const auto& membership : abTestData) {
        // The test is looked up before its Enabled flag is seen, so an unknown id fails while a
        // disabled test is merely skipped.
        const auto test = RequireStatics(_staticConfigs, membership.AbTestId)
                              .Get<GameShared::Static::AB::AbTestStatic>(membership.AbTestId);
        if (!test->Enabled) continue;
        for (const auto& group : test->Groups) {
            if (group.Group != membership.AbGroup) continue;
            // Stored by configuration id, so the last one wins: if two memberships both override
            // "map", the later one in abTestData is used. Null entries are passed over.
            for (const auto& override : group.Overrides)
                if (override) _overrideConfigs[override->Id] = override;
            // Just the first group that matches the membership counts.
            break;
        }
    }
}

// The client's own quest conditions and actions, for the quests of every registry it builds.
void GlobalConfig::PublishStatics(GameShared::Config::SharedConfigRoot root) {
    // A new registry is stored only after Initialize returns, so if the first build throws,
    // _staticConfigs stays null and reads keep failing as not found.
    auto statics = _staticConfigs ? _staticConfigs : std::make_shared<Statics>();
    statics->Initialize(std::move(root), std::make_shared<GrainInterfaces::QuestActionFactory>(),
                        std::make_shared<GrainInterfaces::QuestConditionFactory>());
    _staticConfigs = std::move(statics);
}

void GlobalConfig::InitializeStatics(const GameShared::Config::SharedConfigRoot& sharedConfigRoot) {
    // The by-value parameter makes the copy here, so the caller's root is left unchanged.
    PublishStatics(sharedConfigRoot);
}

// Uses members again after each suspension, so this object must stay alive until the task has
// finished.
Tasks::Task<bool> GlobalConfig::GetSharedConfigRoot() {
    auto network = App::RequireNetworkManager();
    const std::shared_ptr<const GameShared::Config::SharedConfigRootResult> result =
        co_await network->GetSharedConfigRoot();
    // Leaves before the registry is touched, so a failed download keeps the current tables.
    if (!result || !result->IsSuccessful()) co_return false;
    // Loaded into the registry in use, so that references held by its records keep resolving; held
    // here too, so that it outlives the load.
    auto statics = _staticConfigs ? _staticConfigs : std::make_shared<Statics>();
    try {
        if (!co_await statics->TryInitializeAsync(result,
                                                  std::make_shared<GrainInterfaces::QuestActionFactory>(),
                                                  std::make_shared<GrainInterfaces::QuestConditionFactory>()))
            co_return false;
    } catch (const Tasks::OperationCanceledException&) {
        throw;  // shutdown, not a bad root
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GlobalConfig GetSharedConfigRoot catch exception ") + e.what() +
                                "\n" + Engine::StackTrace());
        co_return false;
    }
    // For a registry already in use this normally puts the same pointer back. A new one becomes
    // visible just here, once filled, so readers meet a null pointer rather than half-built
    // tables.
    _staticConfigs = std::move(statics);
    co_return true;
}

}  // namespace Core::Data::GlobalConfig
