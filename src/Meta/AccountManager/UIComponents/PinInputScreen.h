#pragma once

// The PIN keypad screen ("PinInputScreen") shared by every PIN state: the digits typed so far, four dots
// that follow them, the title, description and error texts with the block timer, the two image
// switchers of the correct and incorrect feedback, and the forgotten-PIN panel. Each showing starts empty
// and rebuilds its dots. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Meta/AccountManager/UIComponents/ImageStateSwitcher.h"
#include "Meta/AccountManager/UIComponents/PinPoint.h"
#include "Tasks/Task.h"
#include "UI/UIElements/UITimer.h"
#include "Utils/ObservableVars/Observable.h"

namespace Meta::AccountManager::UIComponents {

class PinInputScreen : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    static constexpr const char* ScreenId = "PinInputScreen";

    // Editor data.
    Engine::Ref<Engine::Localize> titleLocalize;
    Engine::Ref<Engine::Localize> descriptionLocalize;
    Engine::Ref<Engine::Localize> errorMessageLocalize;
    Engine::Ref<::UI::UIElements::UITimer> errorMessageTimer;
    Engine::Ref<ImageStateSwitcher> pinBackgroundStateSwitcher;
    Engine::Ref<ImageStateSwitcher> pinGradientStateSwitcher;
    // The dot template (built as a prefab) and the container the dots are made under.
    Engine::Ref<PinPoint> pinPointTemplate;
    Engine::Ref<Engine::Transform> PinPointsParent;
    Engine::Ref<Engine::GameObject> forgotPinStateObject;
    Engine::Ref<Engine::Button> forgotPinButton;

    // A click of the forgotten-PIN button while the screen is shown.
    Engine::Event<> onForgotPinClicked;

    // The digits typed so far (id "PinModel", empty at first and on every showing).
    Utils::ObservableVars::Observable<std::string>& PinModel() { return _pinModel; }
    // False while an incorrect PIN is shown (id "IsCorrectPinModel").
    Utils::ObservableVars::Observable<bool>& IsCorrectPinModel() { return _isCorrectPinModel; }
    bool IsInteractable() const { return _isInteractable; }
    void SetIsInteractable(bool value) { _isInteractable = value; }

    Engine::Localize* TitleLocalize() const { return titleLocalize.Get(); }
    Engine::Localize* DescriptionLocalize() const { return descriptionLocalize.Get(); }
    Engine::Localize* ErrorMessageLocalize() const { return errorMessageLocalize.Get(); }
    ::UI::UIElements::UITimer* ErrorMessageTimer() const { return errorMessageTimer.Get(); }
    const std::vector<Engine::Ref<PinPoint>>& PinPoints() const { return _pinPoints; }

    // A digit key: ignored unless interactable; appended while fewer than four digits are typed.
    void AddDigit(std::int32_t newDigit);
    // The delete key: ignored unless interactable; drops the last typed digit.
    void RemoveLastDigit();
    void SetForgotPinPanelActive(bool isActive);
    // Shows or hides the error line (its text and the timer under it).
    void SetErrorMessageActive(bool isActive);
    bool IsErrorMessageActive() const;

    // Keys locked, both switchers Correct for the delay, then keys free again; the switchers stay Correct.
    Tasks::Task<void> SetCorrectAndWaitDelay(std::int32_t delayInMs);
    // Keys locked, the dots incorrect, the error line shown and both switchers Incorrect for the delay;
    // then the PIN is cleared and the normal look comes back.
    Tasks::Task<void> SetIncorrectAndWaitDelay(std::int32_t delayInMs);

    bool IsBlock() const override { return IsVisible(); }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void SetSwitchers(ImageState state);
    void ClearPinPoints();

    Utils::ObservableVars::Observable<std::string> _pinModel{"PinModel", ""};
    Utils::ObservableVars::Observable<bool> _isCorrectPinModel{"IsCorrectPinModel", true};
    bool _isInteractable = true;
    std::vector<Engine::Ref<PinPoint>> _pinPoints;
    Engine::Action<> _forgotPin{[this] { onForgotPinClicked.Invoke(); }};
    bool _forgotPinSubscribed = false;
};

}  // namespace Meta::AccountManager::UIComponents
