/*
 * Drives the mini-game's screens as a state machine: start, play, game over, leaderboard and exit.
 * The flow creates the states, hands them the game and links them by transition keys; a state
 * shows its screen in OnEnter, turns clicks and game events into transitions, and takes its
 * subscriptions and screen down in OnExit. Work that can outlast a state, such as the result
 * request and the delayed music, runs as a detached task on values copied beforehand. The game has
 * to have its controller before the flow is built, because the states fetch it during
 * construction.
 */
#include "Gameplay/ArcadeGames/FlappyBat/States/FlappyBatFlow.h"

#include <chrono>
#include <exception>

#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGame.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/FlappyBat/UI/FlappyBatPopups.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Tasks/Waits.h"

namespace Gameplay::ArcadeGames::FlappyBat {

using Core::Media::MusicChanelId;

FlappyBatFlow::FlappyBatFlow(FlappyBatGame& game, Tasks::CancellationToken token)
    : BaseFlow(std::move(token)), _game(game) {
    Build();
}

void FlappyBatFlow::Build() {
    auto start = CreateState<States::FlappyBatStartState>();
    auto gameplay = CreateState<States::FlappyBatGameplayState>();
    auto leaderboard = CreateState<States::FlappyBatLeaderboardState>();
    auto gameOver = CreateState<States::FlappyBatGameOverState>();
    auto exit = CreateState<States::FlappyBatExitState>();
    // The casts bring the differently typed states to one base type, which the braced list needs.
    // Initialize comes before SetEntryState, so no state can be entered without its game.
    for (States::FlappyBatState* state : {static_cast<States::FlappyBatState*>(start.get()),
                                          static_cast<States::FlappyBatState*>(gameplay.get()),
                                          static_cast<States::FlappyBatState*>(leaderboard.get()),
                                          static_cast<States::FlappyBatState*>(gameOver.get()),
                                          static_cast<States::FlappyBatState*>(exit.get())})
        state->Initialize(_game);
    start->AddTransition(ToGameplayTransitionKey, gameplay);
    start->AddTransition(ToLeaderboardTransitionKey, leaderboard);
    start->AddTransition(ToExitTransitionKey, exit);
    leaderboard->AddTransition(ToGameplayTransitionKey, gameplay);
    leaderboard->AddTransition(ToStartTransitionKey, start);
    leaderboard->AddTransition(ToExitTransitionKey, exit);
    // A run leaves through game over alone; the exit state has no way out, since entering it stops
    // the game.
    gameplay->AddTransition(ToGameOverTransitionKey, gameOver);
    gameOver->AddTransition(ToLeaderboardTransitionKey, leaderboard);
    gameOver->AddTransition(ToGameplayTransitionKey, gameplay);
    gameOver->AddTransition(ToExitTransitionKey, exit);
    SetEntryState(start);
}

}  // namespace Gameplay::ArcadeGames::FlappyBat

