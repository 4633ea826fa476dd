/*
 * Holds the single running gameplay session and builds its services one after another. Initialize
 * publishes a new instance and starts a coroutine that walks the table in Steps(); a step usually
 * creates a service, registers it in the session's locator and may await its initialisation. While
 * it is being built, a service can be handed only what earlier steps registered; whatever comes
 * later is reached through callbacks that look it up at each call, mostly over a weak pointer to
 * the session. The last step starts the game flow. Dispose cancels the session's token and
 * disposes the services in reverse order, and suspended work notices this through Stopped().
 */
#include "Gameplay/GameplayFlow/GameplayServices.h"

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Core/Gameplay/Impact/IImpactManager.h"
#include "Core/Gameplay/ObservationSystem/IObservationManager.h"
#include "Core/Gameplay/Properties/AppPlayerPropertiesEnvironment.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/MainThreadActionExecutor.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Session/SessionController.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Transform.h"
#include "Gameplay/ActivityPoints/ActivityPointsController.h"
#include "Gameplay/Ads/AdsService.h"
#include "Gameplay/Ads/AppAdsScreens.h"
#include "Gameplay/Ads/HeadlessAdMediation.h"
#include "Gameplay/Amulets/AppPlayerAmuletsEnvironment.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Amulets/ProtectionAmulet.h"
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Gameplay/Battle/AppMedicKitEnvironment.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/ChatActionPhrasesManager.h"
#include "Gameplay/Battle/IBattleCharacterStats.h"
#include "Gameplay/Battle/IChatActionPhrasesManager.h"
#include "Gameplay/Battle/MedicKitService.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/DailyCheckIn/AppDailyCheckInEnvironment.h"
#include "Gameplay/DailyCheckIn/DailyCheckInService.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/UI/DungeonPopup.h"
#include "Gameplay/Equipment/AppEquipmentEnvironment.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Equipment/UI/EquipmentScreens.h"
#include "Gameplay/Facilities/IFacilitiesManager.h"
#include "Gameplay/GameplayFlow/AppCustomizationEnvironment.h"
#include "Gameplay/GameplayFlow/AppDungeonEnvironment.h"
#include "Gameplay/GameplayFlow/AppDungeonScreensEnvironment.h"
#include "Gameplay/GameplayFlow/AppShopServices.h"
#include "Gameplay/GameplayFlow/ArcadeGamesServiceMaker.h"
#if RV_DEVELOPER_COMMANDS
#include "Gameplay/Develop/DevOptionsPopup.h"
#include "Gameplay/GameplayFlow/DevToolsServiceMaker.h"
#endif
#include "Gameplay/GameplayFlow/AppMapServiceEnvironment.h"
#include "Gameplay/GameplayFlow/AppRewardEnvironment.h"
#include "Gameplay/GameplayFlow/GameFlow.h"
#include "Gameplay/GameplayFlow/MailEnvironmentMaker.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Interfaces/IPlayerProgressModel.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Inventory/AppShopGoodsEnvironment.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Gameplay/Lobby/Emotes/AppEmoteEnvironment.h"
#include "Gameplay/Lobby/Map/Destinations/AppMapDestinationsEnvironment.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Map/MapLocations/AppMapPassEnvironment.h"
#include "Gameplay/Lobby/Map/MapModuleConfig.h"
#include "Gameplay/Lobby/Map/MapService.h"
#include "Gameplay/Lobby/Map/UI/AppMapViewsEnvironment.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/PlayToEarn/AppNftClaimEnvironment.h"
#include "Gameplay/Lobby/PlayToEarn/AppPlayToEarnEnvironment.h"
#include "Gameplay/Lobby/PlayToEarn/NftTransferPolling.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnPopups.h"
#include "Gameplay/Lobby/Power/AppPowerEnvironment.h"
#include "Gameplay/Lobby/Profile/AppInventoryNavigation.h"
#include "Gameplay/Lobby/Profile/AppProfilePagesEnvironment.h"
#include "Gameplay/Lobby/Profile/Leaderboards/AppLeaderboardScreensEnvironment.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Lobby/Profile/RivuruvProfileOpener.h"
#include "Gameplay/Lobby/Rating/IRatingManager.h"
#include "Gameplay/Lobby/Settings/AppSettingsEnvironment.h"
#include "Gameplay/Lobby/Skills/AppSkillsEnvironment.h"
#include "Gameplay/Lobby/Skills/SkillsManager.h"
#include "Gameplay/Lobby/Skills/UI/SkillScreens.h"
#include "Gameplay/Location/Battle/AppBattleSplashEnvironment.h"
#include "Gameplay/Location/Battle/AppNewBattleEnvironment.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/Dialog/AppDialogManagerEnvironment.h"
#include "Gameplay/Location/Dialog/DialogManager.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/Dialog/UI/DialogPopupScreens.h"
#include "Gameplay/Location/GameLocationNetwork.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/RivuruvSense/IRivuruvSenseManager.h"
#include "Gameplay/LocationWorld/AppLocationEnvironment.h"
#include "Gameplay/Lootboxes/AppLootboxScreensEnvironment.h"
#include "Gameplay/Mail/AppMailEnvironment.h"
#include "Gameplay/Mail/MailService.h"
#include "Gameplay/Mail/UI/MailAlarmMark.h"
#include "Gameplay/Mail/UI/MailPopup.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Gameplay/NewBattle/IPvpBattleProvider.h"
#include "Gameplay/NewBattle/NewBattleManager.h"
#include "Gameplay/NewBattle/View/AppBattleSceneEnvironment.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/UI/Popups/DungeonBattleUIProvider.h"
#include "Gameplay/Online/AppOnlineRooms.h"
#include "Gameplay/Online/Chat/AppChatEnvironment.h"
#include "Gameplay/Online/Chat/ChatService.h"
#include "Gameplay/Online/Chat/IChatService.h"
#include "Gameplay/Online/OnlineBattleData.h"
#include "Gameplay/Online/OnlineModuleConfig.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/Pvp/PvpBattleProvider.h"
#include "Gameplay/Online/States/AppPvpAndLeavingEnvironment.h"
#include "Gameplay/Online/States/AppRoomEntryEnvironment.h"
#include "Gameplay/Online/UI/AppOnlinePopupsEnvironment.h"
#include "Gameplay/Online/UI/AppRivuruvProfileEnvironment.h"
#include "Gameplay/Player/IPlayerInfo.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/PlayerProgressModel.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "Gameplay/Player/Power/PowerService.h"
#include "Gameplay/Progression/AppLocalProgressEnvironment.h"
#include "Gameplay/Progression/PlayerLocalProgressHandler.h"
#include "Gameplay/Progression/Quest/AppQuestServiceEnvironment.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Progression/Quest/OnlineQuestService.h"
#include "Gameplay/Progression/Quest/QuestScreens.h"
#include "Gameplay/Progression/UI/Popup/QuestsPopup.h"
#include "Gameplay/Pursuing/PursuingManager.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Gameplay/Shop/AppPurchasingEnvironment.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/IOffersService.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Shop/OffersService.h"
#include "Gameplay/Shop/Providers/PurchaseCompletedPopupProviders.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/ShopWindow/AppShopWindowEnvironment.h"
#include "Gameplay/ShopWindow/InventoryTab.h"
#include "Gameplay/Taggable/ITagManager.h"
#include "Gameplay/Tutorial/TutorialManager.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Gameplay/Wallet/UI/AppZylRewardScreensEnvironment.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/ClanSpecificRewardStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Services/Wallets/IWalletManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::GameplayFlow {

