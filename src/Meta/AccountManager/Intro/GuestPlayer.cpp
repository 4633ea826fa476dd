/*
 * Looks up three login screens by id in a fixed order and hands the button of a visible one to
 * Press. A successful press on either of the first two ends the frame's work, so one frame gives
 * at most one answer and the next frame looks at the screens afresh. A visible button that isn't
 * ready yet doesn't stop the later checks.
 */
#include "Meta/AccountManager/Intro/GuestPlayer.h"

#include <string>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Meta/AccountManager/UIFlow/States/GuestLoginState.h"
#include "Meta/AccountManager/UIFlow/States/IntroState.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/Widgets.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager {

namespace {

// Returns true only when the button took the press; a null, inactive or listenerless button gives
// false, so Update tries again on a later frame.
bool Press(Engine::Button* button, const std::string& name) {
    // A screen takes its buttons once shown and lets them go when answered.
    if (button == nullptr || !button->GetGameObject()->ActiveInHierarchy() ||
        button->OnClick().ListenerCount() == 0)
        return false;
    if (!button->Press()) return false;
    Engine::Debug::Log("GuestPlayer presses " + name);
    return true;
}

}  // namespace

void GuestPlayer::Update() {
    using UIFlow::States::GuestLoginState;
    using UIFlow::States::IntroState;
    namespace Popups = ::UI::UIElements::Popups;
    // Without a UI manager the frame does nothing.
    auto ui = Core::App::UIManager();
    if (!ui) return;

    auto* continueButton =
        ui->GetUiElement<::UI::UIElements::BaseUIButton>(IntroState::ContinueButtonId, false, nullptr, -1);
    if (continueButton && continueButton->IsVisible() &&
        Press(continueButton->Button(), IntroState::ContinueButtonId))
        return;

    auto* startPanel =
        ui->GetUiElement<Popups::DialogPopupView>(IntroState::StartPanelId, false, nullptr, -1);
    // A visible panel without a target counts as not yet asking.
    if (startPanel && startPanel->IsVisible() && startPanel->Target() &&
        Press(startPanel->noButton.Get(), std::string(IntroState::StartPanelId) + " NoButton"))
        return;

    // The shared dialog asks other questions too: only the guest question is answered.
    auto* dialog = ui->GetUiElement<Popups::DialogPopupView>(GuestLoginState::DialogId, false, nullptr, -1);
    if (dialog && dialog->IsVisible() && dialog->Target() &&
        dialog->Target()->title == GuestLoginState::TitleTerm)
        Press(dialog->noButton.Get(), std::string(GuestLoginState::DialogId) + " NoButton");
}

}  // namespace Meta::AccountManager
