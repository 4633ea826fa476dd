#pragma once

// The leaderboard page of the profile screen ("RivuruvLeaderboardPopupView"): one table per tournament
// with its top five, the player's own row from place 6 on and the countdown of the running phase, and
// the rewards and FAQ popups it opens. One view-model per showing. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Leaderboards/Leaderboard.h"
#include "Gameplay/Lobby/Profile/Leaderboards/ILeaderboardScreensEnvironment.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Utils/TimerTool.h"

namespace Gameplay::Leaderboards {
class ILeaderboardsManager;
}

namespace Gameplay::Lobby::Profile::Leaderboards {

using ::Gameplay::Leaderboards::Leaderboard;
using ::Gameplay::Leaderboards::LeaderboardEntry;

class RivuruvLeaderboardPopupView;
class RivuruvLeaderboardRewardsPopupView;
class RivuruvLeaderboardFaqPopupView;

// What the page and its tables use: the leaderboards service and the rest of the client.
struct LeaderboardScreensContext {
    std::shared_ptr<::Gameplay::Leaderboards::ILeaderboardsManager> leaderboardsManager;
    std::shared_ptr<ILeaderboardScreensEnvironment> environment;
};

class RivuruvLeaderboardPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<RivuruvLeaderboardPopupView,
                                                     RivuruvLeaderboardPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvLeaderboardPopupView";
    static constexpr const char* RewardsViewId = "RivuruvLeaderboardRewardsPopupView";
    static constexpr const char* FaqViewId = "RivuruvLeaderboardFaqPopupView";

    // std::invalid_argument without the service or the environment.
    RivuruvLeaderboardPopupViewModel(LeaderboardScreensContext context, Callback closeCallback = nullptr);

    const std::shared_ptr<ILeaderboardScreensEnvironment>& Environment() const {
        return _context.environment;
    }

    // Every tournament refreshed in turn (the service's 5 s throttle holds), in the static data's order.
    Tasks::Task<std::vector<std::shared_ptr<Leaderboard>>> GetActiveLeaderboards();
    // Each hides the FAQ button while what it opens is shown and shows it again when that closes.
    void ProcessClickRewards(std::shared_ptr<Leaderboard> leaderboard, Engine::Button* buttonFAQ);
    void ProcessClickProfile(std::shared_ptr<LeaderboardEntry> entry, Engine::Button* buttonFAQ);
    void ProcessClickFAQ(Engine::Button* buttonFAQ);

private:
    LeaderboardScreensContext _context;
};

// One row of a table.
class LeaderboardEntryView : public Core::UI::Drawers::UIDrawer<LeaderboardEntry> {
public:
    Engine::Ref<Engine::Text> _position;
    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Text> _rating;
    Engine::Ref<Engine::Button> _openCharacterButton;
    // Marks the player's own row.
    Engine::Ref<Engine::Image> _backgroundPlayer;
    Engine::Ref<Engine::Image> _positionIcon;

    // The row is the player's own when its vampire id is localRivuruvId.
    void Initialize(std::function<void(std::shared_ptr<LeaderboardEntry>)> onPlayerClick,
                    std::int64_t localRivuruvId);
    bool IsPlayer() const { return _isPlayer; }
    void OnOpenCharacterButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const std::shared_ptr<LeaderboardEntry>& entry) override;

private:
    bool _isPlayer = false;
    std::int64_t _localRivuruvId = 0;
    std::function<void(std::shared_ptr<LeaderboardEntry>)> _onPlayerClick;
    Engine::Action<> _click{[this] { OnOpenCharacterButtonClick(); }};
};

// One tournament: its top rows, the player's own row from place 6 on, and the countdown of its phase.
class LeaderboardTableView : public Core::UI::Drawers::UIDrawer<Leaderboard> {
public:
    static constexpr std::uint32_t MaxEntriesPerTable = 5;

    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _entriesCollection;
    Engine::Ref<Engine::Localize> _title;
    Engine::Ref<Engine::Button> _rewardsButton;
    Engine::Ref<Engine::Button> _playerProfileButton;
    Engine::Ref<Engine::Button> _timerButton;
    Engine::Ref<Engine::GameObject> _playerEntry;
    Engine::Ref<Engine::Image> _positionIcon;
    Engine::Ref<Engine::Text> _playerPosition;
    Engine::Ref<Engine::Text> _playerName;
    Engine::Ref<Engine::Text> _playerRating;
    Engine::Ref<Engine::Text> _tournamentDay;
    Engine::Ref<Engine::Text> _tournamentHour;
    Engine::Ref<Engine::Text> _tournamentMin;
    Engine::Ref<Engine::Text> _tournamentSec;

