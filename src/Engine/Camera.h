#pragma once

// A scene camera: what it renders (the culling mask of layers) and its projection. Headless: nothing is
// drawn; the state is read by level-of-detail and layer logic. Its position and direction are those of its
// GameObject's transform.

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Physics.h"

namespace Engine {

class Camera : public Component {
public:
    // Bit L set: layer L is rendered. All layers by default.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }

    // Vertical field of view in degrees (perspective cameras).
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the vertical size of the view in world units (orthographic cameras).
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    // Headless projection, the inverse of the one screen-point hit tests use: the screen point is the
    // world point's offset from the camera's position (z is the depth in front of it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray of the points that project onto the screen point: from the camera's depth at that offset,
    // straight ahead in depth.
    Ray ScreenPointToRay(Vector2 screen) const;
    // The height in pixels of what it renders to: the screen (there are no render targets headless).
    float PixelHeight() const;

    // Renders the camera once, now. Headless: draws nothing, only counts the renders (a photo taken
    // through the camera is blank).
    void Render() { ++_renderCount; }
    int RenderCount() const { return _renderCount; }

private:
    int _renderCount = 0;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    bool _orthographic = false;
};

}  // namespace Engine
