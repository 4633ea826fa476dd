/*
 * Connects the location logic to the running app. Most methods look up a service, configuration or
 * screen at the moment of the call and fall back to null, a default or no action when it is
 * absent, so little is cached and the network interface is the only state the environment keeps. A
 * loaded location is an engine object wrapped in a SceneLocationInstance: its Initialize hands the
 * session's services to the location component, and its Deinitialize stops the component before
 * releasing them. The wrapper holds a plain reference back to the environment, which therefore has
 * to outlive the locations it makes.
 */
#include "Gameplay/LocationWorld/AppLocationEnvironment.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Core/Media/MusicMessages.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Pools/ObjectsPool.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Gameplay/DailyCheckIn/IDailyCheckInService.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Interfaces/GameplayModuleConfig.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/IGameFlow.h"
#include "Gameplay/Inventory/AppShopGoodsEnvironment.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Map/MapModuleConfig.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/AppLocationControllerEnvironment.h"
#include "Gameplay/Location/Battle/AppBattleSplashEnvironment.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/AppLocationUiEnvironment.h"
#include "Gameplay/Location/UI/LocationCompletePopups.h"
#include "Gameplay/Location/UI/LocationUIService.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/LocationWorld/LocationWorld.h"
#include "Gameplay/LocationWorld/RemotePlayerPrefabs.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestScreens.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/SpecialEventStatic.h"
#include "Network/GameShared/Static/Core/VipStatic.h"
#include "Network/GameShared/Static/Location/LocationScenarioStatic.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/VirtualCameraExtensions.h"

namespace Gameplay::Location {

namespace {

using Mode = ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode;

// Folds two absences into one null, no global configuration and a configuration without statics,
// so the readers below need a single test. The returned pointer shares ownership, which keeps the
// data alive while a caller reads a record from it.
std::shared_ptr<GameShared::Static::Statics> StaticData() {
    auto global = Core::App::GlobalConfig();
    return global ? global->StaticConfigs() : nullptr;
}

// The scene object of a loaded location: the triggers object with its location component, and the
// player's local save record of it.
class SceneLocationInstance final : public Location::ILocationInstance {
public:
    // Only stores its arguments; the component stays untouched until Initialize. The id is the one
    // used to find the player's save record, so it has to match the locationId written there.
    SceneLocationInstance(Engine::GameObject* object, std::string locationId,
                          AppLocationEnvironment& environment)
        : _object(object), _locationId(std::move(locationId)), _environment(environment) {}
    // A location dropped without its unloading (the session ends) stops its component first: the
    // services it drives go with the session.
    ~SceneLocationInstance() override {
        // Runs while the members still exist, so the services in _run are held until the component
        // has stopped. After an ordinary Deinitialize the component gets this call a second time
        // if its object is still there; once the object is gone, Controller() gives null and
        // nothing happens.
        if (auto* controller = Controller()) controller->Deinitialize();
    }

