#pragma once

// The editor data of the power screens and of the lobby's upgrade button, laid out in code on their prefab
// objects before they wake (see UI/uGUIManager/ViewPrefabs). Main thread.

namespace Engine {
class Transform;
}

namespace Gameplay::Player::Power::UI {

class PowerPopupView;
class PowerUpgradedPopupView;
class PowerUpgradeButton;

struct PowerLayouts {
    static void PowerPopup(PowerPopupView& view);
    static void PowerUpgradedPopup(PowerUpgradedPopupView& view);
    // The button with its two looks, on an object of its own.
    static PowerUpgradeButton* UpgradeButton(Engine::Transform* parent);
};

}  // namespace Gameplay::Player::Power::UI
