#pragma once

// Renderers: components that would draw a mesh with a material. Headless: they hold the state only.

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Bounds.h"
#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/MaterialPropertyBlock.h"
#include "Engine/Mesh.h"
#include "Engine/Ref.h"

namespace Engine {

class Renderer : public Component {
public:
    // The (first) material as assigned (possibly shared with other renderers).
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _sharedMaterials.clear();
        if (material) _sharedMaterials.push_back(std::move(material));
        _ownsInstance = false;
    }
    // Every material slot as assigned.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _sharedMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        _sharedMaterials = std::move(materials);
        _ownsInstance = false;
    }
    // This renderer's own instance: on first use a copy of the shared material (a new empty one when none
    // is assigned) replaces it, so changes no longer reach the other users of the shared one.
    Material& GetMaterial();
    // The renderer's own instances of every slot, made on first use as copies named "<source> (Instance)".
    const std::vector<std::shared_ptr<Material>>& Materials();

    // Keeps a copy of the block; its values draw over the materials'.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
    // Copies the renderer's block into block (an empty one when none was assigned).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _propertyBlock; }
    bool HasPropertyBlock() const { return !_propertyBlock.IsEmpty(); }

    // The box of what it draws in its object's space (a zero box at the origin until set).
    Bounds LocalBounds() const { return _localBounds; }
    void SetLocalBounds(Bounds bounds) { _localBounds = bounds; }
    // The same box in world space: the centre carried by the object's transform, the extents scaled by its
    // world scale (headless: rotation does not widen the box).
    Bounds WorldBounds() const;

    // Whether some camera sees it. Headless: nothing culls, so it is seen until a scene or test says not.
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible) { _isVisible = visible; }

private:
    void MakeInstances();

    Bounds _localBounds;
    bool _isVisible = true;

    MaterialPropertyBlock _propertyBlock;

    std::vector<std::shared_ptr<Material>> _sharedMaterials;
    bool _ownsInstance = false;
};

class MeshRenderer : public Renderer {};

// Whether a renderer blends light probes and reflection probes (headless: only kept for who reads it).
enum class ProbeUsage : int { Off = 0, BlendProbes = 1 };

class SkinnedMeshRenderer : public Renderer {
public:
    ProbeUsage lightProbeUsage = ProbeUsage::BlendProbes;
    ProbeUsage reflectionProbeUsage = ProbeUsage::BlendProbes;

    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

    // The skeleton's transforms by the mesh's bone index; an entry may be missing.
    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }
    Transform* RootBone() const { return _rootBone.Get(); }
    void SetRootBone(Transform* bone) { _rootBone = bone; }

    // Blend-shape weights on the engine's 0-100 scale; 0 for one never set.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

private:
    std::shared_ptr<Mesh> _sharedMesh;
    std::vector<Ref<Transform>> _bones;
    Ref<Transform> _rootBone;
    std::vector<float> _blendShapeWeights;
};

}  // namespace Engine
