/*
 * Pairs each screen's view with a view model, so the flow's states deal with events and plain data
 * and never touch buttons or texts. A state builds the model, subscribes to its click events and
 * has the screen shown; the view finds the model through its base class and passes clicks to it.
 * The start and leaderboard models carry clicks alone. The game over model adds a copy of the
 * result, and the play model adds live tutorial flags and access to the running game.
 */
#pragma once

// The four screens of the flying mini-game: start ("FlappyBatStartPopupView"), play
// ("FlappyBatGamePlayPopupView"), game over ("FlappyBatGameOverPopupView") and leaderboard
// ("FlappyBatLeaderboardPopupView"). Views only draw and forward clicks; the flow's states decide.
// Main thread.

#include <cstdint>
#include <memory>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Network/GameShared/Config/RewardConfig.h"

namespace Gameplay::ArcadeGames {
class IArcadeGame;
}

namespace Gameplay::ArcadeGames::FlappyBat {
class FlappyBatGameController;
}
namespace Gameplay::ArcadeGames::FlappyBat::States {
// Forward declarations are enough because the view model constructors take the states by reference
// and are defined in the .cpp, which includes the flow header.
class FlappyBatGameplayState;
class FlappyBatGameOverState;
}  // namespace Gameplay::ArcadeGames::FlappyBat::States

namespace Gameplay::ArcadeGames::FlappyBat::UI {

// Declared ahead because view and view model name each other: each model passes its view to its
// base template before that view is defined.
class FlappyBatStartPopupView;
class FlappyBatGamePlayPopupView;
class FlappyBatGameOverPopupView;
class FlappyBatLeaderboardPopupView;

// The ids repeat the view class names as text, so renaming a class does not update them.
struct FlappyBatScreenIds {
    static constexpr const char* Start = "FlappyBatStartPopupView";
    static constexpr const char* GamePlay = "FlappyBatGamePlayPopupView";
    static constexpr const char* GameOver = "FlappyBatGameOverPopupView";
    static constexpr const char* Leaderboard = "FlappyBatLeaderboardPopupView";
};

// Raises an event only when it has subscribers.
template <class... Args>
void RaiseIfSubscribed(const Engine::Event<Args...>& event, Args... args) {
    // The argument types are deduced from both the event and the arguments, so they must match
    // exactly: an Event<std::uint32_t> given an int does not compile. The click events here carry
    // no arguments.
    if (event.Count() > 0) event.Invoke(args...);
}

class FlappyBatStartPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<FlappyBatStartPopupView, FlappyBatStartPopupViewModel> {
public:
    explicit FlappyBatStartPopupViewModel(Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)) {}

    // Public events, so a state can subscribe directly. A click with no subscriber is dropped, not
    // queued for a later one.
    Engine::Event<> OnLeaderboardClicked;
    Engine::Event<> OnPlayGameClicked;
    Engine::Event<> OnExitClicked;

    void ProcessClickLeaderboard() { RaiseIfSubscribed(OnLeaderboardClicked); }
    void ProcessClickPlayGame() { RaiseIfSubscribed(OnPlayGameClicked); }
    void ProcessClickExit() { RaiseIfSubscribed(OnExitClicked); }
};

class FlappyBatLeaderboardPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<FlappyBatLeaderboardPopupView,
                                                     FlappyBatLeaderboardPopupViewModel> {
public:
    explicit FlappyBatLeaderboardPopupViewModel(Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)) {}

    Engine::Event<> OnPlayGameClicked;
    Engine::Event<> OnExitClicked;

    void ProcessClickPlayGame() { RaiseIfSubscribed(OnPlayGameClicked); }
    void ProcessClickExit() { RaiseIfSubscribed(OnExitClicked); }
};

// A snapshot of one finished round. It has no setters, so a new result needs a new model.
class FlappyBatGameOverPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<FlappyBatGameOverPopupView,
                                                     FlappyBatGameOverPopupViewModel> {
public:
    // The state is read only during construction and not kept, so the score and rewards must be
    // final before the model is built.
    FlappyBatGameOverPopupViewModel(Callback closeCallback, const States::FlappyBatGameOverState& state);

    Engine::Event<> OnLeaderboardClicked;
    Engine::Event<> OnPlayAgainClicked;
    Engine::Event<> OnExitClicked;

    std::uint32_t LastScore() const { return _lastScore; }
    // Refers to the model's own copy, so the reference is valid only as long as the model.
    const GameShared::Config::RewardConfig& Reward() const { return _reward; }

    void ProcessClickLeaderboard() { RaiseIfSubscribed(OnLeaderboardClicked); }
    void ProcessClickPlayAgain() { RaiseIfSubscribed(OnPlayAgainClicked); }
    void ProcessClickExit() { RaiseIfSubscribed(OnExitClicked); }

private:
    std::uint32_t _lastScore = 0;
    GameShared::Config::RewardConfig _reward;
};