    // Collects what the component needs from the current session and starts it. A missing
    // component or one already initialized ends the call early, so a repeated call cannot swap the
    // services in _run while the running component still points at the old ones.
    void Initialize() override {
        Engine::Debug::Log("Location Initialize " + _locationId);
        auto* controller = Controller();
        if (!controller || controller->IsInitialized()) return;
        // Held for the run: the component keeps plain references to them. The location manager owns this
        // location, so it outlives it.
        auto manager = ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Location::LocationManager>();
        // Needs a current gameplay session, since the reference is taken straight from it. The
        // services fetched through TryGetService below may be null and are passed on that way.
        auto& services = ::Gameplay::GameplayFlow::CurrentGameplaySession()->Services();
        // Filled before the component is initialized, because the raw pointers handed over below
        // are taken from these shared ones. Replacing an entry while the component runs would
        // leave it with a pointer nobody here keeps alive.
        _run =
            Run{::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Player::PlayerInfo>(),
                ::Gameplay::GameplayFlow::GetGameplayService<::Core::Gameplay::ActorSystem::IActorManager>(),
                ::Gameplay::GameplayFlow::GetGameplayService<
                    ::Core::Gameplay::GameplaySystem::IGameplayManager>(),
                services.TryGetService<Progression::Quest::IQuestService>()};
        const auto global = Core::App::GlobalConfig();
        const auto gameplay =
            global ? global->GetConfigOfType<GameplayFlow::GameplayModuleConfig>() : nullptr;
        // Without the gameplay module configuration the flag comes from a default-constructed one,
        // so the default is defined in that class alone and not repeated here.
        AppLocationControllerEnvironment::Quests quests{
            _run.questService, services.TryGetService<Progression::Quest::IQuestScreens>(),
            gameplay ? gameplay->ShowMissionCompleted()
                     : GameplayFlow::GameplayModuleConfig().ShowMissionCompleted()};
        // Ownership is mixed in this list: the manager, the network and the services go in as
        // plain pointers, while the controller environment is shared and owned from here on by
        // whoever keeps it. The quest service can be null.
        controller->Initialize(
            {manager.get(), &_environment.Network(), _run.playerInfo.get(), _run.actorManager.get(),
             _run.gameplayManager.get(),
             std::make_shared<AppLocationControllerEnvironment>(
                 manager, std::move(quests), AppLocationControllerEnvironment::ScreenShown{},
                 services.TryGetService<Unions::IUnionManager>(),
                 services.TryGetService<DailyCheckIn::IDailyCheckInService>()),
             _run.questService.get()});
    }
    // The order matters: the component is stopped first, while its plain pointers are still valid,
    // and only then does clearing _run give up this location's share of the services. The object
    // itself stays; DestroyLocationObject removes it.
    void Deinitialize() override {
        Engine::Debug::Log("Location Deinitialize " + _locationId);
        if (auto* controller = Controller()) controller->Deinitialize();
        _run = {};
    }
    // An empty result means there is no saved player data, which keeps it distinct from a saved
    // rotation of 0. The two camera getters make no such distinction.
    std::optional<float> SavedPlayerRotationY() const override {
        const auto* save = SaveData();
        if (!save || !save->playerSaveData) return std::nullopt;
        return save->playerSaveData->rotationY;
    }
    // A missing save record and a saved pitch of 0 both read as 0, so a caller that must tell them
    // apart needs another sign, such as SavedPlayerRotationY being empty.
    float SavedCameraPitch() const override {
        const auto* save = SaveData();
        return save ? save->cameraTargetPitch : 0.0f;
    }
    float SavedCameraYaw() const override {
        const auto* save = SaveData();
        return save ? save->cameraTargetYaw : 0.0f;
    }
    Engine::GameObject* Object() const { return _object.Get(); }
    // Looked up again on each call and not cached, so no component pointer is kept past the life
    // of its object. Null means that the object is gone or carries no such component.
    Location::LocationController* Controller() const {
        auto* object = _object.Get();
        return object ? object->GetComponent<Location::LocationController>() : nullptr;
    }

private:
    // The shared owners behind the plain pointers the component works with. Empty before
    // Initialize and again after Deinitialize.
    struct Run {
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        std::shared_ptr<Core::Gameplay::ActorSystem::IActorManager> actorManager;
        std::shared_ptr<Core::Gameplay::GameplaySystem::IGameplayManager> gameplayManager;
        std::shared_ptr<Progression::Quest::IQuestService> questService;
    };

    // Walks the player's save records and returns the first one with this location's id, skipping
    // null entries. The result points into the player's data and owns nothing, so it is meant to
    // be read at once, as the getters above do, and not stored. Null without player info or
    // without a matching record.
    const Saving::Data::LocationSaveData* SaveData() const {
        auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
        if (!player) return nullptr;
        for (const auto& save : player->LocationsSaveData)
            if (save && save->locationId == _locationId) return save.get();
        return nullptr;
    }

    Engine::Ref<Engine::GameObject> _object;
    std::string _locationId;
    AppLocationEnvironment& _environment;
    Run _run;
};

// Goes from the session to the actor manager, the player actor and its engine object, stopping
// with null at the first one absent. The session is tested before the service lookup that depends
// on it. A null here makes SetPlayerPosition and SetPlayerRotation do nothing.
Engine::GameObject* PlayerObject() {
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (!instance) return nullptr;
    auto actors =
        ::Gameplay::GameplayFlow::GetGameplayService<::Core::Gameplay::ActorSystem::IActorManager>();
    auto* player = actors ? actors->GetPlayerActor() : nullptr;
    return player ? player->ActorObject() : nullptr;
}

}  // namespace

// Keeps only the network; the assets manager and the message bus are moved on into the prefab
// registration. Both registrations run here so that they are done before any method of this object
// can load a scene or create a location. The network must not be null, as Network() dereferences
// it.
AppLocationEnvironment::AppLocationEnvironment(
    std::shared_ptr<Location::ILocationNetwork> network,
    std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
    std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus)
    : _network(std::move(network)) {
    Location::World::LocationWorld::Register();
    Online::RemotePlayerPrefabs::Register(std::move(assetsManager), std::move(messageBus));
}

AppLocationEnvironment::~AppLocationEnvironment() = default;

void AppLocationEnvironment::ShowLocationErrorPopup(const std::string& textKey) {
    using ::UI::UIElements::Popups::InfoPopupView;
    using ::UI::UIElements::Popups::InfoPopupViewModel;
    auto ui = Core::App::UIManager();
    if (!ui) return;
    // A popup that fails to open is logged and goes no further, so reporting one error does not
    // raise another in the code that was handling the first.
    try {
        ui->ViewShow<InfoPopupView, InfoPopupViewModel>(
            ErrorPopupId,
            std::make_shared<InfoPopupViewModel>(ErrorTitleKey, textKey, nullptr, ErrorButtonKey,
                                                 ::UI::UIElements::Popups::PopupHeaderIconType::Info, false,
                                                 false, false, 1000, false));
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("Location error popup catch exception ") + error.what());
    }
}