namespace {

// The function-local static is constructed on first use, so it does not depend on the order in
// which globals of different source files are initialised. It is returned by reference because
// Initialize, InitializeEmpty and Deinitialize assign or reset it through this call. A null
// pointer means that no session is running.
std::shared_ptr<GameplayServices>& TheInstance() {
    static std::shared_ptr<GameplayServices> instance;
    return instance;
}

// The hook is kept outside the session object, so it survives Deinitialize and applies to the next
// session as well. It stays empty until SetStepHook is called, and RunStepsAsync tests it after
// each step.
GameplayServices::StepHook& TheStepHook() {
    static GameplayServices::StepHook hook;
    return hook;
}

// Also kept outside the session. It is read only when the location manager's step runs, so a maker
// set after that step takes effect in the next session.
GameplayServices::LocationWorldMaker& TheLocationWorldMaker() {
    static GameplayServices::LocationWorldMaker maker;
    return maker;
}

// The work of a step that has nothing to wait for.
Tasks::Task<void> Done() {
    // This co_return is what turns the function into a coroutine; without it there would be no
    // task to return.
    co_return;
}

// The rooms service is taken by value, so the coroutine's frame keeps it alive for as long as the
// leave is awaited, even if the session drops it meanwhile. With no rooms service there is no room
// to leave, and the answer is true at once.
Tasks::Task<bool> LeaveRoom(std::shared_ptr<Online::OnlineRoomsManager> rooms, bool checkForActivePvp) {
    if (!rooms) co_return true;
    co_return co_await rooms->TryLeaveCurrentRoom(checkForActivePvp);
}

// The session is passed by value, so a caller's weak_ptr::lock() result is held during the move. A
// session that is already gone arrives as nullptr and ends in the same logic_error as a session
// whose flow is missing or is not a GameFlow. The result of the move itself is discarded.
Tasks::Task<void> MoveToLobby(std::shared_ptr<GameplayServices> session) {
    auto flow = session ? std::dynamic_pointer_cast<GameFlow>(session->GameFlow()) : nullptr;
    if (!flow) throw std::logic_error("LocationManager: no gameplay flow to go to the lobby");
    (void)co_await flow->TryMoveToLocationAsync("", std::nullopt, GameFlow::DefaultLoadingLocalizationKey);
}

// The reward grant's dependencies from the services registered before it and the app's static data.
Items::RewardController::Dependencies RewardDependencies(Core::Patterns::ServiceLocator& services) {
    // The six services fetched with GetService are treated as required, while the properties
    // controller may be null. The phrases manager is registered by the step directly before the
    // reward step and the unions by one shortly before that, so moving the reward step up the
    // table would make these lookups fail.
    Items::RewardController::Dependencies dependencies;
    dependencies.playerInfo = services.GetService<Player::PlayerInfo>();
    dependencies.skillsManager = services.GetService<Lobby::Skills::ISkillsManager>();
    dependencies.equipmentManager = services.GetService<Equipment::IEquipmentManager>();
    dependencies.emoteManager = services.GetService<Lobby::Emotes::IEmoteManager>();
    dependencies.unionManager = services.GetService<Unions::IUnionManager>();
    dependencies.phrasesManager = services.GetService<Battle::IChatActionPhrasesManager>();
    dependencies.playerPropertiesController =
        services.TryGetService<Core::Gameplay::Properties::PlayerPropertiesController>();
    dependencies.environment = std::make_shared<Items::AppRewardEnvironment>();
    dependencies.screens = Core::App::ScreenOperations();
    auto global = Core::App::GlobalConfig();
    // The conditional mixes a pointer with nullptr, so it produces a temporary, and binding it to
    // a const reference keeps it alive for the whole if block, the loop included. Without static
    // data the clan rewards stay empty and the referral reward keeps its default.
    if (const auto& statics = global ? global->StaticConfigs() : nullptr) {
        for (const auto& reward : statics->GetAll<GameShared::Static::Core::ClanSpecificRewardStatic>())
            dependencies.clanSpecificRewards.push_back(reward);
        if (auto common = statics->Get<GameShared::Static::Core::CommonStatic>())
            dependencies.rewardForReferral = common->RewardForReferral;
    }
    // A plain pointer is stored, which owns nothing, so the message manager has to outlive the
    // reward controller. Without a network manager the field keeps its default.
    if (auto network = Core::App::NetworkManager())
        dependencies.networkMessageManager = &network->NetworkMessageManager();
    return dependencies;
}

// Every look of this session (the player's, other players', profiles') reads the session's customization
// controller, made after the player model; a session without customization data keeps plain looks.
Customization::CustomizationInfo::RegistrySource LookRegistry(GameplayServices& self) {
    // The session is captured weakly because the player model holds this callback and the
    // session's locator holds the player model; a strong capture would close a cycle and the
    // session would never be freed. The lookup runs at each call, which also lets the player model
    // be built one step before the customization controller exists.
    return [session = std::weak_ptr<GameplayServices>(
                self.shared_from_this())]() -> std::shared_ptr<const Customization::ICustomizationRegistry> {
        const auto live = session.lock();
        // The answer is null in three cases: the session object is gone, the controller is not
        // registered yet, or it is registered without clan configurations.
        auto controller =
            live ? live->Services().TryGetService<Customization::CustomizationController>() : nullptr;
        if (controller && controller->ClanConfigs().empty()) return nullptr;
        return controller;
    };
}

// The rooms service's dependencies and its states' from the services registered before it; the services
// made after it are found when a state asks for them.
Online::OnlineRoomsManager::Dependencies OnlineRoomsDependencies(GameplayServices& self,
                                                                 Online::ProfileOpenerLookup profileOpener) {
    auto& services = self.Services();
    Online::OnlineRoomsManager::Dependencies dependencies;
    // This is a reference into the object being returned, so filling states fills
    // dependencies.states without a final copy.
    auto& states = dependencies.states;
    // ---- core ----
    dependencies.server = std::make_shared<Online::AppOnlineRoomsServer>();
    dependencies.screens = Core::App::ScreenOperations();
    dependencies.playerInfo = services.GetService<Player::PlayerInfo>();
    auto global = Core::App::GlobalConfig();
    if (global) {
        dependencies.staticConfigs = global->StaticConfigs();
        dependencies.moduleConfig = global->GetConfigOfType<Online::OnlineModuleConfig>();
    }
    // The environment receives moduleConfig as it stands at this moment, so this must come after
    // the block that reads the global configuration. Without a global configuration it gets the
    // null default.
    dependencies.environment = std::make_shared<Online::AppOnlineRoomsEnvironment>(
        std::make_shared<Online::UI::AppOnlinePopupsEnvironment>(), dependencies.moduleConfig,
        services.TryGetService<Shop::ISubscriptionsManager>());
    // After this block staticConfigs is never null, whatever the global configuration gave, so
    // code behind it needs no check of its own.
    if (!dependencies.staticConfigs) {
        // A session without static data still runs, with no rooms to enter.
        auto empty = std::make_shared<GameShared::Static::Statics>();
        empty->Initialize(GameShared::Config::SharedConfigRoot{});
        dependencies.staticConfigs = std::move(empty);
    }
    // The value is wrapped in std::optional so that the result can also express that there is no
    // unlock condition, which a bare condition object could not.
    dependencies.unlockConfig = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "OnlineRoomsManager", "unlock_online_conditions",
        [](auto& config) { return std::optional(config.ClientConfigUnlockOnline().Pvp); });
    // This is the app's token and not the session's _lifetime, so cancelling the session does not
    // reach the rooms service through it. The service's end comes with the disposal of the
    // locator.
    dependencies.lifetimeToken = Core::App::AppCancelationToken();
    dependencies.profileOpener = std::move(profileOpener);

    // ---- search, loading, in-room ----
    if (auto network = Core::App::NetworkManager())
        states.networkMessages = &network->NetworkMessageManager();
    states.locationManager = services.TryGetService<Location::LocationManager>();
    states.subscriptions = services.TryGetService<Shop::ISubscriptionsManager>();
    states.gameplayManager = services.TryGetService<Core::Gameplay::GameplaySystem::IGameplayManager>();
    // The union manager is registered two steps after the rooms service, so it does not exist yet
    // while this function runs. Fetching it here would fail or give null for good; the callback
    // defers the lookup to the moment a state asks.
    states.unionManager = [] { return TryGameplayService<Unions::IUnionManager>(); };
    states.looks = LookRegistry(self);
    // Entering a room is built around the location manager, so without one roomEntry stays null.
    // The other states' fields are filled either way.
    if (states.locationManager) {
        Online::States::AppRoomEntryEnvironment::Dependencies entry;
        entry.uiManager = Core::App::UIManager();
        entry.locationManager = states.locationManager;
        entry.gameplay = states.gameplayManager;
        entry.graphics = Core::App::GraphicsManager();
        entry.actors = services.TryGetService<Core::Gameplay::ActorSystem::IActorManager>();
        // The network object is asked for at every call and not captured, so a missing or replaced
        // one is noticed. A missing network counts as not ready.
        entry.isNetworkReady = [] {
            const auto network = Core::App::GameNetwork();
            return network && network->IsReady();
        };
        // Held weakly for the same reason as elsewhere: the session owns the rooms service, which
        // owns this environment.
        entry.session = self.weak_from_this();
        entry.enabledClans = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
            "OnlineRoomsManager", "content_states",
            [](auto& config) { return config.ClientConfigContentStates().EnabledClans; });
        states.roomEntry = std::make_shared<Online::States::AppRoomEntryEnvironment>(std::move(entry));
    }

    // ---- PvP and leaving ----
    states.battleManager = [] { return TryGameplayService<NewBattle::INewBattleManager>(); };
    Online::States::AppPvpAndLeavingEnvironment::Services leaving;
    // The callback is copied from states, as the one for the unions is below, so both must be
    // assigned in states before these lines; copied earlier they would be empty functions.
    leaving.battleManager = states.battleManager;
    // The rooms service cannot be captured here, because these are the dependencies it is about to
    // be constructed from. It is looked up when the leave happens, and if it is gone by then the
    // call does nothing.
    leaving.leaveToMenu = [] {
        if (auto rooms = TryGameplayService<Online::OnlineRoomsManager>()) rooms->LeaveToMenu();
    };
    // Made after the rooms service: found when a leave asks.
    leaving.customization = [] { return TryGameplayService<Customization::CustomizationController>(); };
    leaving.arcadeGames = [] { return TryGameplayService<ArcadeGames::ArcadeGamesService>(); };
    leaving.unions = states.unionManager;
    states.pvpAndLeaving = std::make_shared<Online::States::AppPvpAndLeavingEnvironment>(std::move(leaving));
    return dependencies;
}

// The skill records of the static data the app holds when a battle reads them (the data can be reloaded).
class AppSkillStatics final : public NewBattle::Core::Skill::ISkillStaticSource {
public:
    const GameShared::Static::Core::SkillStatic& GetSkillStatic(
        const GameShared::Config::SkillId& id) const override {
        // The configuration is read on each call instead of being stored at construction. A battle
        // manager made early in the session therefore sees static data that was reloaded since.
        auto global = Core::App::GlobalConfig();
        const auto& statics = global ? global->StaticConfigs() : nullptr;
        if (!statics)
            throw std::logic_error("No SkillStatic with id " + id.ToString() + ": no static game data");
        // The source object is a temporary that dies on return, so the reference handed out relies
        // on the record living in the static data itself. Callers should use it only while that
        // data stays loaded and fetch it again after a reload.
        return NewBattle::Core::Skill::StaticsSkillSource(*statics).GetSkillStatic(id);
    }
};

// What every PvP battle is played with: the battle manager's environment, pushes and configuration, the
// server's calls and the rooms service's fight.
NewBattle::Core::Instances::PvpBattleInstanceContext PvpBattleContext(
    const NewBattle::NewBattleManager::Dependencies& battle,
    std::weak_ptr<Online::OnlineRoomsManager> rooms) {
    // Reads finished fields of the battle manager's dependencies, so it must be called after they
    // have been filled; what is assigned to them later does not appear in the context.
    // NewBattleDependencies calls it last for this reason.
    NewBattle::Core::Instances::PvpBattleInstanceContext context;
    // A raw pointer without ownership. The environment is kept alive by the shared pointer in the
    // battle manager's dependencies, so the context must not be used after those are released.
    context.Environment = battle.environment.get();
    // The signed-in account's vampire id, as the rooms service tells the local player.
    context.IsLocalPlayer = [](std::int64_t rivuruvId) {
        // Id 0 is refused before the comparison, otherwise an account whose stored id is still 0
        // would match a fighter with id 0. With a stored id of 42, an argument of 42 gives true, 7
        // gives false, and 0 gives false whatever is stored.
        return rivuruvId != 0 && rivuruvId == Meta::AccountManager::AccountPrefsManager::RivuruvId();
    };
    context.GetPvpFullData = [] { return Core::App::RequireGameNetwork()->GetPvpFullDataAsync(); };
    context.GetPvpHistory = [](std::int64_t rivuruvId) {
        return Core::App::RequireGameNetwork()->GetPvpHistoryAsync(rivuruvId);
    };
    // The rooms service is captured weakly so that a battle does not prolong its life. The enemy's
    // stats are read afresh at each call, and they are null when the service is gone or holds no
    // current battle data.
    context.EnemyBattleStats = [rooms]() -> std::shared_ptr<Battle::IBattleCharacterStats> {
        auto live = rooms.lock();
        const auto& data = live ? live->CurrentBattleData() : nullptr;
        return data ? data->EnemyBattleStats : nullptr;
    };
    context.Messages = battle.networkMessages;
    context.MessageBus = Core::App::MessageBus();
    context.BattleConfig = battle.battleConfig;
    context.ApplicationLifetime = Core::App::AppCancelationToken();
    context.BattleLog = battle.battleLog;
    return context;
}

// The battle manager's dependencies from the services registered before it and the app's configuration.
// What the dungeon's screens reach of the session.
std::shared_ptr<GameplayFlow::AppDungeonScreensEnvironment> DungeonScreensEnvironment(
    Core::Patterns::ServiceLocator& services) {
    // Every service is fetched with TryGetService, so any part may be null, for instance in a
    // session set up without steps. It is called both for a dungeon battle's screens and for the
    // navigation bar's dungeon tab, and each call builds its own environment from the services as
    // they are then.
    GameplayFlow::AppDungeonScreensEnvironment::Services parts;
    parts.locations = services.TryGetService<Location::LocationManager>();
    parts.rooms = services.TryGetService<Online::OnlineRoomsManager>();
    parts.dialogs = services.TryGetService<Location::Dialog::IDialogManager>();
    parts.player = services.TryGetService<Player::PlayerInfo>();
    parts.rewards = services.TryGetService<Items::RewardController>();
    if (auto global = Core::App::GlobalConfig()) {
        parts.battleConfig = global->GetConfigOfType<Battle::BattleModuleConfig>();
        parts.statics = global->StaticConfigs();
    }
    return std::make_shared<GameplayFlow::AppDungeonScreensEnvironment>(std::move(parts));
}

