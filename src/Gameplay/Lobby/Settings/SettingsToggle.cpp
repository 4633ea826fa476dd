/*
 * Applies a state to the stored value, the listeners, the transitions and the state objects in one
 * pass. The two click handlers are attached only while the toggle is enabled, and both lead back
 * into SetState.
 */
#include "Gameplay/Lobby/Settings/SettingsToggle.h"

namespace Gameplay::Lobby::Settings {

void SettingsToggle::SetState(bool value, bool smooth) {
    _value = value;
    // Not compared with the old state, so setting the same one again raises the event again.
    // _value is already updated, so a listener reading Value() sees the new state.
    OnValueChanged.Invoke(value);
    if (auto* on = onTransition.Get()) on->SetVisible(value, smooth, nullptr);
    if (auto* off = offTransition.Get()) off->SetVisible(!value, smooth, nullptr);
    for (const auto& object : onStateObjects)
        if (auto* live = object.Get()) live->SetActive(value);
    for (const auto& object : offStateObjects)
        if (auto* live = object.Get()) live->SetActive(!value);
}

void SettingsToggle::OnEnable() {
    UIElement::OnEnable();
    if (auto* on = onButton.Get()) on->OnClick().AddListener(_onClicked);
    if (auto* off = offButton.Get()) off->OnClick().AddListener(_offClicked);
}

void SettingsToggle::OnDisable() {
    if (auto* on = onButton.Get()) on->OnClick().RemoveListener(_onClicked);
    if (auto* off = offButton.Get()) off->OnClick().RemoveListener(_offClicked);
    UIElement::OnDisable();
}

}  // namespace Gameplay::Lobby::Settings
