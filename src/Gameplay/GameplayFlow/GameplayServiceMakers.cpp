/*
 * Builds the session's services one by one, each maker collecting dependencies from the running
 * session and from the app. What a maker looks up directly must already be registered, so those
 * lookups fix the order in which the makers can run. A service that is made later is passed as a
 * function that finds it at the time of use. Absent app parts or configurations mostly become
 * empty or default values, so the service is still created.
 */
#include "Gameplay/GameplayFlow/GameplayServiceMakers.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/MainThreadActionExecutor.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Gameplay/Ads/AdsService.h"
#include "Gameplay/Ads/AppAdsScreens.h"
#include "Gameplay/Ads/HeadlessAdMediation.h"
#include "Gameplay/Battle/ChatActionPhrasesManager.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/DailyCheckIn/AppDailyCheckInEnvironment.h"
#include "Gameplay/DailyCheckIn/DailyCheckInService.h"
#include "Gameplay/Equipment/AppEquipmentEnvironment.h"
#include "Gameplay/Equipment/EquipmentManager.h"
#include "Gameplay/Equipment/UI/EquipmentScreens.h"
#include "Gameplay/GameplayFlow/AppMapServiceEnvironment.h"
#include "Gameplay/GameplayFlow/AppShopServices.h"
#include "Gameplay/GameplayFlow/MailEnvironmentMaker.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Lobby/Emotes/AppEmoteEnvironment.h"
#include "Gameplay/Lobby/Emotes/EmoteManager.h"
#include "Gameplay/Lobby/Map/Destinations/AppMapDestinationsEnvironment.h"
#include "Gameplay/Lobby/Map/MapLocations/AppMapPassEnvironment.h"
#include "Gameplay/Lobby/Map/MapModuleConfig.h"
#include "Gameplay/Lobby/Map/MapService.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Power/AppPowerEnvironment.h"
#include "Gameplay/Lobby/Skills/AppSkillsEnvironment.h"
#include "Gameplay/Lobby/Skills/SkillsManager.h"
#include "Gameplay/Lobby/Skills/UI/SkillScreens.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Mail/AppMailEnvironment.h"
#include "Gameplay/Mail/MailService.h"
#include "Gameplay/NewBattle/NewBattleManager.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/Online/Chat/AppChatEnvironment.h"
#include "Gameplay/Online/Chat/ChatService.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/PowerService.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Progression/UI/Popup/QuestsPopup.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Tutorial/TutorialManager.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::GameplayFlow {

namespace {

// A function-local static is built on first use, so it is ready whenever the setter is first
// called. It is returned by reference because the setter writes the same object that
// MakeSessionMailService reads.
MailEnvironmentMaker& TheMailEnvironmentMaker() {
    static MailEnvironmentMaker maker;
    return maker;
}

// The session being filled; the makers run only inside one.
std::shared_ptr<IGameplaySession> RequireSession() {
    auto session = CurrentGameplaySession();
    if (!session) throw std::logic_error("GameplayServices: no gameplay session is running");
    return session;
}

// A service of the session made later than the one being made: looked up at each call, nullptr once the
// session has ended or another one runs.
template <class T>
std::function<std::shared_ptr<T>()> Later(const std::shared_ptr<IGameplaySession>& session) {
    // The session owns its services, and they keep this function; a strong pointer here would
    // close a circle and the session would never be freed.
    return [weak = std::weak_ptr<IGameplaySession>(session)]() -> std::shared_ptr<T> {
        const auto live = weak.lock();
        // Being alive is not enough: something may still hold an ended session while another runs,
        // and its services must not be handed out then.
        if (!live || CurrentGameplaySession() != live) return nullptr;
        auto* services = live->TryServices();
        return services ? services->TryGetService<T>() : nullptr;
    };
}

// Starts the quests popup's tour on the screens, making the popup when missing; none without screens.
std::function<void()> QuestsTour(std::shared_ptr<::UI::uGUIManager::UIManager> uiManager) {
    // The result is then an empty function, which must be tested before it is called.
    if (!uiManager) return {};
    return [uiManager] {
        using Progression::UI::Popup::QuestsPopupView;
        using Progression::UI::Popup::QuestsPopupViewModel;
        uiManager->GetUiElement<QuestsPopupView>(QuestsPopupViewModel::ViewId, true)->ShowTutorial();
    };
}

}  // namespace

