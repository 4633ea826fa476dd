/*
 * Checks fabric overrides, the ghost switch, the logging of property ids and the components that
 * apply body shape and clothes settings to their renderers. The first tests call the static
 * functions on bare materials and read the properties back. The component tests fill in the fields
 * on an inactive object, activate it, and then step frames to see what is applied and which
 * components switch themselves off. Fabric records come from one storage built by the fixture.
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
#include "Engine/Shader.h"
#include "Rendering/ClothesColor.h"
#include "Rendering/ClothesFabric.h"
#include "Rendering/ClothesShadingComponents.h"
#include "RenderingFixture.h"

namespace RenderingTests {
namespace {

using namespace Rendering;

// Exact comparison is fine here: small whole numbers and whole numbers plus 0.125 have exact
// binary forms, so no rounding creeps in.
bool Equal(Engine::Vector4 a, Engine::Vector4 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

class ClothesFabricTest : public RenderingFixture {
protected:
    // Each record serves a case: "velvet" has the eight ids an override needs, "short" has one too
    // few, and "silk" occurs twice with different ids to show which record a lookup returns.
    std::shared_ptr<const FabricsStorage> fabrics = std::make_shared<FabricsStorage>(
        std::vector<FabricsStorage::ClothMaterial>{{"velvet", {1, 2, 3, 4, 5, 6, 7, 8}},
                                                   {"short", {1, 2, 3, 4, 5, 6, 7}},
                                                   {"silk", {0, 0, 0, 0, 0, 0, 0, 0}},
                                                   {"silk", {9, 9, 9, 9, 9, 9, 9, 9}}});
};

TEST_F(ClothesFabricTest, OverrideWritesBothVectorsThenSwitchesTheCoverOnAndDisableLeavesTheVectors) {
    auto a = std::make_shared<Engine::Material>("Coat");
    auto b = std::make_shared<Engine::Material>("Boots");
    // The null entry stands between two real materials, so the checks on b prove that it is
    // skipped and doesn't end the loop.
    ClothesFabric::FabricOverride({a, nullptr, b}, 2, *fabrics, "velvet");
    for (const auto& material : {a, b}) {
        // Ids 1 to 4 go to the A vector and 5 to 8 to the B vector, each raised by 0.125, so id 1
        // is stored as 1.125.
        EXPECT_TRUE(Equal(material->GetVector("_SubIDsACover2"), {1.125f, 2.125f, 3.125f, 4.125f}));
        EXPECT_TRUE(Equal(material->GetVector("_SubIDsBCover2"), {5.125f, 6.125f, 7.125f, 8.125f}));
        EXPECT_FLOAT_EQ(material->GetFloat("_ModeCover2"), 1.0f);
        EXPECT_FALSE(material->HasProperty(Engine::Shader::PropertyToID("_ModeCover1"))) << "other covers";
    }
    // Disabling resets the mode and nothing else that is checked here: the ids remain in the
    // material, so code that wants to know whether an override is active must look at the mode,
    // not at the vectors.
    ClothesFabric::DisableFabricOverride(*a, 2);
    EXPECT_FLOAT_EQ(a->GetFloat("_ModeCover2"), 0.0f);
    EXPECT_TRUE(Equal(a->GetVector("_SubIDsACover2"), {1.125f, 2.125f, 3.125f, 4.125f}));
    // A repeated name: the later record's ids, both names among the keys.
    ClothesFabric::FabricOverride(*a, 0, *fabrics, "silk");
    EXPECT_TRUE(Equal(a->GetVector("_SubIDsACover0"), {9.125f, 9.125f, 9.125f, 9.125f}));
    EXPECT_EQ(fabrics->Keys(), (std::vector<std::string>{"velvet", "short", "silk", "silk"}));
    std::vector<std::uint32_t> ids;
    EXPECT_FALSE(fabrics->TryGet("wool", ids));
    // The lookup hands out a record of the wrong length without complaint. The count is checked by
    // FabricOverride, as the next test shows.
    ASSERT_TRUE(fabrics->TryGet("short", ids));
    EXPECT_EQ(ids.size(), 7u);
}

// Covers both kinds of refusal, a cover index beyond 3 and a fabric that can't be used, and then
// verifies that the material was left untouched.
TEST_F(ClothesFabricTest, RefusedOverridesWriteNothing) {
    auto material = std::make_shared<Engine::Material>("Coat");
    struct Bad {
        const char* what;
        std::function<void()> call;
        // A std::string, so that EXPECT_EQ compares it with what() by content. Two char pointers
        // would be compared by address.
        std::string message;
    };
    const std::vector<Bad> bad{
        {"cover 4", [&] { ClothesFabric::FabricOverride({material}, 4, *fabrics, "velvet"); },
         "Wrong fabric-ID: 4. Expected: 0-3."},
        {"disable cover 4", [&] { ClothesFabric::DisableFabricOverride({material}, 4); },
         "Wrong fabric-ID: 4. Expected: 0-3."},
        {"unknown fabric", [&] { ClothesFabric::FabricOverride({material}, 1, *fabrics, "wool"); },
         "No fabric with 'wool' name in config"},
        {"seven ids", [&] { ClothesFabric::FabricOverride({material}, 1, *fabrics, "short"); },
         "Fabric short has a wrong number of IDs"},
    };
    for (const Bad& b : bad) {
        try {
            b.call();
            ADD_FAILURE() << b.what << " accepted";
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), b.message) << b.what;
        }
    }
    // Cover 1 was the target of the unknown and the seven-id fabric. Its A vector could have been
    // filled from the first four ids of "short", so its absence shows that the count is checked
    // before anything is written.
    for (const char* property : {"_ModeCover1", "_SubIDsACover1", "_SubIDsBCover1", "_ModeCover4"})
        EXPECT_FALSE(material->HasProperty(Engine::Shader::PropertyToID(property))) << property;
}

TEST_F(ClothesFabricTest, GhostSwitchAndTheSlotIdLogs) {
    Engine::Material material("Ghost");
    GhostShading::SetState(material, true);
    EXPECT_FLOAT_EQ(material.GetFloat("_GhostDrawMode"), 1.0f);
    GhostShading::SetState(material, false);
    EXPECT_FLOAT_EQ(material.GetFloat("_GhostDrawMode"), 0.0f);

    ClothesColor::DebugShaderPropIDs_PatternID();
    ClothesColor::DebugShaderPropIDs_EmColor();
    // Property ids are handed out at run time, so the expected log text is put together from the
    // ids in force and not from fixed numbers.
    const auto id = [](const std::string& name) {
        return std::to_string(Engine::Shader::PropertyToID(name));
    };
    EXPECT_TRUE(log->Contains("Shader property-IDs for <pattern ID>: [" + id("_ColorPatternID0") + ", " +
                              id("_ColorPatternID1") + ", " + id("_ColorPatternID2") + "]"));
    // Tests both ends of the list, slot 0 right after the bracket and slots 6 and 7 before the
    // closing one. The slots between them are not compared.
    EXPECT_TRUE(log->Contains("Shader property-IDs for <em color>: [" + id("_Em0_Main") + ", ") &&
                log->Contains(id("_Em6_Main") + ", " + id("_Em7_Main") + "]"));
}

TEST_F(ClothesFabricTest, BodyTypeComponentShapesItsRenderersAndStaysOnlyToSetEveryFrame) {
    auto* object = Engine::GameObject::Create("Body");
    // Inactive while it is being set up: the components act on activation and would otherwise run
    // with their default fields.
    object->SetActive(false);
    auto* renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Engine::Mesh>("body");
    mesh->SetBlendShapeCount(3);
    renderer->SetSharedMesh(mesh);
    renderer->SetSharedMaterial(std::make_shared<Engine::Material>("Skin"));
    auto* once = object->AddComponent<SetBodyTypeComp>();
    once->muscle = 0.5f;
    once->fat = 0.0f;
    auto* everyFrame = object->AddComponent<SetBodyTypeComp>();
    everyFrame->setEveryFrame = true;
    everyFrame->setMaterial = false;
    everyFrame->muscle = 0.0f;
    everyFrame->fat = 0.0f;
    // Kept off during activation, or its skinny setting of 0/0 would compete with the 0.5/0 of the
    // other component on the same renderer.
    everyFrame->SetEnabled(false);
    object->SetActive(true);
    // Without setEveryFrame the component applies its values once on activation and then disables
    // itself. 0.5/0 is halfway between skinny and muscle, so both weights are 0.5 and blend shape
    // 1 stands at 50.
    EXPECT_FALSE(once->Enabled());
    EXPECT_NEAR(once->debugWeights.x, 0.5f, 2e-6f);
    EXPECT_NEAR(once->debugWeights.y, 0.5f, 2e-6f);
    EXPECT_NEAR(renderer->GetBlendShapeWeight(1), 50.0f, 1e-4f);
    EXPECT_TRUE(Equal(renderer->GetMaterial().GetVector("_BodyTexArrayIDs"), {0, 1, 2, 0}));

    everyFrame->SetEnabled(true);
    // Two frames, to show that this component is still enabled after it has run. 0/0 is pure
    // skinny, which puts blend shape 0 at 100.
    Frames(2);
    EXPECT_TRUE(everyFrame->Enabled());
    EXPECT_NEAR(renderer->GetBlendShapeWeight(0), 100.0f, 1e-4f) << "the skinny corner, every frame";
    // The field is changed without any call to the component, so the new weight proves that it
    // reads its fields again on the next frame.
    everyFrame->muscle = 1.0f;
    Frames(1);
    EXPECT_NEAR(renderer->GetBlendShapeWeight(1), 100.0f, 1e-4f);

    // Nothing to shape: one warning, and it goes off even when asked to run every frame.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<SetBodyTypeComp>();
    // This object was active when the component was added, so the component has already run and
    // given up without a frame being stepped.
    EXPECT_FALSE(bare->Enabled());
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Warning, "SetBodyTypeComp Bare: no SkinnedMeshRenderer found"));
}

// Puts a fabric and a colour component on one object, so both write to the same material and must
// leave each other's properties alone.
TEST_F(ClothesFabricTest, ClothesComponentsActOnTheirOwnRenderersByTheirModes) {
    auto* object = Engine::GameObject::Create("Cloak");
    object->SetActive(false);
    auto shared = std::make_shared<Engine::Material>("Cloth");
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(shared);
    auto* fabric = object->AddComponent<SetClothesFabricComp>();
    fabric->config = fabrics;
    fabric->overrideID = 1;
    fabric->fabricName = "velvet";
    fabric->autoOverride = true;
    auto* color = object->AddComponent<SetClothesColorComp>();
    // "thorns" has index 1 in this list, which gives the stored pattern value 1.125 checked below.
    color->config = std::make_shared<PatternsStorage>(PatternsStorage{{"plain", "thorns"}});
    color->tintID = 2;
    color->color = Engine::Color::Red();
    color->patternName = "thorns";
    color->autoUpdate = SetClothesColorComp::AutoUpdateMode::AsPatternTint;
    object->SetActive(true);
    Frames(1);
    const auto materials = color->Materials();
    // Stops the test here if the count is wrong, since the lines below index the first element.
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_NE(materials[0], shared) << "the renderer's own instance, not the shared material";
    EXPECT_FLOAT_EQ(materials[0]->GetFloat("_ModeCover1"), 1.0f);
    EXPECT_FLOAT_EQ(materials[0]->GetFloat("_ColorPatternID2"), 1.125f);
    EXPECT_EQ(materials[0]->GetColor("_Tint2_Main"), Engine::Color::Red());
    EXPECT_FALSE(shared->HasProperty(Engine::Shader::PropertyToID("_ModeCover1")));

    fabric->DisableOverride();
    EXPECT_FLOAT_EQ(materials[0]->GetFloat("_ModeCover1"), 0.0f);
    // With both automatic modes off the components have no work left for later frames, so stepping
    // one frame must make them disable themselves.
    fabric->autoOverride = false;
    color->autoUpdate = SetClothesColorComp::AutoUpdateMode::No;
    Frames(1);
    EXPECT_FALSE(fabric->Enabled());
    EXPECT_FALSE(color->Enabled());
}

}  // namespace
}  // namespace RenderingTests
