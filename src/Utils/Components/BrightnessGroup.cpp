/*
 * Scales the graphics from their cached colours, not their current ones, so changes do not
 * compound while the cache stands: 0.5 and then 0.8 gives 0.8 of the cached colour.
 */
#include "Utils/Components/BrightnessGroup.h"

#include "Engine/GameObject.h"

namespace Utils::Components {

void BrightnessGroup::OnEnable() {
    ClearCash();
    SetBrightness(_defaultBrightness);
}

void BrightnessGroup::ClearCash() {
    // -1 lies outside the clamped range, so the next SetBrightness gets past its equality test and
    // applies.
    _brightness = -1.0f;
    _isCached = false;
    _graphics.clear();
    _originalColors.clear();
}

void BrightnessGroup::SetBrightness(float value) {
    const float brightness = Engine::Mathf::Clamp01(value);
    if (Engine::Mathf::Approximately(brightness, _brightness)) return;
    _brightness = brightness;
    Apply();
}

void BrightnessGroup::Apply() {
    bool stale = !_isCached;
    // One reference that tests false is enough to rebuild both lists together, which keeps index i
    // on the same graphic in each.
    for (const auto& graphic : _graphics) stale = stale || !graphic;
    if (stale) {
        _graphics.clear();
        _originalColors.clear();
        for (Engine::Graphic* graphic : GetGameObject()->GetComponentsInChildren<Engine::Graphic>(true)) {
            _graphics.emplace_back(graphic);
            _originalColors.push_back(graphic->GetColor());
        }
        _isCached = true;
    }
    for (std::size_t i = 0; i < _graphics.size(); ++i) {
        const Engine::Color c = _originalColors[i];
        _graphics[i]->SetColor({c.r * _brightness, c.g * _brightness, c.b * _brightness, c.a});
    }
}

}  // namespace Utils::Components
