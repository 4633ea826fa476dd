/*
 * Carries clicks from the mini-game's screens out to its flow, and game data back to the screens.
 * A button calls its view, the view calls the bound view model, and the model raises an event for
 * whoever subscribed. In the other direction, the play view listens to the game's score and to the
 * model's tutorial flags, which follow the controller's pause state, while the game over screen
 * draws values copied once. The layout functions at the end create the child objects that the
 * views' references point to.
 */
#include "Gameplay/ArcadeGames/FlappyBat/UI/FlappyBatPopups.h"

#include <string>

#include "Engine/Transform.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGame.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/FlappyBat/States/FlappyBatFlow.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::ArcadeGames::FlappyBat::UI {

// ---- view models ----

FlappyBatGameOverPopupViewModel::FlappyBatGameOverPopupViewModel(Callback closeCallback,
                                                                 const States::FlappyBatGameOverState& state)
    : BasePopupViewModel(std::move(closeCallback)) {
    // Score and rewards are copied here, so the screen keeps this round's result even if the game
    // changes later. With no game the score stays 0 and the reward keeps its default value.
    if (const auto* game = state.Game()) {
        _lastScore = game->Score();
        _reward = game->CurrentRewards();
    }
}

FlappyBatGamePlayPopupViewModel::FlappyBatGamePlayPopupViewModel(Callback closeCallback,
                                                                 const States::FlappyBatGameplayState& state)
    : BasePopupViewModel(std::move(closeCallback)), _game(state.Game()), _controller(state.Controller()) {
    // Both flags start equal: true while the first play is not completed, false afterwards or when
    // there is no game. They part only later, when a pause sets the tap flag alone.
    _shouldShowStartTutorial = _shouldShowTapTutorial = _game && !_game->FirstPlayCompleted();
    // The handler captures this, so the subscription must end before the model is destroyed.
    // Without a controller the flags simply never react to a pause.
    if (_controller)
        _pauseSubscription = _controller->OnPauseStateChanged.Subscribe(
            [this](bool isPaused) { HandlePauseStateChanged(isPaused); });
}

FlappyBatGamePlayPopupViewModel::~FlappyBatGamePlayPopupViewModel() {
    // Covers a model destroyed without Dispose. After Dispose this is a second call on the same
    // subscription.
    _pauseSubscription.Unsubscribe();
}

// Clears the flags without asking the game. They are written before the event is raised, because
// the view's handler reads them back from the model.
void FlappyBatGamePlayPopupViewModel::OnFirstPlayCompleted() {
    _shouldShowStartTutorial = false;
    _shouldShowTapTutorial = false;
    OnTutorialStateChanged.Invoke();
}

void FlappyBatGamePlayPopupViewModel::HandlePauseStateChanged(bool isPaused) {
    // Recomputed from the game on each change. With the first play completed, pausing gives true
    // and resuming gives false; during the first play it stays true either way. The start flag is
    // left alone, which lets the view tell a pause from the first-play tutorial.
    _shouldShowTapTutorial = (_game && !_game->FirstPlayCompleted()) || isPaused;
    OnTutorialStateChanged.Invoke();
}

// Cuts the model off on both sides: no more pause changes come in, and a late tap finds no
// subscribers, so RaiseIfSubscribed does nothing.
void FlappyBatGamePlayPopupViewModel::Dispose() {
    _pauseSubscription.Unsubscribe();
    TapButtonClicked.Clear();
    OnTutorialStateChanged.Clear();
}

// ---- views ----

void FlappyBatStartPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // The handlers capture the view, not a model. Target is looked up at the click, so the click
    // reaches the model bound at that moment and is ignored when there is none. The other views
    // follow the same pattern.
    SubscribeButton(leaderboardButton.Get(), [this] { ProcessClickLeaderboard(); });
    SubscribeButton(playGameButton.Get(), [this] { ProcessClickPlayGame(); });
    SubscribeButton(exitButton.Get(), [this] { ProcessClickExit(); });
}