// ---- static game data ----

std::uint32_t AppLocationEnvironment::LocationGloryFragments(const std::string& locationId) const {
    auto statics = StaticData();
    auto location =
        statics ? statics->TryGet<GameShared::Static::Location::LocationStatic>(locationId) : nullptr;
    // Zero covers an unknown id and absent static data as well as a location that grants no
    // fragments, so it cannot serve as a check that the location exists.
    return location ? location->GloryFragments : 0;
}

Meta::NetworkManager::ServerTime::TimeSpan AppLocationEnvironment::TimeForScenario(
    const std::string& locationId) const {
    auto statics = StaticData();
    auto location =
        statics ? statics->TryGet<GameShared::Static::Location::LocationStatic>(locationId) : nullptr;
    // An unknown location or absent static data gives a default TimeSpan and no error. Callers
    // that need to know whether the record exists can ask LocationStatic for it.
    return location ? location->TimeForScenario : Meta::NetworkManager::ServerTime::TimeSpan{};
}

// Builds one pair for each item of the scenario's completion reward, in the order of the static
// record. An empty list means no reward, an unknown scenario or no static data.
std::vector<Items::InventoryItemPair> AppLocationEnvironment::ScenarioRewards(
    const std::string& scenarioId) const {
    std::vector<Items::InventoryItemPair> rewards;
    auto statics = StaticData();
    auto scenario =
        statics ? statics->TryGet<GameShared::Static::Location::LocationScenarioStatic>(scenarioId) : nullptr;
    if (!scenario) return rewards;
    for (const auto& item : scenario->CompleteReward.Items) rewards.emplace_back(item);
    return rewards;
}

// Starts from a default SpecialEvent and fills in the location and both dates together, so a
// result is either wholly default or wholly taken from the record.
Location::ILocationConfigurationEnvironment::SpecialEvent AppLocationEnvironment::GetSpecialEvent() const {
    SpecialEvent special;
    auto statics = StaticData();
    if (!statics) return special;
    std::shared_ptr<const GameShared::Static::Core::SpecialEventStatic> event;
    // Get is called without an id and may throw where the other lookups give null. The catch
    // leaves the pointer null, so a missing record and an empty one meet at the same test below.
    try {
        event = statics->Get<GameShared::Static::Core::SpecialEventStatic>();
    } catch (const std::exception&) {
        // A configuration root without the special event has none.
    }
    if (!event) return special;
    special.HalloweenLocationId = event->HalloweenLocationId;
    special.StartOfHalloween = event->StartOfHalloween;
    special.EndOfHalloween = event->EndOfHalloween;
    return special;
}

// The subscription is checked first, so the static record is read only for a player who has VIP.
// With VIP and a record holding 1.5 the result is 1.5; without VIP, static data or the record it
// is empty, which means that no multiplier applies and is not the same as a factor of 0.
std::optional<float> AppLocationEnvironment::VipCompleteLevelMultiplier() const {
    const auto subscriptions = GameplayFlow::TryGameplayService<Shop::ISubscriptionsManager>();
    if (!subscriptions || !subscriptions->HasVip()) return std::nullopt;
    auto statics = StaticData();
    if (!statics) return std::nullopt;
    try {
        return statics->Get<GameShared::Static::Core::VipStatic>()->CompleteLevelMultiplier;
    } catch (const std::exception&) {
        // A configuration root without the VIP record multiplies nothing.
        return std::nullopt;
    }
}

