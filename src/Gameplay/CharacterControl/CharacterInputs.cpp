/*
 * Asks the app's UI manager whether a screen blocks input; without a manager nothing is blocked.
 */
#include "Gameplay/CharacterControl/CharacterInputs.h"

#include "Core/App.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::CharacterControl {

bool CharacterInputs::IsInputBlocked() const {
    const auto ui = Core::App::UIManager();
    return ui && ui->IsInputBlockedByUI();
}

}  // namespace Gameplay::CharacterControl
