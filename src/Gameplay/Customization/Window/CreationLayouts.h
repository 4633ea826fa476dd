#pragma once

// The shipped layouts of the creation windows of the clan, weapon and body stages and of re-customization,
// and of the clan, name, reveal and result popups.

namespace Gameplay::Customization::Window {

class CharacterCreationWindow;
class ClanSelectPopupView;
class NameEnterPopupView;
class CharacterCreatedPopupView;
class CustomizationUpgradedPopupView;

struct CreationLayouts {
    // The clan stage: clan, name, result.
    static void ClanStageWindow(CharacterCreationWindow& window);
    static void ClanSelectPopup(ClanSelectPopupView& view);
    static void NameEnterPopup(NameEnterPopupView& view);
    static void CharacterCreatedPopup(CharacterCreatedPopupView& view);
    // The weapon stage: the reveal of the stage's weapon in the slot "weapon", then the result.
    static void WeaponStageWindow(CharacterCreationWindow& window);
    // The body stage: the reveal of the stage's background, the body editor, the clothes editor, the result.
    static void BodyStageWindow(CharacterCreationWindow& window);
    // A later change of the look: the body editor (with its close buttons and prices), then the result.
    static void RecustomizeWindow(CharacterCreationWindow& window);
    static void CustomizationUpgradedPopup(CustomizationUpgradedPopupView& view);
};

}  // namespace Gameplay::Customization::Window
