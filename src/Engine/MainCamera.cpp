#include "Engine/MainCamera.h"

#include "Engine/Camera.h"
#include "Engine/ObjectLifecycle.h"

namespace Engine {

// Asked every frame (by the render step and by views that face the camera): it walks only the enabled
// cameras, in the order they were enabled.
Camera* MainCamera() {
    for (Component* camera : Detail::RequireWorld("MainCamera").cameras)
        if (camera->IsActiveAndEnabled() && camera->CompareTag(MainCameraTag))
            return static_cast<Camera*>(camera);
    return nullptr;
}

}  // namespace Engine
