#pragma once

// A vampire's badge for place 1, 2 or 3 of a tournament, as the profile pages show it; its button shows
// the tournament's title as a tooltip ("InfoTooltipPopupView"). Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine {
class Sprite;
}
namespace Gameplay::Leaderboards {
class Leaderboard;
}

namespace Gameplay::Lobby::Profile::Leaderboards {

class LeaderboardAchievement {
public:
    // Loads the place icon: fails as Leaderboard::GetPositionIcon does; std::invalid_argument without the
    // leaderboard.
    LeaderboardAchievement(std::shared_ptr<::Gameplay::Leaderboards::Leaderboard> leaderboard,
                           std::uint32_t position);

    const std::shared_ptr<Engine::Sprite>& AchievementIcon() const { return _achievementIcon; }
    // The place as a decimal number.
    const std::string& AchievementPosition() const { return _achievementPosition; }
    // The tournament's localization term.
    const std::string& TournamentTitle() const { return _tournamentTitle; }

private:
    std::shared_ptr<Engine::Sprite> _achievementIcon;
    std::string _achievementPosition;
    std::string _tournamentTitle;
};

class PlayerLeaderboardAchievementDrawer : public Core::UI::Drawers::UIDrawer<LeaderboardAchievement> {
public:
    Engine::Ref<Engine::Image> _achievementIcon;
    Engine::Ref<Engine::Text> _achievementValue;
    Engine::Ref<Engine::Button> _achievementButton;
    // Where the tooltip points.
    Engine::Ref<Engine::Transform> _infoPopupTransform;
    // Not positive: the tooltip stays until it is closed.
    float _tooltipShowTimeSeconds = 2.0f;

    void OnAchievementButtonClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const std::shared_ptr<LeaderboardAchievement>& achievement) override;

private:
    void Listen();

    Engine::Action<> _click{[this] { OnAchievementButtonClicked(); }};
};

}  // namespace Gameplay::Lobby::Profile::Leaderboards