// The screens of one station battle; none without the dungeon service.
std::shared_ptr<Battle::UI::IBattleUIProvider> MakeDungeonBattleUIProvider(
    GameplayServices& self, NewBattle::INewBattleManager& manager) {
    auto& services = self.Services();
    using Provider = NewBattle::View::UI::Popups::DungeonBattleUIProvider;
    Provider::Dependencies dependencies;
    dependencies.dungeonService = services.TryGetService<Dungeons::DungeonService>();
    // The only dependency checked before the provider is built: without it the function returns
    // null, and the other lookups below are not even tried.
    if (!dependencies.dungeonService) return nullptr;
    dependencies.uiManager = Core::App::UIManager();
    dependencies.splashEnvironment =
        std::make_shared<NewBattle::View::UI::Popups::AppBattleSplashEnvironment>(
            std::make_shared<Inventory::AppShopGoodsEnvironment>());
    dependencies.screensEnvironment = DungeonScreensEnvironment(services);
    // The manager is captured by reference, so the provider must not be used after the battle
    // manager that asked for it has been destroyed.
    dependencies.finishBattleView = [&manager] { manager.FinishBattleView(); };
    if (auto global = Core::App::GlobalConfig())
        dependencies.battleModuleConfig = global->GetConfigOfType<Battle::BattleModuleConfig>();
    dependencies.disableGameplayCamera = [] {
        if (auto* cameras = Core::App::CameraManager()) cameras->DisableGameplayCamera(true);
    };
    dependencies.changeGameplayCameraLayers =
        &NewBattle::AppNewBattleEnvironment::ChangeAppGameplayCameraLayers;
    // The services captured from here on are held as weak pointers, so battle screens that are
    // still open cannot keep a disposed session's services alive. Where the service is missing or
    // gone, the callback finishes without doing anything. Inside the coroutines the locked pointer
    // lives in the frame and holds the service until the awaited call is over.
    std::weak_ptr<Location::LocationManager> locations = services.TryGetService<Location::LocationManager>();
    dependencies.unloadCurrentLocation = [locations]() -> Tasks::Task<void> {
        if (auto live = locations.lock()) co_await live->UnloadCurrentLocationAsync();
    };
    dependencies.checkLocationAutocomplete = [locations] {
        if (auto live = locations.lock()) live->CheckLocationAutocomplete();
    };
    // InitNavigationPanel is used instead of the stored panel reference, so this works even if
    // nobody has set up the panel yet. The price is that the panel is fetched and given new
    // dependencies on every call.
    dependencies.navigationToNone = [session = std::weak_ptr<GameplayServices>(self.shared_from_this())] {
        const auto live = session.lock();
        if (auto* panel = live ? live->InitNavigationPanel() : nullptr)
            panel->SetNavigationScreen(Lobby::Navigation::LobbyScreenType::None);
    };
    std::weak_ptr<Lobby::Rating::IRatingManager> rating =
        services.TryGetService<Lobby::Rating::IRatingManager>();
    dependencies.rateUsIfNeeded = [rating]() -> Tasks::Task<void> {
        if (auto live = rating.lock()) co_await live->RateUsIfNeededAsync();
    };
    std::weak_ptr<Customization::CustomizationController> customization =
        services.TryGetService<Customization::CustomizationController>();
    dependencies.applyWaitedCustomization = [customization]() -> Tasks::Task<void> {
        if (auto live = customization.lock()) co_await live->ApplyWaitedCustomization();
    };
    return std::make_shared<Provider>(std::move(dependencies));
}

// The location manager, the actor manager and the player model are fetched as required services,
// so their steps must come before the battle manager's. The neighbours fetched with TryGetService
// are stored as they are at this moment: one that is registered later stays null in this battle
// manager.
NewBattle::NewBattleManager::Dependencies NewBattleDependencies(GameplayServices& self) {
    auto& services = self.Services();
    NewBattle::NewBattleManager::Dependencies dependencies;
    auto locationManager = services.GetService<Location::LocationManager>();
    auto actorManager = services.GetService<Core::Gameplay::ActorSystem::IActorManager>();
    auto environment = std::make_shared<NewBattle::AppNewBattleEnvironment>(
        self, locationManager, actorManager,
        std::make_shared<NewBattle::View::AppBattleSceneEnvironment>(
            services.TryGetService<Taggable::ITagManager>()));
    // The battle manager keeps this environment, and the session keeps the battle manager, so the
    // factory holds the session weakly to avoid a cycle. It runs once per request, which gives
    // each dungeon battle a provider built from the services of that moment; when the session is
    // gone it yields null.
    environment->SetDungeonBattleUIProviderFactory(
        [session = std::weak_ptr<GameplayServices>(self.shared_from_this())](
            NewBattle::INewBattleManager& manager) -> std::shared_ptr<Battle::UI::IBattleUIProvider> {
            const auto live = session.lock();
            return live ? MakeDungeonBattleUIProvider(*live, manager) : nullptr;
        });
    dependencies.environment = std::move(environment);
    // Made weak at once, because the pointer ends up in a PvP callback that must not extend the
    // rooms service's life. It is used only at the end of the function.
    std::weak_ptr<Online::OnlineRoomsManager> rooms = services.TryGetService<Online::OnlineRoomsManager>();
    dependencies.playerInfo = services.GetService<Player::PlayerInfo>();
    dependencies.equipmentManager = services.TryGetService<Equipment::IEquipmentManager>();
    dependencies.tutorialManager = services.TryGetService<Tutorial::ITutorialManager>();
    dependencies.skillsManager = services.TryGetService<Lobby::Skills::ISkillsManager>();
    dependencies.dungeonService = services.TryGetService<Dungeons::DungeonService>();
    dependencies.unionManager = services.TryGetService<Unions::IUnionManager>();
    dependencies.medicKitService = services.TryGetService<Battle::MedicKitService>();
    dependencies.random = std::make_shared<NewBattle::Core::PlatformRandom>();
    dependencies.chatRandom = std::make_shared<Engine::RandomSource>();
    dependencies.chatActionPhrasesManager = services.TryGetService<Battle::IChatActionPhrasesManager>();
    dependencies.powerService = services.TryGetService<Player::Power::IPowerService>();
    dependencies.pvpChatConfig = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "NewBattleManager", "pvp_chat", [](auto& global) { return global.PvpChatConfig(); });
    if (auto network = Core::App::NetworkManager())
        dependencies.networkMessages = &network->NetworkMessageManager();
    dependencies.sendPvpChatMessage = [](std::string key) -> Tasks::Task<void> {
        co_await Core::App::RequireGameNetwork()->SendPvpChatMessageAsync(std::move(key));
    };
    dependencies.skillStatics = std::make_shared<AppSkillStatics>();
    if (auto global = Core::App::GlobalConfig()) {
        dependencies.battleConfig = global->GetConfigOfType<Battle::BattleModuleConfig>();
        // A configuration root without the battle's client configuration: no damage growth.
        try {
            // Only this read is guarded: battleConfig has been assigned before it and stays valid
            // when the read throws. The step then keeps its default value and the battle manager
            // is still created.
            dependencies.damageProgressionStep = global->ClientConfigBattle().DamageProgressionStep;
        } catch (const std::exception& error) {
            Engine::Debug::LogWarning(std::string("NewBattleManager: no battle configuration: ") +
                                      error.what());
        }
    }
    // Has to stay the last assignment, since PvpBattleContext reads the environment, the network
    // messages and the battle configuration out of dependencies. Moving it up would hand PvP
    // battles empty values.
    dependencies.pvpBattleProvider =
        std::make_shared<Online::Pvp::PvpBattleProvider>(PvpBattleContext(dependencies, std::move(rooms)));
    return dependencies;
}

}  // namespace

// The locator and the factory are ready as soon as the object exists, so services can also be
// registered in a session that runs no steps. Steps cannot start here, because they use
// shared_from_this, which works only after make_shared has finished.
GameplayServices::GameplayServices()
    : _servicesFactory(std::make_unique<Meta::ServicesFactory>()),
      _services(std::make_unique<Core::Patterns::ServiceLocator>()) {}

// Defined in this file, where the factory's and the locator's full types are known, as unique_ptr
// needs to delete them. It does not call Dispose: the ordered teardown happens there, and an
// instance dropped without it releases its members in plain C++ order.
GameplayServices::~GameplayServices() = default;

std::shared_ptr<GameplayServices> GameplayServices::Instance() {
    return TheInstance();
}

// Gives the same object as Instance(), but through the interface, so callers can work with the
// session without depending on this class. It is null when no session is running.
std::shared_ptr<IGameplaySession> CurrentGameplaySession() {
    return TheInstance();
}

// Calling this during a running session is logged as an error, yet it still works: the old session
// is torn down completely before the new one is made. Both steps are needed, because the save and
// the other app-wide state may serve only one session at a time.
void GameplayServices::Initialize(Tasks::CancellationToken token) {
    if (TheInstance()) {
        Engine::Debug::LogError("[GameplayServices Initialize] there is initialized already!");
        Deinitialize();
    }
    auto instance = std::make_shared<GameplayServices>();
    // The instance must be published before the steps start. Stopped() compares it with this
    // object, so an unpublished session would count as replaced and would quit right after its
    // first step.
    TheInstance() = instance;
    // Nobody awaits the start. Initialize returns while services are still being made, and errors
    // have to be handled inside the coroutine because no caller is left to receive them.
    instance->InitializeInternalAsync(std::move(token)).Forget();
}

// Publishes a session with a working but empty locator: no step runs, so no service is registered
// and no flow starts. A running session is disposed first, and without one Deinitialize does
// nothing.
void GameplayServices::InitializeEmpty() {
    Deinitialize();
    TheInstance() = std::make_shared<GameplayServices>();
}

void GameplayServices::Deinitialize() {
    // The local copy keeps the object alive until this function ends, also when a disposed service
    // drops other references. The instance stays published during Dispose, so services being shut
    // down can still find their session.
    auto instance = TheInstance();
    if (!instance) return;
    instance->Dispose();
    // The slot is cleared only if it still holds the session just disposed. Something run by
    // Dispose may already have published another session, and an unconditional reset would throw
    // that one away.
    if (TheInstance() == instance) TheInstance().reset();
}

// An empty maker brings back the defaults, since the location manager's step tests it before
// calling it and fills every part the maker left out.
void GameplayServices::SetLocationWorldMaker(LocationWorldMaker maker) {
    TheLocationWorldMaker() = std::move(maker);
}

void GameplayServices::SetStepHook(StepHook hook) {
    TheStepHook() = std::move(hook);
}

// For callers that cannot go on without a session; those that can should test Instance() for null.
// The reference does not keep the session alive, so it must not be stored across an await.
GameplayServices& GameplayServices::RequireInstance() {
    auto& instance = TheInstance();
    if (!instance) throw std::logic_error("GameplayServices: no gameplay session is running");
    return *instance;
}

// The session object can outlive its services, because the initializer and others may still hold
// it after Dispose. This check turns such a late access into an exception instead of a null
// dereference, which is why callbacks test Stopped() first.
Core::Patterns::ServiceLocator& GameplayServices::Services() {
    if (!_services) throw std::logic_error("GameplayServices: the session has been disposed");
    return *_services;
}

