#pragma once

// A scene light: its colour and intensity. Headless: nothing is lit; the state is read and changed by game
// logic (colour presets, customization backgrounds).

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Engine {

class Light : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

private:
    Color _color = Color::White();
    float _intensity = 1.0f;
};

}  // namespace Engine
