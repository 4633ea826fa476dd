#pragma once

// Touch and mouse control of a character preview: a one-finger drag (or a drag with the primary mouse
// button) on the touch zone turns the model; a two-finger pinch or the mouse wheel moves the zoom value
// within 0 to 2. Placing one: AddComponent<PreviewControls>() with its touch zone; a CharacterUIViewer
// binds and cleans it. Main thread.

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Gameplay/CharacterControl/UIVirtualControls.h"
#include "Gameplay/Customization/PreviewManager.h"

namespace Gameplay::Customization {

class PreviewControls : public Engine::Component {
public:
    static constexpr const char* ScrollAxis = "Mouse ScrollWheel";

    // Editor data.
    Engine::Ref<CharacterControl::UIVirtualTouchZone> _touchZone;
    float _zoomSpeed = 1.0f;
    float _scrollZoomMultiplier = 1.0f;

    void Bind(CharacterPreview* preview) { characterPreview = preview; }
    void Clean() { characterPreview = nullptr; }
    CharacterPreview* Preview() const { return characterPreview.Get(); }
    // The zoom value clamped to 0..2, the shadow refreshed.
    void SetZoomValue(float value);
    // What the frame's input asks of the zoom (positive when pinching together).
    float DeltaMagnitudeDiff() const { return deltaMagnitudeDiff; }

protected:
    void Start() override;
    void OnDestroy() override { _drag.Unsubscribe(); }
    void Update() override;

private:
    void OnDrag(Engine::Vector2 delta);

    Engine::Ref<CharacterPreview> characterPreview;
    float deltaMagnitudeDiff = 0.0f;
    Engine::Subscription _drag;
};

}  // namespace Gameplay::Customization
