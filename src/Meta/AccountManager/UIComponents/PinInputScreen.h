#pragma once

// The PIN keypad screen ("PinInputScreen") as far as the PIN states use it: the digits typed so far, the
// keypad's keys and the forgotten-PIN panel. Its dots, texts and correct/incorrect feedback come with the
// PIN entry screens. Main thread.

#include <cstdint>
#include <string>

#include "Core/UI/UIElement.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Utils/ObservableVars/Observable.h"

namespace Meta::AccountManager::UIComponents {

class PinInputScreen : public Core::UI::UIElement {
public:
    static constexpr const char* ScreenId = "PinInputScreen";

    // Editor data: the forgotten-PIN panel.
    Engine::Ref<Engine::GameObject> forgotPinStateObject;

    // The digits typed so far (id "PinModel", empty at first and on every showing).
    Utils::ObservableVars::Observable<std::string>& PinModel() { return _pinModel; }
    bool IsInteractable() const { return _isInteractable; }
    void SetIsInteractable(bool value) { _isInteractable = value; }

    // A digit key: ignored unless interactable; appended while fewer than four digits are typed.
    void AddDigit(std::int32_t newDigit);
    // The delete key: ignored unless interactable; drops the last typed digit.
    void RemoveLastDigit();
    void SetForgotPinPanelActive(bool isActive);

protected:
    void OnShow() override;

private:
    Utils::ObservableVars::Observable<std::string> _pinModel{"PinModel", ""};
    bool _isInteractable = true;
};

}  // namespace Meta::AccountManager::UIComponents