// The list keeps weak references, so looking at it does not change any lifetime. A service already
// destroyed appears as a null entry and is not skipped, which keeps the positions of the others
// stable.
std::vector<std::shared_ptr<Core::IDisposable>> GameplayServices::RegisteredServices() const {
    std::vector<std::shared_ptr<Core::IDisposable>> services;
    for (const auto& service : _registeredServices) services.push_back(service.lock());
    return services;
}

// True once the session was disposed, cancelled or replaced by another instance. _disposed is
// tested first, so the token source is not queried after Dispose has disposed it as well.
// Coroutines must ask again after each await, because any of the three can happen while they are
// suspended.
bool GameplayServices::Stopped() const {
    return _disposed || _lifetime.IsCancellationRequested() || TheInstance().get() != this;
}

// Registers the service under exactly the type it was asked for, so later lookups must use that
// same T. A null result means the session ended during the creation; FactoryStep may ignore it,
// since RunStepsAsync makes the same test right after the step.
template <class T>
Tasks::Task<std::shared_ptr<T>> GameplayServices::CreateAndRegister(Tasks::CancellationToken token) {
    // The factory is touched only before the await. Dispose resets _servicesFactory, so using it
    // after the coroutine resumes could dereference null.
    auto creation = _servicesFactory->Create<T>(std::move(token));
    auto service = co_await std::move(creation);
    if (Stopped()) {
        // Made for a session that has ended: nobody else will dispose it.
        if (service) service->Dispose();
        co_return nullptr;
    }
    Register<T>(service);
    co_return service;
}

// The outer frame of the start: it keeps the session alive, lets RunStepsAsync do the work and
// turns a failure into a return to the login. Services already registered by a failed start are
// left in place here and go when the session is deinitialised.
Tasks::Task<void> GameplayServices::InitializeInternalAsync(Tasks::CancellationToken token) {
    // The initializer holds its instance: a Deinitialize while it waits must not free it under the steps.
    auto self = shared_from_this();
    try {
        co_await RunStepsAsync(std::move(token));
    } catch (const std::exception& exception) {
        // Cancelling the session can make a waiting step end with an exception, which is no failed
        // start. Leaving here also protects the next session: the save that would be closed below
        // may already be the one it has opened.
        if (Stopped()) co_return;
        Engine::Debug::LogError(
            Engine::Format("GameplayServices Initialize_InternalAsync catch exception {0}\n{1}",
                           exception.what(), Engine::StackTrace()));
        // The local save opened by this start closes with it, so the next start opens it afresh.
        try {
            // Guarded by its own try block so that an error while closing the save is only logged.
            // Otherwise it would leave this handler and the player would get neither the popup nor
            // the way back to the login.
            Saving::SavingManager::Deinitialize();
        } catch (const std::exception& closing) {
            Engine::Debug::LogError(std::string("GameplayServices the failed start's save: ") +
                                    closing.what());
        }
        ShowStartErrorAndReturnToLogin();
    }
}

Tasks::Task<void> GameplayServices::RunStepsAsync(Tasks::CancellationToken appToken) {
    // The factory's creations end with either the entry token or this session.
    auto linked = Tasks::CancellationTokenSource::CreateLinkedTokenSource(appToken, _lifetime.Token());
    // Two tokens travel to the steps: entry is the caller's token as given, creation also ends
    // with this session. The source behind the creation token is local to this coroutine, so work
    // that outlives the start must not depend on it.
    const StepTokens tokens{appToken, linked.Token()};
    const auto& steps = Steps();
    // Steps run strictly one after another. The tokenTest flag decides where a cancelled entry
    // token ends the run: if it is cancelled during step 4, the customization controller, the next
    // test comes after step 7, the actor manager, because steps 4 to 6 do not test it. The end of
    // the session is tested after each step.
    for (std::size_t index = 0; index < steps.size(); ++index) {
        co_await steps[index].run(*this, tokens);
        if (auto& hook = TheStepHook()) {
            // The hook is copied because SetStepHook may replace the original while this coroutine
            // is suspended in it, which would destroy the callable being executed. It receives the
            // step number counted from 1, so index 0 is reported as 1.
            auto copy = hook;
            co_await copy(static_cast<int>(index) + 1);
        }
        // At once when this instance was disposed or replaced; at the steps that test it once the entry
        // token was cancelled.
        if (Stopped() || (steps[index].tokenTest && appToken.IsCancellationRequested())) co_return;
    }
}

// Wraps a creation through the services factory. With tokenTest true, a cancelled entry token ends
// the sequence after this step; with false, the next steps still run. The session is taken by
// reference, which holds because the initializer keeps a shared pointer to it until the steps are
// over.
template <class T>
GameplayServices::Step GameplayServices::FactoryStep(bool tokenTest) {
    return {tokenTest, [](GameplayServices& self, const StepTokens& tokens) -> Tasks::Task<void> {
                co_await self.CreateAndRegister<T>(tokens.creation);
            }};
}

// Under lists the types the service can be looked up by. With an empty list it is registered as T;
// otherwise only under the listed types, so T must be named too if it is to be found. PlayerInfo,
// for example, is listed as itself and as IPlayerInfo, whereas OnlineQuestService is listed only
// as IQuestService, so asking the locator for the concrete class would not find it.
template <class T, class... Under>
GameplayServices::Step GameplayServices::CreateStep(
    std::function<std::shared_ptr<T>(GameplayServices&)> create,
    std::function<Tasks::Task<void>(GameplayServices&, std::shared_ptr<T>)> then) {
    return {false,
            [create = std::move(create), then = std::move(then)](GameplayServices& self,
                                                                 const StepTokens&) -> Tasks::Task<void> {
                // The service is registered before its follow-up work runs. It can therefore be
                // looked up while it initialises, and if that work throws, the locator already
                // owns it and will dispose it with the session.
                std::shared_ptr<T> service = create(self);
                if constexpr (sizeof...(Under) == 0)
                    self.Register<T>(service);
                else
                    (self.Register<Under>(service), ...);
                // This lambda is no coroutine itself: it passes on the task of the follow-up, or a
                // finished one when there is none. Creation and registration are thus complete
                // before the task is first awaited.
                return then ? then(self, std::move(service)) : Done();
            }};
}

// For steps that register nothing through the helpers. The entry token is not tested after such a
// step, so a cancellation waits for the next step that tests it.
GameplayServices::Step GameplayServices::WorkStep(
    std::function<Tasks::Task<void>(GameplayServices&, const StepTokens&)> work) {
    return {false, std::move(work)};
}

