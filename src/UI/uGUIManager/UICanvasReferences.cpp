/*
 * Builds the UI canvas with one root per area and maps the group of a UI element to the root it
 * belongs under. BuildCanvas fills the references that GetUiElementRoot later only reads, so the
 * canvas has to be set up before elements are placed.
 */
#include "UI/uGUIManager/UICanvasReferences.h"

#include <string>

#include "Engine/GameObject.h"
#include "Engine/UI/Canvas.h"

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
        // A new group lands here until it gets its own case above and its own root in BuildCanvas.
        default:
            return MainAreaElementsRoot();
    }
}

UICanvasReferences* UICanvasReferences::BuildCanvas(Engine::Transform* appRoot) {
    auto* ui = Engine::GameObject::Create("UI", appRoot);
    auto* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas", ui->GetTransform());
    canvas->AddComponent<Engine::Canvas>();
    auto* references = canvas->AddComponent<UICanvasReferences>();
    // Anchors in opposite corners with a zero size delta give the area exactly its parent's size,
    // so it follows the canvas when that is resized.
    const auto area = [canvas](const std::string& name) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>(name, canvas->GetTransform());
        auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        return rect;
    };
    // Creation order is sibling order, and later siblings draw on top: Popup covers Main, and
    // Photo covers all the others.
    references->_gameAreaElementsRoot = area("Game");
    references->_gamePopupAreaElementsRoot = area("GamePopup");
    references->_mainAreaElementsRoot = area("Main");
    references->_popupAreaCanvasRoot = area("Popup");
    references->_videoAreaCanvasRoot = area("Video");
    references->_nftAreaRoot = area("Nft");
    references->_photoAreaRoot = area("Photo");
    return references;
}

}  // namespace UI::uGUIManager