namespace Gameplay::ArcadeGames::FlappyBat::States {

void FlappyBatState::Initialize(FlappyBatGame& game) {
    _game = &game;
    _controller = game.GameController();
    _arcadeGamesService = &game.Service();
    _arcadeGamesModuleConfig = _arcadeGamesService->GetArcadeGamesModuleConfig();
}

IArcadeGame* FlappyBatState::Game() const {
    return _game;
}

void FlappyBatState::Transition(const char* key) {
    // Looks the flow up through the game at the time of the call; without a game or a flow the
    // request is dropped.
    if (auto* flow = _game ? _game->Flow() : nullptr) flow->ExecuteTransition(key);
}

IArcadeGamesEnvironment& FlappyBatState::Environment() const {
    return _arcadeGamesService->Environment();
}

void FlappyBatState::HideScreen() {
    // The view is moved out of the member first, so the state no longer refers to it while the
    // environment closes it.
    if (auto view = std::move(_view)) Environment().HideScreen(view);
}

// ---- start ----

Tasks::Task<void> FlappyBatStartState::OnEnter(Tasks::CancellationToken) {
    _viewModel = std::make_shared<UI::FlappyBatStartPopupViewModel>(nullptr);
    // Handlers are attached before the screen is shown, so a click can't come too early.
    _leaderboard = _viewModel->OnLeaderboardClicked.Subscribe(
        [this] { Transition(FlappyBatFlow::ToLeaderboardTransitionKey); });
    _play = _viewModel->OnPlayGameClicked.Subscribe(
        [this] { Transition(FlappyBatFlow::ToGameplayTransitionKey); });
    _exit = _viewModel->OnExitClicked.Subscribe([this] { Transition(FlappyBatFlow::ToExitTransitionKey); });
    _view = Environment().ShowScreen(_viewModel);
    Environment().PlayMusic(_controller->StartMenuMusicId(), MusicChanelId::ArcadeGames);
    const auto [available, rest] = _arcadeGamesService->CheckRewardsAvailability();
    if (!available) _arcadeGamesService->ShowRewardsUnavailablePopup(rest);
    co_return;
}

Tasks::Task<void> FlappyBatStartState::OnExit(Tasks::CancellationToken) {
    // Clicks are cut off before the screen closes, so a late one can't ask for a second
    // transition.
    _leaderboard.Unsubscribe();
    _play.Unsubscribe();
    _exit.Unsubscribe();
    HideScreen();
    co_return;
}

// ---- play ----

Tasks::Task<void> FlappyBatGameplayState::OnEnter(Tasks::CancellationToken) {
    _viewModel = std::make_shared<UI::FlappyBatGamePlayPopupViewModel>(nullptr, *this);
    _view = Environment().ShowScreen(_viewModel);
    Environment().PlayMusic(_controller->PlayLevelMusicId(), MusicChanelId::ArcadeGames);
    // Set before the Reset below, because the rewards controller's Reset uses its availability
    // flag to decide which drops to show.
    _controller->SetRewardsAvailability(_game->CheckRewardsAvailability());
    _tap = _viewModel->TapButtonClicked.Subscribe([this] { OnTap(); });
    _gameOver = _controller->OnGameOver.Subscribe([this] { OnGameOver(); });
    _rewardCollected = _game->OnRewardCollected.Subscribe(
        [this](const GameShared::Static::Core::RewardCheckpoint& checkpoint) {
            OnRewardCollected(checkpoint);
        });
    // Puts the field back but starts nothing: the run begins with a tap. The cameras switch
    // afterwards, so they show the field already reset.
    _controller->Reset();
    _arcadeGamesService->SwitchToArcadeGameCameras();
    co_return;
}

Tasks::Task<void> FlappyBatGameplayState::OnExit(Tasks::CancellationToken) {
    _tap.Unsubscribe();
    _gameOver.Unsubscribe();
    _rewardCollected.Unsubscribe();
    HideScreen();
    // The view model was made with a reference to this state, so it is disposed here, once its
    // screen is hidden.
    if (auto viewModel = std::move(_viewModel)) viewModel->Dispose();
    co_return;
}

// One button has three meanings, tested in this order: end a pause, flap during a run, or start a
// run. Pause comes first so that the tap that ends it does not also count as a flap.
void FlappyBatGameplayState::OnTap() {
    if (_controller->IsPaused()) {
        // The run stays still until the next tap.
        _controller->SetPaused(false);
        return;
    }
    if (_controller->IsGameRunning()) {
        _controller->OnTap();
        Environment().PlaySound(_controller->TapSoundId(), _controller->ControllerTransform());
        return;
    }
    _controller->StartGame();
    // The flag is set before the view model is told, so the notice comes with the first run and
    // not with later ones.
    if (!_game->FirstPlayCompleted()) {
        _game->SetFirstPlayCompleted();
        if (_viewModel) _viewModel->OnFirstPlayCompleted();
    }
}

void FlappyBatGameplayState::OnRewardCollected(const GameShared::Static::Core::RewardCheckpoint&) {
    // Just the sound; items are given after the run, from the server's answer.
    Environment().PlaySound(_controller->CollectRewardSoundId(), _controller->ControllerTransform());
}

void FlappyBatGameplayState::OnGameOver() {
    // The rewards are worked out first, because the result handling asks whether any were
    // collected. That task is not awaited, so game over appears without waiting for the server.
    _game->CalculateRewards();
    HandleGameResultAsync().Forget();
    Transition(FlappyBatFlow::ToGameOverTransitionKey);
}

Tasks::Task<void> FlappyBatGameplayState::HandleGameResultAsync() {
    // Nothing of the game is touched after the call: it may be stopped while the answer is on its way.
    const auto environment = _arcadeGamesService->EnvironmentPtr();
    // The last reward time moves on only if the run collected something while rewards were
    // available; a run without rewards leaves it unchanged.
    if (_game->HasCollectedRewards() && _game->CheckRewardsAvailability())
        _arcadeGamesService->UpdateLastRewardTimeFromCurrent();
    // Copied before the wait, because play again resets the game and could do so before the answer
    // arrives.
    const auto score = _game->Score();
    try {
        const auto response = co_await environment->GetArcadeGameResult(
            GameShared::User::Data::ArcadeGameType::FlappyBat, score);
        // What is granted comes from the response, not from the checkpoints counted locally during
        // the run.
        environment->GiveReward(Items::ItemPairArrayExtensions::ToInventoryItemPairs(response.Reward.Items));
    } catch (const Tasks::OperationCanceledException&) {
    } catch (const std::exception&) {
        // The server-call layer has logged the failure; a run without an answer grants nothing.
    }
}

// ---- game over ----

Tasks::Task<void> FlappyBatGameOverState::OnEnter(Tasks::CancellationToken token) {
    // Linked to the flow's token, so the delayed music is cancelled either by the flow or by
    // OnExit below.
    _cts.emplace(Tasks::CancellationTokenSource::CreateLinkedTokenSource(token));
    _viewModel = std::make_shared<UI::FlappyBatGameOverPopupViewModel>(nullptr, *this);
    _view = Environment().ShowScreen(_viewModel);
    Environment().StopMusic(MusicChanelId::ArcadeGames);
    Environment().PlaySound(_controller->GameOverSoundId(), _controller->BatCollisionTransform());
    // Unlike the start screen, this one first asks whether the popup may be shown at all.
    if (_arcadeGamesService->CanShowRewardsAvailabilityPopup()) {
        const auto [available, rest] = _arcadeGamesService->CheckRewardsAvailability();
        if (!available) _arcadeGamesService->ShowRewardsUnavailablePopup(rest);
    }
    _leaderboard = _viewModel->OnLeaderboardClicked.Subscribe(
        [this] { Transition(FlappyBatFlow::ToLeaderboardTransitionKey); });
    _playAgain = _viewModel->OnPlayAgainClicked.Subscribe([this] { ToPlayAgain(); });
    _exit = _viewModel->OnExitClicked.Subscribe([this] { Transition(FlappyBatFlow::ToExitTransitionKey); });
    // Detached, so the entry finishes at once and the buttons work during the delay.
    PlayMusicAfterDelay(_cts->Token()).Forget();
    co_return;
}

Tasks::Task<void> FlappyBatGameOverState::OnExit(Tasks::CancellationToken) {
    if (_cts) {
        // Cancelled before it is disposed, so the waiting music task wakes up and ends. With a
        // delay of 2 seconds and a tap on play again after 1, the menu music would otherwise start
        // over the level music on the same channel.
        _cts->Cancel();
        _cts->Dispose();
        _cts.reset();
    }
    _leaderboard.Unsubscribe();
    _playAgain.Unsubscribe();
    _exit.Unsubscribe();
    HideScreen();
    co_return;
}

void FlappyBatGameOverState::ToPlayAgain() {
    // Entering the play state resets the controller but does not call the game's own Reset, so
    // that has to happen before the transition.
    _game->Reset();
    Transition(FlappyBatFlow::ToGameplayTransitionKey);
}

Tasks::Task<void> FlappyBatGameOverState::PlayMusicAfterDelay(Tasks::CancellationToken token) {
    // Everything needed after the wait is read now, so the resumed part uses locals and not the
    // state.
    const auto environment = _arcadeGamesService->EnvironmentPtr();
    const auto music = _controller->StartMenuMusicId();
    const auto delay = std::chrono::duration<double>(_controller->MusicDelayAtGameOverScreen());
    try {
        co_await Tasks::Delay(delay, token);
    } catch (const Tasks::OperationCanceledException&) {
        co_return;
    }
    // Covers a cancel that comes after the delay has run out but before this task continues.
    if (token.IsCancellationRequested()) co_return;
    environment->PlayMusic(music, MusicChanelId::ArcadeGames);
}

// ---- leaderboard ----

Tasks::Task<void> FlappyBatLeaderboardState::OnEnter(Tasks::CancellationToken) {
    _viewModel = std::make_shared<UI::FlappyBatLeaderboardPopupViewModel>(nullptr);
    _view = Environment().ShowScreen(_viewModel);
    // Goes through ToGamePlay and not straight to the transition, because the leaderboard can be
    // opened from game over with the last run's score still in place.
    _play = _viewModel->OnPlayGameClicked.Subscribe([this] { ToGamePlay(); });
    _exit = _viewModel->OnExitClicked.Subscribe([this] { Transition(FlappyBatFlow::ToExitTransitionKey); });
    co_return;
}

Tasks::Task<void> FlappyBatLeaderboardState::OnExit(Tasks::CancellationToken) {
    _play.Unsubscribe();
    _exit.Unsubscribe();
    HideScreen();
    co_return;
}

void FlappyBatLeaderboardState::ToGamePlay() {
    // A run entered from here starts from score 0, as one started with play again.
    _game->Reset();
    Transition(FlappyBatFlow::ToGameplayTransitionKey);
}

// ---- exit ----

Tasks::Task<void> FlappyBatExitState::OnEnter(Tasks::CancellationToken token) {
    // The stop disposes the flow and its states; this state stays alive to the end of its entry.
    const auto self = shared_from_this();
    co_await FlappyBatState::OnEnter(token);
    // Has to stay the last step: it takes down the flow this state belongs to, so code after it
    // could not rely on the members.
    _arcadeGamesService->StopActiveGame();
}

}  // namespace Gameplay::ArcadeGames::FlappyBat::States
