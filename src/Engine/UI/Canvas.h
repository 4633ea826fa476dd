#pragma once

// The UI canvas and canvas groups. Headless: a canvas is drawn over the screen or through a camera; a
// canvas group fades, enables and lets pointer hits through for its whole subtree.

#include <algorithm>

#include "Engine/Camera.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    // The camera that draws a screen-space-camera or world canvas; nullptr otherwise.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float scaleFactor) { _scaleFactor = scaleFactor; }

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    float _scaleFactor = 1.0f;
    Ref<Camera> _worldCamera;
};

class CanvasGroup : public UIBehaviour {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine
