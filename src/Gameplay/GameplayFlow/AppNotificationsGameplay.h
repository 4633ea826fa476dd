#pragma once

#include <optional>

#include "Gameplay/Notifications/NotificationsController.h"

namespace Gameplay::GameplayFlow {

// The running gameplay as the local reminders read it: none without a gameplay session or before its flow
// runs; the share-blood reminders follow the alliances' blood sharing (available with an active ally).
std::optional<Notifications::NotificationsGameplayState> ReadNotificationsGameplayState();

// The controller's dependencies in the running app: this machine's headless notification facility, the
// global configuration's NotificationsModuleConfig and "notifications" records (none when the server sent
// none), the message bus, the setting "notifications_game", the localization service and the server clock.
Notifications::NotificationsController::Dependencies AppNotificationsDependencies();

}  // namespace Gameplay::GameplayFlow
