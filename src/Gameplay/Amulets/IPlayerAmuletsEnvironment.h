#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace Gameplay::Amulets {

// What the amulets reach outside the player model: the server and its clock, the client configurations,
// the unlock of the feature, the shop and the tutorial's variables (its toasts go through the shared screen
// operations). AppPlayerAmuletsEnvironment
// is the running app's; tests give their own. Main thread.
class IPlayerAmuletsEnvironment {
public:
    virtual ~IPlayerAmuletsEnvironment() = default;

    // The server's clock now (never the device's: the device clock can be set by the player).
    virtual Wire::DateTime ServerNow() = 0;
    // "protection_amulets" and "health_restore_notify"; a missing one reads as empty.
    virtual GameShared::Static::Core::ProtectionAmuletsConfig AmuletsConfig() = 0;
    virtual GameShared::Static::Core::HealthRestoreNotifyConfig HealthRestoreNotify() = 0;

    // Starts watching the unlock of the amulets; onChanged runs whenever it may have changed.
    virtual void WatchUnlock(const GameShared::Static::Core::UnlockConditionsConfig& unlock,
                             std::function<void()> onChanged) = 0;
    virtual bool IsUnlocked() = 0;
    virtual void StopWatchingUnlock() = 0;

    // Spends items on the server; fails with the server's refusal.
    virtual Tasks::Task<void> SpendCurrencyAsync(const std::string& currencyId, std::uint32_t amount) = 0;
    // The shop's purchase popup of a product; the ids go to analytics.
    virtual void ShowPurchasePopup(const std::string& productId, const std::string& buttonId,
                                   const std::string& windowId) = 0;
    // The notice that the product is free for the player's VIP category.
    virtual void ShowVipNotice(const std::string& productId) = 0;
    // The tutorial's global flags.
    virtual bool GetTutorialVariable(const std::string& key) = 0;
    virtual void SetTutorialVariable(const std::string& key, bool value) = 0;
};

}  // namespace Gameplay::Amulets
