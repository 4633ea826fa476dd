#include "Gameplay/Notifications/NotificationsController.h"

#include "Engine/Debug.h"

namespace Gameplay::Notifications {

void NotificationsController::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    Engine::Debug::Log("NotificationsController Initialize");
}

}  // namespace Gameplay::Notifications
