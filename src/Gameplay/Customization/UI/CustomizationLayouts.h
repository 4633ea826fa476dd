#pragma once

// The object trees of the shipped customization popups and sect screens, as their prefabs would hold them.

namespace Gameplay::Customization::Window {
class CharacterCreationWindow;
}

namespace Engine {
class Transform;
}
namespace Gameplay::Customization::Drawers {
class ClanCarouselDrawer;
}

namespace Gameplay::Customization::UI {

class ClanDrawer;

class BodyCustomizationPopupView;
class ClothesCustomizationPopupView;
class SectSelectPopupView;
class SectInfoPopupView;
class SectSelectionCompletePopupView;
class ClanSelectionCompletePopupView;

struct CustomizationLayouts {
    static void BodyCustomizationPopup(BodyCustomizationPopupView& view);
    // The clothes editor; the sect attachments editor has the same tree.
    static void ClothesCustomizationPopup(ClothesCustomizationPopupView& view);
    static void SectSelectPopup(SectSelectPopupView& view);
    static void SectInfoPopup(SectInfoPopupView& view);
    static void SectSelectionCompletePopup(SectSelectionCompletePopupView& view);
    // The clan card with every part, and the clan choice's carousel, under parent.
    static ClanDrawer* ClanCard(Engine::Transform* parent);
    static Drawers::ClanCarouselDrawer* ClanCarousel(Engine::Transform* parent);
    static void ClanSelectionCompletePopup(ClanSelectionCompletePopupView& view);
    // The sect stage's window: the sect choice, then the step that stores the stage.
    static void SectStageWindow(Window::CharacterCreationWindow& window);
};

}  // namespace Gameplay::Customization::UI
