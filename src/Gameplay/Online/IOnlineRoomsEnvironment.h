#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Online/PvpHistoryResult.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Tasks/Task.h"
#include "UI/uGUIManager/UICategory.h"

namespace Gameplay::Online {

// What the rooms service and its states reach outside their own models: the screens and the gameplay
// services made after the rooms service (the lobby's tab bar, the rating prompt, the battle tutorial,
// the vampire profile). AppOnlineRoomsEnvironment is the running app's; it finds the late services when
// it is asked, not when it is made. Main thread.
class IOnlineRoomsEnvironment {
public:
    virtual ~IOnlineRoomsEnvironment() = default;

    virtual void HideCategories(::UI::uGUIManager::UICategory categories) = 0;
    // The lobby's tab bar (when it exists) switches to no tab.
    virtual void SetLobbyNavigationNone() = 0;
    // The arena entry popup for a player who may not enter yet; completes with true when its join button
    // was pressed, false when it was closed. isAvailable tells the popup whether entry is allowed now.
    virtual Tasks::Task<bool> ShowArenaEntryPopupAsync(std::function<bool()> isAvailable,
                                                       std::uint32_t healthToEnter,
                                                       std::int64_t bloodPrice) = 0;
    // The battle service's first-battle tutorial for the PvP deck.
    virtual Tasks::Task<void> TryPlayStrategiesTutorialAsync() = 0;
    // The rating prompt after a success.
    virtual Tasks::Task<void> RateUsIfNeededAsync() = 0;
    // Opens another vampire's profile for a fight, not awaited: to invite him (invited false) or to answer
    // his invitation (invited true, with the strategy he chose).
    virtual void ShowProfileToBattle(std::int64_t rivuruvId, bool isInvitedInPvp,
                                     const std::string& enemyStrategyName) = 0;
    // The VIP categories of these vampires, fetched under the loading overlay.
    virtual Tasks::Task<void> RequestVipCategoriesAsync(std::vector<std::int64_t> rivuruvIds) = 0;
    // The category fetched or recorded last for that vampire; empty when none is known.
    virtual std::optional<GameShared::User::Data::VipCategory> GetVipCategory(
        std::int64_t rivuruvId) const = 0;
    // The PvP history popup with the fights won and lost, in the server's order.
    virtual void ShowPvpHistory(std::vector<PvpHistoryResult> wins, std::vector<PvpHistoryResult> losses) = 0;
};

}  // namespace Gameplay::Online