const std::vector<GameplayServices::Step>& GameplayServices::Steps() {
    using namespace Core::Gameplay;
    using Self = GameplayServices;
    using Tokens = StepTokens;
    // The reward grant of a session that still runs; it is made after the services that reach it this way.
    static const auto liveRewards =
        [](const std::weak_ptr<GameplayServices>& session) -> std::shared_ptr<Items::RewardController> {
        // Stopped() has to be asked before Services(), because Services() throws once the session
        // is disposed. Callers get null both before the reward step has run and after the session
        // has ended, and must be ready for either.
        const auto live = session.lock();
        return live && !live->Stopped() ? live->Services().TryGetService<Items::RewardController>() : nullptr;
    };
    // The services of a session that still runs, made later in this table: looked up at each call.
    static const auto laterIn = [](Self& self) {
        // Returns a small maker of lookups: it is given a type and yields a function that finds
        // that service when called. The type travels as a std::type_identity argument, which lets
        // it be deduced; naming it explicitly on a templated lambda would need the clumsy template
        // operator() syntax.
        return [session = std::weak_ptr<GameplayServices>(self.shared_from_this())]<class T>(
                   std::type_identity<T>) {
            return [session]() -> std::shared_ptr<T> {
                // The returned shared pointer holds the service only for the caller's own use.
                // Keeping it in a member would defeat the purpose and could tie services to each
                // other in a cycle; call the function again instead.
                const auto live = session.lock();
                return live && !live->Stopped() ? live->Services().TryGetService<T>() : nullptr;
            };
        };
    };
    // The table is built once and shared by all sessions, so a step must take everything belonging
    // to a session from its self parameter and never capture it. Being static, the step lambdas
    // also outlive the coroutines they start. Order is the contract: a service fetched directly
    // must have its step higher up. There are 47 steps, or 48 with the developer commands, and the
    // hook sees these numbers, so inserting a step shifts all that follow.
    static const std::vector<Step> steps {
        // 1: the locator and the factory exist from construction.
        WorkStep([](Self&, const Tokens&) { return Done(); }),
            FactoryStep<GameplaySystem::IGameplayManager>(true),
            // The player model, also reachable as the views and the progression see it.
            CreateStep<Player::PlayerInfo, Player::PlayerInfo, Player::IPlayerInfo>(
                [](Self& self) {
                    return std::make_shared<Player::PlayerInfo>(
                        std::make_shared<Customization::CustomizationInfo>(LookRegistry(self)),
                        std::make_shared<Inventory::AppShopGoodsEnvironment>());
                },
                [](Self& self, std::shared_ptr<Player::PlayerInfo> playerInfo) -> Tasks::Task<void> {
                    // The progression's view of the player is a separate object around the model.
                    // It is registered within the same step, so the local progress step further
                    // down can require it.
                    self.Register<Progression::IPlayerProgressModel>(
                        std::make_shared<Player::PlayerProgressModel>(std::move(playerInfo)));
                    co_return;
                }),
            CreateStep<Customization::CustomizationController>([](Self& self) {
                // Equipment, purchasing and skills all have their steps after this one, so the
                // controller receives functions that find them later. Until those steps have run,
                // the functions return null.
                const auto later = laterIn(self);
                return MakeCustomizationController(
                    self.Services(), later(std::type_identity<Equipment::IEquipmentManager>{}),
                    later(std::type_identity<Shop::PurchasingManager>{}),
                    later(std::type_identity<Lobby::Skills::ISkillsManager>{}));
            }),
            // The local save of this account, or a new one and the defaults.
            WorkStep([](Self& self, const Tokens&) {
                // A found save feeds the player model; otherwise a new record is created first and
                // the model starts from its defaults. Either way both the save and the model are
                // ready after this step, which is why it stands before the services that read the
                // player while they are built.
                auto playerInfo = self.Services().GetService<Player::PlayerInfo>();
                const auto key = Meta::AccountManager::AccountPrefsManager::WalletAddress().value_or("");
                if (Saving::SavingManager::Initialize(key)) {
                    playerInfo->Initialize(*Saving::SavingManager::CurrentPlayerData());
                } else {
                    Saving::SavingManager::CreatePlayerData(key);
                    playerInfo->Initialize();
                }
                return Done();
            }),
            // The shop's purchasing: early, so that the screens made below can be handed it; what it asks of
            // services made later is looked up at each call.
            CreateStep<Shop::PurchasingManager>(
                [](Self& self) {
                    const auto later = laterIn(self);
                    Shop::AppPurchasingEnvironment::Neighbours neighbours;
                    neighbours.giveReward =
                        [session = std::weak_ptr<GameplayServices>(self.shared_from_this())](
                            std::vector<Items::InventoryItemPair> items, bool notify) -> Tasks::Task<void> {
                        // The neighbours below answer a missing service with null, false, an empty
                        // list or no action. This one throws, so that a purchase awaiting its
                        // reward learns that the items were not granted instead of carrying on as
                        // if they had been.
                        const auto rewards = liveRewards(session);
                        if (!rewards) throw std::logic_error("PurchasingManager: no reward controller");
                        co_await rewards->GiveReward(std::move(items), notify, false, true);
                    };
                    neighbours.isActiveAmulet =
                        [amulets = later(std::type_identity<Amulets::PlayerAmuletsController>{})](
                            const std::string& itemId) {
                            // An amulet still in the OnActivation state counts as active, like one
                            // in the Active state. An item that is no amulet gives false, and so
                            // does any item as long as the amulets controller is not there.
                            const auto controller = amulets();
                            const auto amulet = controller ? controller->IsAmulet(itemId) : nullptr;
                            return amulet && (amulet->State() == Saving::Data::AmuletState::Active ||
                                              amulet->State() == Saving::Data::AmuletState::OnActivation);
                        };
                    neighbours.skillFromItem =
                        [skills = later(std::type_identity<Lobby::Skills::ISkillsManager>{})](
                            const Items::InventoryItemPair& item) {
                            const auto manager = skills();
                            return manager ? manager->TryGetSkillFromItem(item) : nullptr;
                        };
                    neighbours.equipmentFromItem =
                        [equipment = later(std::type_identity<Equipment::IEquipmentManager>{})](
                            const Items::InventoryItemPair& item)
                        -> std::shared_ptr<const Equipment::EquipmentData> {
                        const auto manager = equipment();
                        return manager ? manager->TryGetEquipmentFromItem(item.Id()) : nullptr;
                    };
                    neighbours.tryUpdateNftCard =
                        [customization =
                             later(std::type_identity<Customization::CustomizationController>{})]()
                        -> Tasks::Task<void> {
                        if (const auto controller = customization()) co_await controller->TryUpdateNftCard();
                    };
                    neighbours.starterPacksToShow = [offers =
                                                         later(std::type_identity<Shop::IOffersService>{})] {
                        const auto service = offers();
                        return service ? service->StarterPacksToShow() : std::vector<std::string>{};
                    };
                    neighbours.useOffer = [offers = later(std::type_identity<Shop::IOffersService>{})](
                                              std::shared_ptr<const Shop::Configs::StarterPackConfig> pack)
                        -> Tasks::Task<void> {
                        if (const auto service = offers()) co_await service->UseOffer(std::move(pack));
                    };
                    neighbours.showLootboxPopup =
                        [screens = std::make_shared<Shop::Lootboxes::AppLootboxScreensEnvironment>()](
                            std::shared_ptr<const Shop::Configs::IProductConfig> product,
                            const std::string& buttonId, const std::string& windowId,
                            std::function<void()> closeCallback) {
                            auto lootbox =
                                std::dynamic_pointer_cast<const Shop::Configs::LootboxProductConfig>(product);
                            // A product of another kind opens no popup, and closeCallback is then
                            // not called either.
                            if (!lootbox) return;
                            // The held item has to be read before the next line, where std::move
                            // hands the lootbox over and leaves this pointer empty.
                            auto held = screens->InventoryItem(lootbox->InventoryItemId());
                            screens->ShowLootboxPopup(std::move(lootbox), buttonId, windowId, std::move(held),
                                                      true, std::move(closeCallback));
                        };
                    // The shop window over this session's shop, player, equipment and emotes.
                    neighbours.showShopWindow =
                        [purchasing = later(std::type_identity<Shop::PurchasingManager>{}),
                         player = later(std::type_identity<Player::PlayerInfo>{}),
                         equipment = later(std::type_identity<Equipment::IEquipmentManager>{}),
                         emotes = later(std::type_identity<Lobby::Emotes::IEmoteManager>{})](
                            Shop::ShopWindowRequest request) {
                            // The window's services are resolved when it is opened, not when
                            // purchasing is created, since equipment and emotes come much later in
                            // the table. Each of the four may still be null if the window is
                            // requested too early.
                            auto global = Core::App::GlobalConfig();
                            ShopWindow::ShowShopWindow(
                                {global ? global->GetConfigOfType<Shop::Configs::InAppModuleConfig>()
                                        : nullptr,
                                 purchasing(), player(), equipment(), emotes(),
                                 std::make_shared<ShopWindow::AppShopWindowEnvironment>()},
                                std::move(request));
                        };
                    auto global = Core::App::GlobalConfig();
                    return std::make_shared<Shop::PurchasingManager>(Shop::PurchasingManager::Dependencies{
                        global ? global->GetConfigOfType<Shop::Configs::InAppModuleConfig>() : nullptr,
                        Shop::AppPurchasingEnvironment::MakeStore(),
                        self.Services().GetService<Player::PlayerInfo>(),
                        std::make_shared<Shop::AppPurchasingEnvironment>(std::move(neighbours))});
                },
                [](Self& self, std::shared_ptr<Shop::PurchasingManager> purchasing) -> Tasks::Task<void> {
                    // The follow-up also installs the popups' navigation, which is a static
                    // setting and outlives this session. Its callback therefore holds the session
                    // weakly and gives no panel once the session has stopped; the next session's
                    // step replaces it.
                    purchasing->Initialize();
                    // The products' go-to-inventory popups lead into this session's lobby.
                    Shop::Providers::GoToInventoryPurchaseCompletedPopupProvider::SetNavigation(
                        std::make_shared<Lobby::Profile::AppInventoryNavigation>(
                            [session = std::weak_ptr<GameplayServices>(self.shared_from_this())]() {
                                const auto live = session.lock();
                                return live && !live->Stopped() ? live->NavigationPanel() : nullptr;
                            }));
                    co_return;
                }),
            FactoryStep<ActorSystem::IActorManager>(true), FactoryStep<Taggable::ITagManager>(true),
            FactoryStep<ObservationSystem::IObservationManager>(true),
            FactoryStep<Impact::IImpactManager>(true), FactoryStep<Shop::ISubscriptionsManager>(true),
            // The world map; it is initialised once the services its model reads are in (below).
            FactoryStep<Lobby::Map::IMapService>(true),
            // Also reachable under the interface the progression and the views use.
            CreateStep<Location::LocationManager, Location::LocationManager, Location::ILocationManager>(
                [](Self& self) {
                    // Starts from whatever the maker supplies, or from nothing, and fills in each
                    // missing part on its own. A maker may therefore replace a single part, and
                    // the app's defaults complete the rest.
                    LocationWorld world;
                    if (auto& maker = TheLocationWorldMaker()) world = maker();
                    // The network comes first because the shared app environment below is
                    // constructed with it. Filled in later, it would reach that environment as
                    // null.
                    if (!world.network)
                        world.network =
                            std::make_shared<Location::GameLocationNetwork>(*Core::App::RequireGameNetwork());
                    std::shared_ptr<Location::AppLocationEnvironment> app;
                    // Creates the app environment on first need and returns the same object
                    // afterwards. If the maker supplied only the scenes, then the configuration,
                    // the screens and the runtime all share one instance; if it supplied all four,
                    // none is created.
                    const auto appEnvironment = [&] {
                        if (!app)
                            app = std::make_shared<Location::AppLocationEnvironment>(
                                world.network, Core::App::AssetsManager(), Core::App::MessageBus());
                        return app;
                    };
                    if (!world.configuration) world.configuration = appEnvironment();
                    if (!world.screens) world.screens = appEnvironment();
                    if (!world.scenes) world.scenes = appEnvironment();
                    if (!world.runtime) world.runtime = appEnvironment();
                    if (!world.operations) world.operations = Core::App::ScreenOperations();
                    if (!world.config) {
                        auto global = Core::App::GlobalConfig();
                        world.config =
                            global ? global->GetConfigOfType<Location::Configuration::LocationModuleConfig>()
                                   : nullptr;
                    }
                    // A game without locations configured still runs its session.
                    if (!world.config)
                        world.config = std::make_shared<Location::Configuration::LocationModuleConfig>();
                    const auto later = laterIn(self);
                    const auto rooms = later(std::type_identity<Online::OnlineRoomsManager>{});
                    const auto rewards = later(std::type_identity<Items::RewardController>{});
                    // Apart from the customization controller, these are services whose steps
                    // follow, so the location manager gets lookups. Quests are the exception that
                    // a maker may supply itself; then the session's quest service is not consulted
                    // by this route.
                    Location::LocationManager::Services services{
                        self.Services().GetService<Customization::CustomizationController>(),
                        later(std::type_identity<Location::Dialog::IDialogManager>{}),
                        world.quests ? world.quests
                                     : later(std::type_identity<Progression::Quest::IQuestService>{}),
                        later(std::type_identity<Equipment::IEquipmentManager>{}),
                        later(std::type_identity<Dungeons::DungeonService>{}),
                        later(std::type_identity<Lobby::Rating::IRatingManager>{}),
                        [rooms] {
                            // The cast carries the number over unchanged, so the two state
                            // enumerations must keep the same values in the same places; a change
                            // to one has to be made in the other. Before the rooms service exists,
                            // the state reads as not in a room.
                            const auto live = rooms();
                            return live ? static_cast<Location::OnlineRoomsState>(live->CurrentState.Value())
                                        : Location::OnlineRoomsState::NotInRoom;
                        },
                        [rooms](bool checkForActivePvp) { return LeaveRoom(rooms(), checkForActivePvp); },
                        [rewards](const std::vector<Items::InventoryItemPair>& items) {
                            // The grant is started without waiting, so the location goes on before
                            // the items have arrived and does not learn of a failure. If there is
                            // no reward controller at this point, nothing is granted.
                            if (const auto live = rewards())
                                live->GiveReward(items, true, false, false).Forget();
                        },
                        [session = std::weak_ptr<GameplayServices>(self.shared_from_this())] {
                            return MoveToLobby(session.lock());
                        }};
                    return std::make_shared<Location::LocationManager>(
                        Location::LocationManager::Dependencies{
                            world.network, world.configuration, world.screens, world.scenes, world.runtime,
                            world.operations, self.Services().GetService<Player::PlayerInfo>(), world.config,
                            std::move(services)});
                },
                [](Self&, std::shared_ptr<Location::LocationManager> locationManager) -> Tasks::Task<void> {
                    // Awaited inside the step, so the quests, dialogs and local progress that
                    // follow get a location manager whose initialisation is over.
                    co_await locationManager->Initialize();
                }),
            FactoryStep<Player::Power::IPowerService>(true),
            CreateStep<Progression::Quest::OnlineQuestService, Progression::Quest::IQuestService>(
                [](Self& self) {
                    auto& services = self.Services();
                    return std::make_shared<Progression::Quest::OnlineQuestService>(
                        Progression::Quest::AppQuestServiceEnvironment::MakeDependencies(
                            services.GetService<Player::PlayerInfo>(),
                            {services.GetService<Location::LocationManager>(),
                             services.GetService<ActorSystem::IActorManager>(), Core::App::ItemStorages(),
                             Core::App::GameNetwork(), Core::App::MessageBus(),
                             // The reward grant is made later in this table.
                             [session = std::weak_ptr<GameplayServices>(self.shared_from_this())] {
                                 return liveRewards(session);
                             }}));
                },
                [](Self& self,
                   std::shared_ptr<Progression::Quest::OnlineQuestService> quests) -> Tasks::Task<void> {
                    quests->Initialize();
                    // The completion popups of the quests, which the location's checks queue; their reward
                    // toast is the reward grant's, made later in this table.
                    self.Register<Progression::Quest::IQuestScreens>(
                        std::make_shared<Progression::Quest::QuestScreens>(
                            Progression::Quest::QuestScreens::Dependencies{
                                Core::App::UIManager(),
                                [session = std::weak_ptr<GameplayServices>(self.shared_from_this())](
                                    const std::vector<Items::InventoryItemPair>& items) {
                                    // The toast is optional: while the reward controller is not
                                    // made yet, or after the session has ended, the popup simply
                                    // comes without it.
                                    if (const auto rewards = liveRewards(session))
                                        rewards->ShowNotification(items);
                                }}));
                    co_return;
                }),
            CreateStep<Location::Dialog::DialogManager, Location::Dialog::DialogManager,
                       Location::Dialog::IDialogManager>(
                [](Self& self) {
                    auto& services = self.Services();
                    return std::make_shared<Location::Dialog::DialogManager>(
                        Location::Dialog::DialogManager::Dependencies{
                            std::make_shared<Location::Dialog::AppDialogManagerEnvironment>(
                                Location::Dialog::AppDialogManagerEnvironment::Parts{
                                    services.GetService<Location::LocationManager>(),
                                    services.GetService<Player::PlayerInfo>(), Core::App::GameNetwork(),
                                    std::make_shared<Inventory::AppShopGoodsEnvironment>(),
                                    services.GetService<Progression::Quest::IQuestService>(),
                                    Core::App::MessageBus(), Core::App::GlobalConfig()}),
                            std::make_shared<Location::Dialog::DialogPopupScreens>(
                                Core::App::GlobalConfig()
                                    ? Core::App::GlobalConfig()->ClientConfigDialogsViewOptions()
                                    : Location::Dialog::DialogsViewOptionsClientConfig{},
                                Core::App::LocalizationService())});
                },
                [](Self&, std::shared_ptr<Location::Dialog::DialogManager> dialogs) -> Tasks::Task<void> {
                    dialogs->Initialize();
                    co_return;
                }),
            // The local progress in line with the record loaded at login.
            CreateStep<Progression::PlayerLocalProgressHandler>(
                [](Self& self) {
                    // The portrait and card of a running creation stage are its own to upload.
                    std::weak_ptr<Customization::CustomizationController> customization =
                        self.Services().GetService<Customization::CustomizationController>();
                    // The handler gets the controller only as a question it can ask, through a
                    // weak pointer. If the controller is gone, the answer is false, as if no
                    // creation stage were running.
                    return std::make_shared<Progression::PlayerLocalProgressHandler>(
                        Progression::PlayerLocalProgressHandler::Dependencies{
                            self.Services().GetService<Location::LocationManager>(),
                            std::make_shared<Progression::AppLocalProgressEnvironment>([customization] {
                                const auto live = customization.lock();
                                return live && live->IsOnCustomization();
                            }),
                            Core::App::ScreenOperations()});
                },
                [](Self& self,
                   std::shared_ptr<Progression::PlayerLocalProgressHandler> handler) -> Tasks::Task<void> {
                    // The record comes from the account preferences, not from a new server call.
                    // With none cached, a default one is used, so the update below always has a
                    // record to work with.
                    auto cached = Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
                    GameShared::User::Data::PlayerProgressDto record =
                        cached ? *cached : GameShared::User::Data::PlayerProgressDto{};
                    // The handler is awaited before the table goes on, so the tutorials, skills,
                    // equipment and emotes created further down find the player's progress already
                    // brought in line with the record.
                    co_await handler->UpdateLocalProgress(
                        self.Services().GetService<Progression::IPlayerProgressModel>(), std::move(record));
                }),
            FactoryStep<Gameplay::RivuruvSense::IRivuruvSenseManager>(true),
            CreateStep<Core::Session::SessionController>(
                [](Self&) { return std::make_shared<Core::Session::SessionController>(); }),
            CreateStep<ActivityPoints::ActivityPointsController>(
                [](Self& self) {
                    return std::make_shared<ActivityPoints::ActivityPointsController>(
                        ActivityPoints::ActivityPointsController::Dependencies{
                            self.Services().GetService<Player::PlayerInfo>(),
                            self.Services().GetService<Location::LocationManager>()});
                },
                [](Self&,
                   std::shared_ptr<ActivityPoints::ActivityPointsController> activity) -> Tasks::Task<void> {
                    activity->Initialize();
                    co_return;
                }),
            // The one-time tutorials, the skills, the equipment and the emotes, from the record loaded at
            // login.
            FactoryStep<Tutorial::ITutorialManager>(false), FactoryStep<Lobby::Skills::ISkillsManager>(false),
            FactoryStep<Equipment::IEquipmentManager>(false),
            FactoryStep<Lobby::Emotes::IEmoteManager>(false),
            CreateStep<Properties::PlayerPropertiesController>([](Self& self) {
                return std::make_shared<Properties::PlayerPropertiesController>(
                    Properties::PlayerPropertiesController::Dependencies{
                        self.Services().GetService<Player::PlayerInfo>(),
                        self.Services().TryGetService<Equipment::IEquipmentManager>(),
                        std::make_shared<Properties::AppPlayerPropertiesEnvironment>(),
                        Core::App::ScreenOperations()});
            }),
            CreateStep<Amulets::PlayerAmuletsController>([](Self& self) {
                // Builds on the properties controller of the step just above, and on the tutorial
                // and purchasing services, which are fetched here and kept. Moved ahead of them,
                // it would silently be created with null neighbours, since these lookups do not
                // throw.
                return std::make_shared<Amulets::PlayerAmuletsController>(
                    Amulets::PlayerAmuletsController::Dependencies{
                        self.Services().GetService<Player::PlayerInfo>(),
                        self.Services().TryGetService<Properties::PlayerPropertiesController>(),
                        std::make_shared<Amulets::AppPlayerAmuletsEnvironment>(
                            self.Services().TryGetService<Tutorial::ITutorialManager>(),
                            self.Services().TryGetService<Shop::PurchasingManager>()),
                        Core::App::ScreenOperations()});
            }),
            CreateStep<Online::OnlineRoomsManager>(
                [](Self& self) {
                    // The profile opener is made after the rooms service: the history rows look it up.
                    return std::make_shared<Online::OnlineRoomsManager>(OnlineRoomsDependencies(
                        self, laterIn(self)(std::type_identity<Lobby::Profile::IRivuruvProfileOpener>{})));
                },
                [](Self&, std::shared_ptr<Online::OnlineRoomsManager> rooms) -> Tasks::Task<void> {
                    rooms->Initialize();
                    co_return;
                }),
            CreateStep<Dungeons::DungeonService>(
                [](Self& self) {
                    // The battle manager takes the dungeon service directly when it is built eight
                    // steps later, so here it can only be a lookup; direct references both ways
                    // could not be ordered. Rewards and ads are made later too. The location
                    // manager already exists, but is looked up in the same manner.
                    const auto later = laterIn(self);
                    return MakeDungeonService(
                        {later(std::type_identity<Location::LocationManager>{}),
                         later(std::type_identity<NewBattle::INewBattleManager>{}),
                         later(std::type_identity<Items::RewardController>{}),
                         later(std::type_identity<Ads::IAdsService>{}),
                         [session = std::weak_ptr<GameplayServices>(self.shared_from_this())] {
                             return MoveToLobby(session.lock());
                         }},
                        self.Services().GetService<Player::PlayerInfo>());
                },
                [](Self&, std::shared_ptr<Dungeons::DungeonService> dungeons) -> Tasks::Task<void> {
                    co_await dungeons->Initialize();
                }),
            FactoryStep<Unions::IUnionManager>(true),
            // The one way to show another vampire's profile: the rooms' invitations and the leaderboards use
            // it.
            CreateStep<Lobby::Profile::RivuruvProfileOpener, Lobby::Profile::IRivuruvProfileOpener>(
                [](Self& self) {
                    // The opener holds the rooms service strongly, and the online status callback
                    // captures it again. This makes no cycle only because the rooms service
                    // reaches the opener through a lookup; storing the opener there would keep
                    // both alive forever.
                    auto rooms = self.Services().GetService<Online::OnlineRoomsManager>();
                    auto screens = Core::App::ScreenOperations();
                    auto context = Lobby::Profile::AppRivuruvProfileEnvironment::MakeContext(
                        rooms, [rooms](std::int64_t id) { return rooms->GetPlayerOnlineStatus(id); },
                        self.Services().TryGetService<Lobby::Skills::ISkillsManager>(),
                        self.Services().TryGetService<Tutorial::ITutorialManager>(),
                        self.Services().GetService<Unions::IUnionManager>(),
                        std::make_shared<Lobby::Profile::AppProfilePagesEnvironment>(
                            self.Services().GetService<Player::PlayerInfo>(),
                            self.Services().TryGetService<Equipment::IEquipmentManager>(), screens,
                            // The inventory tab: the shop window over this session's shop, as it is then.
                            [later = laterIn(self)] {
                                // Two levels of delay: the tab's provider is made when a profile
                                // asks for it, and the services inside are fetched when the
                                // provider needs its dependencies. The shop window thus never
                                // works with references taken while the session was still being
                                // built.
                                return std::make_shared<ShopWindow::InventoryTabProvider>(
                                    [purchasing = later(std::type_identity<Shop::PurchasingManager>{}),
                                     player = later(std::type_identity<Player::PlayerInfo>{}),
                                     equipment = later(std::type_identity<Equipment::IEquipmentManager>{}),
                                     emotes = later(std::type_identity<Lobby::Emotes::IEmoteManager>{})] {
                                        auto global = Core::App::GlobalConfig();
                                        return ShopWindow::InAppShopPopupViewModel::Dependencies{
                                            global
                                                ? global->GetConfigOfType<Shop::Configs::InAppModuleConfig>()
                                                : nullptr,
                                            purchasing(),
                                            player(),
                                            equipment(),
                                            emotes(),
                                            std::make_shared<ShopWindow::AppShopWindowEnvironment>()};
                                    });
                            }),
                        screens);
                    context.looks = LookRegistry(self);
                    return std::make_shared<Lobby::Profile::RivuruvProfileOpener>(std::move(context));
                }),
            FactoryStep<Battle::IChatActionPhrasesManager>(false),
            // The reward grant, handed to the subscriptions.
            CreateStep<Items::RewardController>(
                [](Self& self) {
                    return std::make_shared<Items::RewardController>(RewardDependencies(self.Services()));
                },
                [](Self& self, std::shared_ptr<Items::RewardController> rewards) -> Tasks::Task<void> {
                    // The subscriptions service was created far earlier, when there was no reward
                    // grant to give it. This call completes it, and the step waits until it has
                    // taken the controller over.
                    co_await self.Services()
                        .GetService<Shop::ISubscriptionsManager>()
                        ->InitializeRewardController(std::move(rewards));
                }),
            FactoryStep<Lobby::Rating::IRatingManager>(true), WorkStep([](Self& self, const Tokens&) {
                self.Services().GetService<Lobby::Map::IMapService>()->Initialize();
                return Done();
            }),
            // Before the battle manager, which hands it to every battle.
            CreateStep<Battle::MedicKitService>([](Self& self) {
                auto dependencies = Battle::AppMedicKitEnvironment::MakeDependencies();
                dependencies.playerInfo = self.Services().GetService<Player::PlayerInfo>();
                dependencies.locationManager = self.Services().TryGetService<Location::LocationManager>();
                return std::make_shared<Battle::MedicKitService>(std::move(dependencies));
            }),
            // Also reachable as the blood-flow animations see it.
            CreateStep<NewBattle::NewBattleManager, NewBattle::NewBattleManager,
                       NewBattle::INewBattleManager>([](Self& self) {
                return std::make_shared<NewBattle::NewBattleManager>(NewBattleDependencies(self));
            }),
            CreateStep<Pursuing::PursuingManager>([](Self& self) {
                return std::make_shared<Pursuing::PursuingManager>(
                    self.Services().GetService<Player::PlayerInfo>(),
                    Pursuing::PursuingManager::BattleConfigOf(Core::App::GlobalConfig()));
            }),
            // The whole mailbox is loaded, with the creation token, before the next step.
            FactoryStep<Mail::IMailService>(true),
            // The chat follows the rooms service's state.
            FactoryStep<Online::Chat::IChatService>(false), FactoryStep<Facilities::IFacilitiesManager>(true),
            FactoryStep<Leaderboards::ILeaderboardsManager>(true),
            // Also reachable as the other subsystems see it.
            CreateStep<Shop::OffersService, Shop::OffersService, Shop::IOffersService>([](Self& self) {
                // The ads service is registered three steps later, so the offers receive a lookup
                // for it, while everything else they need must already be in the locator.
                return AppShopServices::MakeOffersService(
                    self.Services(), laterIn(self)(std::type_identity<Ads::IAdsService>{}));
            }),
            CreateStep<ArcadeGames::ArcadeGamesService>(
                [](Self& self) { return MakeArcadeGamesService(self.Services()); }),
            FactoryStep<DailyCheckIn::IDailyCheckInService>(true), FactoryStep<Ads::IAdsService>(true),
#if RV_DEVELOPER_COMMANDS
            // The tester menu's popups, on the services above and the session's lobby tab bar.
            CreateStep<Develop::DevToolsService>([](Self& self) {
                return MakeDevToolsService(
                    self.Services(),
                    [session = std::weak_ptr<GameplayServices>(
                         self.shared_from_this())]() -> Lobby::Navigation::NavigationPanel* {
                        // Asks the session for its current panel at each call, since the panel is
                        // set up only by the flow's work and may be replaced. With no session the
                        // tools get null.
                        const auto live = session.lock();
                        return live ? live->NavigationPanel() : nullptr;
                    });
            }),
#endif
            // The app's wallet manager, not a service of this locator.
            WorkStep([](Self&, const Tokens&) {
                // The wallet manager belongs to the app, so the session's teardown does not
                // dispose it. Both it and its transactions service may be missing, and the step
                // then does nothing.
                if (auto wallet = Core::App::WalletManager()) {
                    if (auto* transactions = wallet->TransactionsService()) transactions->Initialize();
                }
                return Done();
            }),
            WorkStep([](Self& self, const Tokens& tokens) {
                // Stands last because the flow's states may use any of the services above. It is
                // given the entry token and not the creation token: the source of the latter is
                // local to RunStepsAsync and goes away right after this step, whereas the flow
                // runs on and links a token of its own. The flag is set only if the flow started
                // without an exception.
                self.CreateAndRunGameFlow(tokens.entry);
                self._initializerCompleted = true;
                return Done();
            }),
    };
    return steps;
}

