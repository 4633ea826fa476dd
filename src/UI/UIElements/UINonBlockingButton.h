#pragma once

#include <vector>

#include "Engine/ActionEvent.h"
#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace UI::UIElements {

// A click area outside the UI's event routing, so whatever lies under it still gets the touch: every
// touch that begins, and every primary mouse press, inside its rectangle and outside every active ignore
// rectangle runs the callback.
class UINonBlockingButton : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> _rectTransform;

    Engine::ActionEvent<>& Callback() { return _callback; }
    void SetIgnoreRects(std::vector<Engine::Ref<Engine::RectTransform>> rects) {
        _rectsToIgnore = std::move(rects);
    }
    void AddIgnoreRect(Engine::RectTransform* rect);
    // The order of the others is not kept.
    void RemoveIgnoreRect(Engine::RectTransform* rect);
    const std::vector<Engine::Ref<Engine::RectTransform>>& IgnoreRects() const { return _rectsToIgnore; }

    // Whether a click at the screen point counts.
    bool ClickTest(Engine::Vector2 screenPoint) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::RectTransform>> _rectsToIgnore;
    Engine::ActionEvent<> _callback;
    Engine::Ref<Engine::Camera> _canvasCamera;
};

}  // namespace UI::UIElements
