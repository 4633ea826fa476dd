#include "Engine/MainCamera.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"

namespace Engine {

Camera* MainCamera() {
    for (Camera* camera : Object::FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled() && camera->CompareTag(MainCameraTag)) return camera;
    return nullptr;
}

}  // namespace Engine
