#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ApplicationMessages.h"
#include "Core/IDisposable.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Gameplay/Notifications/ILocalNotifications.h"
#include "Gameplay/Notifications/NotificationsModuleConfig.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Core::MessageSystem {
class IMessageBus;
}

namespace Gameplay::Notifications {

// The kinds of reminders.
enum class ProgressionType : std::int32_t {
    None = 0,
    LevelIncomplete = 1,
    CharacterIncomplete = 2,
    ComeBack = 3,
    ShareBloodReady = 4,
    DungeonActive = 5,
    DungeonExpires = 6,
    EventActive = 7,
    EventExpires = 8,
};
const char* ProgressionTypeName(ProgressionType type);

// What the reminders are made of, read from the running gameplay when the app goes to the background.
struct NotificationsGameplayState {
    std::string playerTitleTerm;  // the title of the player's level (a localization term)
    bool firstLocationComplete = false;
    bool characterCreated = false;
    // The alliances feature is on and the player has an active ally.
    bool shareBloodAvailable = false;
    Wire::DateTime shareBloodResetDate{};  // server time
    Wire::TimeSpan refreshUnionBloodPeriod{};
    bool dungeonLocked = true;
    bool dungeonTutorial = false;
    Wire::DateTime dungeonCreatedAt{};  // server time
    Wire::TimeSpan dungeonLifetime{};
    Wire::TimeSpan dungeonWaitPeriod{};
    bool eventLocationsUnlocked = false;
    std::optional<Wire::DateTime> nextEventStart;  // server time
    std::vector<Wire::TimeSpan> eventScenariosTimeLeft;
};

// Local reminders while the player is away: scheduled when the app goes to the background (focus lost or
// paused) and removed when it comes back. App-wide; App::NotificationsController(). Main thread.
class NotificationsController : public Core::IDisposable,
                                public Core::MessageSystem::IMessageListener<Core::ApplicationFocusMessage>,
                                public Core::MessageSystem::IMessageListener<Core::ApplicationPauseMessage> {
public:
    static constexpr const char* ChannelName = "Progression Channel";
    static constexpr const char* ChannelDescription = "Notifications about game progression state";
    static constexpr const char* SmallIcon = "icon_small";
    static constexpr const char* LargeIcon = "icon_large";

    struct Dependencies {
        std::shared_ptr<ILocalNotifications> notifications;
        std::shared_ptr<const NotificationsModuleConfig> moduleConfig;  // none: the defaults
        std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus;
        // The setting "notifications_game" is on.
        std::function<bool()> notificationsEnabled;
        // The gameplay state; none while no gameplay runs.
        std::function<std::optional<NotificationsGameplayState>()> gameplay;
        // The "notifications" client configuration's records.
        std::function<std::vector<GameShared::Static::Core::NotificationClientConfig>()> clientConfigs;
        std::function<std::string(const std::string& term)> translate;
        std::function<Wire::DateTime()> serverTime;
        std::function<Engine::LocalDateTime()> localNow;  // empty: Engine::Clock::LocalNow
    };

    // Without a facility nothing is ever scheduled.
    explicit NotificationsController(Dependencies dependencies = {});
    ~NotificationsController() override;

    // Initialises the facility with the progression channel; once it is ready every scheduled and shown
    // notification is removed and the controller listens to the bus. A second call does nothing.
    virtual void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    void OnMessage(const Core::ApplicationFocusMessage& message) override;
    void OnMessage(const Core::ApplicationPauseMessage& message) override;
    // On: cancel what is scheduled and schedule the current set; off: cancel and dismiss everything.
    void SetNotifications(bool enabled);
    void ScheduleNotifications();
    void Dispose() override;

private:
    void ScheduleProgressionNotification(const std::string& playerTitle, ProgressionType type);
    void ScheduleShareBloodNotifications(const std::string& playerTitle,
                                         const NotificationsGameplayState& state);
    void ScheduleDungeonNotifications(const std::string& playerTitle,
                                      const NotificationsGameplayState& state);
    void ScheduleEventLocationNotifications(const std::string& playerTitle,
                                            const NotificationsGameplayState& state);
    bool TryGetClientNotificationConfig(ProgressionType type,
                                        GameShared::Static::Core::NotificationClientConfig& config);
    void ScheduleNotification(const std::string& titleKey, const std::string& textKey,
                              Engine::LocalDateTime deliveryTime, const std::string& textParam);
    // A server time on the phone's local clock, shifted by the current difference between the clocks.
    Engine::LocalDateTime ToLocal(Wire::DateTime serverTime) const;
    Engine::LocalDateTime LocalNow() const;

    Dependencies _dependencies;
    NotificationsModuleConfig _moduleConfig;
    std::vector<GameShared::Static::Core::NotificationClientConfig> _clientConfigs;
    bool _isInitialized = false;
    bool _subscribed = false;
};

}  // namespace Gameplay::Notifications
