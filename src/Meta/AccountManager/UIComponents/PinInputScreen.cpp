/*
 * Keeps the typed PIN in an observable string and lets the dots redraw themselves from it. Key
 * presses change only the model; each PinPoint listens to that model and to the correct flag, so
 * no method here touches a dot's picture. The two feedback coroutines lock the keys through
 * _isInteractable, wait, and unlock them. OnShow must run before there are dots to see, and OnHide
 * detaches them and the forgotten-PIN button.
 */
#include "Meta/AccountManager/UIComponents/PinInputScreen.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>

#include "Engine/Object.h"
#include "Engine/Prefab.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Tasks/Waits.h"

namespace Meta::AccountManager::UIComponents {

namespace {

constexpr auto PinDigitsCount = static_cast<std::size_t>(AccountManager::PinDigitsCount);

}  // namespace

void PinInputScreen::AddDigit(std::int32_t newDigit) {
    if (!_isInteractable) return;
    const std::string& pin = _pinModel.Value();
    if (pin.size() >= PinDigitsCount) return;
    // The digit is appended as decimal text, so "12" and 3 give "123". Callers must pass 0 to 9,
    // because a larger number would add more than one character.
    _pinModel.SetValue(pin + std::to_string(newDigit));
}

void PinInputScreen::RemoveLastDigit() {
    if (!_isInteractable) return;
    // Works on a copy, so the listeners hear of the change through SetValue.
    std::string pin = _pinModel.Value();
    if (pin.empty()) return;
    pin.pop_back();
    _pinModel.SetValue(std::move(pin));
}

void PinInputScreen::SetForgotPinPanelActive(bool isActive) {
    if (auto* panel = forgotPinStateObject.Get()) panel->SetActive(isActive);
}

void PinInputScreen::SetErrorMessageActive(bool isActive) {
    if (auto* error = errorMessageLocalize.Get()) error->GetGameObject()->SetActive(isActive);
}

bool PinInputScreen::IsErrorMessageActive() const {
    auto* error = errorMessageLocalize.Get();
    return error != nullptr && error->GetGameObject()->ActiveSelf();
}

void PinInputScreen::SetSwitchers(ImageState state) {
    if (auto* background = pinBackgroundStateSwitcher.Get()) background->SetState(state);
    if (auto* gradient = pinGradientStateSwitcher.Get()) gradient->SetState(state);
}

Tasks::Task<void> PinInputScreen::SetCorrectAndWaitDelay(std::int32_t delayInMs) {
    // The screen may be destroyed during the delay; the reference then reads null and the
    // coroutine ends before it touches a member.
    Engine::Ref<Engine::Component> self(this);
    _isInteractable = false;
    _isCorrectPinModel.SetValue(true);
    SetSwitchers(ImageState::Correct);
    co_await Tasks::Delay(std::chrono::milliseconds(delayInMs));
    if (self.Get() == nullptr) co_return;
    _isInteractable = true;
    _isCorrectPinModel.SetValue(true);
}

Tasks::Task<void> PinInputScreen::SetIncorrectAndWaitDelay(std::int32_t delayInMs) {
    Engine::Ref<Engine::Component> self(this);
    _isInteractable = false;
    _isCorrectPinModel.SetValue(false);
    SetErrorMessageActive(true);
    SetSwitchers(ImageState::Incorrect);
    co_await Tasks::Delay(std::chrono::milliseconds(delayInMs));
    if (self.Get() == nullptr) co_return;
    // Cleared while the flag is still false, so the dots keep the incorrect look. The flag set to
    // true below then redraws them from an empty PIN; in the opposite order they would first turn
    // full for the rejected digits.
    _pinModel.SetValue("");
    _isInteractable = true;
    _isCorrectPinModel.SetValue(true);
    SetErrorMessageActive(false);
    SetSwitchers(ImageState::Normal);
}

void PinInputScreen::ClearPinPoints() {
    // Dots may already be destroyed, so each reference is checked; live ones must stop listening
    // before they are forgotten.
    for (const auto& point : _pinPoints)
        if (auto* live = point.Get()) live->Deinitialize();
    _pinPoints.clear();
}

void PinInputScreen::OnShow() {
    _pinModel.SetValue("");
    SetSwitchers(ImageState::Normal);
    SetErrorMessageActive(false);

    ClearPinPoints();
    if (auto* parent = PinPointsParent.Get()) {
        // The loop ends only because each immediate destruction lowers ChildCount; a deferred one
        // would leave the count unchanged and spin forever.
        while (parent->ChildCount() > 0) {
            auto* child = parent->GetChild(parent->ChildCount() - 1);
            auto* object = child->GetGameObject();
            // Destroyed now, so that the dots made below are the only children.
            Engine::Object::DestroyImmediate(object);
        }
        if (auto* dotTemplate = pinPointTemplate.Get()) {
            for (std::size_t i = 0; i < PinDigitsCount; ++i) {
                auto* copy = Engine::Instantiate(*dotTemplate->GetGameObject(), parent);
                copy->SetActive(true);
                auto* point = copy->GetComponent<PinPoint>();
                if (point == nullptr) continue;
                point->Initialize(_pinModel, _isCorrectPinModel, static_cast<std::int32_t>(i));
                _pinPoints.emplace_back(point);
            }
        }
    }

    // The flag keeps a repeated OnShow without an OnHide between from adding the listener twice,
    // which would raise the event twice for one click.
    if (auto* button = forgotPinButton.Get(); button != nullptr && !_forgotPinSubscribed) {
        button->OnClick().AddListener(_forgotPin);
        _forgotPinSubscribed = true;
    }
}

void PinInputScreen::OnHide() {
    ClearPinPoints();
    if (auto* button = forgotPinButton.Get(); button != nullptr && _forgotPinSubscribed)
        button->OnClick().RemoveListener(_forgotPin);
    _forgotPinSubscribed = false;
}

}  // namespace Meta::AccountManager::UIComponents
