#pragma once

#include <vector>

#include "Core/UI/UIElement.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeArea.h"

namespace UI::uGUIManager {

// The roots of the canvas areas, on the application's UI canvas; set when the canvas is built.
class UICanvasReferences : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> _gameAreaElementsRoot;
    Engine::Ref<Engine::RectTransform> _gamePopupAreaElementsRoot;
    Engine::Ref<Engine::RectTransform> _mainAreaElementsRoot;
    Engine::Ref<Engine::RectTransform> _popupAreaCanvasRoot;
    Engine::Ref<Engine::RectTransform> _videoAreaCanvasRoot;
    Engine::Ref<Engine::RectTransform> _nftAreaRoot;
    Engine::Ref<Engine::RectTransform> _photoAreaRoot;
    std::vector<Engine::Ref<Engine::SafeArea>> _safeAreas;

    Engine::RectTransform* MainAreaElementsRoot() const { return _mainAreaElementsRoot.Get(); }
    const std::vector<Engine::Ref<Engine::SafeArea>>& SafeAreas() const { return _safeAreas; }

    // The area of the asset's UI group; the main area for none and for groups without an area of their own.
    Engine::RectTransform* GetUiElementRoot(const Core::UI::UIElement* asset) const;

    // The start scene's canvas: "UI/Canvas" under appRoot (so at "/App/UI/Canvas" under the "App" root),
    // drawn over the screen, with one stretched area root per group, in drawing order Game, GamePopup,
    // Main, Popup, Video, Nft, Photo.
    static UICanvasReferences* BuildCanvas(Engine::Transform* appRoot);
};

}  // namespace UI::uGUIManager
