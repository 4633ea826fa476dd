/*
 * Finds the interact button that the HUD panel currently shows and times how long it has been
 * missing. Callers poll Look until it returns Shown or NoButton; _missingSince carries the wait
 * from one call to the next.
 */
#include "Gameplay/Location/Dev/InteractPanelPress.h"

#include "Core/App.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Location/UI/InteractPanel.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Location::Dev {

InteractPanelPress::Result InteractPanelPress::Look(
    float waitSeconds, const Core::Gameplay::InteractionSystem::IInteractable* wanted) {
    const auto ui = Core::App::UIManager();
    auto* panel =
        ui ? ui->GetUiElement<UI::InteractTriggerPanel>(UI::InteractTriggerPanel::Id, false, nullptr, -1)
           : nullptr;
    // Inactive buttons and those without click listeners don't count, since pressing them would do
    // nothing. If several qualify, the last one wins.
    Engine::Button* shown = nullptr;
    if (auto* root = panel && panel->IsVisible() ? panel->_buttonRoot.Get() : nullptr)
        for (auto* button : root->GetGameObject()->GetComponentsInChildren<UI::InteractButton>())
            if (auto* press = button->button.Get();
                press && button->GetGameObject()->ActiveInHierarchy() && press->OnClick().ListenerCount() > 0)
                shown = press;
    auto* target = panel ? panel->Target() : nullptr;
    if (shown && target && (!wanted || target == wanted)) {
        _missingSince = -1.0;
        return {Outcome::Shown, shown, target};
    }
    // The panel draws its button at its next refresh.
    const double now = Engine::Time::GameTime();
    // With waitSeconds 2 and a first miss at 10.0, a look at 11.9 still waits and one at 12.0
    // gives NoButton.
    if (_missingSince < 0.0) _missingSince = now;
    if (now - _missingSince < waitSeconds) return {};
    _missingSince = -1.0;
    return {Outcome::NoButton};
}

}  // namespace Gameplay::Location::Dev
