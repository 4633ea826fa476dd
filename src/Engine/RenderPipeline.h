#pragma once

// The render pipeline's notices around the rendering of each camera. Headless: nothing renders, so only
// tests raise them.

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

}  // namespace Engine
