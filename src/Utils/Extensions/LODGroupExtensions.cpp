#include "Utils/Extensions/LODGroupExtensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/GameObject.h"
#include "Engine/QualitySettings.h"

namespace Utils::Extensions {

int LODGroupExtensions::GetVisibleLOD(const Engine::LODGroup* lodGroup, const Engine::Camera* camera) {
    if (lodGroup == nullptr || camera == nullptr)
        throw std::invalid_argument("LODGroupExtensions GetVisibleLOD needs a LOD group and a camera");
    const float relativeHeight = GetRelativeHeight(*lodGroup, *camera);
    const auto& lods = lodGroup->GetLODs();
    for (std::size_t i = 0; i < lods.size(); ++i) {
        if (lods[i].screenRelativeTransitionHeight <= relativeHeight) return static_cast<int>(i);
    }
    return GetMaxLOD(*lodGroup);
}

float LODGroupExtensions::GetRelativeHeight(const Engine::LODGroup& lodGroup, const Engine::Camera& camera) {
    const Engine::Vector3 reference = lodGroup.GetTransform()->TransformPoint(lodGroup.LocalReferencePoint());
    const float distance = Engine::Vector3::Distance(reference, camera.GetTransform()->Position()) /
                           Engine::QualitySettings::LodBias();
    return DistanceToRelativeHeight(camera, distance, GetWorldSpaceSize(lodGroup));
}

float LODGroupExtensions::DistanceToRelativeHeight(const Engine::Camera& camera, float distance, float size) {
    if (camera.Orthographic()) return size * 0.5f / camera.OrthographicSize();
    const float halfAngle = std::tan(camera.FieldOfView() * 0.017453292f * 0.5f);
    return size * 0.5f / (halfAngle * distance);
}

int LODGroupExtensions::GetMaxLOD(const Engine::LODGroup& lodGroup) {
    return lodGroup.LodCount() - 1;
}

float LODGroupExtensions::GetWorldSpaceSize(const Engine::LODGroup& lodGroup) {
    return GetWorldSpaceScale(*lodGroup.GetTransform()) * lodGroup.Size();
}

float LODGroupExtensions::GetWorldSpaceScale(const Engine::Transform& t) {
    const Engine::Vector3 scale = t.LossyScale();
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

}  // namespace Utils::Extensions
