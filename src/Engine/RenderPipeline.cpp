#include "Engine/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Engine/Camera.h"
#include "Engine/Debug.h"
#include "Engine/LODGroup.h"
#include "Engine/MainCamera.h"
#include "Engine/ObjectLifecycle.h"
#include "Engine/QualitySettings.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {

// The group's height on screen relative to the screen's, as the camera sees it (its world size over the
// view's height at the group's distance).
float ScreenRelativeHeight(const LODGroup& group, const Camera& camera) {
    const Transform& transform = *group.GetTransform();
    const Vector3 scale = transform.LossyScale();
    const float size = group.Size() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    if (camera.Orthographic()) return size * 0.5f / camera.OrthographicSize();
    const Vector3 reference = transform.TransformPoint(group.LocalReferencePoint());
    const float distance =
        Vector3::Distance(reference, camera.GetTransform()->Position()) / QualitySettings::LodBias();
    const float halfView = std::tan(camera.FieldOfView() * 0.017453292f * 0.5f) * distance;
    return halfView > 0.0f ? size * 0.5f / halfView : 1.0f;
}

void ShowLevel(const LODGroup& group, const Camera& camera) {
    const auto& lods = group.GetLODs();
    const float height = ScreenRelativeHeight(group, camera);
    // Below the last level's height the group is culled (no level).
    std::size_t shown = lods.size();
    for (std::size_t i = 0; i < lods.size(); ++i)
        if (height >= lods[i].screenRelativeTransitionHeight) {
            shown = i;
            break;
        }
    for (std::size_t i = 0; i < lods.size(); ++i)
        if (i != shown)
            for (const auto& renderer : lods[i].renderers)
                if (Renderer* live = renderer.Get()) live->SetVisible(false);
    // After the others: a renderer on several levels is seen when one of them is shown.
    if (shown < lods.size())
        for (const auto& renderer : lods[shown].renderers)
            if (Renderer* live = renderer.Get()) live->SetVisible(true);
}

template <class Notice>
void Raise(Notice& notice, Camera* camera) {
    try {
        notice.Invoke(camera);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

}  // namespace

namespace Detail {

void RenderFrame(World& world) {
    if (!world.lodGroups.empty())
        if (const Camera* main = MainCamera())
            for (Component* group : world.lodGroups) ShowLevel(*static_cast<LODGroup*>(group), *main);

    // The cameras as they stand now: a notice may enable or disable cameras.
    world.renderWork.assign(world.cameras.begin(), world.cameras.end());
    for (const auto& ref : world.renderWork) {
        auto* camera = static_cast<Camera*>(ref.Get());
        if (camera == nullptr || !camera->IsActiveAndEnabled()) continue;
        Raise(RenderPipelineManager::BeginCameraRendering(), camera);
        Raise(RenderPipelineManager::EndCameraRendering(), camera);
    }
    world.renderWork.clear();
}

void NoteRendering(Component& component, bool enabled) {
    World* world = CurrentWorld();
    if (world == nullptr) return;
    std::vector<Component*>* list = nullptr;
    if (dynamic_cast<Camera*>(&component) != nullptr)
        list = &world->cameras;
    else if (dynamic_cast<LODGroup*>(&component) != nullptr)
        list = &world->lodGroups;
    if (list == nullptr) return;
    if (!enabled)
        std::erase(*list, &component);
    else if (std::find(list->begin(), list->end(), &component) == list->end())
        list->push_back(&component);
}

}  // namespace Detail

}  // namespace Engine
