/*
 * Runs three tutorials on the strategies popup as awaitable tasks. Each action finds the popup
 * through the UI manager, starts its dialog or tour, and passes along a completion source that is
 * resolved when that part ends. The coroutine then waits on the source's task, so the caller's
 * await lasts as long as the tutorial does.
 */
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesTutorialActions.h"

#include <stdexcept>
#include <utility>

#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Tutorial/TutorialConstants.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::Tutorial {

namespace {

constexpr const char* BackendLocationId = "location1";

// Throws logic_error on a null manager, so callers use the reference without a check of their own.
Lobby::Skills::UI::Strategies::StrategiesPopupView& StrategiesPopup(const UIManagerPtr& uiManager) {
    using Lobby::Skills::UI::Strategies::StrategiesPopupView;
    using Lobby::Skills::UI::Strategies::StrategiesPopupViewModel;
    if (!uiManager) throw std::logic_error("Tutorial actions: no UIManager for the strategies popup");
    return *uiManager->GetUiElement<StrategiesPopupView>(StrategiesPopupViewModel::ViewId, true);
}

}  // namespace

ShowStrategiesPopupIntroTutorialAction::ShowStrategiesPopupIntroTutorialAction(
    UIManagerPtr uiManager, std::shared_ptr<Location::Dialog::IDialogManager> dialogManager)
    : _uiManager(std::move(uiManager)), _dialogManager(std::move(dialogManager)) {}

Tasks::Task<void> ShowStrategiesPopupIntroTutorialAction::PlayTutorial(Tasks::CancellationToken /*token*/) {
    if (!_dialogManager) throw std::logic_error("Tutorial actions: no dialog manager for the introduction");
    auto& popup = StrategiesPopup(_uiManager);
    // Raised before the dialog is shown, so the overlay is already up when the dialog appears.
    popup.SetDialogOverlayActive(true);
    Tasks::TaskCompletionSource<bool> complete;
    _dialogManager->ShowDialog(TutorialConstants::DialogGroup, TutorialConstants::SkillsPopupTutorialDialog,
                               BackendLocationId, complete, nullptr);
    co_await complete.Task();
    // The popup is looked up again, so the reference taken before the wait is not relied on after
    // it.
    StrategiesPopup(_uiManager).SetDialogOverlayActive(false);
}

Tasks::Task<void> ShowFullStrategiesPopupTutorialAction::PlayTutorial(Tasks::CancellationToken /*token*/) {
    Tasks::TaskCompletionSource<void> finished;
    // The callback holds its own copy of the source, which completes the task awaited below. The
    // lambda is mutable because TrySetResult is called on that copy, which would otherwise be
    // const.
    StrategiesPopup(_uiManager).ShowFullTutorial([finished]() mutable { finished.TrySetResult(); });
    co_await finished.Task();
}

Tasks::Task<void> ShowRepeatStrategiesPopupTutorialAction::PlayTutorial(Tasks::CancellationToken /*token*/) {
    Tasks::TaskCompletionSource<void> finished;
    StrategiesPopup(_uiManager).ShowRepeatTutorial([finished]() mutable { finished.TrySetResult(); });
    co_await finished.Task();
}

}  // namespace Gameplay::Tutorial
