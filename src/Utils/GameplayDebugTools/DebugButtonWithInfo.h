#pragma once

// A debug button that would open a tooltip with diagnostic text. SetInfo shows the button exactly when
// there is a text; opening the tooltip is switched off when the component is created (showing stays off),
// so the button shown does not open it.

#include <string>

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Utils::GameplayDebugTools {

class DebugButtonWithInfo : public Engine::Component {
public:
    DebugButtonWithInfo();

    // Scene set-up.
    void SetButton(Engine::Button* value) { button = value; }
    void SetTooltipObject(Engine::GameObject* value) { tooltipObject = value; }
    void SetTooltipText(Engine::Text* value) { tooltipText = value; }

    // Activates the button's object exactly when info is not empty, and puts info into the tooltip text.
    void SetInfo(const std::string& info);
    // While showing is on, toggles the tooltip open or closed.
    void OpenDebugInfo();

    bool DebugOpened() const { return _debugOpened; }

protected:
    // Switches showing off and deactivates the button's and the tooltip's objects.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> tooltipObject;
    Engine::Ref<Engine::Text> tooltipText;
    bool _canShow = true;
    bool _debugOpened = false;
    Engine::Action<> _openDebugInfo;
};

}  // namespace Utils::GameplayDebugTools
