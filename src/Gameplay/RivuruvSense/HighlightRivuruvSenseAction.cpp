/*
 * Asks the HUD's sense panel to play its trigger animation and finishes without waiting for it.
 * With no UI manager or no panel it does nothing and still completes normally; the event arguments
 * and the token are ignored.
 */
#include "Gameplay/RivuruvSense/HighlightRivuruvSenseAction.h"

#include "Core/App.h"
#include "Gameplay/Location/LocationConstants.h"
#include "Gameplay/Location/UI/RivuruvSense/SenseButtonPanel.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::RivuruvSense {

Tasks::Task<void> HighlightRivuruvSenseAction::Execute(
    Core::Gameplay::InteractionSystem::InteractEventArgs /*data*/, Tasks::CancellationToken /*token*/) {
    if (auto ui = Core::App::UIManager()) {
        if (auto* panel = ui->GetUiElement<Location::UI::SenseButtonPanel>(
                Location::GameplayUIElements::SensePanel, false))
            panel->ForceTriggerAnimation();
    }
    co_return;
}

}  // namespace Gameplay::RivuruvSense
