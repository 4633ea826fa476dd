/*
 * Schedules the player's reminders when the application loses focus or is paused, and removes them
 * when it comes back. Initialize prepares the facility and subscribes to the message bus only when
 * that is ready; both messages then lead to SetNotifications. Each pass cancels the old schedule,
 * reads a new gameplay state and client configs, and lets one method per topic compute its
 * delivery times. All of them finish in ScheduleNotification, which translates the texts and hands
 * the result to the facility. Server dates go through ToLocal first, because delivery times are in
 * the phone's local time.
 */
#include "Gameplay/Notifications/NotificationsController.h"

#include <iterator>
#include <utility>

#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/JsonData.h"

namespace Gameplay::Notifications {

namespace {

// Indexed by the numeric value of ProgressionType, so the order must follow the enum. The strings
// are also compared with the ids of the client config records, so a changed spelling would stop
// that reminder.
constexpr const char* Names[] = {"None",           "LevelIncomplete", "CharacterIncomplete",
                                 "ComeBack",       "ShareBloodReady", "DungeonActive",
                                 "DungeonExpires", "EventActive",     "EventExpires"};

Engine::LocalDateTime Plus(Engine::LocalDateTime time, Wire::TimeSpan span) {
    // A negative span moves the time back, which ToLocal relies on for dates already past.
    time.time += std::chrono::duration_cast<std::chrono::system_clock::duration>(span);
    return time;
}

}  // namespace

const char* ProgressionTypeName(ProgressionType type) {
    const auto index = static_cast<std::size_t>(type);
    // The cast to an unsigned type turns a negative value into a huge index, so one check covers
    // both ends of the range.
    return index < std::size(Names) ? Names[index] : "None";
}

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> NotificationsModuleConfig::Read(
    const Engine::JsonNode& node) {
    // A missing channel name keeps the member's default. Missing counts become 0, which turns off
    // the repeated blood and dungeon reminders, and missing expiry leads become 30 minutes.
    auto config = std::make_shared<NotificationsModuleConfig>();
    config->progressionChannelName =
        node.Get<std::string>("progressionChannelName", config->progressionChannelName);
    config->scheduleTimeInDays =
        node.List<std::int32_t>("scheduleTimeInDays", [](const Engine::JsonNode& e) { return e.As<int>(); });
    config->shareBloodScheduleCount = node.Get<int>("shareBloodScheduleCount", 0);
    config->dungeonScheduleCount = node.Get<int>("dungeonScheduleCount", 0);
    config->dungeonExpiresMinutes = node.Get<int>("dungeonExpiresMinutes", 30);
    config->eventExpiresMinutes = node.Get<int>("eventExpiresMinutes", 30);
    return config;
}

NotificationsController::NotificationsController(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {
    // The config is copied, so later changes to the shared object do not reach this controller.
    // Without one, the defaults of the type apply.
    if (_dependencies.moduleConfig) _moduleConfig = *_dependencies.moduleConfig;
}

NotificationsController::~NotificationsController() {
    // Unsubscribes, so the bus is not left with a pointer to a destroyed controller.
    Dispose();
}

void NotificationsController::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    Engine::Debug::Log("NotificationsController Initialize");
    auto& notifications = _dependencies.notifications;
    if (!notifications) return;
    // The facility may store the callback, and a shared pointer inside it would then make the
    // facility keep itself alive.
    std::weak_ptr<ILocalNotifications> facility = notifications;
    notifications->Initialize(
        {NotificationChannel{_moduleConfig.ProgressionChannelName(), ChannelName, ChannelDescription}},
        [this, facility] {
            const auto live = facility.lock();
            if (!live) return;
            // Reminders left from an earlier run are removed as soon as the facility is ready,
            // before any focus or pause message can schedule new ones.
            live->CancelAllScheduledNotifications();
            live->DismissAllDisplayedNotifications();
            // The flag keeps a repeated callback from subscribing twice and tells Dispose whether
            // there is anything to undo.
            if (_dependencies.messageBus && !_subscribed) {
                _dependencies.messageBus->Subscribe(this);
                _subscribed = true;
            }
        });
}

void NotificationsController::Dispose() {
    if (!_subscribed) return;
    // Clearing the flag makes a second Dispose do nothing, such as the one from the destructor.
    // _isInitialized stays set, so Initialize cannot start the controller again afterwards.
    _subscribed = false;
    if (_dependencies.messageBus) _dependencies.messageBus->Unsubscribe(this);
}

void NotificationsController::OnMessage(const Core::ApplicationFocusMessage& message) {
    // Inverted, because losing focus is when reminders are wanted; for the pause message, true
    // already means that.
    SetNotifications(!message.hasFocus);
}

void NotificationsController::OnMessage(const Core::ApplicationPauseMessage& message) {
    SetNotifications(message.pauseStatus);
}

void NotificationsController::SetNotifications(bool enabled) {
    auto& notifications = _dependencies.notifications;
    if (!notifications) return;
    // Leaving the application can bring both a focus and a pause message. Cancelling first makes
    // the second pass replace the first one's reminders, so they are not doubled.
    notifications->CancelAllScheduledNotifications();
    if (enabled) {
        ScheduleNotifications();
    } else {
        notifications->DismissAllDisplayedNotifications();
    }
}

void NotificationsController::ScheduleNotifications() {
    auto& notifications = _dependencies.notifications;
    if (!notifications || !notifications->IsInitialized()) return;
    // The old schedule is already cancelled at this point, so a player who turned notifications
    // off is left with none.
    if (_dependencies.notificationsEnabled && !_dependencies.notificationsEnabled()) return;
    const auto state = _dependencies.gameplay ? _dependencies.gameplay() : std::nullopt;
    if (!state) return;
    // Read again on each pass and kept in a member, because TryGetClientNotificationConfig
    // searches it for every topic below.
    _clientConfigs = _dependencies.clientConfigs
                         ? _dependencies.clientConfigs()
                         : std::vector<GameShared::Static::Core::NotificationClientConfig>{};
    const std::string playerTitle =
        _dependencies.translate ? _dependencies.translate(state->playerTitleTerm) : state->playerTitleTerm;
    // The first unfinished step decides: a player with the first location complete but no
    // character gets CharacterIncomplete, and ComeBack is used only when both are done.
    const auto progression = !state->firstLocationComplete ? ProgressionType::LevelIncomplete
                             : !state->characterCreated    ? ProgressionType::CharacterIncomplete
                                                           : ProgressionType::ComeBack;
    ScheduleProgressionNotification(playerTitle, progression);
    ScheduleShareBloodNotifications(playerTitle, *state);
    ScheduleDungeonNotifications(playerTitle, *state);
    ScheduleEventLocationNotifications(playerTitle, *state);
}

void NotificationsController::ScheduleProgressionNotification(const std::string& playerTitle,
                                                              ProgressionType type) {
    GameShared::Static::Core::NotificationClientConfig config;
    if (!TryGetClientNotificationConfig(type, config)) return;
    const auto now = LocalNow();
    // Every entry counts from now, not from the entry before: 1, 3 and 7 give three reminders,
    // one, three and seven days after this moment.
    for (const auto days : _moduleConfig.ScheduleTimeInDays())
        ScheduleNotification(config.title, config.text, Plus(now, std::chrono::days(days)), playerTitle);
}

void NotificationsController::ScheduleShareBloodNotifications(const std::string& playerTitle,
                                                              const NotificationsGameplayState& state) {
    if (!state.shareBloodAvailable) return;
    GameShared::Static::Core::NotificationClientConfig config;
    if (!TryGetClientNotificationConfig(ProgressionType::ShareBloodReady, config)) return;
    // The first reminder falls on the reset date and the rest follow at the refresh period: a
    // reset at 10:00, a period of 8 hours and a count of 3 give 10:00, 18:00 and 02:00.
    auto time = ToLocal(state.shareBloodResetDate);
    for (std::int32_t i = 0; i < _moduleConfig.ShareBloodScheduleCount(); ++i) {
        ScheduleNotification(config.title, config.text, time, playerTitle);
        time = Plus(time, state.refreshUnionBloodPeriod);
    }
}

void NotificationsController::ScheduleDungeonNotifications(const std::string& playerTitle,
                                                           const NotificationsGameplayState& state) {
    if (state.dungeonLocked || state.dungeonTutorial) return;
    // One full dungeon cycle, its lifetime and then the wait for the next. Created at 12:00 with a
    // lifetime of 20 hours and a wait of 4, the active reminders come at 12:00 on each following
    // day.
    const auto span = state.dungeonLifetime + state.dungeonWaitPeriod;
    const auto created = ToLocal(state.dungeonCreatedAt);
    GameShared::Static::Core::NotificationClientConfig config;
    if (TryGetClientNotificationConfig(ProgressionType::DungeonActive, config)) {
        auto time = Plus(created, span);
        for (std::int32_t i = 0; i < _moduleConfig.DungeonScheduleCount(); ++i) {
            ScheduleNotification(config.title, config.text, time, playerTitle);
            time = Plus(time, span);
        }
    }
    if (TryGetClientNotificationConfig(ProgressionType::DungeonExpires, config)) {
        const auto minutes = _moduleConfig.DungeonExpiresMinutes();
        // Counts back from the end of the lifetime, without the wait: in the same example, 30
        // minutes give 07:30 on the next day, and then every 24 hours.
        auto time = Plus(created, state.dungeonLifetime - std::chrono::minutes(minutes));
        for (std::int32_t i = 0; i < _moduleConfig.DungeonScheduleCount(); ++i) {
            // The expiry text takes the number of minutes as its parameter, where the other
            // dungeon text takes the player's title.
            ScheduleNotification(config.title, config.text, time, std::to_string(minutes));
            time = Plus(time, span);
        }
    }
}

void NotificationsController::ScheduleEventLocationNotifications(const std::string& playerTitle,
                                                                 const NotificationsGameplayState& state) {
    if (!state.eventLocationsUnlocked) return;
    GameShared::Static::Core::NotificationClientConfig config;
    // Without a known next start there is no date to schedule, so the reminder is left out.
    if (TryGetClientNotificationConfig(ProgressionType::EventActive, config) && state.nextEventStart)
        ScheduleNotification(config.title, config.text, ToLocal(*state.nextEventStart), playerTitle);
    if (TryGetClientNotificationConfig(ProgressionType::EventExpires, config)) {
        const auto minutes = _moduleConfig.EventExpiresMinutes();
        const auto now = LocalNow();
        // These are remaining times, not server dates, so they are added to the local time without
        // ToLocal. With 2 hours left and a lead of 30 minutes, the reminder comes in 90 minutes.
        for (const auto& left : state.eventScenariosTimeLeft)
            ScheduleNotification(config.title, config.text, Plus(now, left - std::chrono::minutes(minutes)),
                                 std::to_string(minutes));
    }
}

bool NotificationsController::TryGetClientNotificationConfig(
    ProgressionType type, GameShared::Static::Core::NotificationClientConfig& config) {
    const std::string name = ProgressionTypeName(type);
    for (const auto& record : _clientConfigs) {
        // The first record with the id decides. If it is disabled the search ends there, even if a
        // later record has the same id, and config is written only on success.
        if (record.id != name) continue;
        if (!record.enabled) return false;
        config = record;
        return true;
    }
    return false;
}

void NotificationsController::ScheduleNotification(const std::string& titleKey, const std::string& textKey,
                                                   Engine::LocalDateTime deliveryTime,
                                                   const std::string& textParam) {
    const auto translate = [this](const std::string& key) {
        // Without a translator the key itself becomes the text.
        return _dependencies.translate ? _dependencies.translate(key) : key;
    };
    // Relies on ScheduleNotifications having checked that the facility exists, as the callers here
    // run under it.
    auto notification = _dependencies.notifications->CreateNotification();
    if (!notification) return;
    notification->title = translate(titleKey);
    // Translation comes first, because the parameter belongs in the translated text and not in the
    // key.
    notification->body = Engine::Format(translate(textKey), textParam);
    notification->group = _moduleConfig.ProgressionChannelName();
    notification->deliveryTime = deliveryTime;
    notification->autoCancel = true;
    notification->smallIcon = SmallIcon;
    notification->largeIcon = LargeIcon;
    _dependencies.notifications->Schedule(std::move(notification));
}

Engine::LocalDateTime NotificationsController::LocalNow() const {
    return _dependencies.localNow ? _dependencies.localNow() : Engine::Clock::LocalNow();
}

Engine::LocalDateTime NotificationsController::ToLocal(Wire::DateTime serverTime) const {
    const auto serverNow =
        _dependencies.serverTime
            ? _dependencies.serverTime()
            : std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
    // Uses the distance from the server's present, so time zones and a wrong phone clock cancel
    // out. If the server says 10:00 and the phone 13:05, a server time of 12:00 becomes 15:05 on
    // the phone.
    return Plus(LocalNow(), serverTime - serverNow);
}

}  // namespace Gameplay::Notifications
