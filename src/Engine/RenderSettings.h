#pragma once

// The scene's render settings that game logic changes: the fog. Headless: kept for whoever renders.
// Main thread; the values live as long as the process.

#include "Engine/Math.h"

namespace Engine {

class RenderSettings {
public:
    static bool Fog() { return State().fog; }
    static void SetFog(bool on) { State().fog = on; }
    static Engine::Color FogColor() { return State().fogColor; }
    static void SetFogColor(Engine::Color color) { State().fogColor = color; }
    static float FogDensity() { return State().fogDensity; }
    static void SetFogDensity(float density) { State().fogDensity = density; }

private:
    struct Values {
        bool fog = false;
        Engine::Color fogColor = Engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
        float fogDensity = 0.01f;
    };
    static Values& State() {
        static Values values;
        return values;
    }
};

}  // namespace Engine
