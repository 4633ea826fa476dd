#pragma once

#include <memory>

#include "Gameplay/Amulets/IPlayerAmuletsEnvironment.h"

namespace Gameplay::Progression {
class UnlockConditions;
}
namespace Gameplay::Tutorial {
class ITutorialManager;
}
namespace Gameplay::Shop {
class PurchasingManager;
}

namespace Gameplay::Amulets {

// The amulets' surroundings in the running app: the game server and its clock, the global configuration,
// the unlock conditions, the localization, the UI manager, the tutorial manager's marks and the shop's
// popups. What is missing (tools, tests) does nothing. Main thread.
class AppPlayerAmuletsEnvironment final : public IPlayerAmuletsEnvironment {
public:
    explicit AppPlayerAmuletsEnvironment(
        std::shared_ptr<Tutorial::ITutorialManager> tutorialManager = nullptr,
        std::shared_ptr<Shop::PurchasingManager> purchasing = nullptr);
    ~AppPlayerAmuletsEnvironment() override;

    Wire::DateTime ServerNow() override;
    GameShared::Static::Core::ProtectionAmuletsConfig AmuletsConfig() override;
    GameShared::Static::Core::HealthRestoreNotifyConfig HealthRestoreNotify() override;
    void WatchUnlock(const GameShared::Static::Core::UnlockConditionsConfig& unlock,
                     std::function<void()> onChanged) override;
    bool IsUnlocked() override;
    void StopWatchingUnlock() override;
    Tasks::Task<void> SpendCurrencyAsync(const std::string& currencyId, std::uint32_t amount) override;
    void ShowPurchasePopup(const std::string& productId, const std::string& buttonId,
                           const std::string& windowId) override;
    // The shop's "ProductCardVipPopupView" of the product.
    void ShowVipNotice(const std::string& productId) override;
    bool GetTutorialVariable(const std::string& key) override;
    void SetTutorialVariable(const std::string& key, bool value) override;

private:
    std::unique_ptr<Progression::UnlockConditions> _unlockConditions;
    std::shared_ptr<Tutorial::ITutorialManager> _tutorialManager;
    std::shared_ptr<Shop::PurchasingManager> _purchasing;
};

}  // namespace Gameplay::Amulets
