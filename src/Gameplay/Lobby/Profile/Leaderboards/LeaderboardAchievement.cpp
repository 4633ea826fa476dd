/*
 * Takes a badge's icon, place and title from a leaderboard once, then draws them and opens a
 * tooltip on a click. The model keeps its own values and does not hold on to the leaderboard. The
 * drawer registers one stored click action from both OnEnable and Draw, and OnDisable removes it.
 * The click handler reads the current target when it runs, so binding another achievement needs no
 * new listener.
 */
#include "Gameplay/Lobby/Profile/Leaderboards/LeaderboardAchievement.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Engine/Sprite.h"
#include "Gameplay/Leaderboards/Leaderboard.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Profile::Leaderboards {

LeaderboardAchievement::LeaderboardAchievement(
    std::shared_ptr<::Gameplay::Leaderboards::Leaderboard> leaderboard, std::uint32_t position) {
    if (!leaderboard) throw std::invalid_argument("LeaderboardAchievement: no leaderboard");
    _achievementIcon = leaderboard->GetPositionIcon(position);
    _achievementPosition = std::to_string(position);
    _tournamentTitle = leaderboard->TournamentTitle();
}

void PlayerLeaderboardAchievementDrawer::Listen() {
    if (auto* button = _achievementButton.Get()) {
        // Removing before adding keeps a single registration: one enable followed by two draws
        // still opens one tooltip per click.
        button->OnClick().RemoveListener(_click);
        button->OnClick().AddListener(_click);
    }
}

// Heard while enabled; a layout sets the button after the component wakes, so each draw listens too.
void PlayerLeaderboardAchievementDrawer::OnEnable() {
    UIDrawer::OnEnable();
    Listen();
}

void PlayerLeaderboardAchievementDrawer::OnDisable() {
    if (auto* button = _achievementButton.Get()) button->OnClick().RemoveListener(_click);
    UIDrawer::OnDisable();
}

void PlayerLeaderboardAchievementDrawer::Draw(const std::shared_ptr<LeaderboardAchievement>& achievement) {
    // A null achievement leaves the icon and the text as they were last drawn.
    if (!achievement) return;
    Listen();
    if (auto* icon = _achievementIcon.Get()) icon->SetSprite(achievement->AchievementIcon());
    if (auto* value = _achievementValue.Get()) value->SetText(achievement->AchievementPosition());
}

void PlayerLeaderboardAchievementDrawer::OnAchievementButtonClicked() {
    using UI::UIElements::Popups::InfoTooltipPopupView;
    using UI::UIElements::Popups::InfoTooltipPopupViewModel;
    const auto achievement = Target();
    if (!achievement) return;
    auto* point = _infoPopupTransform.Get();
    // Without a set anchor the tooltip points at the drawer's own position.
    const Engine::Vector3 position = point ? point->Position() : GetTransform()->Position();
    // The cast turns float seconds into the popup's time unit, so the default 2.0 gives two
    // seconds; zero, a negative value or NaN fails the comparison and gives a zero span.
    const auto showTime = _tooltipShowTimeSeconds > 0.0f
                              ? std::chrono::duration_cast<Utils::TimeSpan>(
                                    std::chrono::duration<float>(_tooltipShowTimeSeconds))
                              : Utils::TimeSpan::zero();
    Core::App::RequireUIManager()->ViewShow<InfoTooltipPopupView, InfoTooltipPopupViewModel>(
        "InfoTooltipPopupView",
        std::make_shared<InfoTooltipPopupViewModel>(position, achievement->TournamentTitle(), showTime));
}

}  // namespace Gameplay::Lobby::Profile::Leaderboards
