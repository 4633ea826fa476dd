#pragma once

// An on/off UI control. Headless: Click() stands for the tap that flips it.

#include "Engine/ActionEvent.h"
#include "Engine/UI/Button.h"

namespace Engine {

class Toggle : public Selectable {
public:
    ActionEvent<bool>& OnValueChanged() { return _onValueChanged; }
    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool value) {
        if (value == _isOn) return;
        _isOn = value;
        _onValueChanged.Invoke(_isOn);
    }
    void SetIsOnWithoutNotify(bool value) { _isOn = value; }
    // Flips the value when interactable, active and enabled; returns whether it did.
    bool Click() {
        if (!IsInteractable()) return false;
        SetIsOn(!_isOn);
        return true;
    }

private:
    bool _isOn = false;
    ActionEvent<bool> _onValueChanged;
};

}  // namespace Engine