bool AppLocationEnvironment::IsCompleteDungeonTutorial() const {
    // Without the dungeons the tutorial dungeon was never done.
    const auto dungeons = GameplayFlow::TryGameplayService<Dungeons::DungeonService>();
    return dungeons && dungeons->IsCompleteDungeonTutorial();
}

bool AppLocationEnvironment::HaveToUpdateNftCard() const {
    return Meta::AccountManager::AccountPrefsManager::HaveToUpdateNftCard();
}

// Hands out the whole record, where LocationGloryFragments and TimeForScenario give one field with
// a default. Null is the sign that the id is unknown or that there is no static data.
std::shared_ptr<const GameShared::Static::Location::LocationStatic> AppLocationEnvironment::LocationStatic(
    const std::string& locationId) const {
    const auto statics = StaticData();
    return statics ? statics->TryGet<GameShared::Static::Location::LocationStatic>(locationId) : nullptr;
}

// ---- world map, alliances and the shop ----

std::shared_ptr<Lobby::Map::IMapDestination> AppLocationEnvironment::MapDestinationByLocationId(
    const std::string& locationId) {
    // The map service belongs to the session, so outside a session, or in one without that
    // service, no location has a destination and the result is null.
    const auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    const auto map = instance ? instance->Services().TryGetService<Lobby::Map::IMapService>() : nullptr;
    return map ? map->MapDestinationByLocationId(locationId) : nullptr;
}

std::shared_ptr<const Lobby::Map::MapItemConfig> AppLocationEnvironment::MapItemConfigById(
    const std::string& id) const {
    const auto global = Core::App::GlobalConfig();
    // The error below is logged only when the map configuration itself is absent. For an id that a
    // present configuration does not know, its own answer is returned and nothing is logged here.
    if (const auto map = global ? global->GetConfigOfType<Lobby::Map::MapModuleConfig>() : nullptr)
        return map->MapItemConfigById(id);
    Engine::Debug::LogError("MapItemConfigById not found " + id);
    return nullptr;
}

Location::ILocationConfigurationEnvironment::UnionTotals AppLocationEnvironment::GetUnionTotals() const {
    const auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    const auto unions = instance ? instance->Services().TryGetService<Unions::IUnionManager>() : nullptr;
    if (!unions) return {};
    // Filled by position, the count first and the outgoing total second, so reordering the fields
    // of UnionTotals would swap the two values without a compile error when their types match.
    return {unions->TotalCount(), unions->TotalOutgoing()};
}

std::shared_ptr<const Shop::Configs::InAppProductConfig> AppLocationEnvironment::InAppProduct(
    const std::string& id) const {
    const auto global = Core::App::GlobalConfig();
    const auto shop = global ? global->GetConfigOfType<Shop::Configs::InAppModuleConfig>() : nullptr;
    // The module returns its products through a more general type. The cast gives null for a
    // product of another kind, so a caller sees that case the same way as a missing shop
    // configuration.
    return shop ? std::dynamic_pointer_cast<const Shop::Configs::InAppProductConfig>(
                      shop->GetProductConfig(id))
                : nullptr;
}

// ---- screens ----

Location::LoadingHandle AppLocationEnvironment::ShowLoading(const std::string& loadingId,
                                                            const std::string& localizationKey) {
    auto ui = Core::App::UIManager();
    if (!ui) return nullptr;
    auto& loading = ui->LoadingManager();
    // An empty id selects the overload without one and leaves the choice of id to the loading
    // manager. Both overloads show the image background.
    auto model = loadingId.empty() ? loading.ShowLoading(localizationKey, Mode::Image, nullptr)
                                   : loading.ShowLoading(loadingId, localizationKey, Mode::Image, nullptr);
    // The downloads write their progress into the view from its start.
    if (auto* view = ui->GetUiElement<::UI::uGUIManager::LoadingPopupView>(
            ::UI::uGUIManager::LoadingManager::LoadingPopupViewId, false))
        view->CleanLoadingProgress();
    // Serves as the handle that HideLoading needs to close this same loading. Without a UI manager
    // the handle is null, and HideLoading accepts that as nothing to hide.
    return model;
}

