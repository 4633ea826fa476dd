#pragma once

// Scene components that set the global shading values from fields edited on a scene object. Their fields
// are read when they act, so a scene sets them before the object is activated. Main thread.

#include <memory>

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Engine {
class Material;
class Texture;
class Texture2D;
}  // namespace Engine

namespace Rendering {

class GlobalTintComp : public Engine::Component {
public:
    Engine::Color Tint{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color Add{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<Engine::Material> mat;

    void DoSet();
    void DisableTint();
    void EnableTint();
};

// Sets the vampire vision when created, enabled or every frame, as its switches say; without a reason to
// stay enabled it disables itself.
class RivuruvVisionComp : public Engine::Component {
public:
    float minDistance = 0.5f;
    float fadeSize = 20.0f;
    int prePow = 1;
    int postPow = 2;
    bool doOnAwake = true;
    bool doOnEnable = true;
    bool doOnUpdate = false;
    bool disableVisionOnDisable = false;

    void DoSet();
    void Disable();
    void LogDebug();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

class NearCamFadeSettingsComp : public Engine::Component {
public:
    float minDistance = 0.0f;
    float fadeSize = 1.0f;

    void Set();
    void LogActive();

protected:
    void OnEnable() override { Set(); }
};

class DitherSettingsComp : public Engine::Component {
public:
    std::shared_ptr<Engine::Texture2D> ditherTex;

    void Set();
    void LogActive();

protected:
    void OnEnable() override { Set(); }
};

// Picks up the render pipeline's own dithering pattern.
class DefaultDitherTextureFind : public Engine::Component {
public:
    static constexpr const char* DitherTexProperty = "_DitheringTexture";
    std::shared_ptr<Engine::Texture> texture;

    void Find();
};

}  // namespace Rendering
