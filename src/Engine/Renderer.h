#pragma once

// Renderers: components that would draw a mesh with a material. Headless: they hold the state only.

#include <memory>
#include <utility>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"

namespace Engine {

class Renderer : public Component {
public:
    // The material as assigned (possibly shared with other renderers).
    const std::shared_ptr<Material>& SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _sharedMaterial = std::move(material);
        _ownsInstance = false;
    }
    // This renderer's own instance: on first use a copy of the shared material (a new empty one when none
    // is assigned) replaces it, so changes no longer reach the other users of the shared one.
    Material& GetMaterial();

private:
    std::shared_ptr<Material> _sharedMaterial;
    bool _ownsInstance = false;
};

class MeshRenderer : public Renderer {};

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace Engine