// Closes the one loading the handle stands for. The bar is first cleared of download progress and
// switched to virtual progress, and this has to come before the hide request while the view can
// still be found.
void AppLocationEnvironment::HideLoading(const Location::LoadingHandle& loading) {
    auto ui = Core::App::UIManager();
    if (!ui || !loading) return;
    if (auto* view = ui->GetUiElement<::UI::uGUIManager::LoadingPopupView>(
            ::UI::uGUIManager::LoadingManager::LoadingPopupViewId, false)) {
        view->CleanLoadingProgress();
        view->StartVirtualProgress();
    }
    // The cast is unchecked, so the handle must be one that ShowLoading returned; a pointer to
    // anything else would be read as a loading model.
    ui->LoadingManager().HideLoading(
        std::static_pointer_cast<::UI::uGUIManager::LoadingPopupViewModel>(loading));
}

// Takes no handle, which makes it the way to close the loading screen for a caller that has none
// or no longer knows which loading is open.
void AppLocationEnvironment::ForceHideLoading() {
    if (auto ui = Core::App::UIManager()) ui->LoadingManager().ForceHideLoading();
}

void AppLocationEnvironment::HideNavigationPanel() {
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (auto* panel = instance ? instance->NavigationPanel() : nullptr) panel->Hide();
}

void AppLocationEnvironment::ShowLoseScreen() {
    Engine::Debug::Log(std::string("AppLocationEnvironment lose screen ") + LoseScreenId);
    auto ui = Core::App::UIManager();
    if (!ui) return;
    auto global = Core::App::GlobalConfig();
    auto battle = global ? global->GetConfigOfType<Battle::BattleModuleConfig>() : nullptr;
    using NewBattle::View::UI::Popups::SplashLosePopupView;
    using NewBattle::View::UI::Popups::SplashLosePopupViewModel;
    // Without the battle configuration both flags at the end are false, so the screen offers
    // neither the restore nor the shop. The environment object gives the screen its access to the
    // shop goods and is owned by the model.
    auto model = std::make_shared<SplashLosePopupViewModel>(
        nullptr, nullptr,
        std::make_shared<NewBattle::View::UI::Popups::AppBattleSplashEnvironment>(
            std::make_shared<Inventory::AppShopGoodsEnvironment>()),
        battle && battle->AfterBattleRestoreAvailable(), battle && battle->AfterBattleShowShopAvailable());
    ui->ViewShow<SplashLosePopupView, SplashLosePopupViewModel>(LoseScreenId, std::move(model));
}

// The argument is called a message but is used as the popup's text key, so callers should pass a
// localization key.
void AppLocationEnvironment::ShowErrorPopup(const std::string& message) {
    ShowLocationErrorPopup(message);
}

// The callback is passed on without being moved, unlike the other arguments, because the fallback
// still needs it after the call. It is run here only when the popup reports failure, so a popup
// that did open remains the one to call it. An empty callback is skipped.
void AppLocationEnvironment::ShowLocationCompletePopup(
    const std::string& screenId, const std::string& locationId,
    std::shared_ptr<Location::LocationData::LocationScenario> scenario,
    std::shared_ptr<Location::TemporaryLocationState> temporaryState,
    std::vector<Location::LocationQuestInfo> missions, std::function<void()> onComplete) {
    // The location finishes when the popup's complete button is pressed; a screen that cannot be made
    // must not leave the location unfinishable.
    if (!Location::UI::LocationUIService::ShowCompletePopup(screenId, locationId, std::move(scenario),
                                                            std::move(temporaryState), std::move(missions),
                                                            onComplete, nullptr) &&
        onComplete)
        onComplete();
}

void AppLocationEnvironment::ShowLocationIncompletePopup(IncompletePopup popup) {
    // An empty key stays empty and is never looked up, so an unused title, text or button label
    // does not turn into a translation request.
    const auto text = [](const std::string& key) {
        return key.empty() ? key : Engine::LocalizationManager::GetTranslation(key).value_or(key);
    };
    // The scenario, state and missions are moved out of the popup data, while the screen id and
    // onClose are left in place because they are read again below.
    auto model = std::make_shared<Location::UI::LocationIncompletePopupViewModel>(
        popup.locationId, std::move(popup.scenario), std::move(popup.temporaryState),
        std::move(popup.missions), popup.onClose, text(popup.titleKey), text(popup.textKey),
        text(popup.closeKey));
    if (!Location::UI::LocationUIService::ShowIncompletePopup(popup.screenId, std::move(model)) &&
        popup.onClose)
        popup.onClose();
}

// Checks for a session first because the reward controller is looked up in it; outside a session
// the notification is dropped.
void AppLocationEnvironment::ShowRewardNotification(const std::vector<Items::InventoryItemPair>& items) {
    if (auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession())
        ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Items::RewardController>()->ShowNotification(
            items);
}

// ---- scenes and assets ----

