#pragma once

// A character's body shape: muscle and fat (0-1 each) place it in a triangle of shapes (skinny, muscular,
// fat) around the neutral body at the centre. From that place come three blend-shape weights for the mesh
// and two material vectors choosing and weighting three slices of the body texture array. Single
// precision throughout, as the shaders and the art expect. Main thread.

#include <array>
#include <cstdint>

#include "Engine/Math.h"
#include "Engine/Vector4.h"
#include "Rendering/ShaderPropertyCachedID.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Rendering {

class BodyType {
public:
    static constexpr Engine::Vector2 CornerSkinny{-0.8660254f, -0.5f};
    static constexpr Engine::Vector2 CornerMuscle{0.0f, 1.0f};
    static constexpr Engine::Vector2 CornerFat{0.8660254f, -0.5f};
    static constexpr Engine::Vector2 NegSkinny{0.8660254f, 0.5f};
    static constexpr Engine::Vector2 NegMuscle{0.0f, -1.0f};
    static constexpr Engine::Vector2 NegFat{-0.8660254f, 0.5f};
    static constexpr Engine::Vector2 SkinnyToMuscle = CornerMuscle - CornerSkinny;
    static constexpr Engine::Vector2 SkinnyToFat = CornerFat - CornerSkinny;
    static constexpr Engine::Vector2 MuscleToFat = CornerFat - CornerMuscle;
    static constexpr float InvEdgeLength = 0.57735026f;
    static constexpr Engine::Vector2 NormSkinnyToMuscle = SkinnyToMuscle * InvEdgeLength;
    static constexpr Engine::Vector2 NormSkinnyToFat = SkinnyToFat * InvEdgeLength;
    static constexpr Engine::Vector2 NormMuscleToFat = MuscleToFat * InvEdgeLength;
    static constexpr Engine::Vector4 ArrayIDsSkinnyToMuscle{0, 1, 2, 0};
    static constexpr Engine::Vector4 ArrayIDsSkinnyToFat{0, 1, 3, 0};
    static constexpr Engine::Vector4 ArrayIDsMuscleToFat{0, 2, 3, 0};
    static const ShaderPropertyCachedID& ArrayIDsProp();
    static const ShaderPropertyCachedID& ArrayWeightsProp();

    // A sector: the sub-triangle between the centre and one edge, named by the edge's corners.
    enum class SubTriangle : std::int32_t { SkinnyToMuscle = 0, SkinnyToFat = 1, MuscleToFat = 2 };

    struct BlendWeights {
        float Skinny = 0.0f;
        float Muscle = 0.0f;
        float Fat = 0.0f;
        SubTriangle Sector = SubTriangle::SkinnyToMuscle;

        static BlendWeights DetectFromTrianglePos(Engine::Vector2 pos2D);
        static SubTriangle DetectSector(Engine::Vector2 pos2D, Engine::Vector2& normBisector,
                                        Engine::Vector2& posProjectedOnEdge);
        static std::array<float, 2> DetectWeightsInSector(Engine::Vector2 normEdgeDir,
                                                          Engine::Vector2 edgeStartPos,
                                                          Engine::Vector2 posProjectedOnEdge,
                                                          float blendShapesTotalSum);
    };

    // Inputs are not clamped.
    static Engine::Vector2 CalcTrianglePos(float muscle, float fat);
    static Engine::Vector4 GetShaderWeightsVector(float weight1, float weight2);
    // Blend shapes 0, 1, 2 = Skinny, Muscle, Fat x 100, only on a mesh with at least 3 blend shapes.
    static void SetBlendShapesOnly(Engine::SkinnedMeshRenderer& renderer, const BlendWeights& weights);
    // "_BodyTexArrayIDs" and "_BodyTexWeights" on the renderer's own instance of its first material;
    // std::out_of_range for a sector outside 0-2.
    static void SetMaterialParamsOnly(Engine::SkinnedMeshRenderer& renderer, const BlendWeights& weights);
    // (Skinny, Muscle, Fat).
    static Engine::Vector3 SetBlendShapesOnly(Engine::SkinnedMeshRenderer& renderer, float muscle, float fat);
    static Engine::Vector3 SetBlendShapesAndMaterial(Engine::SkinnedMeshRenderer& renderer, float muscle,
                                                     float fat);
};

}  // namespace Rendering
