/*
 * Connects the dungeon service and its flow to the running app: server calls, locations, battles,
 * ads, rewards, scenes and loading popups. Gameplay managers are fetched through the callbacks in
 * _services at each use; queries answer with a default when one is absent, while steps that cannot
 * go on without it throw std::logic_error. LocationSceneOf turns a location key into the scene
 * names, bundles and triggers key that the preload, scene load and trigger steps take as input.
 * PreloadLocationBundles and HideDownloadingPopup share the _downloading handle.
 * MakeDungeonService builds one environment and gives it to the service in both of its roles.
 */
#include "Gameplay/GameplayFlow/AppDungeonEnvironment.h"

#include <chrono>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Timeline.h"
#include "Gameplay/Ads/AdConfig.h"
#include "Gameplay/Ads/IAdsService.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Interfaces/IGameplaySession.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/Configuration/LocationSceneConfig.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::GameplayFlow {

namespace {

using Dungeons::DungeonNavigationScreen;
using Lobby::Navigation::LobbyScreenType;

constexpr const char* DownloadingAssetsKey = "downloading_assets";

// Converts by number, so both enums must give the same value to the same screen. NavigationScreen
// makes the reverse cast; a change to one enum has to be repeated in the other, as the compiler
// will not notice a mismatch.
LobbyScreenType ToLobby(DungeonNavigationScreen screen) {
    return static_cast<LobbyScreenType>(static_cast<int>(screen));
}

// A cinematic object with its first timeline player (inactive ones included).
class SceneCinematic final : public Dungeons::IDungeonCinematic {
public:
    // Both pointers are non-owning, and the director may be null when the object has no timeline.
    SceneCinematic(Engine::GameObject* object, Engine::PlayableDirector* director)
        : object(object), director(director) {}
    // Without a director this is false from the start, so code waiting for the cinematic to end
    // does not wait on an object that has no timeline.
    bool IsPlaying() const override {
        return director && director->State() == Engine::PlayableDirector::PlayState::Playing;
    }
    std::string TimelineName() const override {
        return director ? director->PlayableAssetName() : std::string();
    }

    // DestroyCinematic reads this to remove the object. Dropping the last shared pointer to the
    // cinematic does not destroy it in the scene.
    Engine::GameObject* object;
    Engine::PlayableDirector* director;
};

}  // namespace

Wire::DateTime AppDungeonEnvironment::ServerNow() const {
    if (auto network = Core::App::NetworkManager()) return network->ServerTime().CurrentServerTime();
    // Without a network manager the device's UTC clock stands in, cut to the wire format's tick so
    // that both branches return the same type.
    return std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow());
}

Tasks::CancellationToken AppDungeonEnvironment::AppToken() const {
    return Core::App::AppCancelationToken();
}

bool AppDungeonEnvironment::IsCompleteLocation(const std::string& locationId) const {
    // No unlock location configured: the dungeon stays locked (the location manager would log a miss).
    if (locationId.empty()) return false;
    // The callback may be unset or return null. Either way the answer is false, so "not known yet"
    // reads the same as "not completed".
    const auto locations = _services.locations ? _services.locations() : nullptr;
    return locations && locations->IsCompleteLocation(locationId);
}

// An empty optional is passed on as it is, so the caller must handle having no dungeon.
Tasks::Task<std::optional<GameShared::Dungeon::Data::DungeonDto>>
AppDungeonEnvironment::ResolveDungeonAsync() {
    co_return co_await Core::App::RequireGameNetwork()->ResolveDungeonAsync();
}

// The station id is taken by value so that the coroutine frame owns it. A reference could dangle
// if the caller's string went away while the task was suspended.
Tasks::Task<void> AppDungeonEnvironment::SetDungeonStationResultAsync(bool isSuccess,
                                                                      std::uint32_t healthLeft,
                                                                      std::string stationId,
                                                                      std::uint32_t enemiesKilled,
                                                                      std::uint32_t aidKitsUsed) {
    co_await Core::App::RequireGameNetwork()->SetDungeonStationResultAsync(
        isSuccess, healthLeft, std::move(stationId), enemiesKilled, aidKitsUsed);
}

Tasks::Task<void> AppDungeonEnvironment::TakeDungeonStationRewardAsync(std::string stationId) {
    co_await Core::App::RequireGameNetwork()->TakeDungeonStationRewardAsync(std::move(stationId));
}