void AppLocationEnvironment::ClearHiddenUI() {
    if (auto ui = Core::App::UIManager()) ui->ClearHiddenUI();
}

// Calls a static function of the assets manager class and not the app's instance, so no check for
// an instance is needed.
void AppLocationEnvironment::CleanAssets() {
    Core::Data::AssetsManager::AssetsManager::Clean();
}

// Fetches the bundles of a location and reports progress on the loading screen. Only two empty
// names skip the work: with an empty scene bundle and a location bundle named "forest", both names
// are still passed on. The arguments are taken by value, so they belong to the coroutine and
// survive its suspension.
Tasks::Task<void> AppLocationEnvironment::PreloadLocationBundles(std::string sceneBundle,
                                                                 std::string locationBundle,
                                                                 Tasks::CancellationToken token) {
    // A location whose scenes and actors sit in the local bundle has nothing to download.
    if (sceneBundle.empty() && locationBundle.empty()) co_return;
    auto assets = Core::App::RequireAssetsManager();
    auto ui = Core::App::UIManager();
    // The view is looked up once, before the wait, so ShowLoading has to come earlier for the
    // progress to be visible. With no view the bundles are still downloaded, just without a bar
    // and text to update.
    auto* view = ui ? ui->GetUiElement<::UI::uGUIManager::LoadingPopupView>(
                          ::UI::uGUIManager::LoadingManager::LoadingPopupViewId, false)
                    : nullptr;
    co_await assets->PreloadLocationBundles(std::move(sceneBundle), std::move(locationBundle),
                                            view ? view->LoadingBar() : nullptr,
                                            view ? view->LoadingBarText() : nullptr, std::move(token));
}

// The key is taken by value, so the caller's string may disappear while the load is still pending.
// The flag chooses between the engine's single and additive load modes.
Tasks::Task<void> AppLocationEnvironment::LoadSceneAsync(std::string sceneKey, bool single) {
    auto assets = Core::App::RequireAssetsManager();
    co_await assets->LoadSceneAsync(Core::Data::AssetsManager::AssetReference(std::move(sceneKey)),
                                    single ? Engine::LoadSceneMode::Single : Engine::LoadSceneMode::Additive);
}

Tasks::Task<void> AppLocationEnvironment::LoadEmptySceneAsync() {
    auto assets = Core::App::RequireAssetsManager();
    co_await assets->LoadEmptySceneAsync();
}

// Creates the object and accepts it as a location only if it carries LocationTriggers. The
// component is not started here; the caller does that through Initialize on the returned instance.
std::shared_ptr<Location::ILocationInstance> AppLocationEnvironment::CreateLocationObject(
    const std::string& key) {
    auto* object = Core::App::RequireAssetsManager()->CreateObject(key, nullptr);
    auto* triggers = object ? object->GetComponent<Location::World::LocationTriggers>() : nullptr;
    // Without the triggers there is no location id to work with, so the object is removed again
    // before null is returned and does not stay behind in the scene.
    if (!triggers) {
        Core::App::RequireAssetsManager()->DestroyObject(object);
        Engine::Debug::LogError("AppLocationEnvironment " + key + " has no location component");
        return nullptr;
    }
    // The id comes from the component and not from the asset key. The two may differ, and save
    // records are matched against the component's id.
    return std::make_shared<SceneLocationInstance>(object, triggers->locationId, *this);
}

// Destroys the engine object but not the wrapper, which lives on as long as someone shares it. The
// component is not deinitialized here, so a running location should get its Deinitialize first,
// while the component can still be reached.
void AppLocationEnvironment::DestroyLocationObject(
    const std::shared_ptr<Location::ILocationInstance>& location) {
    // Null and other implementations of the interface fail the cast and are ignored, as is an
    // instance whose object is already gone.
    auto* scene = dynamic_cast<SceneLocationInstance*>(location.get());
    if (!scene || !scene->Object()) return;
    if (auto assets = Core::App::AssetsManager()) assets->DestroyObject(scene->Object());
}

void AppLocationEnvironment::ClearObjectsPool() {
    if (auto pool = Core::App::ObjectsPool()) pool->Clear();
}

void AppLocationEnvironment::InitObjectsPool() {
    if (auto pool = Core::App::ObjectsPool()) pool->Init();
}

// Waits for the load and drops the result. It serves to have the asset loaded ahead of its use,
// not to obtain it.
Tasks::Task<void> AppLocationEnvironment::LoadAsset(std::string key) {
    auto assets = Core::App::RequireAssetsManager();
    (void)co_await assets->GetAssetAsync<Engine::GameObject>(std::move(key));
}

