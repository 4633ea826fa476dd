#pragma once

// The engine's main camera: the first enabled camera, active in the hierarchy (in the order the cameras
// were enabled), whose object carries the tag "MainCamera". nullptr when there is none. Main thread.

namespace Engine {

class Camera;

inline constexpr const char* MainCameraTag = "MainCamera";

Camera* MainCamera();

}  // namespace Engine
