#pragma once

// The render pipeline's notices around the rendering of each camera, and the frame's render step.
//
// The render step (the runtime runs it after the late updates, before the immediate-mode GUI):
//   1. Level of detail: each enabled LOD group active in the hierarchy takes the level the main camera sees
//      (the group's height on screen relative to the screen, from its size and reference point, against the
//      levels' transition heights; below the last level's height it is culled). The renderers of that level
//      are marked seen and those of the other levels not (Renderer::IsVisible); no enabled flag is touched.
//      Without a main camera the groups keep what they show.
//   2. Cameras: each enabled camera active in the hierarchy, in the order they were enabled (headless cameras
//      have no depth), raises BeginCameraRendering, renders (headless: nothing), then raises
//      EndCameraRendering. A camera disabled by an earlier camera's notice is passed over.
// Nothing is culled by the view or the culling mask, and nothing is drawn. A notice handler that throws is
// logged and the step goes on. The step allocates nothing once its lists have grown to the scene's size.

#include "Engine/Event.h"

namespace Engine {

class Camera;

class RenderPipelineManager {
public:
    static Event<Camera*>& BeginCameraRendering() {
        static Event<Camera*> begin;
        return begin;
    }
    static Event<Camera*>& EndCameraRendering() {
        static Event<Camera*> end;
        return end;
    }
};

namespace Detail {
struct World;
// The frame's render step, as above.
void RenderFrame(World& world);
}  // namespace Detail

}  // namespace Engine
