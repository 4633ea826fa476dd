/*
 * Drag events arrive through the subscription made at start, while pinch and wheel are polled
 * every frame; both act on the bound preview and do nothing while none is bound. The zoom value
 * lives in the preview, so each step reads it back, adds its change and clamps the sum.
 */
#include "Gameplay/Customization/PreviewControls.h"

#include <algorithm>
#include <cmath>

#include "Engine/Input.h"
#include "Gameplay/Customization/PreviewManager.h"

namespace Gameplay::Customization {

void PreviewControls::Start() {
    if (auto* zone = _touchZone.Get())
        _drag = zone->touchZoneOutputEvent.Subscribe([this](Engine::Vector2 delta) { OnDrag(delta); });
}

void PreviewControls::OnDrag(Engine::Vector2 delta) {
    auto* preview = characterPreview.Get();
    if (preview == nullptr) return;
    if (Engine::Input::TouchCount() == 1 || Engine::Input::GetMouseButton(0))
        preview->RotateCharacter(delta.x);
}

void PreviewControls::SetZoomValue(float value) {
    if (auto* preview = characterPreview.Get()) preview->SetZoomValue(std::clamp(value, 0.0f, 2.0f));
}

void PreviewControls::Update() {
    auto* preview = characterPreview.Get();
    if (preview == nullptr) return;
    deltaMagnitudeDiff = 0.0f;
    const auto& touches = Engine::Input::Touches();
    if (touches.size() == 2) {
        const auto& a = touches[0];
        const auto& b = touches[1];
        // Position minus the frame's movement gives each finger's last place. Fingers now 200
        // apart and 180 before give 180 - 200 = -20, so spreading them lowers the zoom value when
        // the speed is positive.
        const auto previousA = a.position - a.deltaPosition;
        const auto previousB = b.position - b.deltaPosition;
        deltaMagnitudeDiff = (previousA - previousB).Magnitude() - (a.position - b.position).Magnitude();
    }
    const float scroll = Engine::Input::GetAxis(ScrollAxis);
    // A wheel movement replaces the pinch amount of the same frame instead of adding to it.
    if (scroll != 0.0f) deltaMagnitudeDiff = scroll * _scrollZoomMultiplier;
    if (std::fabs(deltaMagnitudeDiff) < 1e-6f) return;
    preview->SetZoomValue(std::clamp(preview->ZoomValue() + deltaMagnitudeDiff * _zoomSpeed, 0.0f, 2.0f));
}

}  // namespace Gameplay::Customization
