#pragma once

// Adds each vertex's normalised position in the graphic's mesh bounds to its first texture coordinate
// (third component: x, fourth: y, each in [0, 1]; 0 along an axis where the mesh has no extent), for shaders
// that shade across the whole element.

#include "Engine/UI/Graphic.h"
#include "Engine/UI/VertexHelper.h"

namespace Utils::Components {

class ImageUVCorrector : public Engine::BaseMeshEffect {
public:
    void ModifyMesh(Engine::VertexHelper& vh) override;
};

}  // namespace Utils::Components
