#pragma once

// The panels of a creation window that open the name entry and the creation result.

#include <memory>
#include <string>

#include "Gameplay/Customization/Window/CharacterCreationWindow.h"
#include "Tasks/Task.h"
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

// "VideoPopupView" with videoId, skippable, without the loading background; its close raises next.
class VideoPanel final : public CharacterCreationPanel {
public:
    std::string videoId;
    void Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage) override;
};

class CustomizationUpgradedPopupViewModel;

// The reveal of the looks the stage's step adds, in the view windowId with dissolveSlot revealed; its
// after-hide raises next. A clan with new looks gets them without the view, 100 ms after the setup.
class CustomizationUpgradedPanel final : public CharacterCreationPanel {
public:
    static constexpr int DirectDelayMs = 100;
    std::string windowId;
    std::string dissolveSlot;
    void Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage) override;

private:
    Tasks::Task<void> ConfirmDirectly(std::shared_ptr<CustomizationUpgradedPopupViewModel> model);
};

}  // namespace Gameplay::Customization::Window
