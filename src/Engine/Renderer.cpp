/*
 * Works out a renderer's materials, world box and blend shape weights. Material slots hold the
 * assigned pointers until GetMaterial or Materials first asks for instances; copies then replace
 * them in place, and _ownsInstance records this until a setter assigns materials again.
 */
#include "Engine/Renderer.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Transform.h"

namespace Engine {

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
    // Gives the returned reference something lasting to bind to when there are no slots.
    static const std::shared_ptr<Material> none;
    return _sharedMaterials.empty() ? none : _sharedMaterials.front();
}

void Renderer::MakeInstances() {
    // Without this check each access would copy the copies, losing earlier changes' identity and
    // adding another " (Instance)" to the name.
    if (_ownsInstance) return;
    for (auto& material : _sharedMaterials) {
        if (!material) continue;
        auto copy = std::make_shared<Material>(*material);
        copy->SetName(material->Name() + " (Instance)");
        material = std::move(copy);
    }
    _ownsInstance = true;
}

Material& Renderer::GetMaterial() {
    if (_sharedMaterials.empty()) _sharedMaterials.push_back(std::make_shared<Material>());
    MakeInstances();
    return *_sharedMaterials.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    MakeInstances();
    return _sharedMaterials;
}

Bounds Renderer::WorldBounds() const {
    const Transform* transform = GetTransform();
    Bounds world = _localBounds;
    if (!transform) return world;
    world.center = transform->TransformPoint(_localBounds.center);
    const Vector3 scale = transform->LossyScale();
    // Extents stay non-negative under a mirroring scale: an extent of 2 at scale -3 becomes 6.
    world.extents =
        Vector3(std::abs(_localBounds.extents.x * scale.x), std::abs(_localBounds.extents.y * scale.y),
                std::abs(_localBounds.extents.z * scale.z));
    return world;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _blendShapeWeights.size()) return 0.0f;
    return _blendShapeWeights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) throw std::out_of_range("SkinnedMeshRenderer: blend shape index " + std::to_string(index));
    // Grows on demand, filling the gap with 0: setting index 3 first makes four weights.
    if (static_cast<std::size_t>(index) >= _blendShapeWeights.size())
        _blendShapeWeights.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    _blendShapeWeights[static_cast<std::size_t>(index)] = weight;
}

}  // namespace Engine