// Unlike the game over model, this one stays tied to the running game: it keeps the game pointer
// for the view and follows the controller's pause events until Dispose or destruction.
class FlappyBatGamePlayPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<FlappyBatGamePlayPopupView,
                                                     FlappyBatGamePlayPopupViewModel> {
public:
    FlappyBatGamePlayPopupViewModel(Callback closeCallback, const States::FlappyBatGameplayState& state);
    ~FlappyBatGamePlayPopupViewModel() override;

    Engine::Event<> TapButtonClicked;
    // Carries no values; a listener reads both flags again when it fires.
    Engine::Event<> OnTutorialStateChanged;

    // May be null, and the view checks for that before it subscribes or draws.
    IArcadeGame* Game() const { return _game; }
    bool ShouldShowStartTutorial() const { return _shouldShowStartTutorial; }
    bool ShouldShowTapTutorial() const { return _shouldShowTapTutorial; }

    void OnTapButtonClicked() { RaiseIfSubscribed(TapButtonClicked); }
    // Has to be called from outside when the first play ends, since the model does not listen for
    // that itself.
    void OnFirstPlayCompleted();
    void HandlePauseStateChanged(bool isPaused);
    void Dispose();

private:
    // Not owned. The game must outlive the model, because the pause handler and the view read
    // through this pointer.
    IArcadeGame* _game = nullptr;
    // Three combinations occur: both set during the first-play tutorial, tap alone during a pause,
    // and neither in normal play.
    bool _shouldShowStartTutorial = false;
    bool _shouldShowTapTutorial = false;
    // Not owned, and read only in the constructor to make the pause subscription.
    FlappyBatGameController* _controller = nullptr;
    // Its handler holds a raw pointer to this model, so it must be released no later than the
    // destructor.
    Engine::Subscription _pauseSubscription;
};

class FlappyBatStartPopupView final
    : public Core::UI::ViewModel::BasePopupView<FlappyBatStartPopupView, FlappyBatStartPopupViewModel> {
public:
    // Filled by FlappyBatLayouts::StartPopup, and empty until then.
    Engine::Ref<Engine::Button> leaderboardButton;
    Engine::Ref<Engine::Button> playGameButton;
    Engine::Ref<Engine::Button> exitButton;

    void ProcessClickLeaderboard();
    void ProcessClickPlayGame();
    void ProcessClickExit();

protected:
    // Texts and art are the screen asset's.
    void Draw(const std::shared_ptr<FlappyBatStartPopupViewModel>&) override {}
    void OnSubscribe() override;
};

class FlappyBatLeaderboardPopupView final
    : public Core::UI::ViewModel::BasePopupView<FlappyBatLeaderboardPopupView,
                                                FlappyBatLeaderboardPopupViewModel> {
public:
    Engine::Ref<Engine::Button> playGameButton;
    Engine::Ref<Engine::Button> exitButton;

    void ProcessClickPlayGame();
    void ProcessClickExit();

protected:
    // Nothing to draw: the model holds only events, so binding it changes nothing visible.
    void Draw(const std::shared_ptr<FlappyBatLeaderboardPopupViewModel>&) override {}
    void OnSubscribe() override;
};

class FlappyBatGameOverPopupView final
    : public Core::UI::ViewModel::BasePopupView<FlappyBatGameOverPopupView, FlappyBatGameOverPopupViewModel> {
public:
    Engine::Ref<Engine::Button> leaderboardButton;
    Engine::Ref<Engine::Button> playAgainButton;
    Engine::Ref<Engine::Button> exitButton;
    // Shows the score through a named parameter, so its text must contain the matching
    // placeholder.
    Engine::Ref<Engine::Localize> score;
    Engine::Ref<Items::View::RewardsView> _rewardsView;

    void ProcessClickLeaderboard();
    void ProcessClickPlayAgain();
    void ProcessClickExit();

protected:
    void Draw(const std::shared_ptr<FlappyBatGameOverPopupViewModel>& model) override;
    void OnSubscribe() override;
};

class FlappyBatGamePlayPopupView final
    : public Core::UI::ViewModel::BasePopupView<FlappyBatGamePlayPopupView, FlappyBatGamePlayPopupViewModel> {
public:
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Button> _tapButton;
    Engine::Ref<Engine::GameObject> _startHints;
    Engine::Ref<Engine::GameObject> _tapTutorial;
    Engine::Ref<Engine::GameObject> _pauseTitle;
    // Added to x and y of the resting position while the pause title shows; z is left unchanged.
    Engine::Vector2 _tapTutorialOffset{0.0f, 100.0f};
    // Recorded in Awake. It stays zero if there is no tutorial object at that point.
    Engine::Vector3 _tapTutorialInitialPosition{};

    void OnTapButtonClicked();
    void OnScoreChanged(std::uint32_t score);
    // Can be called at any time and any number of times: it derives everything from the model's
    // flags and the resting position, and does nothing without a model.
    void UpdateTutorialVisibility();

protected:
    void Awake() override;
    void Draw(const std::shared_ptr<FlappyBatGamePlayPopupViewModel>& model) override;
    void OnSubscribe() override;
    // Binds what depends on the model, namely score and tutorial changes, while OnSubscribe wires
    // the tap button. Unsubscribe must release whatever is added here.
    void Subscribe(const std::shared_ptr<FlappyBatGamePlayPopupViewModel>& model) override;
    void Unsubscribe(const std::shared_ptr<FlappyBatGamePlayPopupViewModel>& model) override;

private:
    // Listens to the game, not the model, so dropping the model alone would not end it.
    Engine::Subscription _scoreSubscription;
    Engine::Subscription _tutorialSubscription;
};

// The four screens' layouts, built in code on their prefab objects (see UI/uGUIManager/ViewPrefabs).
struct FlappyBatLayouts {
    static void StartPopup(FlappyBatStartPopupView& view);
    static void GamePlayPopup(FlappyBatGamePlayPopupView& view);
    static void GameOverPopup(FlappyBatGameOverPopupView& view);
    static void LeaderboardPopup(FlappyBatLeaderboardPopupView& view);
};

}  // namespace Gameplay::ArcadeGames::FlappyBat::UI
