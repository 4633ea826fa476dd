/*
 * Turns a muscle and a fat amount into blend shape weights and shader parameters for a body
 * between skinny, muscle and fat. CalcTrianglePos places the two amounts as a point in a triangle
 * with those corners, and DetectFromTrianglePos finds the point's sector and shares its weight
 * between the two corners of that sector. The setters then write the result to the renderer's
 * blend shapes, its material or both.
 */
#include "Rendering/BodyType.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Engine/Material.h"
#include "Engine/Renderer.h"

namespace Rendering {

using Engine::Vector2;

const ShaderPropertyCachedID& BodyType::ArrayIDsProp() {
    // Made on first use and shared by later calls.
    static const ShaderPropertyCachedID id("_BodyTexArrayIDs");
    return id;
}

const ShaderPropertyCachedID& BodyType::ArrayWeightsProp() {
    static const ShaderPropertyCachedID id("_BodyTexWeights");
    return id;
}

Vector2 BodyType::CalcTrianglePos(float muscle, float fat) {
    Vector2 p = CornerSkinny + SkinnyToMuscle * muscle;
    // Fat moves the point from the skinny-muscle side towards the fat corner: 0 leaves it there
    // and 1 lands on the corner whatever the muscle. With 0.5 for both, it lies halfway between
    // that side's half-muscle point and the fat corner.
    p = p + (CornerFat - p) * fat;
    return p;
}

BodyType::SubTriangle BodyType::BlendWeights::DetectSector(Vector2 pos2D, Vector2& normBisector,
                                                           Vector2& posProjectedOnEdge) {
    const float len = pos2D.Magnitude();
    // The centre has no direction, and dividing by its length would fail; NegFat stands in. The
    // total weight is then zero, so the choice of sector does not affect the weights.
    const Vector2 dir = len > std::numeric_limits<float>::denorm_min() ? pos2D / len : NegFat;
    // The largest dot product marks the closest of the three directions, and each points away from
    // the corner its sector lacks. The strict comparisons below let the earlier candidate win a
    // tie.
    float best = Vector2::Dot(dir, NegFat);
    normBisector = NegFat;
    SubTriangle sector = SubTriangle::SkinnyToMuscle;
    if (const float d = Vector2::Dot(dir, NegMuscle); d > best) {
        best = d;
        normBisector = NegMuscle;
        sector = SubTriangle::SkinnyToFat;
    }
    if (const float d = Vector2::Dot(dir, NegSkinny); d > best) {
        best = d;
        normBisector = NegSkinny;
        sector = SubTriangle::MuscleToFat;
    }
    // Stretches the direction until its component along the bisector is 0.5, which puts it on the
    // edge. With best 0.8 the factor is 0.625, and 0.625 * 0.8 = 0.5.
    posProjectedOnEdge = dir * 0.5f / best;
    return sector;
}

std::array<float, 2> BodyType::BlendWeights::DetectWeightsInSector(Vector2 normEdgeDir, Vector2 edgeStartPos,
                                                                   Vector2 posProjectedOnEdge,
                                                                   float blendShapesTotalSum) {
    const float t =
        std::clamp(Vector2::Dot(normEdgeDir, posProjectedOnEdge - edgeStartPos) * InvEdgeLength, 0.0f, 1.0f);
    return {(1.0f - t) * blendShapesTotalSum, t * blendShapesTotalSum};
}

BodyType::BlendWeights BodyType::BlendWeights::DetectFromTrianglePos(Vector2 pos2D) {
    Vector2 bisector, projected;
    const SubTriangle sector = DetectSector(pos2D, bisector, projected);
    // Grows from 0 at the centre to 1 on the edge, where the component along the bisector is 0.5;
    // a component of 0.25 gives 0.5.
    const float total = 2.0f * Vector2::Dot(pos2D, bisector);
    BlendWeights weights;
    weights.Sector = sector;
    switch (sector) {
        case SubTriangle::SkinnyToMuscle: {
            // The corner passed must be the one the edge direction starts from, because w[0]
            // belongs to it and w[1] to the far end; the other cases follow the same rule.
            const auto w = DetectWeightsInSector(NormSkinnyToMuscle, CornerSkinny, projected, total);
            weights.Skinny = w[0];
            weights.Muscle = w[1];
            break;
        }
        case SubTriangle::SkinnyToFat: {
            const auto w = DetectWeightsInSector(NormSkinnyToFat, CornerSkinny, projected, total);
            weights.Skinny = w[0];
            weights.Fat = w[1];
            break;
        }
        case SubTriangle::MuscleToFat: {
            const auto w = DetectWeightsInSector(NormMuscleToFat, CornerMuscle, projected, total);
            weights.Muscle = w[0];
            weights.Fat = w[1];
            break;
        }
    }
    return weights;
}

Engine::Vector4 BodyType::GetShaderWeightsVector(float weight1, float weight2) {
    // The first component takes what the two weights leave: 0.3 and 0.5 give (0.2, 0.3, 0.5, 0).
    // If they add up to more than 1, it is held at 0.
    return {std::clamp(1.0f - (weight1 + weight2), 0.0f, 1.0f), std::clamp(weight1, 0.0f, 1.0f),
            std::clamp(weight2, 0.0f, 1.0f), 0.0f};
}

void BodyType::SetBlendShapesOnly(Engine::SkinnedMeshRenderer& renderer, const BlendWeights& weights) {
    const auto& mesh = renderer.SharedMesh();
    // Shapes 0 to 2 are written below, so a mesh with fewer is left untouched.
    if (!mesh || mesh->BlendShapeCount() < 3) return;
    // Weights run from 0 to 1 here, while the blend shapes take percentages.
    renderer.SetBlendShapeWeight(0, weights.Skinny * 100.0f);
    renderer.SetBlendShapeWeight(1, weights.Muscle * 100.0f);
    renderer.SetBlendShapeWeight(2, weights.Fat * 100.0f);
}

void BodyType::SetMaterialParamsOnly(Engine::SkinnedMeshRenderer& renderer, const BlendWeights& weights) {
    Engine::Vector4 ids;
    float w1 = 0.0f, w2 = 0.0f;
    switch (weights.Sector) {
        case SubTriangle::SkinnyToMuscle:
            ids = ArrayIDsSkinnyToMuscle;
            w1 = weights.Skinny;
            w2 = weights.Muscle;
            break;
        case SubTriangle::SkinnyToFat:
            ids = ArrayIDsSkinnyToFat;
            w1 = weights.Skinny;
            w2 = weights.Fat;
            break;
        case SubTriangle::MuscleToFat:
            ids = ArrayIDsMuscleToFat;
            w1 = weights.Muscle;
            w2 = weights.Fat;
            break;
        default:
            // Thrown before the material is touched, so a bad sector leaves its parameters as they
            // were.
            throw std::out_of_range("BodyType: sector out of range (Parameter 'Sector')");
    }
    Engine::Material& material = renderer.GetMaterial();
    material.SetVector(ArrayIDsProp().ID(), ids);
    material.SetVector(ArrayWeightsProp().ID(), GetShaderWeightsVector(w1, w2));
}

Engine::Vector3 BodyType::SetBlendShapesOnly(Engine::SkinnedMeshRenderer& renderer, float muscle, float fat) {
    const BlendWeights weights = BlendWeights::DetectFromTrianglePos(CalcTrianglePos(muscle, fat));
    SetBlendShapesOnly(renderer, weights);
    // Returned as skinny, muscle, fat, even when the mesh has too few blend shapes to receive
    // them.
    return {weights.Skinny, weights.Muscle, weights.Fat};
}

Engine::Vector3 BodyType::SetBlendShapesAndMaterial(Engine::SkinnedMeshRenderer& renderer, float muscle,
                                                    float fat) {
    const BlendWeights weights = BlendWeights::DetectFromTrianglePos(CalcTrianglePos(muscle, fat));
    SetBlendShapesOnly(renderer, weights);
    // Uses the same weights as the shapes, so form and texture blend agree; it also runs when the
    // mesh had no shapes to set.
    SetMaterialParamsOnly(renderer, weights);
    return {weights.Skinny, weights.Muscle, weights.Fat};
}

}  // namespace Rendering
