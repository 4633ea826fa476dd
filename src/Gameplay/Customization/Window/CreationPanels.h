#pragma once

// The panels of a creation window that open the name entry and the creation result.

#include <memory>

#include "Gameplay/Customization/Window/CharacterCreationWindow.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Customization::Window {

// "ClanSelectPopupView" over a valid clan with a random entity; next when a clan is applied, finish when
// the popup is closed.
class ClanSelectPanel final : public CharacterCreationPanel {
public:
    void Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage) override;
};

// "NameEnterPopupView"; its after-hide raises next.
class NameEnterPanel final : public CharacterCreationPanel {
public:
    void Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage) override;
};

// "CharacterCreatedPopupView", which stores the stage on the server; its close raises next (a failed step
// closes without it).
class FinishCreationPanel final : public CharacterCreationPanel {
public:
    void Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage) override;
};

}  // namespace Gameplay::Customization::Window
