#pragma once

#include "Engine/GameObject.h"
#include "Engine/Light.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Utils/ValueChangers/ColorChanger.h"

namespace Utils::ValueChangers {

// Colours a light; without a light it does nothing.
class LightColorChanger : public ColorChanger {
public:
    void SetLight(Engine::Light* light) { _light = light; }
    Engine::Color Default() const { return _default; }

    // Editor set-up: without a light, the one on this object; its colour becomes the default.
    void OnValidate() {
        if (!_light) _light = GetComponent<Engine::Light>();
        if (_light) _default = _light->GetColor();
    }

    void SetColor(Engine::Color color) override {
        if (auto* light = _light.Get()) light->SetColor(color);
    }
    void ToDefault() override { SetColor(_default); }

private:
    Engine::Ref<Engine::Light> _light;
    Engine::Color _default;
};

}  // namespace Utils::ValueChangers