void FlappyBatStartPopupView::ProcessClickLeaderboard() {
    if (auto model = Target()) model->ProcessClickLeaderboard();
}
void FlappyBatStartPopupView::ProcessClickPlayGame() {
    if (auto model = Target()) model->ProcessClickPlayGame();
}
void FlappyBatStartPopupView::ProcessClickExit() {
    if (auto model = Target()) model->ProcessClickExit();
}

void FlappyBatLeaderboardPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(playGameButton.Get(), [this] { ProcessClickPlayGame(); });
    SubscribeButton(exitButton.Get(), [this] { ProcessClickExit(); });
}

void FlappyBatLeaderboardPopupView::ProcessClickPlayGame() {
    if (auto model = Target()) model->ProcessClickPlayGame();
}
void FlappyBatLeaderboardPopupView::ProcessClickExit() {
    if (auto model = Target()) model->ProcessClickExit();
}

void FlappyBatGameOverPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(leaderboardButton.Get(), [this] { ProcessClickLeaderboard(); });
    SubscribeButton(playAgainButton.Get(), [this] { ProcessClickPlayAgain(); });
    SubscribeButton(exitButton.Get(), [this] { ProcessClickExit(); });
}

void FlappyBatGameOverPopupView::ProcessClickLeaderboard() {
    if (auto model = Target()) model->ProcessClickLeaderboard();
}
void FlappyBatGameOverPopupView::ProcessClickPlayAgain() {
    if (auto model = Target()) model->ProcessClickPlayAgain();
}
void FlappyBatGameOverPopupView::ProcessClickExit() {
    if (auto model = Target()) model->ProcessClickExit();
}

void FlappyBatGameOverPopupView::Draw(const std::shared_ptr<FlappyBatGameOverPopupViewModel>& model) {
    if (!model) return;
    if (auto* text = score.Get()) {
        // The name "value" must match the placeholder in the literal set by GameOverPopup. The
        // parameter goes in before OnLocalize so that the refreshed text contains the new score.
        text->SetParameterValue("value", std::to_string(model->LastScore()), false);
        text->OnLocalize();
    }
    if (auto* rewards = _rewardsView.Get()) {
        // An empty reward hides the block explicitly; otherwise items from an earlier draw could
        // stay on screen.
        if (!model->Reward().Items.empty())
            rewards->ShowRewards(Items::ItemPairArrayExtensions::ToInventoryItemPairs(model->Reward().Items));
        else
            rewards->HideRewards();
    }
}

void FlappyBatGamePlayPopupView::Awake() {
    BasePopupView::Awake();
    // Remembers the resting position before any offset is applied. UpdateTutorialVisibility
    // computes from this value, so it must not be captured again after the object has been moved.
    if (auto* tutorial = _tapTutorial.Get())
        _tapTutorialInitialPosition = tutorial->GetTransform()->LocalPosition();
}

void FlappyBatGamePlayPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(_tapButton.Get(), [this] { OnTapButtonClicked(); });
}

void FlappyBatGamePlayPopupView::OnTapButtonClicked() {
    if (auto model = Target()) model->OnTapButtonClicked();
}

void FlappyBatGamePlayPopupView::Subscribe(const std::shared_ptr<FlappyBatGamePlayPopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    if (!model) return;
    // Both handlers capture the view, so Unsubscribe has to release them before the view goes away
    // or another model is bound.
    if (auto* game = model->Game())
        _scoreSubscription =
            game->OnScoreChanged.Subscribe([this](std::uint32_t value) { OnScoreChanged(value); });
    _tutorialSubscription = model->OnTutorialStateChanged.Subscribe([this] { UpdateTutorialVisibility(); });
}

void FlappyBatGamePlayPopupView::Unsubscribe(const std::shared_ptr<FlappyBatGamePlayPopupViewModel>& model) {
    BasePopupView::Unsubscribe(model);
    _scoreSubscription.Unsubscribe();
    _tutorialSubscription.Unsubscribe();
}

void FlappyBatGamePlayPopupView::OnScoreChanged(std::uint32_t value) {
    if (auto* text = _scoreText.Get()) text->SetText(std::to_string(value));
}

