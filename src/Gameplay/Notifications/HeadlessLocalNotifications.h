#pragma once

#include "Gameplay/Notifications/ILocalNotifications.h"

namespace Gameplay::Notifications {

// This machine has no phone notifications: the facility is ready at once and each scheduled notification
// is written as one log line ("LocalNotifications Schedule ..."); cancelling and dismissing only count.
class HeadlessLocalNotifications final : public ILocalNotifications {
public:
    void Initialize(std::vector<NotificationChannel> channels, std::function<void()> onComplete) override;
    bool IsInitialized() const override { return _initialized; }
    std::shared_ptr<LocalNotification> CreateNotification() override;
    void Schedule(std::shared_ptr<LocalNotification> notification) override;
    void CancelAllScheduledNotifications() override { _scheduled = 0; }
    void DismissAllDisplayedNotifications() override {}
    int Scheduled() const { return _scheduled; }

private:
    bool _initialized = false;
    int _scheduled = 0;
};

}  // namespace Gameplay::Notifications
