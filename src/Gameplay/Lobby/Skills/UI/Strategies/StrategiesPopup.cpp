/*
 * Builds one deck-editing screen per tab, plays the strategies tutorial for the deck type behind a
 * tab, and decides whether a click may close the popup or change tab. The view forwards binding,
 * tab selection and the tutorial button to the view model, which runs an introduction and then a
 * tour through the tutorial manager. The view model remembers which deck type's tutorial was
 * started, and that choice routes a later close click to the tutorial checks or the plain strategy
 * check. A global variable per deck type records that its tutorial was completed. Tutorial steps
 * can outlive the popup, so the sequence tests a lifetime token before touching the model again.
 */
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesTutorialActions.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::Lobby::Skills::UI::Strategies {

using Battle::Skills::DeckType;

DefaultStrategyPvePopupViewModelProvider::DefaultStrategyPvePopupViewModelProvider(
    std::shared_ptr<ISkillsManager> skillsManager,
    std::shared_ptr<Tutorial::ITutorialManager> tutorialManager,
    std::shared_ptr<const Battle::Skills::SkillsModuleConfig> config)
    : DefaultStrategyPopupViewModelProvider(std::make_shared<SkillsPopupViewModel>(
          DeckType::Pve, std::move(skillsManager), std::move(tutorialManager), std::move(config))) {}

DefaultStrategyPvpPopupViewModelProvider::DefaultStrategyPvpPopupViewModelProvider(
    std::shared_ptr<ISkillsManager> skillsManager,
    std::shared_ptr<Tutorial::ITutorialManager> tutorialManager,
    std::shared_ptr<const Battle::Skills::SkillsModuleConfig> config)
    : DefaultStrategyPopupViewModelProvider(std::make_shared<SkillsPopupViewModel>(
          DeckType::Pvp, std::move(skillsManager), std::move(tutorialManager), std::move(config))) {}

StrategiesPopupViewModel::StrategiesPopupViewModel(
    StrategyType defaultTabId, std::shared_ptr<ISkillsManager> skillsManager,
    std::shared_ptr<Tutorial::ITutorialManager> tutorialManager,
    std::shared_ptr<const Battle::Skills::SkillsModuleConfig> config)
    : BaseMultitabPopupViewModel(defaultTabId, nullptr),
      _tutorialManager(std::move(tutorialManager)),
      _skillsManager(std::move(skillsManager)) {
    // Tests the members, not the parameters, for the two managers: the parameters were moved from
    // in the initializer list and are null by now. The configuration was not moved, so its
    // parameter is still valid. This must come before the tabs are built, because their providers
    // use all three.
    if (!_skillsManager || !_tutorialManager || !config)
        throw std::invalid_argument(
            "StrategiesPopupViewModel needs the skills manager, the tutorials and the configuration");
    using Tab = TabProvider;
    // Each tab gets its own screen model, so PvE and Exploration do not share one even though both
    // are built for DeckType::Pve.
    Initialize({
        std::make_shared<Tab>(StrategyType::PvE, std::make_shared<DefaultStrategyPvePopupViewModelProvider>(
                                                     _skillsManager, _tutorialManager, config)),
        std::make_shared<Tab>(StrategyType::PvP, std::make_shared<DefaultStrategyPvpPopupViewModelProvider>(
                                                     _skillsManager, _tutorialManager, config)),
        // Exploration fights with the PvE deck but has the PvP tutorial.
        std::make_shared<Tab>(StrategyType::Exploration,
                              std::make_shared<DefaultStrategyPvePopupViewModelProvider>(
                                  _skillsManager, _tutorialManager, config)),
    });
}

// This is the tutorial's deck type, not the deck the tab edits. Exploration, for example, edits
// the Pve deck but gives Pvp here, so its progress is kept under PvpMadeVariable.
DeckType StrategiesPopupViewModel::TutorialDeckType(StrategyType tab) {
    return tab == StrategyType::PvE ? DeckType::Pve : DeckType::Pvp;
}

const char* StrategiesPopupViewModel::MadeVariable(DeckType deckType) {
    return deckType == DeckType::Pve ? PveMadeVariable : PvpMadeVariable;
}

std::shared_ptr<SkillsPopupViewModel> StrategiesPopupViewModel::ActiveScreen() const {
    auto* tab = ActiveTab();
    return tab ? std::dynamic_pointer_cast<SkillsPopupViewModel>(tab->ActiveViewModel()) : nullptr;
}

// Returns true when there is nothing to test: no active tab, no screen or no selected strategy.
// Only a selected strategy that fails the skills manager's requirements gives false.
bool StrategiesPopupViewModel::CheckForStrategyHasDamage() {
    if (!ActiveTab()) return true;
    auto screen = ActiveScreen();
    auto strategy = screen ? screen->SelectedStrategy() : nullptr;
    return !strategy || _skillsManager->CheckStrategyBattleSkillRequirements(*strategy, false);
}

// The requested tab is ignored, since the test concerns the strategy being left behind on the
// current tab.
bool StrategiesPopupViewModel::CanSelect(const StrategyType&) {
    return CheckForStrategyHasDamage();
}

void StrategiesPopupViewModel::ProcessClickClose() {
    if (_tutorialPlayingDeckType)
        CheckForSkillsInTutorialAndClose();
    else
        CheckForDamageSkillsAndClose();
}

void StrategiesPopupViewModel::CheckForDamageSkillsAndClose() {
    if (!CheckForStrategyHasDamage()) return;
    CloseThroughBase();
}

// Needs _tutorialPlayingDeckType to be set, as it is dereferenced at once; ProcessClickClose
// checks that first. While the deck type's variable is unset, a missing or empty strategy replays
// the introduction and keeps the popup open, and a strategy that fails the requirements keeps it
// open too.
void StrategiesPopupViewModel::CheckForSkillsInTutorialAndClose() {
    const char* made = MadeVariable(*_tutorialPlayingDeckType);
    if (!_tutorialManager->GetGlobalVariable(made)) {
        auto screen = ActiveScreen();
        auto strategy = screen ? screen->SelectedStrategy() : nullptr;
        if (!strategy || strategy->Skills().empty()) {
            // The player is shown again how to add one.
            _tutorialManager
                ->TryShowTutorialAction(
                    TutorialId, [this] { return IntroAction(); }, true)
                .Forget();
            return;
        }
        if (!_skillsManager->CheckStrategyBattleSkillRequirements(*strategy, false)) return;
    }
    // Reached only when the popup is going to close. Setting the variable stops
    // PlayFullTutorialSequence from starting for this deck type again, and the reset sends later
    // close clicks to the plain strategy check.
    _tutorialManager->SetGlobalVariable(made, true);
    _tutorialPlayingDeckType.reset();
    CloseThroughBase();
}

void StrategiesPopupViewModel::ClosePopup() {
    CloseThroughBase();
}

void StrategiesPopupViewModel::CloseThroughBase() {
    // Calls a copy, so the callback may replace or clear _onPopupClose without destroying the
    // function that is running. It runs before the base class handles the close.
    if (auto onClose = _onPopupClose) onClose();
    BaseMultitabPopupViewModel::ProcessClickClose();
}

void StrategiesPopupViewModel::ClearCallbacks() {
    BaseMultitabPopupViewModel::ClearCallbacks();
    _onPopupClose = nullptr;
}

// With no active screen, onFinish is called right away; otherwise UntilFinished would wait for a
// call that never comes.
void StrategiesPopupViewModel::ShowPopupFullTutorial(std::function<void()> onFinish) {
    if (auto screen = ActiveScreen())
        screen->ShowFullTutorial(std::move(onFinish));
    else if (onFinish)
        onFinish();
}

void StrategiesPopupViewModel::ShowPopupRepeatTutorial(std::function<void()> onFinish) {
    if (auto screen = ActiveScreen())
        screen->ShowRepeatTutorial(std::move(onFinish));
    else if (onFinish)
        onFinish();
}

namespace {

// An already finished step, handed to the tutorial manager when the model has expired before its
// turn.
Tasks::Task<void> NothingToShow() {
    co_return;
}

}  // namespace

// Turns a callback into an awaitable task. The show function is taken by value, so the coroutine
// keeps its own copy while suspended. TrySetResult tolerates a repeated onFinish.
Tasks::Task<void> StrategiesPopupViewModel::UntilFinished(std::function<void(std::function<void()>)> show) {
    Tasks::TaskCompletionSource<void> finished;
    show([finished]() mutable { finished.TrySetResult(); });
    co_await finished.Task();
}

Tasks::Task<void> StrategiesPopupViewModel::IntroAction() {
    // The introduction dialog under the popup's dialog overlay, until the dialog ends; outside a play
    // session there are no dialogs to play.
    auto dialogs = GameplayFlow::TryGameplayService<Location::Dialog::IDialogManager>();
    // Without a dialog manager the step ends at once, so the sequence goes on to the tour.
    if (!dialogs) co_return;
    auto action = std::make_shared<Tutorial::ShowStrategiesPopupIntroTutorialAction>(::Core::App::UIManager(),
                                                                                     std::move(dialogs));
    co_await action->PlayTutorial(Tasks::CancellationToken());
}

// A request made while a sequence runs is dropped, not queued. If the player goes from PvE to PvP
// during the PvE tour, the PvP one starts only on a later request.
Tasks::Task<void> StrategiesPopupViewModel::PlayFullTutorialSequence(DeckType deckType, bool force) {
    if (_isTutorialActive || _tutorialManager->GetGlobalVariable(MadeVariable(deckType))) co_return;
    co_await PlaySequence(deckType, force, false);
}

// Skips the completed-variable test, so a finished tutorial can be played again on demand.
Tasks::Task<void> StrategiesPopupViewModel::PlayRepeatTutorialSequence(DeckType deckType) {
    if (_isTutorialActive) co_return;
    co_await PlaySequence(deckType, true, true);
}

Tasks::Task<void> StrategiesPopupViewModel::PlaySequence(DeckType deckType, bool force, bool repeat) {
    // Set before the first await, so that a second request arriving during the introduction is
    // turned away by the callers' check.
    _isTutorialActive = true;
    _tutorialPlayingDeckType = deckType;
    // A local owner keeps the manager usable after an await without reading a member of a model
    // that may be gone.
    auto tutorials = _tutorialManager;
    // Named before the awaits: GCC 12 mishandles temporaries that live across a co_await.
    const std::weak_ptr<int> alive = _lifetime;
    const std::string introId = IntroTutorialId;
    const std::string tourId = TutorialId;
    // The token is tested before this is used, because the manager may run the step after the
    // model is destroyed.
    std::function<Tasks::Task<void>()> intro = [this, alive] {
        return alive.expired() ? NothingToShow() : IntroAction();
    };
    std::function<Tasks::Task<void>()> tour = [this, alive, repeat] {
        if (alive.expired()) return NothingToShow();
        return UntilFinished([this, repeat](std::function<void()> onFinish) {
            if (repeat)
                ShowPopupRepeatTutorial(std::move(onFinish));
            else
                ShowPopupFullTutorial(std::move(onFinish));
        });
    };
    auto introShown = tutorials->TryShowTutorialAction(introId, intro, force);
    co_await std::move(introShown);
    // Stops before the tour when the popup went away during the introduction.
    if (alive.expired()) co_return;
    auto tourShown = tutorials->TryShowTutorialAction(tourId, tour, force);
    co_await std::move(tourShown);
    if (alive.expired()) co_return;
    // _tutorialPlayingDeckType stays set on purpose of the close check: a close click after the
    // tour still goes through CheckForSkillsInTutorialAndClose.
    _isTutorialActive = false;
}

// ---- view ----

std::shared_ptr<Unions::IUnionManager> StrategiesPopupView::UnionManager() {
    // Looked up on first use and kept. A null result is not remembered, so the next call tries
    // again, and callers must handle null.
    if (!_unionManager) _unionManager = GameplayFlow::TryGameplayService<Unions::IUnionManager>();
    return _unionManager;
}

void StrategiesPopupView::OnShow() {
    BaseMultitabPopupView::OnShow();
    // The manager is given the address of a member, so OnHide has to remove it again.
    if (auto unions = UnionManager()) unions->AddBlocker(&_serviceBlocker);
}

void StrategiesPopupView::OnHide() {
    // The close panel draws above the screens, outside this one, while it plays.
    if (auto* panel = closeButtonTutorial.Get()) panel->ForceCloseTutorial();
    if (auto unions = UnionManager()) unions->RemoveBlocker(&_serviceBlocker);
    BaseMultitabPopupView::OnHide();
}

void StrategiesPopupView::OnBind(const std::shared_ptr<StrategiesPopupViewModel>& target) {
    // Dropped before rebinding, so tab changes of the previous model no longer start tutorials
    // here. A null target leaves the view unsubscribed.
    _tabSelected.Unsubscribe();
    BaseMultitabPopupView::OnBind(target);
    if (!target) return;
    // Covers the tab that is already selected; the subscription below handles later selections.
    PlayTutorialSequence(StrategiesPopupViewModel::TutorialDeckType(target->SelectedTabId()), false);
    _tabSelected = target->OnSelect.Subscribe([this](StrategyType tab) {
        PlayTutorialSequence(StrategiesPopupViewModel::TutorialDeckType(tab), false);
    });
}

void StrategiesPopupView::OnSubscribe() {
    BaseMultitabPopupView::OnSubscribe();
    SubscribeButton(tutorialButton.Get(), [this] {
        if (auto viewModel = Target())
            viewModel
                ->PlayRepeatTutorialSequence(
                    StrategiesPopupViewModel::TutorialDeckType(viewModel->SelectedTabId()))
                .Forget();
    });
}

void StrategiesPopupView::OnUnsubscribe() {
    _tabSelected.Unsubscribe();
    BaseMultitabPopupView::OnUnsubscribe();
}

void StrategiesPopupView::ShowFullTutorial(std::function<void()> onFinish) {
    if (auto viewModel = Target())
        viewModel->ShowPopupFullTutorial(std::move(onFinish));
    else if (onFinish)
        onFinish();
}

void StrategiesPopupView::ShowRepeatTutorial(std::function<void()> onFinish) {
    if (auto viewModel = Target())
        viewModel->ShowPopupRepeatTutorial(std::move(onFinish));
    else if (onFinish)
        onFinish();
}

void StrategiesPopupView::SubscribeOnClose(std::function<void()> onClose) {
    if (auto viewModel = Target()) viewModel->SubscribeOnClose(std::move(onClose));
}

void StrategiesPopupView::SetDialogOverlayActive(bool active) {
    if (auto* overlay = dialogOverlay.Get()) overlay->SetActive(active);
}

void StrategiesPopupView::PlayTutorialSequence(GameShared::Config::DeckType deckType, bool force) {
    if (auto viewModel = Target()) viewModel->PlayFullTutorialSequence(deckType, force).Forget();
}

// Never leads to the Exploration tab, as a deck type alone cannot tell it from PvE.
void StrategiesPopupView::SwitchTo(GameShared::Config::DeckType deckType) {
    ForceSelectTab(deckType == GameShared::Config::DeckType::Pve ? StrategyType::PvE : StrategyType::PvP);
}

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
