#pragma once

// The editor data of the leaderboard screens, laid out in code on their prefab objects before they wake
// (see UI/uGUIManager/ViewPrefabs). Main thread.

namespace Gameplay::Lobby::Profile::Leaderboards {

class RivuruvLeaderboardPopupView;
class RivuruvLeaderboardRewardsPopupView;
class RivuruvLeaderboardFaqPopupView;

struct LeaderboardLayouts {
    static void RivuruvLeaderboardPopup(RivuruvLeaderboardPopupView& view);
    static void RivuruvLeaderboardRewardsPopup(RivuruvLeaderboardRewardsPopupView& view);
    static void RivuruvLeaderboardFaqPopup(RivuruvLeaderboardFaqPopupView& view);
};

}  // namespace Gameplay::Lobby::Profile::Leaderboards
