#pragma once

// The lobby's skills button: opens the strategies screen, and shows only once skills are unlocked (after
// the first battle's tutorial mark or the configured location). Main thread.

#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "UI/UIElements/Buttons.h"

namespace Gameplay::Lobby::Skills::UI {

class OpenSkillsButton : public ::UI::UIElements::ActionButton {
public:
    Engine::Ref<Engine::GameObject> skillButtonObject;

    // Shows the button exactly when the skills manager says skills are available.
    void RefreshUI();

protected:
    void Execute() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _completeLocations;
    Engine::Subscription _globalVariables;
};

}  // namespace Gameplay::Lobby::Skills::UI
