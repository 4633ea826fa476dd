/*
 * Checks how muscle and fat values turn into blend shape weights and body texture vectors, and how
 * clothes colour slots reach a material. The body tests build a fresh skinned renderer, apply the
 * values through BodyType and read the result back from the renderer and its current material. The
 * colour test writes to one material through ClothesColor and then reads its properties by name.
 * In both areas an argument out of range must raise std::out_of_range.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/Renderer.h"
#include "Rendering/BodyType.h"
#include "Rendering/ClothesColor.h"
#include "RenderingFixture.h"

namespace RenderingTests {
namespace {

using namespace Rendering;
using Sector = BodyType::SubTriangle;

// Keeps hold of the material given to the renderer, so that a test can tell writes to that asset
// from writes to the material the renderer ends up with.
class BodyShadingTest : public RenderingFixture {
protected:
    // Builds a renderer whose mesh has the given number of blend shapes. Each call also replaces
    // the shared member, so after a second call it refers to the newest body's material and no
    // longer to the earlier one.
    Engine::SkinnedMeshRenderer* MakeBody(int blendShapes) {
        auto* object = Engine::GameObject::Create("Body");
        auto* renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
        auto mesh = std::make_shared<Engine::Mesh>("body");
        mesh->SetBlendShapeCount(blendShapes);
        renderer->SetSharedMesh(mesh);
        shared = std::make_shared<Engine::Material>("BodySkin");
        renderer->SetSharedMaterial(shared);
        return renderer;
    }
    std::shared_ptr<Engine::Material> shared;
};

// Single precision: a weight that is 0 or 1 in theory may come out a few 1e-7 away.
constexpr float Tolerance = 2e-6f;

// The expected weights follow from splitting the part fat leaves free by muscle. For 0.75/0.5, fat
// takes 0.5, muscle 0.75 * 0.5 = 0.375 and skinny 0.125. Three times the smallest share, 0.375,
// goes to the centre of the triangle, and the other two keep what exceeds it: muscle 0.25, fat
// 0.375.
TEST_F(BodyShadingTest, MuscleAndFatGiveTheSectorWeightsAndTextureVectors) {
    struct Case {
        float muscle, fat;
        float skinny, muscleW, fatW;
        Sector sector;
        // Texture layers: 0 belongs to the centre, 1 to skinny, 2 to muscle and 3 to fat. The
        // sector decides which two corner layers follow the centre.
        Engine::Vector4 ids;
        // Weights in the order of ids: x for the centre, then the two corners of the sector. The
        // first three add up to 1, whereas skinny, muscle and fat alone add up to 1 minus the
        // centre's part.
        Engine::Vector4 texWeights;
    };
    // Starts with the centre, the three corners and two edge midpoints, then takes two inner
    // points. Centre and corners touch more than one sector, so these rows also fix which sector
    // wins a tie. At full fat the muscle value has no effect, hence the arbitrary 0.3.
    const std::vector<Case> cases{
        {0.5f, 1.0f / 3.0f, 0, 0, 0, Sector::SkinnyToMuscle, {0, 1, 2, 0}, {1, 0, 0, 0}},
        {0.0f, 0.0f, 1, 0, 0, Sector::SkinnyToMuscle, {0, 1, 2, 0}, {0, 1, 0, 0}},
        {1.0f, 0.0f, 0, 1, 0, Sector::SkinnyToMuscle, {0, 1, 2, 0}, {0, 0, 1, 0}},
        {0.3f, 1.0f, 0, 0, 1, Sector::SkinnyToFat, {0, 1, 3, 0}, {0, 0, 1, 0}},
        {0.5f, 0.0f, 0.5f, 0.5f, 0, Sector::SkinnyToMuscle, {0, 1, 2, 0}, {0, 0.5f, 0.5f, 0}},
        {0.0f, 0.5f, 0.5f, 0, 0.5f, Sector::SkinnyToFat, {0, 1, 3, 0}, {0, 0.5f, 0.5f, 0}},
        {0.75f, 0.5f, 0, 0.25f, 0.375f, Sector::MuscleToFat, {0, 2, 3, 0}, {0.375f, 0.25f, 0.375f, 0}},
        {0.25f, 0.25f, 0.375f, 0, 0.0625f, Sector::SkinnyToFat, {0, 1, 3, 0}, {0.5625f, 0.375f, 0.0625f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.muscle) + "/" + std::to_string(c.fat));
        const auto weights =
            BodyType::BlendWeights::DetectFromTrianglePos(BodyType::CalcTrianglePos(c.muscle, c.fat));
        EXPECT_EQ(weights.Sector, c.sector);
        EXPECT_NEAR(weights.Skinny, c.skinny, Tolerance);
        EXPECT_NEAR(weights.Muscle, c.muscleW, Tolerance);
        EXPECT_NEAR(weights.Fat, c.fatW, Tolerance);

        // A new body for each case, so no weight or material property is carried over from the
        // previous one.
        auto* body = MakeBody(3);
        const Engine::Vector3 result = BodyType::SetBlendShapesAndMaterial(*body, c.muscle, c.fat);
        EXPECT_NEAR(result.x, c.skinny, Tolerance);
        // Blend shapes run from 0 to 100 while the weights run from 0 to 1, so 0.375 becomes 37.5.
        // The shape order is skinny, muscle, fat.
        EXPECT_NEAR(body->GetBlendShapeWeight(0), c.skinny * 100.0f, 1e-4f);
        EXPECT_NEAR(body->GetBlendShapeWeight(1), c.muscleW * 100.0f, 1e-4f);
        EXPECT_NEAR(body->GetBlendShapeWeight(2), c.fatW * 100.0f, 1e-4f);
        // Read after the call on purpose: by now the renderer holds a material other than the one
        // MakeBody assigned, as the last check in the loop confirms.
        const Engine::Material& own = *body->SharedMaterial();
        EXPECT_EQ(own.GetVector(BodyType::ArrayIDsProp().ID()), c.ids);
        const Engine::Vector4 w = own.GetVector(BodyType::ArrayWeightsProp().ID());
        EXPECT_NEAR(w.x, c.texWeights.x, Tolerance);
        EXPECT_NEAR(w.y, c.texWeights.y, Tolerance);
        EXPECT_NEAR(w.z, c.texWeights.z, Tolerance);
        EXPECT_EQ(w.w, 0.0f);
        EXPECT_FALSE(shared->HasProperty(BodyType::ArrayIDsProp().ID()))
            << "the shared asset is never written";
    }
    // These numbers agree with a triangle centred on the origin with its corners at distance 1,
    // muscle on top, fat at the lower right and skinny at the lower left: x = 0.866 * (0.5 -
    // 0.125) and y = 0.375 - 0.5 * (0.125 + 0.5).
    const Engine::Vector2 p = BodyType::CalcTrianglePos(0.75f, 0.5f);
    EXPECT_NEAR(p.x, 0.3248f, 1e-4f);
    EXPECT_NEAR(p.y, 0.0625f, 1e-6f);
}

TEST_F(BodyShadingTest, MeshWithFewerThanThreeBlendShapesKeepsThemButGetsTheMaterial) {
    auto* body = MakeBody(2);
    BodyType::SetBlendShapesAndMaterial(*body, 0.5f, 0.0f);
    EXPECT_EQ(body->GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(body->GetBlendShapeWeight(1), 0.0f);
    // The texture weights don't depend on the mesh: 0.5/0 lies halfway between skinny and muscle,
    // so each of them gets 0.5.
    const Engine::Vector4 w = body->SharedMaterial()->GetVector(BodyType::ArrayWeightsProp().ID());
    EXPECT_NEAR(w.y, 0.5f, Tolerance);
    EXPECT_NEAR(w.z, 0.5f, Tolerance);
    BodyType::BlendWeights broken;
    // The casts in this table of sectors have no entry for 3, so the value must be refused with an
    // exception instead of picking some texture layers.
    broken.Sector = static_cast<Sector>(3);
    EXPECT_THROW(BodyType::SetMaterialParamsOnly(*body, broken), std::out_of_range);
}

TEST_F(BodyShadingTest, ColourSlotsWriteTheirPropertiesAndRefuseSlotsOutOfRange) {
    auto material = std::make_shared<Engine::Material>("Cloak");
    const std::vector<std::shared_ptr<Engine::Material>> materials{material};
    // The pattern is stored by its position in the list plus 0.125: "thorns" has index 2, which
    // gives 2.125. The same call sets the recolour mode to 1 and writes the tint.
    ClothesColor::SetPatternTint(materials, 1, Engine::Color::Red(),
                                 PatternsStorage{{"plain", "stripes", "thorns"}}, "thorns");
    EXPECT_FLOAT_EQ(material->GetFloat("_ColorPatternID1"), 2.125f);
    EXPECT_FLOAT_EQ(material->GetFloat("_ModeRecolor1"), 1.0f);
    EXPECT_EQ(material->GetColor("_Tint1_Main"), Engine::Color::Red());
    ClothesColor::SetColorTint(materials, 1, Engine::Color::Blue());
    EXPECT_FLOAT_EQ(material->GetFloat("_ModeRecolor1"), 0.0f) << "a plain tint switches the pattern off";
    EXPECT_EQ(material->GetColor("_Tint1_Main"), Engine::Color::Blue());
    // Slot 5 takes a tint but has no pattern, so no recolour mode may be written for it. Pattern
    // slots end at 2, tint and emission slots at 7.
    ClothesColor::SetColorTint(materials, 5, Engine::Color::Green());
    EXPECT_FALSE(material->HasProperty(Engine::Shader::PropertyToID("_ModeRecolor5")));
    ClothesColor::SetColorEmission(materials, 7, Engine::Color::White());
    EXPECT_EQ(material->GetColor("_Em7_Main"), Engine::Color::White());

    struct Bad {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    const std::vector<Bad> bad{
        {"tint 9", [&] { ClothesColor::SetColorTint(materials, 9, Engine::Color::Red()); },
         "Wrong color-ID (tint): 9. Expected: 0-7."},
        {"emission 8", [&] { ClothesColor::SetColorEmission(materials, 8, Engine::Color::Red()); },
         "Wrong color-ID (emission): 8. Expected: 0-7."},
        {"pattern 3",
         [&] {
             ClothesColor::SetPatternTint(materials, 3, Engine::Color::Red(), PatternsStorage{{"plain"}},
                                          "plain");
         },
         "Wrong color-ID (pattern+tint): 3. Expected: 0-2."},
    };
    // A call that returns normally is reported as a failure, and an exception of another type
    // leaves the loop and fails the test. The message is compared in full because it names the
    // kind of slot and its valid range.
    for (const Bad& b : bad) {
        try {
            b.call();
            ADD_FAILURE() << b.what << " accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), b.message) << b.what;
        }
    }
    EXPECT_FALSE(material->HasProperty(Engine::Shader::PropertyToID("_Tint9_Main"))) << "nothing written";
}

}  // namespace
}  // namespace RenderingTests