// The linked source is stored in a member because its token must stay usable for as long as the
// flow runs, far beyond this call. It fires when either the entry token or the session is
// cancelled.
void GameplayServices::CreateAndRunGameFlow(Tasks::CancellationToken token) {
    // The states' work ends with the session, not only with the app.
    _flowLifetime =
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(std::move(token), _lifetime.Token());
    auto flow = std::make_shared<GameplayFlow::GameFlow>(_flowLifetime.Token());
    // The flow is set on the session before it runs, since its states can ask the session for it
    // from their first moment, as MoveToLobby does. Run first, and such a request would find no
    // flow.
    SetGameFlow(flow);
    flow->Run();
}

void GameplayServices::ShowStartErrorAndReturnToLogin() {
    using UI::UIElements::Popups::InfoPopupView;
    using UI::UIElements::Popups::InfoPopupViewModel;
    // The popup is only a courtesy, so an error in showing it is logged and swallowed. The request
    // for the login after this block has to be reached in every case, or the player would be left
    // in a session that never finished starting.
    try {
        if (auto ui = Core::App::UIManager()) {
            ui->ViewShow<InfoPopupView, InfoPopupViewModel>(
                StartErrorPopupId,
                std::make_shared<InfoPopupViewModel>(
                    StartErrorTitleKey, StartErrorTextKey, nullptr, StartErrorButtonKey,
                    UI::UIElements::Popups::PopupHeaderIconType::Info, false, false, false, 1000, false));
        }
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(
            Engine::Format("GameplayServices start error popup catch exception {0}", exception.what()));
    }
    // The login state takes over (and its entry deinitialises this session).
    if (auto account = Core::App::AccountManager()) account->RequestLoginRestart();
}

