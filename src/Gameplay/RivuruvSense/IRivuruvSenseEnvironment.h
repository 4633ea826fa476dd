#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/BloodVisuals/IBloodFlowAnimationsService.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace Gameplay::RivuruvSense {

// What the vampire sense needs of the app around it: clocks, settings, the unlock and the location flag,
// its popups, the server call, analytics, the screen effect and the quest pins. The app's form
// (AppRivuruvSenseEnvironment) reaches the play session's services; tests give their own. Main thread.
class IRivuruvSenseEnvironment {
public:
    virtual ~IRivuruvSenseEnvironment() = default;

    // The server's clock now.
    virtual Wire::DateTime ServerNow() = 0;
    // Engine seconds of scaled game time.
    virtual float EngineTime() = 0;
    // The user's "target_framerate" setting as stored (it may be 0 or broken).
    virtual float TargetFramerate() = 0;

    // The unlock conditions are met.
    virtual bool IsUnlocked() = 0;
    virtual bool IsLockedByLevel() = 0;
    // The current location's configuration switches the sense on.
    virtual bool AvailableOnCurrentLocation() = 0;

    // The standard no-currency dialog; onYes runs from its yes button.
    virtual void ShowNoCurrencyDialog(std::function<void()> onYes) = 0;
    // "InAppShopPopupView" on the hot offers, with the button and window ids.
    virtual void ShowShop(const std::string& buttonId, const std::string& windowId) = 0;
    // "ActionActivationConfirmPopupView" with the texts and the price; exactly one of the callbacks runs.
    virtual void ShowConfirmPopup(const std::string& title, const std::string& body,
                                  const std::string& remember, const std::string& confirm,
                                  const std::vector<Items::InventoryItemPair>& price,
                                  std::function<void()> onClose, std::function<void(bool)> onConfirm) = 0;
    // The sense's tutorial; completes when it is over (or at once when none is shown).
    virtual Tasks::Task<void> ShowTutorialAsync() = 0;
    // The VIP subscription offer; completes when it is closed.
    virtual Tasks::Task<void> ShowVipOfferAsync(GameShared::User::Data::VipCategory category,
                                                const std::string& buttonId, const std::string& windowId) = 0;
    virtual void ShowBloodAnimation(const BloodVisuals::CounterAnimationData& data) = 0;

    // The server's accounting of one paid activation; a refusal is thrown.
    virtual Tasks::Task<void> UseRivuruvSenseAsync() = 0;

    // The screen effect (RivuruvVision in the app).
    virtual void SetVisionFadePow(float prePow, float postPow) = 0;
    virtual void SetVisionFadeRange(float minDistance, float fadeSize) = 0;
    virtual void DisableVision() = 0;

    // The actor ids of the pinned quests.
    virtual std::unordered_set<std::string> PinnedQuestsActorsIds() = 0;
    // Calls the handler whenever a quest is pinned or unpinned.
    virtual Engine::Subscription SubscribeQuestPinStateChanged(std::function<void()> handler) = 0;
};

}  // namespace Gameplay::RivuruvSense