// Replaces the source of the mail environment for mail services made afterwards; one already built
// keeps its own. Passing an empty maker brings back the app's environment.
void SetMailEnvironmentMaker(MailEnvironmentMaker maker) {
    TheMailEnvironmentMaker() = std::move(maker);
}

// The world map; the gameplay initializer initialises it once the services its model reads are in. The
// location manager and the tutorial manager come later.
std::shared_ptr<Lobby::Map::MapService> MakeSessionMapService() {
    // Kept in a local because several lookups below are built from it. The player info is fetched
    // at once and must already be registered; the remaining session services are resolved when the
    // map uses them.
    const auto session = RequireSession();
    auto global = Core::App::GlobalConfig();
    auto module = global ? global->GetConfigOfType<Lobby::Map::MapModuleConfig>() : nullptr;
    // A default configuration stands in when the app has none, so the map service receives an
    // object and not null.
    if (!module) module = std::make_shared<Lobby::Map::MapModuleConfig>();
    // Declared outside the try block so that an unreadable configuration leaves the list empty and
    // costs the map its acts, not the whole service.
    std::vector<Lobby::Map::MapService::MapActConfig> acts;
    try {
        if (global) acts = global->ClientConfigMap().Acts;
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(
            std::string("MapService: no acts, the client configuration \"map\" is unreadable: ") +
            error.what());
    }
    return std::make_shared<Lobby::Map::MapService>(Lobby::Map::MapService::Dependencies{
        std::move(module), std::move(acts),
        std::make_shared<Lobby::Map::Destinations::AppMapDestinationsEnvironment>(),
        std::make_shared<Lobby::Map::MapLocations::AppMapPassEnvironment>(),
        std::make_shared<Lobby::Map::AppMapServiceEnvironment>(
            session->Services().GetService<Player::PlayerInfo>(), Later<Location::LocationManager>(session),
            Later<Tutorial::ITutorialManager>(session), Later<Online::OnlineRoomsManager>(session),
            Lobby::Map::MapTutorialActions(Later<Location::Dialog::IDialogManager>(session)),
            Later<Unions::IUnionManager>(session))});
}

// Fetches the location manager directly, so this maker has to run after that manager is
// registered, unlike the map's maker, which runs before it.
std::shared_ptr<Player::Power::PowerService> MakeSessionPowerService() {
    auto& services = RequireSession()->Services();
    return std::make_shared<Player::Power::PowerService>(Player::Power::AppPowerEnvironment::MakeDependencies(
        services.GetService<Player::PlayerInfo>(), services.GetService<Location::LocationManager>()));
}

// The one-time tutorials; their marks are global dialog variables of the dialog manager.
std::shared_ptr<Tutorial::TutorialManager> MakeSessionTutorialManager() {
    const auto session = RequireSession();
    auto& services = session->Services();
    // Held weakly so that the tutorial callbacks do not prolong the location manager's life. Once
    // it is gone, event locations count as locked.
    const std::weak_ptr<Location::LocationManager> locations =
        services.GetService<Location::LocationManager>();
    // The entries are matched by position, so their order must follow the order the structure
    // expects; several are plain functions, and swapping two of the same signature would still
    // compile. The dialog manager may be null here.
    return std::make_shared<Tutorial::TutorialManager>(Tutorial::TutorialManager::Dependencies{
        services.TryGetService<Location::Dialog::IDialogManager>(), Core::App::UIManager(),
        Core::App::MainThreadActionExecutor(),
        [locations] {
            const auto live = locations.lock();
            return live && live->IsEventLocationsUnlocked();
        },
        [] {
            // Read at each call, so a configuration that arrives after the service is made is
            // still used; without one the address is empty.
            auto global = Core::App::GlobalConfig();
            return global ? global->ClientConfigUrls().ThanksTelegram : std::string();
        },
        [] {
            if (auto network = Core::App::GameNetwork()) network->OpenStoreURL();
        },
        [battles = Later<NewBattle::NewBattleManager>(session)] {
            // The battle manager is resolved on each call, and the tooltip is shown only while a
            // battle view exists. Outside a battle the call does nothing.
            const auto manager = battles();
            if (auto* view = manager ? manager->CurrentBattleView() : nullptr)
                view->ShowBattleDeckButtonTooltip();
        },
        QuestsTour(Core::App::UIManager())});
}

