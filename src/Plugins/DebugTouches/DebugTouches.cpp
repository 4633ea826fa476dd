/*
 * Places a set of markers over the current touches on each Update, choosing each marker's sprite
 * by touch phase and hiding markers that have nothing to show.
 */
#include "Plugins/DebugTouches/DebugTouches.h"

#include "Engine/Touchscreen.h"
#include "Engine/Transform.h"

namespace Plugins::DebugTouches {

void DebugTouches::OnEnable() {
    Engine::InputSystem::TouchSimulation::Enable();
}

void DebugTouches::Update() {
    auto* screen = Engine::InputSystem::Touchscreen::Current();
    const std::size_t slots = screen ? screen->Touches().size() : 0;
    for (std::size_t i = 0; i < touchIndicators.size(); ++i) {
        auto* marker = touchIndicators[i].Get();
        if (marker == nullptr) continue;
        // With 5 markers and 2 touch slots, markers 2 to 4 are hidden. No touchscreen counts as 0
        // slots, so screen is never dereferenced below when it is null.
        if (i >= slots) {
            marker->SetEnabled(false);
            continue;
        }
        const auto& touch = screen->Touches()[i];
        marker->GetTransform()->SetPosition({touch.position.x, touch.position.y, 0.0f});
        const auto phase = static_cast<std::size_t>(touch.phase);
        // The phase value is the sprite index; a phase beyond the array gives a null sprite, which
        // hides the marker.
        const auto sprite = phase < touchSprites.size() ? touchSprites[phase] : nullptr;
        marker->SetSprite(sprite);
        marker->SetEnabled(sprite != nullptr);
    }
}

}  // namespace Plugins::DebugTouches
