#pragma once

namespace Gameplay::Notifications {

// Local push notifications (App::NotificationsController()). The notifications subsystem builds out the
// channel and the scheduling; the start-up makes it once the audio is ready and calls Initialize.
class NotificationsController {
public:
    virtual ~NotificationsController() = default;

    // Prepares the progression notification channel; a second call does nothing.
    virtual void Initialize();
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Gameplay::Notifications