// The skills inventory and strategies, built from the record loaded at login.
std::shared_ptr<Lobby::Skills::SkillsManager> MakeSessionSkillsManager() {
    // The manager needs its screens at construction and the screens need the manager, so this is
    // done in steps: make the link, build the screens on it, build the manager, then bind the
    // link.
    const auto session = RequireSession();
    auto& services = session->Services();
    auto dependencies = Lobby::Skills::AppSkillsEnvironment::MakeDependencies(
        [rooms = Later<Online::OnlineRoomsManager>(session)] {
            // Without a rooms manager, or after the session has ended, the answer is that the
            // player is not in the arena.
            const auto live = rooms();
            return live && live->IsInArena();
        });
    dependencies.playerInfo = services.GetService<Player::PlayerInfo>();
    dependencies.powerService = services.GetService<Player::Power::IPowerService>();
    dependencies.questService = services.GetService<Progression::Quest::IQuestService>();
    dependencies.locationManager = services.GetService<Location::ILocationManager>();
    // The screens open popups of the manager they are handed to: bound once it exists.
    auto link = std::make_shared<Lobby::Skills::UI::SkillsManagerLink>();
    auto global = Core::App::GlobalConfig();
    // The screens copy dependencies.playerInfo, so it must be filled in before this line. The
    // tutorial manager and the skills configuration are optional and may be null.
    dependencies.screens = std::make_shared<Lobby::Skills::UI::SkillScreens>(
        link, dependencies.playerInfo, services.TryGetService<Tutorial::ITutorialManager>(),
        global ? global->GetConfigOfType<Battle::Skills::SkillsModuleConfig>() : nullptr);
    auto manager = std::make_shared<Lobby::Skills::SkillsManager>(std::move(dependencies));
    // Must happen before the manager is returned, since until then the screens have no manager to
    // work with.
    link->Bind(manager);
    return manager;
}

// The equipment and its worn set, synchronised with the record loaded at login.
std::shared_ptr<Equipment::EquipmentManager> MakeSessionEquipmentManager() {
    // The app's side of the dependencies comes ready made; the session's player info is added next
    // and then used for the screens, so those two assignments cannot be swapped.
    auto dependencies = Equipment::AppEquipmentEnvironment::MakeDependencies();
    dependencies.playerInfo = RequireSession()->Services().GetService<Player::PlayerInfo>();
    dependencies.screens =
        std::make_shared<Equipment::UI::EquipmentScreens>(dependencies.playerInfo, Core::App::MessageBus());
    return std::make_shared<Equipment::EquipmentManager>(std::move(dependencies));
}

// Takes nothing from the session, so this maker does not require one to be running.
std::shared_ptr<Lobby::Emotes::EmoteManager> MakeSessionEmoteManager() {
    return std::make_shared<Lobby::Emotes::EmoteManager>(
        Lobby::Emotes::AppEmoteEnvironment::MakeDependencies());
}

std::shared_ptr<Battle::ChatActionPhrasesManager> MakeSessionChatActionPhrasesManager() {
    // The app supplies the defaults, and the player info of the running session is put on top
    // before they are moved into the manager.
    auto dependencies = Battle::ChatActionPhrasesManager::AppDependencies();
    dependencies.playerInfo = RequireSession()->Services().GetService<Player::PlayerInfo>();
    return std::make_shared<Battle::ChatActionPhrasesManager>(std::move(dependencies));
}

// The mailbox with the app's server calls and screens, the session's reward grant and tab bar.
std::shared_ptr<Mail::MailService> MakeSessionMailService() {
    const auto session = RequireSession();
    // The installed maker has the first say. If there is none, or it returns null, the app's own
    // environment is built.
    std::shared_ptr<Mail::IMailEnvironment> environment;
    if (auto& maker = TheMailEnvironmentMaker()) environment = maker();
    if (!environment)
        environment = std::make_shared<Mail::AppMailEnvironment>(Mail::AppMailEnvironment::Parts{
            [rewards = Later<Items::RewardController>(session)](
                const std::vector<Items::InventoryItemPair>& items) {
                // The grant is started and not waited for. Once the session has ended or been
                // replaced, the lookup gives null and the items are not granted through it.
                if (const auto live = rewards()) live->GiveReward(items, true, false, false).Forget();
            },
            [weak = std::weak_ptr<IGameplaySession>(session)]() -> Lobby::Navigation::NavigationPanel* {
                const auto live = weak.lock();
                return live ? live->NavigationPanel() : nullptr;
            }});
    Mail::MailService::Dependencies dependencies;
    dependencies.environment = std::move(environment);
    // A plain pointer into the app's network manager, which the mail service does not own. It
    // keeps its default when the app has no network manager.
    if (auto network = Core::App::NetworkManager())
        dependencies.networkMessages = &network->NetworkMessageManager();
    auto global = Core::App::GlobalConfig();
    dependencies.config = global ? global->GetConfigOfType<Mail::MailModuleConfig>() : nullptr;
    // A game without the mail's configuration still keeps its mailbox, with no tabs to show it.
    if (!dependencies.config) dependencies.config = std::make_shared<Mail::MailModuleConfig>();
    // The token follows the app's lifetime, not the session's: the end of a session does not
    // cancel it by itself.
    dependencies.lifetimeToken = Core::App::AppCancelationToken();
    return std::make_shared<Mail::MailService>(std::move(dependencies));
}

