#pragma once

#include <memory>

#include "Engine/Component.h"
#include "Engine/Mesh.h"

namespace Engine {

// The mesh a mesh renderer on the same object draws (headless: only kept).
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace Engine
