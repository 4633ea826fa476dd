#pragma once

#include <memory>

#include "Gameplay/RivuruvSense/IRivuruvSenseEnvironment.h"
#include "Gameplay/RivuruvSense/RivuruvSenseManager.h"

namespace Gameplay::Progression {
class UnlockConditions;
}

namespace Gameplay::RivuruvSense {

// The sense's surroundings in the running app: the play session's services, the app's managers and the
// configurations "rivuruv_sense", "unlock_rivuruv_sense_conditions" and "vip". What is missing when it is
// made (tools, tests) stays inactive. Main thread.
class AppRivuruvSenseEnvironment final : public IRivuruvSenseEnvironment {
public:
    AppRivuruvSenseEnvironment();
    ~AppRivuruvSenseEnvironment() override;

    // The manager's set-up from what the play session and the app hold now.
    static RivuruvSenseManager::Dependencies MakeDependencies();

    Wire::DateTime ServerNow() override;
    float EngineTime() override;
    float TargetFramerate() override;
    bool IsUnlocked() override;
    bool IsLockedByLevel() override;
    bool AvailableOnCurrentLocation() override;
    void ShowNoCurrencyDialog(std::function<void()> onYes) override;
    void ShowShop(const std::string& buttonId, const std::string& windowId) override;
    void ShowConfirmPopup(const std::string& title, const std::string& body, const std::string& remember,
                          const std::string& confirm, const std::vector<Items::InventoryItemPair>& price,
                          std::function<void()> onClose, std::function<void(bool)> onConfirm) override;
    Tasks::Task<void> ShowTutorialAsync() override;
    Tasks::Task<void> ShowVipOfferAsync(GameShared::User::Data::VipCategory category,
                                        const std::string& buttonId, const std::string& windowId) override;
    void ShowBloodAnimation(const BloodVisuals::CounterAnimationData& data) override;
    Tasks::Task<void> UseRivuruvSenseAsync() override;
    void SetVisionFadePow(float prePow, float postPow) override;
    void SetVisionFadeRange(float minDistance, float fadeSize) override;
    void DisableVision() override;
    std::unordered_set<std::string> PinnedQuestsActorsIds() override;
    Engine::Subscription SubscribeQuestPinStateChanged(std::function<void()> handler) override;

private:
    std::unique_ptr<Progression::UnlockConditions> _unlockConditions;
};

}  // namespace Gameplay::RivuruvSense
