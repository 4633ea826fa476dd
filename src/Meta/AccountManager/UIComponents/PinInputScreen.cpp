#include "Meta/AccountManager/UIComponents/PinInputScreen.h"

#include <cstddef>
#include <string>
#include <utility>

namespace Meta::AccountManager::UIComponents {

namespace {

// AccountManager's PinDigitsCount.
constexpr std::size_t PinDigitsCount = 4;

}  // namespace

void PinInputScreen::AddDigit(std::int32_t newDigit) {
    if (!_isInteractable) return;
    const std::string& pin = _pinModel.Value();
    if (pin.size() >= PinDigitsCount) return;
    _pinModel.SetValue(pin + std::to_string(newDigit));
}

void PinInputScreen::RemoveLastDigit() {
    if (!_isInteractable) return;
    std::string pin = _pinModel.Value();
    if (pin.empty()) return;
    pin.pop_back();
    _pinModel.SetValue(std::move(pin));
}

void PinInputScreen::SetForgotPinPanelActive(bool isActive) {
    if (auto* panel = forgotPinStateObject.Get()) panel->SetActive(isActive);
}

void PinInputScreen::OnShow() {
    _pinModel.SetValue("");
}

}  // namespace Meta::AccountManager::UIComponents
