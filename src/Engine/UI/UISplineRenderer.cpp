/*
 * Resolves the renderer's spline container by a fresh component lookup on each call, caching no
 * pointer.
 */
#include "Engine/UI/UISplineRenderer.h"

#include "Engine/GameObject.h"

namespace Engine {

SplineContainer* UISplineRenderer::Container() {
    auto* object = GetGameObject();
    auto* container = object->GetComponent<SplineContainer>();
    return container ? container : object->AddComponent<SplineContainer>();
}

}  // namespace Engine
