/*
 * Ties one switch to the visibility of one tag's group: Initialize shows the manager's value, and
 * a change by the player goes to the manager first and then to the transition.
 */
#include "Gameplay/Location/UI/RivuruvSense/SenseGroupVisibilityToggle.h"

#include <utility>

#include "Gameplay/Location/UI/RivuruvSense/IRivuruvSenseManager.h"

namespace Gameplay::Location::UI {

void SenseGroupVisibilityToggle::Initialize(
    std::shared_ptr<RivuruvSense::IRivuruvSenseManager> rivuruvSenseManager) {
    // Detaching first keeps a repeated Initialize from adding a second listener. A null manager
    // leaves the switch detached.
    Deinitialize();
    _rivuruvSenseManager = std::move(rivuruvSenseManager);
    if (!_rivuruvSenseManager) return;
    if (auto* toggle = _stateToggle.Get()) toggle->OnValueChanged().AddListener(_changed);
    // Not smooth: the first look appears at once, without a transition.
    ShowValue(_rivuruvSenseManager->IsGroupVisible(_controlledTag), false);
}

void SenseGroupVisibilityToggle::Deinitialize() {
    _rivuruvSenseManager.reset();
    if (auto* toggle = _stateToggle.Get()) toggle->OnValueChanged().RemoveListener(_changed);
}

void SenseGroupVisibilityToggle::OnValueChanged(bool value) {
    if (!_rivuruvSenseManager) return;
    _rivuruvSenseManager->SetGroupVisible(_controlledTag, value);
    ShowValue(value, true);
}

void SenseGroupVisibilityToggle::ShowValue(bool value, bool smooth) {
    // Set without notifying, or the write would come back through OnValueChanged and set the group
    // again.
    if (auto* toggle = _stateToggle.Get()) toggle->SetIsOnWithoutNotify(value);
    if (auto* transition = _stateTransition.Get()) transition->SetVisible(value, smooth, nullptr);
}

}  // namespace Gameplay::Location::UI
