/*
 * Picks one of three sprites for a dot from two observed values, the PIN text and the correct
 * flag. A change of either lands in its own UpdateIcon overload, and the incorrect look wins over
 * the digit count.
 */
#include "Meta/AccountManager/UIComponents/PinPoint.h"

#include <cstddef>

namespace Meta::AccountManager::UIComponents {

void PinPoint::Initialize(Utils::ObservableVars::Observable<std::string>& pinModel,
                          Utils::ObservableVars::Observable<bool>& isCorrectModel, std::int32_t iconIndex) {
    // Drops earlier subscriptions first, so a dot can be initialized again for other models.
    Deinitialize();
    // Only addresses are kept, so both models must outlive the dot's use of them, up to
    // Deinitialize.
    _pinModel = &pinModel;
    _isCorrectModel = &isCorrectModel;
    _iconIndex = iconIndex;
    _pinChanged = pinModel.OnValueChanged.Subscribe([this](const std::string& pin) { UpdateIcon(pin); });
    _correctChanged =
        isCorrectModel.OnValueChanged.Subscribe([this](const bool& isCorrect) { UpdateIcon(isCorrect); });
}

void PinPoint::Deinitialize() {
    _pinChanged.Unsubscribe();
    _correctChanged.Unsubscribe();
    _pinModel = nullptr;
    _isCorrectModel = nullptr;
}

void PinPoint::UpdateIcon(const std::string& newPinString) {
    // A PIN that changes while the incorrect look is up (the keypad clears it) keeps that look.
    if (_isCorrectModel != nullptr && !_isCorrectModel->Value()) {
        Show(incorrect);
        return;
    }
    // The dot at index 2 is full for "123" (2 < 3) and empty for "12" (2 < 2 fails).
    Show(static_cast<std::size_t>(_iconIndex) < newPinString.size() ? full : empty);
}

void PinPoint::UpdateIcon(bool isCorrect) {
    if (!isCorrect) {
        Show(incorrect);
        return;
    }
    UpdateIcon(_pinModel != nullptr ? _pinModel->Value() : std::string());
}

void PinPoint::Show(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* image = icon.Get()) image->SetSprite(sprite);
}

}  // namespace Meta::AccountManager::UIComponents
