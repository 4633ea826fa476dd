#pragma once

#include "Engine/GameObject.h"
#include "Engine/Light.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/CustomizationFloatValueChanger.h"

namespace Utils::ValueChangers {

// Sets a light's intensity; without a light it does nothing.
class LightIntensityChanger : public Gameplay::Customization::CustomizationFloatValueChanger {
public:
    void SetLight(Engine::Light* light) { _light = light; }
    float Default() const { return _default; }

    // Editor set-up: without a light, the one on this object; its intensity becomes the default.
    void OnValidate() {
        if (!_light) _light = GetComponent<Engine::Light>();
        if (_light) _default = _light->Intensity();
    }

    void SetValue(float value) override {
        if (auto* light = _light.Get()) light->SetIntensity(value);
    }
    void ToDefault() override { SetValue(_default); }

private:
    Engine::Ref<Engine::Light> _light;
    float _default = 0.0f;
};

}  // namespace Utils::ValueChangers
