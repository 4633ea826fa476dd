#pragma once

#include <memory>

#include "Core/Transition/MonoTransition.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/Taggable/TagNames.h"

namespace Gameplay::RivuruvSense {
class IRivuruvSenseManager;
}

namespace Gameplay::Location::UI {

// The sense panel's switch that hides or shows one group of highlighted actors.
class SenseGroupVisibilityToggle : public Core::UI::UIElement {
public:
    // Screen data.
    Taggable::TagNames _controlledTag = Taggable::TagNames::None;
    Engine::Ref<Engine::Toggle> _stateToggle;
    Engine::Ref<Core::Transition::MonoTransition> _stateTransition;

    // Shows the group's visibility at once and follows the player's changes.
    void Initialize(std::shared_ptr<RivuruvSense::IRivuruvSenseManager> rivuruvSenseManager);
    void Deinitialize();

private:
    void OnValueChanged(bool value);
    void ShowValue(bool value, bool smooth);

    std::shared_ptr<RivuruvSense::IRivuruvSenseManager> _rivuruvSenseManager;
    Engine::Action<bool> _changed{[this](bool value) { OnValueChanged(value); }};
};

}  // namespace Gameplay::Location::UI
