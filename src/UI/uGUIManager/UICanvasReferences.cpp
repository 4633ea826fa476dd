#include "UI/uGUIManager/UICanvasReferences.h"

namespace UI::uGUIManager {

Engine::RectTransform* UICanvasReferences::GetUiElementRoot(const Core::UI::UIElement* asset) const {
    if (asset == nullptr) return MainAreaElementsRoot();
    using Group = Core::UI::UIElement::UiGroup;
    switch (asset->UIGroup()) {
        case Group::Popup:
            return _popupAreaCanvasRoot.Get();
        case Group::Video:
            return _videoAreaCanvasRoot.Get();
        case Group::Game:
            return _gameAreaElementsRoot.Get();
        case Group::Nft:
            return _nftAreaRoot.Get();
        case Group::Photo:
            return _photoAreaRoot.Get();
        case Group::GamePopup:
            return _gamePopupAreaElementsRoot.Get();
        default:
            return MainAreaElementsRoot();
    }
}

}  // namespace UI::uGUIManager
