/*
 * Supplies the local reminders with what they need from the running app. One function copies a
 * snapshot out of the player, location, dungeon and alliance services; the other fills the
 * controller's dependency set and puts that snapshot function into it. The notification facility,
 * module configuration and message bus are fetched once, when the set is built. The setting,
 * client records, translations and time are looked up at each call, so they follow what App holds
 * then.
 */
#include "Gameplay/GameplayFlow/AppNotificationsGameplay.h"

#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Settings/SettingsManager.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationData/LocationScenario.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Notifications/HeadlessLocalNotifications.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/ProgressionModuleConfig.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Gameplay/Unions/ShareBloodService.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Network/GameShared/GameConstants.h"
#include "Services/Localization/ILocalizationService.h"

namespace Gameplay::GameplayFlow {

std::optional<Notifications::NotificationsGameplayState> ReadNotificationsGameplayState() {
    const auto session = GameplayServices::Instance();
    if (!session || !session->GameFlow()) return std::nullopt;
    auto& services = session->Services();
    const auto player = services.TryGetService<Player::PlayerInfo>();
    const auto locations = services.TryGetService<Location::LocationManager>();
    // The player and the locations are the minimum for a snapshot. The services read further down
    // are optional, and a missing one leaves its fields at their initial values.
    if (!player || !locations) return std::nullopt;
    Notifications::NotificationsGameplayState state;
    // Without a global configuration, a progression configuration or data for the player's level,
    // the title term is simply not set.
    if (auto global = Core::App::GlobalConfig())
        if (auto progression = global->GetConfigOfType<Progression::ProgressionModuleConfig>())
            if (const auto* data = progression->GetProgressionData(player->Level()))
                state.playerTitleTerm = data->PlayerTitle;
    state.firstLocationComplete =
        locations->IsCompleteLocation(std::string(GameShared::GameConstants::FirstLocation));
    state.characterCreated = player->CharacterCreated();
    if (const auto dungeons = services.TryGetService<Dungeons::DungeonService>()) {
        state.dungeonLocked = dungeons->IsLocked();
        state.dungeonTutorial = dungeons->IsDungeonTutorial();
        // The chrono casts bring the dungeon's times to the unit of Wire::TimeSpan; if that unit
        // is the coarser one, the remainder is cut off toward zero.
        state.dungeonCreatedAt = std::chrono::time_point_cast<Wire::TimeSpan>(dungeons->CreatedAt());
        state.dungeonLifetime = std::chrono::duration_cast<Wire::TimeSpan>(dungeons->Lifetime());
        state.dungeonWaitPeriod = std::chrono::duration_cast<Wire::TimeSpan>(dungeons->WaitPeriod());
    }
    if (const auto unions = services.TryGetService<Unions::IUnionManager>())
        if (const auto* shareBlood = unions->ShareBlood()) {
            state.shareBloodAvailable = shareBlood->IsNotificationAvailableToSchedule();
            // The reset date is calculated only when the reminder may be scheduled, so it has
            // meaning only together with shareBloodAvailable. The refresh period is read in both
            // cases.
            if (state.shareBloodAvailable) state.shareBloodResetDate = shareBlood->CalculateResetDate();
            state.refreshUnionBloodPeriod = shareBlood->RefreshUnionBloodPeriod();
        }
    state.eventLocationsUnlocked = locations->IsEventLocationsUnlocked();
    if (const auto& next = locations->NextLocationScenario()) state.nextEventStart = next->StartTime;
    // Null scenarios are skipped, so positions here need not match the manager's list: three
    // scenarios with a null in the middle give two entries, the second from the third scenario.
    for (const auto& scenario : locations->GetLocationScenarios())
        if (scenario) state.eventScenariosTimeLeft.push_back(scenario->LastTime());
    return state;
}

Notifications::NotificationsController::Dependencies AppNotificationsDependencies() {
    Notifications::NotificationsController::Dependencies dependencies;
    dependencies.notifications = std::make_shared<Notifications::HeadlessLocalNotifications>();
    // Read once: a global configuration that appears after this call does not reach the set
    // already built.
    if (auto global = Core::App::GlobalConfig())
        dependencies.moduleConfig = global->GetConfigOfType<Notifications::NotificationsModuleConfig>();
    dependencies.messageBus = Core::App::MessageBus();
    dependencies.notificationsEnabled = [] {
        const auto settings = Core::App::SettingsManager();
        // The setting is a number used as a switch: 0.0 is off, and any other value, such as 0.5
        // or 1.0, is on. Without a settings manager the reminders count as enabled.
        return !settings || settings->notificationsGame.value.Value() != 0.0f;
    };
    dependencies.gameplay = &ReadNotificationsGameplayState;
    dependencies.clientConfigs = []() -> std::vector<GameShared::Static::Core::NotificationClientConfig> {
        auto global = Core::App::GlobalConfig();
        if (!global) return {};
        // A configuration root without the record: every kind is off.
        try {
            return global->ClientConfigNotifications().Notifications;
        } catch (const std::exception&) {
            // Gives the same empty list as a missing global configuration, so the caller has one
            // case to handle.
            return {};
        }
    };
    dependencies.translate = [](const std::string& term) {
        const auto localization = Core::App::LocalizationService();
        // A missing service and a missing translation both end as nullopt, and the term itself is
        // then returned as the text.
        const auto text = localization ? localization->GetTranslation(term) : std::nullopt;
        return text.value_or(term);
    };
    dependencies.serverTime = [] {
        if (auto network = Core::App::NetworkManager()) return network->ServerTime().CurrentServerTime();
        // Until there is a network manager the machine's own UTC clock answers, so the caller gets
        // a time in either case.
        return std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow());
    };
    return dependencies;
}

}  // namespace Gameplay::GameplayFlow