    void Initialize(std::function<void()> refreshAction,
                    std::function<void(std::shared_ptr<Leaderboard>)> showRewardsAction,
                    std::function<void(std::shared_ptr<LeaderboardEntry>)> showProfileAction,
                    std::shared_ptr<ILeaderboardScreensEnvironment> environment);
    // Whole days plainly, then hours, minutes and seconds with two digits each.
    void UpdateTimerText(Utils::TimeSpan time);
    void StopTimer();
    void RefreshLeaderboards();
    void OnRewardsButtonClick();
    void OnPlayerProfileButtonClick();
    // Shows the end popup, only during the pause after a finish.
    void OnTimerButtonClick();
    // The countdown's end: the end popup when the pause has begun, then the refresh in any case.
    void OnTournamentTimerEnd();
    void OnRivuruvClicked(std::shared_ptr<LeaderboardEntry> entry);
    void ShowPlayerProfile();
    void ShowTournamentEndPopup();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Draw(const std::shared_ptr<Leaderboard>& leaderboard) override;

private:
    std::shared_ptr<Leaderboard> _leaderboard;
    std::unique_ptr<Utils::TimerTool> _leaderboardTimer;
    std::function<void()> _refreshAction;
    std::function<void(std::shared_ptr<Leaderboard>)> _showRewardsAction;
    std::function<void(std::shared_ptr<LeaderboardEntry>)> _showProfileAction;
    std::shared_ptr<ILeaderboardScreensEnvironment> _environment;
    Engine::Action<> _rewardsClick{[this] { OnRewardsButtonClick(); }};
    Engine::Action<> _playerProfileClick{[this] { OnPlayerProfileButtonClick(); }};
    Engine::Action<> _timerClick{[this] { OnTimerButtonClick(); }};
};

class RivuruvLeaderboardPopupView final
    : public Core::UI::ViewModel::BasePopupView<RivuruvLeaderboardPopupView,
                                                RivuruvLeaderboardPopupViewModel> {
public:
    // Makes one LeaderboardTableView per tournament.
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _leaderboardsCollection;
    Engine::Ref<Engine::Button> _buttonFAQ;

    void ProcessClickReward(std::shared_ptr<Leaderboard> leaderboard);
    void ProcessClickProfile(std::shared_ptr<LeaderboardEntry> entry);
    void ProcessClickFAQ();

protected:
    void Draw(const std::shared_ptr<RivuruvLeaderboardPopupViewModel>& viewModel) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Tasks::Task<void> Load(std::shared_ptr<RivuruvLeaderboardPopupViewModel> viewModel,
                           Tasks::CancellationToken token);
    void CancelLoad();

    std::optional<Tasks::CancellationTokenSource> _cancellationTokenSource;
    Engine::Action<> _faqClick{[this] { ProcessClickFAQ(); }};
};

// The prizes of a tournament's first three places.
class RivuruvLeaderboardRewardsPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<RivuruvLeaderboardRewardsPopupView,
                                                     RivuruvLeaderboardRewardsPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvLeaderboardRewardsPopupView";

    RivuruvLeaderboardRewardsPopupViewModel(
        std::shared_ptr<::Gameplay::Leaderboards::Leaderboard> leaderboard, Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)), Leaderboard(std::move(leaderboard)) {}

    std::shared_ptr<::Gameplay::Leaderboards::Leaderboard> Leaderboard;
};

class RivuruvLeaderboardRewardsPopupView final
    : public Core::UI::ViewModel::BasePopupView<RivuruvLeaderboardRewardsPopupView,
                                                RivuruvLeaderboardRewardsPopupViewModel> {
public:
    static constexpr const char* TitleKeyPart = "_rewards_title";
    static constexpr const char* DescriptionKeyPart = "_rewards_description";
    static constexpr const char* BackgroundKeyPart = "_rewards_background";

    Engine::Ref<Engine::Text> _rewardTitle;
    Engine::Ref<Engine::Text> _rewardDescription;
    Engine::Ref<Engine::Image> _rewardBackground;
    Engine::Ref<Engine::Image> _firstPlaceIcon;
    Engine::Ref<Engine::Image> _secondPlaceIcon;
    Engine::Ref<Engine::Image> _thirdPlaceIcon;
    // A place without a prize shows an empty list.
    Engine::Ref<Items::View::RewardsView> _firstPlaceRewardsView;
    Engine::Ref<Items::View::RewardsView> _secondPlaceRewardsView;
    Engine::Ref<Items::View::RewardsView> _thirdPlaceRewardsView;

protected:
    void Draw(const std::shared_ptr<RivuruvLeaderboardRewardsPopupViewModel>& viewModel) override;
};

class RivuruvLeaderboardFaqPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<RivuruvLeaderboardFaqPopupView,
                                                     RivuruvLeaderboardFaqPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvLeaderboardFaqPopupView";
    explicit RivuruvLeaderboardFaqPopupViewModel(Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)) {}
};

// The FAQ text is the screen's own content; each showing starts at its top.
class RivuruvLeaderboardFaqPopupView final
    : public Core::UI::ViewModel::BasePopupView<RivuruvLeaderboardFaqPopupView,
                                                RivuruvLeaderboardFaqPopupViewModel> {
public:
    Engine::Ref<Engine::ScrollRect> _scrollRect;

protected:
    void Draw(const std::shared_ptr<RivuruvLeaderboardFaqPopupViewModel>& viewModel) override;
};

// The profile screen's leaderboard tab: a fresh page without close callback each time it is asked.
class DefaultRivuruvLeaderboardPopupViewModelProvider final
    : public Core::UI::ViewModel::BaseViewModelProvider<RivuruvLeaderboardPopupView,
                                                        RivuruvLeaderboardPopupViewModel> {
public:
    explicit DefaultRivuruvLeaderboardPopupViewModelProvider(LeaderboardScreensContext context)
        : _context(std::move(context)) {}
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override {
        return std::make_shared<RivuruvLeaderboardPopupViewModel>(_context);
    }
    std::string View() override { return RivuruvLeaderboardPopupViewModel::ViewId; }

private:
    LeaderboardScreensContext _context;
};

}  // namespace Gameplay::Lobby::Profile::Leaderboards