// ---- getters ----

#define RV_GAMEPLAY_GETTER(Name, Type)               \
    std::shared_ptr<Type> GameplayServices::Name() { \
        return GetService<Type>();                   \
    }

// Each line expands to a lookup done anew at every call; nothing is cached. The type must be one
// that the service's step registers under: DialogManager can be returned as the concrete class
// because its step lists it, while the quest service can only be had as IQuestService. A getter
// for a new service needs the matching registration.
RV_GAMEPLAY_GETTER(GameplayManager, Core::Gameplay::GameplaySystem::IGameplayManager)
RV_GAMEPLAY_GETTER(CustomizationController, Customization::CustomizationController)
RV_GAMEPLAY_GETTER(PlayerInfo, Player::PlayerInfo)
RV_GAMEPLAY_GETTER(ActorManager, Core::Gameplay::ActorSystem::IActorManager)
RV_GAMEPLAY_GETTER(TagManager, Taggable::ITagManager)
RV_GAMEPLAY_GETTER(ObservationManager, Core::Gameplay::ObservationSystem::IObservationManager)
RV_GAMEPLAY_GETTER(ImpactManager, Core::Gameplay::Impact::IImpactManager)
RV_GAMEPLAY_GETTER(SubscriptionsManager, Shop::ISubscriptionsManager)
RV_GAMEPLAY_GETTER(MapService, Lobby::Map::IMapService)
RV_GAMEPLAY_GETTER(LocationManager, Location::LocationManager)
RV_GAMEPLAY_GETTER(PowerService, Player::Power::IPowerService)
RV_GAMEPLAY_GETTER(QuestService, Progression::Quest::IQuestService)
RV_GAMEPLAY_GETTER(DialogManager, Location::Dialog::DialogManager)
RV_GAMEPLAY_GETTER(PlayerLocalProgressHandler, Progression::PlayerLocalProgressHandler)
RV_GAMEPLAY_GETTER(RivuruvSenseManager, RivuruvSense::IRivuruvSenseManager)
RV_GAMEPLAY_GETTER(SessionController, Core::Session::SessionController)
RV_GAMEPLAY_GETTER(ActivityPointsController, ActivityPoints::ActivityPointsController)
RV_GAMEPLAY_GETTER(TutorialManager, Tutorial::ITutorialManager)
RV_GAMEPLAY_GETTER(SkillsManager, Lobby::Skills::ISkillsManager)
RV_GAMEPLAY_GETTER(EquipmentManager, Equipment::IEquipmentManager)
RV_GAMEPLAY_GETTER(EmoteManager, Lobby::Emotes::IEmoteManager)
RV_GAMEPLAY_GETTER(PlayerPropertiesController, Core::Gameplay::Properties::PlayerPropertiesController)
RV_GAMEPLAY_GETTER(PlayerAmuletsController, Amulets::PlayerAmuletsController)
RV_GAMEPLAY_GETTER(OnlineRoomsManager, Online::OnlineRoomsManager)
RV_GAMEPLAY_GETTER(DungeonService, Dungeons::DungeonService)
RV_GAMEPLAY_GETTER(UnionManager, Unions::IUnionManager)
RV_GAMEPLAY_GETTER(ChatActionPhrasesManager, Battle::IChatActionPhrasesManager)
RV_GAMEPLAY_GETTER(RewardController, Items::RewardController)
RV_GAMEPLAY_GETTER(RatingManager, Lobby::Rating::IRatingManager)
RV_GAMEPLAY_GETTER(NewBattleManager, NewBattle::NewBattleManager)
RV_GAMEPLAY_GETTER(MedicKitService, Battle::MedicKitService)
RV_GAMEPLAY_GETTER(PursuingManager, Pursuing::PursuingManager)
RV_GAMEPLAY_GETTER(MailService, Mail::IMailService)
RV_GAMEPLAY_GETTER(ChatService, Online::Chat::IChatService)
RV_GAMEPLAY_GETTER(FacilitiesManager, Facilities::IFacilitiesManager)
RV_GAMEPLAY_GETTER(LeaderboardsManager, Leaderboards::ILeaderboardsManager)
RV_GAMEPLAY_GETTER(OffersService, Shop::OffersService)
RV_GAMEPLAY_GETTER(PurchasingManager, Shop::PurchasingManager)
RV_GAMEPLAY_GETTER(ArcadeGamesService, ArcadeGames::ArcadeGamesService)
RV_GAMEPLAY_GETTER(DailyCheckInService, DailyCheckIn::IDailyCheckInService)
RV_GAMEPLAY_GETTER(AdsService, Ads::IAdsService)

#undef RV_GAMEPLAY_GETTER

std::shared_ptr<Player::PlayerInfo> GameplayServices::TryPlayerInfo() {
    auto instance = TheInstance();
    // Tests _services itself instead of calling Services(), which would throw for a disposed
    // session. The caller gets null if there is no session, if it is disposed, or if the player
    // model is not registered yet.
    if (!instance || !instance->_services) return nullptr;
    return instance->_services->TryGetService<Player::PlayerInfo>();
}

// ---- the session's scene references ----

void GameplayServices::ExitGameplay() {
    // The local copy keeps the flow alive through all three calls, even if the transition leads to
    // this session being disposed and _gameFlow being reset. The transition has to come first,
    // while the flow is still running. Afterwards the member is empty, so a second call throws.
    auto flow = _gameFlow;
    if (!flow) throw std::logic_error("GameplayServices ExitGameplay: no gameplay flow is running");
    flow->ExecuteTransition(ExitGameplayTransitionKey);
    flow->Stop();
    flow->Dispose();
    _gameFlow.reset();
}