// Takes all the objects before giving any back. With a count of 3, three objects are out at once,
// so three end up idle in the pool; returning each one straight away would let the next Get hand
// out the same object, leaving just one. A count of zero or less does nothing.
void AppLocationEnvironment::WarmPool(const std::string& key, std::int32_t count) {
    auto pool = Core::App::RequireObjectsPool();
    std::vector<Engine::GameObject*> taken;
    for (std::int32_t i = 0; i < count; ++i) taken.push_back(pool->Get(key));
    for (auto* object : taken) pool->Release(key, object);
}

void AppLocationEnvironment::DisableGameplayCamera() {
    if (auto* cameras = Core::App::CameraManager()) cameras->DisableGameplayCamera(true);
}

// ---- gameplay runtime and the player ----

std::shared_ptr<Location::ILocationUiFlow> AppLocationEnvironment::CreateUiFlow(bool startOnEmptyState) {
    // The flow is given the app's cancellation token, so its cancellation is tied to the app and
    // not to a location or session. It is already running when the caller receives it.
    auto flow = std::make_shared<Location::UI::LocationUiFlow>(
        startOnEmptyState, std::make_shared<UI::AppLocationUiEnvironment>(),
        Core::App::AppCancelationToken());
    flow->Run();
    return flow;
}

// Passes the location's object, static record, configuration and progress to the gameplay manager
// and waits for it. The arguments are references held across a suspension, so the caller has to
// keep them alive until the task finishes. A missing static record is only warned about, and the
// start goes on with null.
Tasks::Task<void> AppLocationEnvironment::InitializeGameplayAsync(
    const std::shared_ptr<Location::ILocationInstance>& location,
    const Location::Configuration::LocationConfig& config,
    const GameShared::Location::Data::LocationProgressDto& progress) {
    Engine::Debug::Log("AppLocationEnvironment InitializeGameplay " + config.id);
    const auto statics = StaticData();
    auto locationStatic =
        statics ? statics->TryGet<GameShared::Static::Location::LocationStatic>(config.id) : nullptr;
    if (!locationStatic)
        Engine::Debug::LogWarning("AppLocationEnvironment InitializeGameplay " + config.id +
                                  " has no static record: no actors are placed");
    // The module's own record when it is the current one, so that the actors share it.
    std::shared_ptr<const Location::Configuration::LocationConfig> shared;
    // Compares addresses, not ids: a configuration with equal content stored elsewhere does not
    // count as the current one. It is copied instead, so the gameplay can hold on to it without
    // depending on the caller's reference.
    if (const auto manager =
            ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Location::LocationManager>();
        manager && manager->CurrentLocationConfig().get() == &config)
        shared = manager->CurrentLocationConfig();
    else
        shared = std::make_shared<const Location::Configuration::LocationConfig>(config);
    // An instance that is not a SceneLocationInstance yields null here, and the gameplay is then
    // initialized without a scene object.
    const auto* scene = dynamic_cast<const SceneLocationInstance*>(location.get());
    co_await ::Gameplay::GameplayFlow::GetGameplayService<
        ::Core::Gameplay::GameplaySystem::IGameplayManager>()
        ->InitializeAsync(scene ? scene->Object() : nullptr, std::move(locationStatic), std::move(shared),
                          progress);
}

void AppLocationEnvironment::DeinitializeGameplay() {
    if (::Gameplay::GameplayFlow::CurrentGameplaySession())
        ::Gameplay::GameplayFlow::GetGameplayService<::Core::Gameplay::GameplaySystem::IGameplayManager>()
            ->Deinitialize();
}

// Returns the position and Euler angles of the actor's object as they are now, in that order. The
// result is empty for an empty id, outside a session, for an unknown actor and for an actor that
// has no object at the moment.
std::optional<std::pair<Engine::Vector3, Engine::Vector3>> AppLocationEnvironment::ActorPose(
    const std::string& actorId) {
    if (actorId.empty()) return std::nullopt;
    Engine::GameObject* object = nullptr;
    if (::Gameplay::GameplayFlow::CurrentGameplaySession())
        if (auto* actor =
                ::Gameplay::GameplayFlow::GetGameplayService<::Core::Gameplay::ActorSystem::IActorManager>()
                    ->Get(actorId))
            object = actor->ActorObject();
    if (!object) return std::nullopt;
    return std::make_pair(object->GetTransform()->Position(), object->GetTransform()->EulerAngles());
}

