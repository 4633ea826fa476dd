#pragma once

#include <memory>

#include "Gameplay/Interfaces/ITutorialAction.h"
#include "Gameplay/Tutorial/Actions/TutorialActions.h"

namespace Gameplay::Location::Dialog {
class IDialogManager;
}

// The tutorial actions that play on the strategies popup (made when missing); they sit beside the popup
// because they drive its tours. Main thread.
namespace Gameplay::Tutorial {

// The strategies popup's introduction dialog ("tutor" / "skills_popup") under the popup's dialog overlay.
class ShowStrategiesPopupIntroTutorialAction final : public ITutorialAction {
public:
    ShowStrategiesPopupIntroTutorialAction(UIManagerPtr uiManager,
                                           std::shared_ptr<Location::Dialog::IDialogManager> dialogManager);
    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) override;

private:
    UIManagerPtr _uiManager;
    std::shared_ptr<Location::Dialog::IDialogManager> _dialogManager;
};

// The strategies popup's first tutorial, until its finish callback.
class ShowFullStrategiesPopupTutorialAction final : public ITutorialAction {
public:
    explicit ShowFullStrategiesPopupTutorialAction(UIManagerPtr uiManager)
        : _uiManager(std::move(uiManager)) {}
    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) override;

private:
    UIManagerPtr _uiManager;
};

// The strategies popup's replayed tutorial, until its finish callback.
class ShowRepeatStrategiesPopupTutorialAction final : public ITutorialAction {
public:
    explicit ShowRepeatStrategiesPopupTutorialAction(UIManagerPtr uiManager)
        : _uiManager(std::move(uiManager)) {}
    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) override;

private:
    UIManagerPtr _uiManager;
};

}  // namespace Gameplay::Tutorial
