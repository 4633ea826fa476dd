#pragma once

// The on/off control of the settings popup (and of the equipment upgrade popup). Every state change,
// SetValueWithoutNotify included, raises OnValueChanged. While enabled, its on-button turns it off and its
// off-button turns it on. Main thread.

#include <vector>

#include "Core/Transition/TransitionsGroup.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"

namespace Gameplay::Lobby::Settings {

class SettingsToggle : public Core::UI::UIElement {
public:
    Engine::Event<bool> OnValueChanged;

    // Editor data.
    Engine::Ref<Engine::Button> onButton;
    Engine::Ref<Engine::Button> offButton;
    Engine::Ref<Core::Transition::TransitionsGroup> onTransition;
    Engine::Ref<Core::Transition::TransitionsGroup> offTransition;
    std::vector<Engine::Ref<Engine::GameObject>> onStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> offStateObjects;

    // The state last set.
    bool Value() const { return _value; }

    // Raises OnValueChanged(value); shows the transitions and objects of that state and hides the others.
    void SetState(bool value, bool smooth);
    void SetOn() { SetState(true, true); }
    void SetOff() { SetState(false, true); }
    // At once; raises OnValueChanged like every state change.
    void SetValueWithoutNotify(bool value) { SetState(value, false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _value = false;
    Engine::Action<> _onClicked{[this] { SetOff(); }};
    Engine::Action<> _offClicked{[this] { SetOn(); }};
};

}  // namespace Gameplay::Lobby::Settings
