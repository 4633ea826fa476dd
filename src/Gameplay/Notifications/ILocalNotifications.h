#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Clock.h"

namespace Gameplay::Notifications {

// One local notification as it is handed to the phone.
struct LocalNotification {
    std::string title;
    std::string body;
    std::string group;
    Engine::LocalDateTime deliveryTime;  // the phone's local date and time
    bool autoCancel = false;
    std::string smallIcon;
    std::string largeIcon;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

// The phone's local-notification facility.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // onComplete runs once the facility is ready.
    virtual void Initialize(std::vector<NotificationChannel> channels, std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    // A new notification to fill in, or nullptr when the facility gives none.
    virtual std::shared_ptr<LocalNotification> CreateNotification() = 0;
    virtual void Schedule(std::shared_ptr<LocalNotification> notification) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
};

}  // namespace Gameplay::Notifications