// Collects what the bar's tabs are built from. Services are fetched with TryGetService, and where
// one is missing its provider stays null, so a session with few services still gets a panel. It
// throws only if the session has already been disposed.
Lobby::Navigation::NavigationPanel::Dependencies GameplayServices::NavigationDependencies() {
    auto& services = Services();
    Lobby::Navigation::NavigationPanel::Dependencies dependencies;
    const auto locations = services.TryGetService<Location::LocationManager>();
    if (const auto quests = services.TryGetService<Progression::Quest::IQuestService>())
        dependencies.quests = std::make_shared<Progression::UI::Popup::DefaultQuestsPopupViewModelProvider>(
            locations, quests, services.TryGetService<Tutorial::ITutorialManager>());
    dependencies.map = std::make_shared<Lobby::Map::UI::DefaultMapPopupViewModelProvider>(
        std::make_shared<Lobby::Map::UI::AppMapViewsEnvironment>());
    // The provider needs the configuration and the environment, which are reached through the
    // concrete class, hence the cast. A mail service of any other class is treated like a missing
    // one and leaves the mail provider unset.
    if (const auto mail =
            std::dynamic_pointer_cast<Mail::MailService>(services.TryGetService<Mail::IMailService>()))
        dependencies.mail = std::make_shared<Mail::UI::DefaultMailPopupViewModelProvider>(
            mail, mail->Config(), mail->Environment());
    // The own profile screen, made with what the other vampires' profiles are made with (a session set up
    // without them has no profile tab).
    const auto opener = std::dynamic_pointer_cast<Lobby::Profile::RivuruvProfileOpener>(
        services.TryGetService<Lobby::Profile::IRivuruvProfileOpener>());
    // The opener is registered only under its interface, so it was cast back above to reach its
    // profile context. Both it and the player are required; the condition tests them together, and
    // player is moved from inside the block, so it must not be read after that.
    if (auto player = services.TryGetService<Player::PlayerInfo>(); opener && player) {
        Lobby::Profile::ProfilePopupViewModel::Context profile;
        profile.profile = opener->ProfileContext();
        profile.playerInfo = std::move(player);
        // Read from the account preferences each time the profile asks, so the screen shows the
        // record cached at that moment and not the one from when the panel was set up. With no
        // record, a default one is returned.
        profile.progress = [] {
            const auto cached = Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
            return cached ? *cached : GameShared::User::Data::PlayerProgressDto{};
        };
        profile.isPlayToEarnAvailable = [] {
            return Core::Data::GlobalConfig::ReadClientConfigOrDefault(
                       "ProfilePopupViewModel", "wallet",
                       [](auto& config) { return config.ClientConfigWallet(); })
                .IsPlayToEarnAvailable;
        };
        // Built on demand: nothing of the leaderboards is created until the profile asks for the
        // tab, and each request gets a new provider.
        profile.leaderboardTab = [] {
            return std::make_shared<
                Lobby::Profile::Leaderboards::DefaultRivuruvLeaderboardPopupViewModelProvider>(
                Lobby::Profile::Leaderboards::AppLeaderboardScreensEnvironment::MakeContext());
        };
        // One NFT transfer polling for the session, whichever popup asks for it.
        auto nftClaim = std::make_shared<Lobby::PlayToEarn::AppNftClaimEnvironment>(
            std::make_shared<Lobby::PlayToEarn::NftTransferPolling>(
                &Lobby::PlayToEarn::AppNftClaimEnvironment::CheckTransferStatusAsync, _lifetime.Token()));
        // The claim environment is captured by shared pointer, so every tab made by this function
        // uses the same one, with its single polling. The environments of the tab itself are made
        // anew each time.
        profile.playToEarnTab = [nftClaim] {
            return std::make_shared<Lobby::PlayToEarn::DefaultRivuruvPlayToEarnPopupViewModelProvider>(
                std::make_shared<Lobby::PlayToEarn::AppPlayToEarnEnvironment>(nftClaim),
                std::make_shared<Wallet::UI::AppZylRewardScreensEnvironment>());
        };
        dependencies.profile =
            std::make_shared<Lobby::Profile::DefaultProfilePopupViewModelProvider>(std::move(profile));
    }
    // Screen operations are required besides the dungeon service, because the popup's context
    // takes both; without either one the provider stays unset.
    if (auto dungeons = services.TryGetService<Dungeons::DungeonService>();
        dungeons && Core::App::ScreenOperations())
        dependencies.dungeon = std::make_shared<Dungeons::UI::DefaultDungeonPopupViewModelProvider>(
            Dungeons::UI::DungeonPopupViewModel::Context{
                std::move(dungeons), DungeonScreensEnvironment(services), Core::App::ScreenOperations()});
    dependencies.messageBus = Core::App::MessageBus();
    // The panel is a UI element with a life of its own, so it gets the location manager only
    // weakly and cannot hold it after the session. Being in a location means having a non-empty
    // current location id; a manager that is gone counts as not being in one.
    dependencies.isInLocation = [weak = std::weak_ptr<Location::LocationManager>(locations)] {
        const auto live = weak.lock();
        return live && !live->CurrentLocationId().empty();
    };
    dependencies.openSettings = [weak = std::weak_ptr<Location::LocationManager>(locations)] {
        Lobby::Settings::AppSettingsEnvironment::ShowSettingsWindow(weak);
    };
    return dependencies;
}

// Can be called repeatedly: each call fetches the panel, remembers it and initialises it with
// newly collected dependencies, so services registered since the last call are picked up. If the
// UI gives no panel, the stored reference becomes empty and null is returned.
Lobby::Navigation::NavigationPanel* GameplayServices::InitNavigationPanel() {
    auto* panel = Core::App::RequireUIManager()->GetUiElement<Lobby::Navigation::NavigationPanel>(
        NavigationPanelId, true, nullptr, -1);
    _navigationPanel = panel;
    if (panel) {
        panel->Initialize(NavigationDependencies());
        // The bar's alarm marks read the map the map tab shows.
        const auto mapViews = std::make_shared<Lobby::Map::UI::AppMapViewsEnvironment>();
        for (auto* mark : panel->GetGameObject()->GetComponentsInChildren<Lobby::Map::UI::MapAlarmMark>(true))
            mark->Init(mapViews);
        // May be null when the session has no mail service, and it is passed to the marks as it
        // is.
        const auto mail = Services().TryGetService<Mail::IMailService>();
        for (auto* mark : panel->GetGameObject()->GetComponentsInChildren<Mail::UI::MailAlarmMark>(true))
            mark->Init(mail);
    }
    return panel;
}

// The panel is remembered so that DeinitializePlayerCharacterAndControls can switch it off later;
// a panel fetched by another route would not be covered by that. Linking it to the character's
// inputs is left to the caller.
CharacterControl::CharacterControllerPanel* GameplayServices::InitCharacterControllerPanel() {
    auto* panel = Core::App::RequireUIManager()->GetUiElement<CharacterControl::CharacterControllerPanel>(
        CharacterControllerPanelId, true, nullptr, -1);
    _characterControllerPanel = panel;
    return panel;
}

CharacterControl::PlayerCharacterController* GameplayServices::InitPlayerCharacter() {
    auto actors = Services().GetService<Core::Gameplay::ActorSystem::IActorManager>();
    auto* actor = actors ? actors->GetPlayerActor() : nullptr;
    auto* object = actor ? actor->ActorObject() : nullptr;
    // Leaves before touching _playerCharacter, so when the actor has no scene object yet, an
    // earlier reference is kept. If the object exists but lacks the component, the stored
    // reference does become empty.
    if (!object) return nullptr;
    auto* character = object->GetComponent<CharacterControl::PlayerCharacterController>();
    _playerCharacter = character;
    return character;
}

Engine::VirtualCamera* GameplayServices::InitPlayerCamera() {
    // InitPlayerCharacter must have succeeded before this is called, and the character must still
    // exist. That is a matter of call order, so a breach throws, while a character without a
    // camera is answered with null.
    auto* character = _playerCharacter.Get();
    if (!character) throw std::logic_error("GameplayServices InitPlayerCamera: no player character");
    auto* camera = character->GetGameObject()->GetComponentInChildren<Engine::VirtualCamera>(true);
    _playerCamera = camera;
    if (!camera) return nullptr;
    auto* cameraTransform = camera->GetTransform();
    // The pose is taken over while the holder is still the parent; after SetParent below, Parent()
    // would return the character's parent instead. With a holder at height 2, the camera is first
    // placed at height 2 and then moved to its new parent from there. A camera without a parent
    // keeps its own pose.
    if (auto* holder = cameraTransform->Parent()) {
        cameraTransform->SetPosition(holder->Position());
        cameraTransform->SetRotation(holder->Rotation());
    }
    // Under the character's parent the camera follows the character through the camera rig instead of
    // moving (and being destroyed) with it.
    cameraTransform->SetParent(character->GetTransform()->Parent(), true);
    Meta::CameraManager::UpdateActiveCameraAtOnce();
    return camera;
}

// Each reference is tested or simply reset, so this can be called when only some parts were set
// up, and more than once. The character is deactivated before its reference is dropped, since
// nothing could reach it afterwards. The navigation panel is not touched.
void GameplayServices::DeinitializePlayerCharacterAndControls() {
    if (auto* character = _playerCharacter.Get()) character->SetlocationCharacterActive(false);
    _playerCharacter.Reset();
    _playerCamera.Reset();
    // The panel object itself stays in the UI. It is switched to its disabled state and its input
    // link is removed, so that it no longer refers to the character that is going away.
    if (auto* panel = _characterControllerPanel.Get()) {
        panel->SetupController(CharacterControl::ControllerPanelState::Disabled);
        panel->LinkInputs(nullptr);
    }
    _characterControllerPanel.Reset();
}

// The order matters throughout: first stop whatever still runs, then take the flow out of action,
// then dispose the services, and drop the remaining references at the end. Further calls return at
// once.
void GameplayServices::Dispose() {
    if (_disposed) return;
    // Set before anything else, so code resumed by the cancellation already sees Stopped() as
    // true, and a nested Dispose called from a service's own shutdown does not start a second
    // teardown.
    _disposed = true;
    // The initializer and the flow of this session stop instead of running into the next session.
    try {
        // Cancelling can run other code's reactions, and one of them may throw. The error is
        // logged and the teardown continues, because otherwise no service would be disposed, and
        // _disposed would keep a later call from trying again.
        _lifetime.Cancel();
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(
            Engine::Format("GameplayServices Dispose cancel catch exception {0}", exception.what()));
    }
    _lifetime.Dispose();
    _flowLifetime.Dispose();
    // The flow's states can no longer ask for a transition of this session.
    if (_gameFlow) _gameFlow->Dispose();
    // No step can start another creation from here on. One that is already under way ends up in
    // CreateAndRegister, which sees that the session has stopped and disposes its service itself.
    _servicesFactory.reset();
    if (_services) {
        // Later services were built from earlier ones, so they have to go first: the battle
        // manager, for example, is disposed before the location manager it uses. The locator is
        // freed only after that, so Services() still works for a service looking up a neighbour
        // during its own disposal.
        _services->DisposeInReverseOrder();
        _services.reset();
    }
    // The flow was disposed further up, but the reference is released only now, so while the
    // services shut down the session still refers to a valid, though disposed, object.
    _gameFlow.reset();
    _playerCharacter.Reset();
    _playerCamera.Reset();
    _navigationPanel.Reset();
    _characterControllerPanel.Reset();
}

}  // namespace Gameplay::GameplayFlow
