#pragma once

// A scene light: its colour and intensity. Headless: nothing is lit; the state is read and changed by game
// logic (colour presets, customization backgrounds).

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Engine {

class Light : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    // Bit L set: objects on layer L are lit. All layers by default.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }

private:
    Color _color = Color::White();
    float _intensity = 1.0f;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
};

}  // namespace Engine