void FlappyBatGamePlayPopupView::Draw(const std::shared_ptr<FlappyBatGamePlayPopupViewModel>& model) {
    if (!model) return;
    // The event reports only changes, so the current score is written here for a screen that opens
    // between them.
    if (auto* game = model->Game()) OnScoreChanged(game->Score());
    UpdateTutorialVisibility();
}

void FlappyBatGamePlayPopupView::UpdateTutorialVisibility() {
    const auto model = Target();
    if (!model) return;
    const bool start = model->ShouldShowStartTutorial();
    const bool tap = model->ShouldShowTapTutorial();
    // The offset applies only when the tap tutorial shows without the start hints, that is, for a
    // pause outside the start tutorial.
    const Engine::Vector2 offset = tap && !start ? _tapTutorialOffset : Engine::Vector2{};
    if (auto* tutorial = _tapTutorial.Get()) {
        // Built from the stored position, not the current one, so repeated calls do not add up.
        // With a resting y of -300 and the default offset of 100, a pause puts it at -200 and the
        // start tutorial at -300.
        tutorial->GetTransform()->SetLocalPosition({_tapTutorialInitialPosition.x + offset.x,
                                                    _tapTutorialInitialPosition.y + offset.y,
                                                    _tapTutorialInitialPosition.z});
        tutorial->SetActive(tap);
    }
    if (auto* hints = _startHints.Get()) hints->SetActive(start);
    // Start and tap both set means the first-play tutorial, so no title; tap alone means the title
    // shows.
    if (auto* title = _pauseTitle.Get()) title->SetActive(tap && !start);
}

// ---- layouts ----

namespace Builders = ::UI::uGUIManager::LayoutBuilders;

// Fills the references that OnSubscribe later reads, so the layout must be built before the
// buttons are subscribed.
void FlappyBatLayouts::StartPopup(FlappyBatStartPopupView& view) {
    view.leaderboardButton = Builders::Button(Builders::Under(view), "LeaderboardButton");
    view.playGameButton = Builders::Button(Builders::Under(view), "PlayGameButton");
    view.exitButton = Builders::Button(Builders::Under(view), "ExitButton");
}

void FlappyBatLayouts::GamePlayPopup(FlappyBatGamePlayPopupView& view) {
    view._scoreText = Builders::ChildWith<Engine::Text>(Builders::Under(view), "ScoreText");
    view._tapButton = Builders::Button(Builders::Under(view), "TapButton");
    view._startHints = Builders::Child(Builders::Under(view), "StartHints");
    view._tapTutorial = Builders::Child(Builders::Under(view), "TapTutorial");
    // This is the resting position that the pause offset is added to, so it has to be set before
    // Awake records it.
    view._tapTutorial.Get()->GetTransform()->SetLocalPosition({0.0f, -300.0f, 0.0f});
    view._pauseTitle = Builders::Child(Builders::Under(view), "PauseTitle");
}

void FlappyBatLayouts::GameOverPopup(FlappyBatGameOverPopupView& view) {
    view.leaderboardButton = Builders::Button(Builders::Under(view), "LeaderboardButton");
    view.playAgainButton = Builders::Button(Builders::Under(view), "PlayAgainButton");
    view.exitButton = Builders::Button(Builders::Under(view), "ExitButton");
    auto* score = Builders::LocalizedLabel(Builders::Under(view), "Score");
    // Only the placeholder is shown text here; Draw supplies the number, so a score of 12 reads as
    // "12".
    score->SetLiteral("{[value]}");
    view.score = score;
    view._rewardsView = Builders::ChildWith<Items::View::RewardsView>(Builders::Under(view), "Rewards");
}

void FlappyBatLayouts::LeaderboardPopup(FlappyBatLeaderboardPopupView& view) {
    view.playGameButton = Builders::Button(Builders::Under(view), "PlayGameButton");
    view.exitButton = Builders::Button(Builders::Under(view), "ExitButton");
}

}  // namespace Gameplay::ArcadeGames::FlappyBat::UI
