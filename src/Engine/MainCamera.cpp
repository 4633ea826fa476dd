#include "Engine/MainCamera.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/ObjectLifecycle.h"

namespace Engine {

// Asked every frame by views that face the camera, also while there is none: the search stops at the
// first match and gathers no list.
Camera* MainCamera() {
    Camera* found = nullptr;
    Detail::Lifecycle::VisitLoaded(Detail::RequireWorld("MainCamera"), false, [&found](GameObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* camera = dynamic_cast<Camera*>(&Detail::Lifecycle::ComponentAt(object, i));
            if (camera && camera->IsActiveAndEnabled() && camera->CompareTag(MainCameraTag)) {
                found = camera;
                return true;
            }
        }
        return false;
    });
    return found;
}

}  // namespace Engine
