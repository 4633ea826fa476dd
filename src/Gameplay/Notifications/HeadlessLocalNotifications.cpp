/*
 * Takes the place of a phone's notification facility by counting scheduled notifications and
 * logging each of them, without delivering any. Initialize calls onComplete before it returns, so
 * the caller's follow-up work runs inside that call.
 */
#include "Gameplay/Notifications/HeadlessLocalNotifications.h"

#include <chrono>
#include <ctime>
#include <string>

#include "Engine/Debug.h"

namespace Gameplay::Notifications {

void HeadlessLocalNotifications::Initialize(std::vector<NotificationChannel>,
                                            std::function<void()> onComplete) {
    // Set before the callback, which may ask IsInitialized and must get true.
    _initialized = true;
    if (onComplete) onComplete();
}

std::shared_ptr<LocalNotification> HeadlessLocalNotifications::CreateNotification() {
    return std::make_shared<LocalNotification>();
}

void HeadlessLocalNotifications::Schedule(std::shared_ptr<LocalNotification> notification) {
    // A null notification is neither counted nor logged.
    if (!notification) return;
    ++_scheduled;
    // The local reading is on the UTC scale (see Engine::LocalDateTime): formatted as UTC.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(notification->deliveryTime.time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    // A date such as "2024-01-05 09:30:00" takes 19 characters and a terminator, well within the
    // buffer.
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &parts);
    Engine::Debug::Log("LocalNotifications Schedule [" + notification->group + "] \"" + notification->title +
                       "\": \"" + notification->body + "\" at " + when + " local");
}

}  // namespace Gameplay::Notifications
