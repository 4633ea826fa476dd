#pragma once

// The shipped layouts of the clan stage's creation window and of the clan, name and result popups.

namespace Gameplay::Customization::Window {

class CharacterCreationWindow;
class ClanSelectPopupView;
class NameEnterPopupView;
class CharacterCreatedPopupView;

struct CreationLayouts {
    // The clan stage: clan, name, result.
    static void ClanStageWindow(CharacterCreationWindow& window);
    static void ClanSelectPopup(ClanSelectPopupView& view);
    static void NameEnterPopup(NameEnterPopupView& view);
    static void CharacterCreatedPopup(CharacterCreatedPopupView& view);
};

}  // namespace Gameplay::Customization::Window