// The chat follows the rooms service's state.
std::shared_ptr<Online::Chat::ChatService> MakeSessionChatService() {
    // The rooms manager is fetched with GetService and so must be registered first. Subscriptions
    // and the location manager are optional.
    auto& services = RequireSession()->Services();
    Online::Chat::ChatService::Dependencies dependencies;
    dependencies.environment = std::make_shared<Online::Chat::AppChatEnvironment>(
        services.TryGetService<Shop::ISubscriptionsManager>());
    if (auto network = Core::App::NetworkManager())
        dependencies.networkMessages = &network->NetworkMessageManager();
    dependencies.messageBus = Core::App::MessageBus();
    // The location manager is captured when the chat is made, unlike the later lookups elsewhere,
    // so one registered afterwards would not be noticed. The location's configuration is still
    // read at each call, and with no manager or no configuration the chat is unavailable.
    dependencies.availableOnCurrentLocation = [locations =
                                                   services.TryGetService<Location::LocationManager>()] {
        const auto config = locations ? locations->CurrentLocationConfig() : nullptr;
        return config && config->IsChatEnabled();
    };
    dependencies.onlineRoomsManager = services.GetService<Online::OnlineRoomsManager>();
    dependencies.lifetimeToken = Core::App::AppCancelationToken();
    return std::make_shared<Online::Chat::ChatService>(std::move(dependencies));
}

// The daily check-in with the services registered before it; the ads service is made after it.
std::shared_ptr<DailyCheckIn::DailyCheckInService> MakeSessionDailyCheckInService() {
    const auto session = RequireSession();
    auto& services = session->Services();
    DailyCheckIn::DailyCheckInService::Dependencies dependencies;
    // Without a global configuration, both the statics and the show conditions keep their defaults
    // and the service is made all the same.
    if (auto global = Core::App::GlobalConfig()) {
        dependencies.statics = global->StaticConfigs();
        // No "daily_checkin" record: the popup has no further condition.
        try {
            dependencies.showConditions = global->ClientConfigDailyCheckIn().Conditions;
        } catch (const std::exception&) {
        }
    }
    dependencies.conditionFactory = AppShopServices::MakeConditionFactory(services);
    dependencies.subscriptions = services.TryGetService<Shop::ISubscriptionsManager>();
    // Resolved at each use: a direct lookup would find nothing yet, because the ads service does
    // not exist at this point.
    dependencies.ads = Later<Ads::IAdsService>(session);
    dependencies.environment = std::make_shared<DailyCheckIn::AppDailyCheckInEnvironment>(
        services.TryGetService<Items::RewardController>());
    return std::make_shared<DailyCheckIn::DailyCheckInService>(std::move(dependencies));
}

// The ads over this machine's mediation service, with the shop configuration's placements.
std::shared_ptr<Ads::AdsService> MakeSessionAdsService() {
    // Needs no running session. When the global or in-app configuration is missing, adConfigs
    // keeps its default and the service is still created.
    Ads::AdsService::Dependencies dependencies;
    dependencies.mediation = std::make_shared<Ads::HeadlessAdMediation>();
    if (auto global = Core::App::GlobalConfig())
        if (auto inApp = global->GetConfigOfType<Shop::Configs::InAppModuleConfig>())
            dependencies.adConfigs = inApp->AdConfigs();
    dependencies.screens = std::make_shared<Ads::AppAdsScreens>();
    dependencies.analytics = Core::App::AnalyticManager();
    // Passed as a function so that the id is read when it is needed and follows a change of
    // account, where a stored value would stay at the old one.
    dependencies.rivuruvId = [] { return Meta::AccountManager::AccountPrefsManager::RivuruvId(); };
    return std::make_shared<Ads::AdsService>(std::move(dependencies));
}

}  // namespace Gameplay::GameplayFlow
