/*
 * Checks how characters near the camera change to fade materials and how dissolve transitions
 * drive the same materials. The manager counts down a refresh timer for a registered
 * NearCamFadeObject; when it runs out, the distance is measured, the renderer swaps between its
 * base material and a converted copy, and a new delay is drawn according to distance. Time moves
 * only through Frames, and delays come from a scripted random source, so the timings repeat
 * exactly. Shared base materials must come through unchanged, because other renderers may use
 * them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/MainCamera.h"
#include "Engine/Material.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Rendering/Dissolved.h"
#include "Rendering/GlobalShading.h"
#include "Rendering/NearCamFadeManager.h"
#include "Rendering/NearCamFadeObject.h"
#include "Rendering/RenderingModuleConfig.h"
#include "RenderingFixture.h"
#include "Tasks/Task.h"

namespace RenderingTests {
namespace {

using Engine::Vector3;
using namespace Rendering;

// Draws the lower end of every range and notes which range was asked for.
class ScriptedRandom final : public Engine::RandomSource {
public:
    // Records the bounds before answering, so a test can check both the range that was requested
    // and the value that came back.
    float Range(float min, float max) override {
        asked.emplace_back(min, max);
        return pickMax ? max : min;
    }
    bool pickMax = false;
    std::vector<std::pair<float, float>> asked;
};

constexpr const char* LitShader = "Characters/Lit";
constexpr const char* FadeShader = "Characters/LitFade";
constexpr const char* DissolveShader = "Characters/LitDissolve";

// Returns a fresh config on each call, so a test may add rules to its own without affecting the
// manager's. SetSqrValues comes after the switch distance is assigned, since distances are
// compared squared: 2 becomes 4.
std::shared_ptr<RenderingModuleConfig> Config() {
    auto config = std::make_shared<RenderingModuleConfig>();
    config->fadeSwitchDistance = 2.0f;
    config->fadeShaders.push_back({LitShader, FadeShader, {{"DITHER_ON", true}}, {}});
    config->dissolveShaders.push_back({LitShader, DissolveShader, {}, {}});
    config->SetSqrValues();
    return config;
}

class NearCamFadeTest : public RenderingFixture {
protected:
    // Config and random source are in place before the first frame, in which the manager starts.
    // The camera's object is tagged before its component is added, so the camera can be found as
    // the main one from the beginning.
    void SetUp() override {
        RenderingFixture::SetUp();
        auto* managerObject = Engine::GameObject::Create("NearCamFade");
        manager = managerObject->AddComponent<NearCamFadeManager>();
        manager->SetModuleConfig(Config());
        manager->SetRandomSource(&random);
        auto* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        Frames(1);
    }

    // A character whose body part is at z in front of the camera, with one lit material.
    Engine::MeshRenderer* MakeCharacter(float z, const char* bodyTag = "Body") {
        auto* root = Engine::GameObject::Create("Hero");
        auto* body = Engine::GameObject::Create("BodyMesh", root->GetTransform());
        body->SetTag(bodyTag);
        body->GetTransform()->SetPosition({0, 0, z});
        auto* renderer = body->AddComponent<Engine::MeshRenderer>();
        renderer->SetLocalBounds(Engine::Bounds({0, 0, 0}, {1, 1, 1}));
        baseMaterial = std::make_shared<Engine::Material>("Skin");
        baseMaterial->SetShaderName(LitShader);
        baseMaterial->SetColor("_BaseColor", Engine::Color::Red());
        renderer->SetSharedMaterial(baseMaterial);
        fader = root->AddComponent<NearCamFadeObject>();
        Frames(1);  // starts and registers
        return renderer;
    }

    // Handed to the manager by pointer, so it has to live as long as the manager may draw from it.
    ScriptedRandom random;
    NearCamFadeManager* manager = nullptr;
    Engine::Camera* camera = nullptr;
    NearCamFadeObject* fader = nullptr;
    std::shared_ptr<Engine::Material> baseMaterial;
};

// Distances are squared, so the bounds 49, 64 and 100 stand for 7, 8 and 10 units. A bound itself
// belongs to the nearer, faster band: 49 asks for 0.01 to 0.05 s, 49.5 for 0.1 to 0.5 s. The last
// band has no upper end, as the row close to the largest float shows.
TEST_F(NearCamFadeTest, RefreshDelayComesFromTheBandOfTheDistanceWithBoundsInTheNearerBand) {
    struct Case {
        float sqrDistance;
        float min, max;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 0.01f, 0.05f},
                                           {49.0f, 0.01f, 0.05f},
                                           {49.5f, 0.1f, 0.5f},
                                           {64.0f, 0.1f, 0.5f},
                                           {64.5f, 0.5f, 1.0f},
                                           {100.0f, 0.5f, 1.0f},
                                           {100.5f, 1.0f, 3.0f},
                                           {3.0e38f, 1.0f, 3.0f}}) {
        random.asked.clear();
        EXPECT_FLOAT_EQ(manager->RefreshTimeForSqrDistance(c.sqrDistance), c.min) << c.sqrDistance;
        ASSERT_EQ(random.asked.size(), 1u);
        EXPECT_FLOAT_EQ(random.asked[0].second, c.max) << c.sqrDistance;
    }
}

TEST_F(NearCamFadeTest, StartingManagerWritesTheGlobalFadeAndSwitchingOffZeroesIt) {
    EXPECT_FLOAT_EQ(NearCamFadeSettings::DistanceOffset(), 0.5f);
    EXPECT_FLOAT_EQ(NearCamFadeSettings::DistanceRange(), 1.0f);
    // Disabling has to zero the shared settings, as shaders would otherwise go on fading with the
    // last values written.
    manager->SetEnabled(false);
    EXPECT_EQ(NearCamFadeSettings::DistanceOffset(), 0.0f);
    EXPECT_EQ(NearCamFadeSettings::DistanceScale(), 0.0f);
    manager->SetEnabled(true);
    EXPECT_FLOAT_EQ(NearCamFadeSettings::DistanceScale(), 1.0f);
}

TEST_F(NearCamFadeTest, RegisteringTwiceKeepsOneEntryAndDrawsTheTimerOnce) {
    MakeCharacter(10.0f);
    EXPECT_TRUE(manager->IsRegistered(fader));
    random.asked.clear();
    manager->Register(fader);
    // A second Register must not draw a new delay; repeated calls could otherwise keep pushing the
    // next refresh back.
    EXPECT_TRUE(random.asked.empty());
    // Deactivating both unregisters the fader and drops its render materials; activating registers
    // it afresh.
    fader->Deactivate();
    EXPECT_FALSE(manager->IsRegistered(fader));
    EXPECT_EQ(fader->RenderMaterials(), nullptr);
    manager->Unregister(fader);  // not registered: nothing
    fader->Activate();
    EXPECT_TRUE(manager->IsRegistered(fader));
}

TEST_F(NearCamFadeTest, BodyNearTheCameraSwapsToFadeCopiesAndWritesItsDepthThenSwapsBackWhenFar) {
    auto* renderer = MakeCharacter(1.5f);
    Frames(3);  // the near-band delay (0.01 s here) runs out
    ASSERT_TRUE(fader->IsOnFade());
    const auto fadeMaterial = renderer->SharedMaterial();
    ASSERT_NE(fadeMaterial, baseMaterial) << "a converted copy, never the shared base";
    EXPECT_EQ(fadeMaterial->ShaderName(), FadeShader);
    EXPECT_TRUE(fadeMaterial->IsKeywordEnabled("DITHER_ON"));
    EXPECT_EQ(fadeMaterial->GetColor("_BaseColor"), Engine::Color::Red()) << "properties copied";
    // The depth goes only to the copy. Written to the shared base, it would reach other renderers
    // using that material.
    EXPECT_FALSE(baseMaterial->HasProperty(NearCamFadeSettings::MatDepthProperty().ID()));
    // The nearest corner of the unit box is 1 unit in front of the camera.
    EXPECT_FLOAT_EQ(fadeMaterial->GetFloat(NearCamFadeSettings::MatDepthProperty().ID()), 1.0f);
    EXPECT_FLOAT_EQ(fadeMaterial->GetFloat(NearCamFadeSettings::MatSetProperty().ID()), 1.0f);

    // Depth moves are written only beyond 0.1, and clamped to 0-2.
    auto* body = renderer->GetTransform();
    struct Move {
        float z;
        float written;
    };
    // A move is compared with the last written depth, not the last measured one. 1.58 gives 1.08,
    // only 0.08 from 1.0, and is skipped; 1.65 gives 1.15, which is 0.15 from the written 1.0
    // though just 0.07 from the previous position. 0.2 puts the near face behind the camera, at
    // -0.3, and is clamped to 0.
    for (const Move& m : std::vector<Move>{{1.58f, 1.0f}, {1.65f, 1.15f}, {0.2f, 0.0f}, {2.0f, 1.5f}}) {
        body->SetPosition({0, 0, m.z});
        Frames(1);
        EXPECT_FLOAT_EQ(fadeMaterial->GetFloat(NearCamFadeSettings::MatDepthProperty().ID()), m.written)
            << m.z;
    }
    body->SetPosition({0, 0, 4.0f});
    Frames(3);  // beyond the switch distance of 2
    EXPECT_FALSE(fader->IsOnFade());
    EXPECT_EQ(renderer->SharedMaterial(), baseMaterial);

    body->SetPosition({0, 0, 1.0f});
    Frames(60);
    ASSERT_TRUE(fader->IsOnFade());
    // Compares pointers: a second approach must not convert the material again.
    EXPECT_EQ(renderer->SharedMaterial(), fadeMaterial) << "the copy is made once and reused";
    fader->Deactivate();
    EXPECT_EQ(renderer->SharedMaterial(), baseMaterial) << "deactivating restores the base at once";
}

// The switch uses the distance to the body's centre, 2 x 2 = 4, whereas the depth is taken from
// the nearest corner of the box, which here would be at 1.5. Equality counts as near.
TEST_F(NearCamFadeTest, SquaredDistanceEqualToTheSwitchDistanceCountsAsNear) {
    MakeCharacter(2.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(fader->SqrDistance(), 4.0f);
    EXPECT_TRUE(fader->IsOnFade());
}

// With nothing to measure the squared distance stays at the largest float, so the character counts
// as far although its mesh is 1 unit away.
TEST_F(NearCamFadeTest, OnlyRenderersTaggedBodyAreMeasured) {
    MakeCharacter(1.0f, "Untagged");
    Frames(3);
    EXPECT_EQ(fader->SqrDistance(), std::numeric_limits<float>::max());
    EXPECT_FALSE(fader->IsOnFade());
}

TEST_F(NearCamFadeTest, CameraJumpOfMoreThan25UnitsCutsLongDelaysShort) {
    MakeCharacter(50.0f);
    Frames(3);
    random.pickMax = true;
    Frames(1);
    // Far: the next delay is drawn from the far band.
    fader->SetRefreshTimer(2.5f);
    struct Case {
        float move;
        bool cut;
    };
    float x = 0.0f;
    // The limit is exclusive: 25 leaves the timer running, 25.01 cuts it. Moves add up in x
    // because a jump is measured from the camera's previous position, so the second row goes to
    // 50.01, not back to 25.01.
    for (const Case& c : std::vector<Case>{{25.0f, false}, {25.01f, true}}) {
        fader->SetRefreshTimer(2.5f);
        x += c.move;
        camera->GetTransform()->SetPosition({x, 0, 0});
        Frames(1);
        if (c.cut)
            EXPECT_LT(fader->RefreshTimer(), 0.05f) << c.move;
        else
            EXPECT_GT(fader->RefreshTimer(), 2.0f) << c.move;
    }
}

TEST_F(NearCamFadeTest, SwitchedOffManagerNeitherRefreshesNorMeasures) {
    MakeCharacter(10.0f);
    manager->SetEnabled(false);
    fader->SetRefreshTimer(0.03f);
    // Puts the camera half a unit from the body, well inside the switch distance, so the missing
    // fade is due to the disabled manager and not to the distance.
    camera->GetTransform()->SetPosition({0, 0, 9.5f});
    Frames(10);
    EXPECT_FALSE(fader->IsOnFade());
    EXPECT_FLOAT_EQ(fader->RefreshTimer(), 0.03f) << "the timers stop where they are";
    manager->SetEnabled(true);
    // The remaining 0.03 s now runs out and the pending measurement is made, without the character
    // registering again.
    Frames(3);
    EXPECT_TRUE(fader->IsOnFade());
}

TEST_F(NearCamFadeTest, DissolveForcesTheFadeAndScalesTheDepthByWhatIsLeft) {
    auto* renderer = MakeCharacter(30.0f);
    // Must be set before Dissolve is called, which then finishes inside the call without needing a
    // frame.
    fader->_transitionTime = 0.0f;
    auto done = fader->Dissolve();
    EXPECT_TRUE(done.IsCompleted()) << "a transition of no length completes at once";
    EXPECT_FLOAT_EQ(fader->Progress(), 1.0f);
    // At 30 units the current delay comes from the slowest band, at least 1 s; a short timer
    // brings the refresh into the next two frames.
    fader->SetRefreshTimer(0.01f);
    Frames(2);
    ASSERT_TRUE(fader->IsOnFade()) << "on fade although far";
    // The depth is multiplied by the part not yet dissolved: at progress 1 nothing is left, so it
    // is 0 whatever the distance.
    EXPECT_EQ(renderer->SharedMaterial()->GetFloat(NearCamFadeSettings::MatDepthProperty().ID()), 0.0f);
}

TEST_F(NearCamFadeTest, NewTransitionCancelsTheRunningOneWithoutCompletion) {
    MakeCharacter(30.0f);
    auto dissolve = fader->Dissolve();
    Frames(5, 0.02f);  // 0.1 s of 0.25
    EXPECT_GT(fader->Progress(), 0.0f);
    EXPECT_LT(fader->Progress(), 1.0f);
    auto undissolve = fader->Undissolve();
    // At 0.1 s of 0.25 the dissolve stood at about 0.4; the new transition does not continue from
    // there but jumps to 1 and runs down to 0.
    EXPECT_FLOAT_EQ(fader->Progress(), 1.0f) << "starts from its own start value";
    Frames(1);
    // The cancelled task still ends, so code awaiting it is not left hanging.
    EXPECT_TRUE(dissolve.IsCompleted()) << "ended quietly";
    Frames(20);
    EXPECT_TRUE(undissolve.IsCompleted());
    EXPECT_FLOAT_EQ(fader->Progress(), 0.0f);
}

TEST_F(NearCamFadeTest, DissolvedKeepsItsVariantAtOneAndRestoresTheBaseAtZero) {
    auto* root = Engine::GameObject::Create("Model");
    auto* renderer = root->AddComponent<Engine::SkinnedMeshRenderer>();
    auto base = std::make_shared<Engine::Material>("Cloth");
    base->SetShaderName(LitShader);
    renderer->SetSharedMaterial(base);
    // Kept inactive until the config and transition time are set, so the component does not become
    // active half configured.
    root->SetActive(false);
    auto* dissolved = root->AddComponent<Dissolved>();
    dissolved->SetModuleConfig(Config());
    dissolved->_transitionTime = 0.1f;
    root->SetActive(true);

    auto out = dissolved->Dissolve();
    Frames(2, 0.02f);
    const auto variant = renderer->SharedMaterial();
    ASSERT_NE(variant, base);
    EXPECT_EQ(variant->ShaderName(), DissolveShader);
    // Two frames of 0.02 s out of 0.1 s give 0.4: the spread follows progress linearly.
    EXPECT_NEAR(variant->GetFloat("_Spread"), 0.4f, 1e-4f);
    Frames(5);
    EXPECT_TRUE(out.IsCompleted());
    // A full dissolve must keep the variant, because restoring the base would make the model
    // visible again.
    EXPECT_EQ(renderer->SharedMaterial(), variant) << "kept after a dissolve to 1";
    EXPECT_FLOAT_EQ(variant->GetFloat("_Spread"), 1.0f);
    EXPECT_FALSE(base->HasProperty(Engine::Shader::PropertyToID("_Spread"))) << "the shared base untouched";

    auto back = dissolved->Undissolve();
    Frames(7);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_EQ(renderer->SharedMaterial(), base);
}

TEST_F(NearCamFadeTest, MaterialWithoutVariantKeepsItsBaseAndLogsUnlessIgnored) {
    auto config = Config();
    auto other = std::make_shared<Engine::Material>("Hair");
    other->SetShaderName("Hair/Cards");
    // Without a rule the same pointer comes back, so callers can assign the result
    // unconditionally.
    EXPECT_EQ(config->BaseToFadeMaterial(other), other);
    EXPECT_EQ(log->Lines().back(), "Not found variant for Hair Hair/Cards");
    const auto lines = log->Lines().size();
    config->fadeShadersIgnore.push_back("Hair/Cards");
    EXPECT_EQ(config->BaseToFadeMaterial(other), other);
    // The ignore list silences only the message; the returned material is still the base.
    EXPECT_EQ(log->Lines().size(), lines);
    // A rule wins over the ignore list; the first of two rules for one shader is used.
    config->fadeShaders.push_back({"Hair/Cards", "Hair/Fade1", {}, {}});
    config->fadeShaders.push_back({"Hair/Cards", "Hair/Fade2", {}, {}});
    EXPECT_EQ(config->BaseToFadeMaterial(other)->ShaderName(), "Hair/Fade1");
}

TEST_F(NearCamFadeTest, ChangedBaseMaterialsRebuildTheConvertedSet) {
    auto* renderer = MakeCharacter(30.0f);
    RendererMaterialReferences references(renderer);
    EXPECT_TRUE(references.useRendererBounds);
    const auto config = Config();
    references.SetFade(*config);
    const auto first = renderer->SharedMaterial();
    // The base goes back on before the replacement is assigned and InitializeBase reads the
    // renderer, so a converted copy is never taken for a base.
    references.SetBase();
    auto replacement = std::make_shared<Engine::Material>("Scarred");
    replacement->SetShaderName(LitShader);
    renderer->SetSharedMaterial(replacement);
    references.InitializeBase();
    references.SetFade(*config);
    // The cached copy of the old base must not be reused; the new one carries the replacement's
    // name.
    EXPECT_NE(renderer->SharedMaterial(), first);
    EXPECT_EQ(renderer->SharedMaterial()->Name(), "Scarred");

    // Tagged "Body" but not a mesh or skinned renderer: not a body renderer.
    struct Other final : Engine::Renderer {};
    // It shares the tagged object with the mesh renderer, so only its type can exclude it.
    auto* odd = renderer->GetGameObject()->AddComponent<Other>();
    EXPECT_FALSE(RendererMaterialReferences(odd).useRendererBounds);
}

}  // namespace
}  // namespace RenderingTests
