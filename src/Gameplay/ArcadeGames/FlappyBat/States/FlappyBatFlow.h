/*
 * Describes the mini-game's screen flow and the state classes it moves between. The states share a
 * base that holds raw pointers to the game and its controller, and a state with a screen also
 * keeps that screen's view model and subscriptions. The play and game over view models read the
 * game through the state they are built with, so such a state needs its game before it creates
 * one. States ask for the next screen by transition key instead of calling each other.
 */
#pragma once

#include <memory>
#include <optional>

#include "Core/Flow/BaseFlow.h"
#include "Core/Flow/FlowState.h"
#include "Engine/Event.h"
#include "Gameplay/ArcadeGames/IArcadeGamesEnvironment.h"
#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::ArcadeGames {
class ArcadeGamesModuleConfig;
class ArcadeGamesService;
class IArcadeGame;
}  // namespace Gameplay::ArcadeGames

namespace Gameplay::ArcadeGames::FlappyBat {

class FlappyBatGame;
class FlappyBatGameController;

// The screens of the flying mini-game as states: start, play, game over, leaderboard and the exit that
// ends the game. Main thread.
class FlappyBatFlow final : public Core::Flow::BaseFlow {
public:
    // Public, so the state classes can name a move by constant when they call Transition.
    static constexpr const char* ToStartTransitionKey = "ToStart";
    static constexpr const char* ToLeaderboardTransitionKey = "ToLederboard";
    static constexpr const char* ToGameplayTransitionKey = "ToGameplay";
    static constexpr const char* ToGameOverTransitionKey = "ToGameOver";
    static constexpr const char* ToExitTransitionKey = "ToExit";

    // Builds the states at once; Run enters the start screen.
    FlappyBatFlow(FlappyBatGame& game, Tasks::CancellationToken token);

    FlappyBatGame& Game() const { return _game; }

private:
    void Build();

    // Held by reference: the game must outlive the flow, and the flow cannot be assigned.
    FlappyBatGame& _game;
};

}  // namespace Gameplay::ArcadeGames::FlappyBat

namespace Gameplay::ArcadeGames::FlappyBat::States {

// The base of the five states: the game, its controller and the service.
class FlappyBatState : public Core::Flow::FlowState {
public:
    // The raw pointers below start as null, so this has to run before anything reads the game or
    // controller through the state.
    void Initialize(FlappyBatGame& game);

    // Has no inline body because FlappyBatGame is only forward-declared here, and converting it to
    // IArcadeGame needs the complete class. Controller returns its pointer unconverted, so it can
    // stay inline.
    IArcadeGame* Game() const;
    FlappyBatGameController* Controller() const { return _controller; }

protected:
    void Transition(const char* key);
    IArcadeGamesEnvironment& Environment() const;
    void HideScreen();

    FlappyBatGame* _game = nullptr;
    FlappyBatGameController* _controller = nullptr;
    std::shared_ptr<ArcadeGamesModuleConfig> _arcadeGamesModuleConfig;
    ArcadeGamesService* _arcadeGamesService = nullptr;
    // The handle that ShowScreen returns and the environment's HideScreen takes back. ShowScreen
    // gives nullptr when a screen cannot be shown, so a state that has been entered may still hold
    // null here.
    std::shared_ptr<IArcadeGameScreen> _view;
};

class FlappyBatStartState final : public FlappyBatState {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
    const std::shared_ptr<UI::FlappyBatStartPopupViewModel>& ViewModel() const { return _viewModel; }

private:
    // The type is known here only by the forward declaration in IArcadeGamesEnvironment.h. That is
    // enough for a shared_ptr member, but code that uses the model must include FlappyBatPopups.h.
    std::shared_ptr<UI::FlappyBatStartPopupViewModel> _viewModel;
    Engine::Subscription _leaderboard, _play, _exit;
};

class FlappyBatGameplayState final : public FlappyBatState {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
    const std::shared_ptr<UI::FlappyBatGamePlayPopupViewModel>& ViewModel() const { return _viewModel; }

    void OnTap();
    void OnRewardCollected(const GameShared::Static::Core::RewardCheckpoint& checkpoint);
    void OnGameOver();

private:
    Tasks::Task<void> HandleGameResultAsync();

    std::shared_ptr<UI::FlappyBatGamePlayPopupViewModel> _viewModel;
    Engine::Subscription _tap, _gameOver, _rewardCollected;
};

class FlappyBatGameOverState final : public FlappyBatState {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
    const std::shared_ptr<UI::FlappyBatGameOverPopupViewModel>& ViewModel() const { return _viewModel; }

    void ToPlayAgain();

private:
    Tasks::Task<void> PlayMusicAfterDelay(Tasks::CancellationToken token);

    std::shared_ptr<UI::FlappyBatGameOverPopupViewModel> _viewModel;
    // Empty until a source is put in it, so check for a value before cancelling or taking a token.
    std::optional<Tasks::CancellationTokenSource> _cts;
    Engine::Subscription _leaderboard, _playAgain, _exit;
};

class FlappyBatLeaderboardState final : public FlappyBatState {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
    const std::shared_ptr<UI::FlappyBatLeaderboardPopupViewModel>& ViewModel() const { return _viewModel; }

    void ToGamePlay();

private:
    std::shared_ptr<UI::FlappyBatLeaderboardPopupViewModel> _viewModel;
    Engine::Subscription _play, _exit;
};

class FlappyBatExitState final : public FlappyBatState {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::ArcadeGames::FlappyBat::States
