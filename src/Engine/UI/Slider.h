#pragma once

// A horizontal slider between a minimum and a maximum. Headless: SetValue stands for the drag that moves
// the handle to a value.

#include <algorithm>

#include "Engine/ActionEvent.h"
#include "Engine/UI/Button.h"

namespace Engine {

class Slider : public Selectable {
public:
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // The range; the value is clamped into it without notification.
    void SetRange(float minValue, float maxValue) {
        _minValue = minValue;
        _maxValue = std::max(minValue, maxValue);
        _value = Clamp(_value);
    }
    float Value() const { return _value; }
    // Clamps to the range; raises OnValueChanged when the value changes.
    void SetValue(float value) {
        const float clamped = Clamp(value);
        if (clamped == _value) return;
        _value = clamped;
        _onValueChanged.Invoke(_value);
    }
    void SetValueWithoutNotify(float value) { _value = Clamp(value); }
    // The drag of the player: moves the handle when interactable, active and enabled; whether it did.
    bool Drag(float value) {
        if (!IsInteractable()) return false;
        SetValue(value);
        return true;
    }
    ActionEvent<float>& OnValueChanged() { return _onValueChanged; }

private:
    float Clamp(float value) const { return std::clamp(value, _minValue, _maxValue); }

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    ActionEvent<float> _onValueChanged;
};

}  // namespace Engine