// Makes the character on the first call and reports success without further work on later ones. It
// should come before InitPlayerCamera, which does nothing while there is no character.
bool AppLocationEnvironment::EnsurePlayerCharacter() {
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (!instance) return false;
    if (instance->PlayerCharacter()) return true;
    auto* character = instance->InitPlayerCharacter();
    if (!character) return false;
    // Inputs are linked only when the character has just been created. A missing panel is not a
    // failure: the character exists, so the result is still true.
    if (auto* panel = instance->CharacterControllerPanel()) panel->LinkInputs(character->characterInputs);
    return true;
}

void AppLocationEnvironment::SetPlayerPosition(Engine::Vector3 position) {
    if (auto* player = PlayerObject()) player->GetTransform()->SetPosition(position);
}

void AppLocationEnvironment::SetPlayerRotation(Engine::Vector3 eulerAngles) {
    if (auto* player = PlayerObject()) player->GetTransform()->SetEulerAngles(eulerAngles);
}

bool AppLocationEnvironment::HasPlayerCamera() const {
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return instance && instance->PlayerCamera() != nullptr;
}

// Creates the camera and turns it to its starting view. The pair is pitch first, then yaw;
// swapping them would tilt the camera by the angle meant for turning.
void AppLocationEnvironment::InitPlayerCamera(std::optional<std::pair<float, float>> pitchYaw) {
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (!instance || !instance->PlayerCharacter()) return;
    auto* character = instance->PlayerCharacter();
    auto* camera = instance->InitPlayerCamera();
    if (!camera) return;
    // The follow camera looks at the character from the saved pitch and yaw, else from its camera target's.
    float pitch = 0.0f;
    float yaw = 0.0f;
    if (pitchYaw) {
        pitch = pitchYaw->first;
        yaw = pitchYaw->second;
    } else {
        // With no saved angles the view follows the character's camera target, whose x angle is
        // the pitch and y angle the yaw. If there is no target, the camera keeps the orientation
        // it was created with.
        const auto* movement = character->thirdPersonController;
        const auto* target = movement ? movement->CameraTarget() : nullptr;
        if (!target) return;
        const auto angles = target->EulerAngles();
        pitch = angles.x;
        yaw = angles.y;
    }
    // A camera with a POV aim gets its angles through SetRotation; otherwise they are written to
    // the transform with no roll, so pitch 20 and yaw 90 become {20, 90, 0}.
    if (camera->GetPovAim())
        Utils::Extensions::VirtualCameraExtensions::SetRotation(camera, pitch, yaw);
    else
        camera->GetTransform()->SetEulerAngles({pitch, yaw, 0.0f});
}

void AppLocationEnvironment::SetCharacterLocationActive(bool active) {
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (auto* character = instance ? instance->PlayerCharacter() : nullptr)
        character->SetlocationCharacterActive(active);
}

// The pointer is not owned by the caller and belongs to the current session, so it should be
// fetched again when needed and not kept. Null outside a session or before the character is made.
CharacterControl::PlayerCharacterController* AppLocationEnvironment::PlayerCharacter() {
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return instance ? instance->PlayerCharacter() : nullptr;
}

// Reads the position and rotation from the player actor's configuration, not from its object as
// ActorPose does. It therefore works before the object exists and does not follow the player's
// movement.
std::optional<std::pair<Engine::Vector3, Engine::Vector3>> AppLocationEnvironment::PlayerStartPose() {
    if (!::Gameplay::GameplayFlow::CurrentGameplaySession()) return std::nullopt;
    auto actors =
        ::Gameplay::GameplayFlow::GetGameplayService<::Core::Gameplay::ActorSystem::IActorManager>();
    auto* player = actors ? actors->GetPlayerActor() : nullptr;
    const auto* configuration = player ? player->Configuration().get() : nullptr;
    if (!configuration) return std::nullopt;
    return std::make_pair(configuration->Position(), configuration->Rotation());
}

void AppLocationEnvironment::PlayMusic(Location::Configuration::MusicId musicId) {
    auto bus = Core::App::MessageBus();
    if (!bus) return;
    // The two MusicId enums are matched by number alone: value 3 here is sent as value 3 there. A
    // track added or moved in one of them has to be changed in the other as well, or a different
    // track is requested.
    Core::Media::PlayMusicMessage message(static_cast<Core::Media::MusicId>(musicId),
                                          Core::Media::MusicChanelId::General);
    bus->SendMessage(message);
}

}  // namespace Gameplay::Location