// The ad record has the type that TryShowDungeonAd yields, so an ad has to be shown first to have
// one to send.
Tasks::Task<void> AppDungeonEnvironment::TakeDungeonStationAdRewardAsync(
    std::string dungeonId, std::string stationId, GameShared::User::Data::AdWatchedData adWatched) {
    co_await Core::App::RequireGameNetwork()->TakeDungeonStationAdRewardAsync(
        std::move(dungeonId), std::move(stationId), std::move(adWatched));
}

Tasks::Task<void> AppDungeonEnvironment::DungeonPassAsync() {
    co_await Core::App::RequireGameNetwork()->DungeonPassAsync();
}

Tasks::Task<void> AppDungeonEnvironment::RefreshPlayerProgressAsync() {
    co_await Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

Tasks::Task<void> AppDungeonEnvironment::GiveReward(std::vector<Items::InventoryItemPair> items,
                                                    bool notify) {
    const auto rewards = _services.rewards ? _services.rewards() : nullptr;
    // Throws where TryShowDungeonAd merely returns empty: skipping quietly here would lose a
    // reward without anyone noticing.
    if (!rewards) throw std::logic_error("DungeonService no reward controller to grant the station reward");
    co_await rewards->GiveReward(std::move(items), notify, false, false);
}

// An empty result also covers a missing ads service, so callers need only one check for "no ad was
// watched".
Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> AppDungeonEnvironment::TryShowDungeonAd() {
    const auto ads = _services.ads ? _services.ads() : nullptr;
    if (!ads) co_return std::nullopt;
    co_return co_await ads->TryShowAd(Ads::AdType::DungeonCompleteReward);
}

// Only reads: without a session or a panel it returns empty and does not create one.
std::optional<DungeonNavigationScreen> AppDungeonEnvironment::NavigationScreen() const {
    const auto session = CurrentGameplaySession();
    auto* panel = session ? session->NavigationPanel() : nullptr;
    if (!panel) return std::nullopt;
    return static_cast<DungeonNavigationScreen>(static_cast<int>(panel->ScreenType()));
}

// The create flag matters only when the session has no panel yet. With false the call then does
// nothing, and without a session it does nothing in either case.
void AppDungeonEnvironment::SetNavigationScreen(DungeonNavigationScreen screen, bool create) {
    const auto session = CurrentGameplaySession();
    if (!session) return;
    auto* panel = session->NavigationPanel();
    if (!panel && create) panel = session->InitNavigationPanel();
    if (panel) panel->SetNavigationScreen(ToLobby(screen));
}

// ---- the nested flow ----

std::shared_ptr<Location::LocationManager> AppDungeonEnvironment::RequireLocations() const {
    // Common guard for the flow steps below. IsCompleteLocation does not use it, because there a
    // missing manager is an ordinary answer.
    auto locations = _services.locations ? _services.locations() : nullptr;
    if (!locations) throw std::logic_error("DungeonFlow no location manager");
    return locations;
}

void AppDungeonEnvironment::SwitchLocationUiToEmpty() {
    const auto locations = RequireLocations();
    // Only a LocationUiFlow has the empty state; a null flow or one of another type is left as it
    // is.
    if (auto flow = std::dynamic_pointer_cast<Location::UI::LocationUiFlow>(locations->UiFlow()))
        flow->SwitchToEmpty();
}

Tasks::Task<void> AppDungeonEnvironment::UnloadCurrentLocationAsync() {
    // The temporary shared pointer lives until the full expression ends, so the location manager
    // is held through the whole unload.
    co_await RequireLocations()->UnloadCurrentLocationAsync();
}

void AppDungeonEnvironment::ClearHiddenUI() {
    if (auto ui = Core::App::UIManager()) ui->ClearHiddenUI();
}

// Looks up in two steps: the key finds the location config, whose scene id then finds the scene
// config. Either miss throws std::invalid_argument naming the id that failed.
Dungeons::DungeonLocationScene AppDungeonEnvironment::LocationSceneOf(const std::string& locationKey) {
    const auto locations = RequireLocations();
    const auto location = locations->LocationConfigById(locationKey, true);
    if (!location) throw std::invalid_argument("Could not find location config with id: " + locationKey);
    const auto scene = locations->LocationSceneById(location->LocationSceneId(), true);
    if (!scene)
        throw std::invalid_argument("Could not find location scene with id: " + location->LocationSceneId());
    // The values are matched by position, and the location bundle comes from the location, not the
    // scene. The two bundles are both strings, so swapping them would still compile.
    return {scene->LocationScenes(), scene->LocationTriggersKey(), scene->SceneBundle(),
            location->LocationBundle()};
}

// Shows the downloading popup, loads the bundles with progress on its bar, then hides it. The
// scene is taken by reference, so the caller must keep it alive until the task completes.
Tasks::Task<void> AppDungeonEnvironment::PreloadLocationBundles(const Dungeons::DungeonLocationScene& scene,
                                                                Tasks::CancellationToken token) {
    auto ui = Core::App::UIManager();
    if (ui)
        _downloading = ui->LoadingManager().ShowLoading(
            DownloadingAssetsKey, ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Image, nullptr);
    // Fetched after ShowLoading, as this is the view that reports progress. It may be null, and
    // the download then runs without a bar or text.
    auto* view = ui ? ui->GetUiElement<::UI::uGUIManager::LoadingPopupView>(
                          ::UI::uGUIManager::LoadingManager::LoadingPopupViewId, false)
                    : nullptr;
    // Clears whatever progress an earlier use left on the bar.
    if (view) view->CleanLoadingProgress();
    // Only when both names are empty is the download skipped. With a scene bundle and an empty
    // location bundle the call is still made, and the assets manager receives the empty name.
    if (!scene.sceneBundle.empty() || !scene.locationBundle.empty())
        co_await Core::App::RequireAssetsManager()->PreloadLocationBundles(
            scene.sceneBundle, scene.locationBundle, view ? view->LoadingBar() : nullptr,
            view ? view->LoadingBarText() : nullptr, token);
    // A cancelled preload returns with the popup up and _downloading set; HideDownloadingPopup is
    // then the call that removes it.
    if (token.IsCancellationRequested()) co_return;
    if (view) {
        view->CleanLoadingProgress();
        view->StartVirtualProgress();
    }
    HideDownloadingPopup();
}

// Can be called repeatedly: the handle is cleared after the first hide, even with no screen
// manager, so later calls return at once.
void AppDungeonEnvironment::HideDownloadingPopup() {
    if (!_downloading) return;
    if (auto ui = Core::App::UIManager()) ui->LoadingManager().HideLoading(_downloading);
    _downloading.reset();
}

Tasks::Task<void> AppDungeonEnvironment::LoadSceneAsync(const std::string& scene, bool additive) {
    // Additive keeps the scenes already loaded, while Single replaces them.
    co_await Core::App::RequireAssetsManager()->LoadSceneAsync(
        Core::Data::AssetsManager::AssetReference(scene),
        additive ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single);
}

void AppDungeonEnvironment::InitializeLocationTriggers(const std::string& triggersKey) {
    auto* object = Core::App::RequireAssetsManager()->CreateObject(triggersKey, nullptr);
    // Looks for the controller on the created object itself, not its children. If the object or
    // the component is missing, the effects are skipped without an error.
    auto* location = object ? object->GetComponent<Location::LocationController>() : nullptr;
    if (location) location->InitializeEffects();
}

void AppDungeonEnvironment::CreateUIFlow(bool startOnEmptyState) {
    RequireLocations()->CreateUIFlow(startOnEmptyState);
}

Tasks::Task<void> AppDungeonEnvironment::ShowLoadingWhileExecuting(Tasks::Task<void> work) {
    // The work must run even when no popup can be shown, so it is then awaited directly. The task
    // is moved in either branch and is awaited only once.
    if (!Core::App::UIManager()) {
        co_await std::move(work);
        co_return;
    }
    co_await Utils::Extensions::ShowLoadingWhileExecuting(
        std::move(work), "loading_location",
        ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent);
}

// The returned bool comes from the battle manager's start call. The outcome arrives separately,
// through the callback, so the two must not be confused.
Tasks::Task<bool> AppDungeonEnvironment::StartDungeonBattle(
    std::function<void(const Dungeons::StationBattleResult&)> onViewBattleSequenceFinished) {
    const auto battles = _services.battles ? _services.battles() : nullptr;
    if (!battles) throw std::logic_error("DungeonFlow no battle manager");
    // Named before the co_await: GCC 12 mishandles the temporaries of a co_await operand.
    NewBattle::INewBattleManager::ResultCallback callback =
        [finished = std::move(onViewBattleSequenceFinished)](const NewBattle::Core::BattleResult& result) {
            Dungeons::StationBattleResult outcome;
            // Every result type other than Win counts as not won.
            outcome.IsWin = result.ResultType == NewBattle::Core::BattleResultType::Win;
            outcome.PlayerHealthLeft = result.PlayerHealthLeft;
            outcome.AidKitsUsed = result.AidKitsUsed;
            // Keeps one health value per entry, in the container's order, with zeros included:
            // states with health 0 and 35 give {0, 35}. The caller can therefore count the
            // defeated enemies from this list.
            for (const auto& entry : result.AfterBattleSnapshot.SkillTargetTeamStates)
                outcome.EnemyHealths.push_back(entry.second.Health);
            if (finished) finished(outcome);
        };
    co_return co_await battles->StartDungeonBattle(std::move(callback));
}

// Starts the move and returns without waiting, so the lobby may not be loaded yet when this
// returns. An unset callback makes it do nothing.
void AppDungeonEnvironment::LoadLobby() {
    if (!_services.moveToLobby) return;
    _services.moveToLobby().Forget();
}

// Returns null only when the object could not be created. An object without a timeline still gives
// a cinematic, so that DestroyCinematic can remove it later.
std::shared_ptr<Dungeons::IDungeonCinematic> AppDungeonEnvironment::CreateCinematic(
    const std::string& assetId) {
    auto* object = Core::App::RequireAssetsManager()->CreateObject(assetId, nullptr);
    if (!object) return nullptr;
    auto* director = object->GetComponentInChildren<Engine::PlayableDirector>(true);
    if (director) director->Play();
    return std::make_shared<SceneCinematic>(object, director);
}

// A null pointer or another implementation fails the cast and is ignored. The stored pointers are
// not cleared, so the cinematic must not be queried or destroyed again afterwards.
void AppDungeonEnvironment::DestroyCinematic(const std::shared_ptr<Dungeons::IDungeonCinematic>& cinematic) {
    const auto scene = std::dynamic_pointer_cast<SceneCinematic>(cinematic);
    if (scene) Core::App::RequireAssetsManager()->DestroyObject(scene->object);
}

void AppDungeonEnvironment::PlayCinematicSound(bool open) {
    if (auto bus = Core::App::MessageBus())
        bus->SendMessage(Core::Media::PlaySoundMessage(
            open ? Core::Media::SoundId::CinematicOpen : Core::Media::SoundId::CinematicClose, nullptr));
}

// Frames per second are the inverse of the frame time: 0.02 seconds gives 50. A zero or negative
// time, with no frame measured, gives 0 and avoids the division.
float AppDungeonEnvironment::SmoothedFps() const {
    const float frame = Engine::Time::SmoothDeltaTime();
    return frame > 0.0f ? 1.0f / frame : 0.0f;
}

std::shared_ptr<Dungeons::DungeonService> MakeDungeonService(AppDungeonEnvironment::Services services,
                                                             std::shared_ptr<Player::PlayerInfo> playerInfo) {
    Dungeons::DungeonService::Dependencies dependencies;
    // One object fills both roles below, so the service and the flow see the same state, including
    // the open downloading popup.
    auto environment = std::make_shared<AppDungeonEnvironment>(std::move(services));
    dependencies.environment = environment;
    dependencies.flowEnvironment = environment;
    dependencies.screens = Core::App::ScreenOperations();
    dependencies.messageBus = Core::App::MessageBus();
    dependencies.playerInfo = std::move(playerInfo);
    // Read outside the global config check because the module config fallback below needs it even
    // when there is no global config.
    dependencies.clientConfig = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "DungeonService", "dungeon", [](auto& global) { return global.DungeonConfig(); });
    // Without a global config the statics and the shop stay at their defaults, and the service is
    // still made.
    if (auto global = Core::App::GlobalConfig()) {
        dependencies.statics = global->StaticConfigs();
        dependencies.moduleConfig = global->GetConfigOfType<Dungeons::DungeonModuleConfig>();
        dependencies.shop = global->GetConfigOfType<Shop::Configs::InAppModuleConfig>();
    }
    // Covers both a missing global config and one without a dungeon module. It must come after
    // clientConfig is filled, since the replacement is built from it.
    if (!dependencies.moduleConfig)
        dependencies.moduleConfig =
            Dungeons::DungeonModuleConfig::FromClientConfig(dependencies.clientConfig);
    return std::make_shared<Dungeons::DungeonService>(std::move(dependencies));
}

}  // namespace Gameplay::GameplayFlow
