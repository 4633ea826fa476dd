/*
 * Checks the impostor configuration from device detection down to a single LOD group. A device
 * name and its memory give a tier, the tier selects a QualitySetting, and the preset's thresholds
 * decide whether a LOD group gets an impostor range and at which resolution. GlobalManager keeps
 * the registered device and the scene's camera, light and manager in static state, so the tests
 * register devices and scene pieces in different orders and the fixture resets that state around
 * them. Expected results are literals, not values computed with the code under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Impostors.h"
#include "Engine/LODGroup.h"
#include "Engine/Light.h"
#include "Engine/Transform.h"
#include "Rendering/DeviceClassifier.h"
#include "Rendering/GlobalManager.h"
#include "Rendering/ImpostorComponents.h"
#include "Rendering/ImpostorQuality.h"
#include "RenderingFixture.h"

namespace RenderingTests {
namespace {

using namespace Rendering;
using Engine::ImpostorLODGroup;
using Res = ImpostorResolution;
using Tier = ImpostorsDeviceTier;

// Tests that never touch GlobalManager use this fixture too; the reset costs them nothing and
// keeps the static state equal at the start of each test.
class ImpostorsTest : public RenderingFixture {
protected:
    void SetUp() override {
        RenderingFixture::SetUp();
        GlobalManager::Reset();
    }
    // The reset runs before the base TearDown, in the reverse order of SetUp, so the static state
    // lets go of scene pieces before the base fixture finishes.
    void TearDown() override {
        GlobalManager::Reset();
        RenderingFixture::TearDown();
    }
};

// Rows sit on both sides of each memory bound: 3990 is still black-listed and 3991 is Low, 4401
// Low and 4402 Normal, 9990 Normal and 9991 Top. The listed name matters only up to 4098 Mb, where
// other devices would already be Low; from 4099 on the Galaxy A31 is graded by memory alone.
TEST_F(ImpostorsTest, DeviceTierFollowsTheSevenRulesInOrder) {
    struct Case {
        const char* device;
        std::uint32_t mb;
        Tier tier;
    };
    for (const Case& c : std::vector<Case>{{"Pixel 7", 3990, Tier::BlackList},
                                           {"Pixel 7", 3991, Tier::Low},
                                           {"Pixel 7", 4401, Tier::Low},
                                           {"Pixel 7", 4402, Tier::Normal},
                                           {"Pixel 7", 9990, Tier::Normal},
                                           {"Pixel 7", 9991, Tier::Top},
                                           {"  galaxy   A31 ", 4098, Tier::BlackList},
                                           {"GALAXY\ta31", 4096, Tier::BlackList},
                                           {"Galaxy A31", 4099, Tier::Low},
                                           {"Galaxy A31", 12000, Tier::Top},
                                           {"", 6000, Tier::Normal},
                                           {"Galaxy A31", 100, Tier::BlackList}}) {
        EXPECT_EQ(DeviceClassifier::DetectDeviceTier(c.device, c.mb), c.tier) << c.device << " " << c.mb;
    }
    // Matching works on a cleaned name: lower case, ends trimmed, and a run of spaces, tabs or
    // newlines reduced to one space. That is why differently typed spellings hit the same
    // black-list entry above.
    EXPECT_EQ(DeviceClassifier::CleanupDeviceString("  Galaxy \t  A31\n"), "galaxy a31");
}

TEST_F(ImpostorsTest, TierIsUnreadableBeforeADeviceIsRegistered) {
    EXPECT_EQ(GlobalManager::Device(), nullptr);
    EXPECT_EQ(GlobalManager::EnabledGlobal(), BoolOrUndefined::Undefined);
    // A try block is used instead of EXPECT_THROW because the message is checked as well.
    // ADD_FAILURE catches the case where the call returns normally.
    try {
        GlobalManager::DeviceTier();
        ADD_FAILURE() << "read a tier without a device";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[Impostors] Device tier is accessed before device itself is registered.");
    }
    EXPECT_EQ(GlobalManager::LogDeviceString(), "<null>");
    GlobalManager::RegisterDevice("  Phone X  ", 6144);
    // The stored name is trimmed but keeps its capitals, unlike the cleaned form used for
    // matching.
    EXPECT_EQ(GlobalManager::Device()->Device(), "Phone X");
    EXPECT_EQ(GlobalManager::LogDeviceString(), "<Phone X> / 6144 Mb (Tier: Normal)");
    EXPECT_EQ(GlobalManager::EnabledGlobal(), BoolOrUndefined::On);
    EXPECT_EQ(&RuntimeConfigurator::ActiveQuality(), &QualitySetting::Normal());
    // A second registration replaces the first and the active preset follows: 2048 Mb is below the
    // black-list bound, so the global state turns Off, which is distinct from the Undefined of no
    // device.
    GlobalManager::RegisterDevice("Old", 2048);
    EXPECT_EQ(GlobalManager::EnabledGlobal(), BoolOrUndefined::Off);
    EXPECT_EQ(&RuntimeConfigurator::ActiveQuality(), &QualitySetting::Disabled());
}

// A scene with the four set-up pieces, handed in by their components.
struct Scene {
    // Parent of the manager's object; created inactive, so the manager cannot run until the set-up
    // activates it.
    Engine::GameObject* main;
    Engine::CameraImpostorsManager* manager;
    Engine::Camera* camera;
    Engine::Light* light;
};

// Builds the camera and light on active objects, so their setter components hand them in straight
// away. The manager is only created here; the caller has to register it, either through a
// component or by calling SetCameraManager.
Scene MakeScene() {
    Scene scene{};
    scene.main = Engine::GameObject::Create("Impostors");
    scene.main->SetActive(false);
    auto* managerObject = Engine::GameObject::Create("Manager", scene.main->GetTransform());
    scene.manager = managerObject->AddComponent<Engine::CameraImpostorsManager>();
    // Switched off by hand, so a manager found enabled later must have been enabled by the set-up
    // logic.
    scene.manager->SetEnabled(false);
    auto* cameraObject = Engine::GameObject::Create("Camera");
    scene.camera = cameraObject->AddComponent<Engine::Camera>();
    cameraObject->AddComponent<SetImpostorsCamera>();
    auto* lightObject = Engine::GameObject::Create("Sun");
    scene.light = lightObject->AddComponent<Engine::Light>();
    lightObject->AddComponent<SetImpostorsLight>();
    return scene;
}

TEST_F(ImpostorsTest, ManagerIsEnabledOnlyWithADeviceThatAllowsItAndACompleteSetUp) {
    Scene scene = MakeScene();
    auto* holder = Engine::GameObject::Create("Holder");
    // The holder stays inactive while val is assigned; otherwise the component would become active
    // with no manager to hand in.
    holder->SetActive(false);
    holder->AddComponent<SetImpostorsCameraManager>()->val = scene.manager;
    holder->SetActive(true);
    EXPECT_EQ(GlobalManager::RuntimeSetup::MainPrefab(), scene.main)
        << "the manager's parent became the main object";
    EXPECT_EQ(scene.manager->mainCamera.Get(), scene.camera);
    EXPECT_EQ(scene.manager->directionalLight.Get(), scene.light);
    EXPECT_FALSE(scene.manager->Enabled()) << "no device yet";
    EXPECT_EQ(GlobalManager::RuntimeSetup::EnabledInScene(), BoolOrUndefined::Undefined);
    EXPECT_FALSE(scene.main->ActiveSelf());

    // The device is the last missing piece here: registering it is enough to re-evaluate the
    // scene, with no explicit UpdateSceneSetup call.
    GlobalManager::RegisterDevice("Phone", 8000);
    EXPECT_TRUE(scene.main->ActiveSelf()) << "first enabling of the main object";
    EXPECT_TRUE(scene.manager->Enabled());
    EXPECT_EQ(GlobalManager::RuntimeSetup::EnabledInScene(), BoolOrUndefined::On);

    scene.light->GetGameObject()->SetActive(false);  // the light's setter takes it back
    EXPECT_EQ(GlobalManager::RuntimeSetup::Light(), nullptr);
    // The manager has its own light reference besides the one in RuntimeSetup. The setter emptied
    // the latter, so this one is cleared by hand, and the explicit update then makes the set-up
    // see that the light is gone.
    scene.manager->directionalLight = nullptr;
    GlobalManager::RuntimeSetup::UpdateSceneSetup();
    EXPECT_FALSE(scene.manager->Enabled()) << "incomplete again";

    // With the light back the set-up is complete again, so the Off state can only come from the
    // device: at 4000 Mb it is black-listed by name, since memory alone would make it Low.
    scene.light->GetGameObject()->SetActive(true);
    GlobalManager::RegisterDevice("Galaxy A31", 4000);
    EXPECT_EQ(GlobalManager::RuntimeSetup::EnabledInScene(), BoolOrUndefined::Off);
    EXPECT_FALSE(scene.manager->Enabled()) << "black-listed";
}

// Covers the opposite order, with the device known before the scene exists. The main object must
// not be activated even once, as the set-up is complete but the tier forbids it.
TEST_F(ImpostorsTest, BlackListedDeviceLeavesTheMainObjectAsTheSceneLeftIt) {
    GlobalManager::RegisterDevice("Tiny", 1000);
    Scene scene = MakeScene();
    GlobalManager::RuntimeSetup::SetCameraManager(scene.manager);
    EXPECT_FALSE(scene.main->ActiveSelf());
    EXPECT_FALSE(scene.manager->Enabled());
}

// For Normal the start minimum equals 0.0075 / (2/3) - 0.0005 = 0.01075. A last level that starts
// lower than this leaves no room for an impostor. The final table entry is at 1.0, so a transition
// up to full screen height finds a resolution.
TEST_F(ImpostorsTest, PresetsDeriveTheirThresholdsAndResolutionTables) {
    struct Case {
        const QualitySetting* preset;
        bool disabled;
        float lastLODStartMin;
        std::vector<std::pair<float, int>> table;
    };
    for (const Case& c : std::vector<Case>{
             {&QualitySetting::Disabled(), true, 6.4e7f, {{1.0f, 32}}},
             {&QualitySetting::Low(), false, 0.0395f, {{1.0f, 32}}},
             {&QualitySetting::Normal(), false, 0.01075f, {{0.04925f, 32}, {1.0f, 64}}},
             {&QualitySetting::Top(), false, 0.0073125f, {{0.047375f, 32}, {0.09425f, 64}, {1.0f, 128}}}}) {
        const QualitySetting& p = *c.preset;
        EXPECT_EQ(p.IsDisabled(), c.disabled) << p.ToString();
        // The tolerance is relative because the values span ten orders of magnitude: near 6.4e7
        // neighbouring floats are 4 apart, while at 0.0073 a fixed tolerance of that size would
        // accept anything.
        EXPECT_NEAR(p.lastLODStartMin_minusPrecision, c.lastLODStartMin, c.lastLODStartMin * 1e-5f)
            << p.ToString();
        // Asserted rather than expected, since the loop below indexes both tables by the expected
        // size.
        ASSERT_EQ(p.ResolutionTable().size(), c.table.size()) << p.ToString();
        for (std::size_t i = 0; i < c.table.size(); ++i) {
            EXPECT_FLOAT_EQ(p.ResolutionTable()[i].threshold, c.table[i].first) << p.ToString() << " " << i;
            EXPECT_EQ(static_cast<int>(p.ResolutionTable()[i].resolution), c.table[i].second) << p.ToString();
        }
    }
    EXPECT_EQ(QualitySetting::Normal().ToString(),
              "QualitySetting(ResolutionMax: 64, StretchLODMax: 10%, TransitionMax: 6.5%, OffPos: 0.5%, "
              "MaxSmallRatio: "
              "0.6666667)");
    // Swapped and out-of-range inputs are put in order and clamped.
    const QualitySetting odd(Res::_64, -1.0f, 0.0001f, 3.0f, 2.0f);
    EXPECT_FLOAT_EQ(odd.OffPos, 0.0005f);
    EXPECT_FLOAT_EQ(odd.TransitionMax, 1.0f);
    EXPECT_EQ(odd.StretchLODMax, 0.0f);
    EXPECT_FLOAT_EQ(odd.MaxSmallRatio, 1.0f);
}

// A threshold belongs to its own entry: 0.04925 still gives 32 in Normal, 0.0493 moves on to 64. A
// transition beyond the last threshold, such as 2.0, falls back to the preset's largest resolution
// instead of failing.
TEST_F(ImpostorsTest, ResolutionForATransitionIsTheFirstThresholdAtOrAboveIt) {
    struct Case {
        const QualitySetting* preset;
        float transition;
        Res resolution;
    };
    for (const Case& c : std::vector<Case>{{&QualitySetting::Normal(), 0.04925f, Res::_32},
                                           {&QualitySetting::Normal(), 0.0493f, Res::_64},
                                           {&QualitySetting::Top(), 0.047375f, Res::_32},
                                           {&QualitySetting::Top(), 0.09425f, Res::_64},
                                           {&QualitySetting::Top(), 0.0943f, Res::_128},
                                           {&QualitySetting::Top(), 2.0f, Res::_128},
                                           {&QualitySetting::Low(), 0.001f, Res::_32}}) {
        EXPECT_EQ(c.preset->DetectClosestMaxResolutionForFixedTransition(c.transition), c.resolution)
            << c.preset->ToString() << " " << c.transition;
    }
    // A value outside the enum is rejected with an exception, not mapped to a default preset.
    EXPECT_THROW(QualitySetting::FromTier(static_cast<Tier>(7)), std::out_of_range);
}

TEST_F(ImpostorsTest, BestThresholdStretchesTheLastLevelWithinThePresetsWindow) {
    struct Case {
        float start, end;
        bool valid;
        float threshold;
    };
    // Normal: ratio 2/3, stretch 0.1, transition max 0.065, min 0.0075.
    for (const Case& c : std::vector<Case>{{0.3f, 0.05f, true, 0.065f},
                                           {0.06f, 0.02f, true, 0.04f},
                                           {0.009f, 0.005f, false, 0.0f},
                                           {0.5f, 0.2f, false, 0.0f},
                                           {0.12f, 0.1f, true, 0.08f}}) {
        const ResolutionThreshold best = QualitySetting::Normal().FindBestThreshold(c.start, c.end);
        EXPECT_EQ(best.valid, c.valid) << c.start << "-" << c.end << " " << best.ToString();
        // The threshold has a meaning only when valid is set, so rejected rows do not compare it.
        if (c.valid) EXPECT_NEAR(best.threshold, c.threshold, 1e-6f) << c.start << "-" << c.end;
    }
    EXPECT_FALSE(QualitySetting::Disabled().FindBestThreshold(1.0f, 0.1f).valid);
}

// An object with a LOD group of the given levels, an impostor group and the one-shot set-up.
struct Scenery {
    Engine::GameObject* object;
    Engine::LODGroup* lods;
    ImpostorLODGroup* impostor;
};

// The set-up component is added last, after the levels, size and impostor group it works with.
// Passing false for withSetup lets a test change the impostor first or process the group directly.
Scenery MakeScenery(std::vector<float> heights, bool withSetup = true) {
    Scenery s{};
    s.object = Engine::GameObject::Create("Tree");
    s.object->GetTransform()->SetLocalScale({2, 2, 2});
    s.lods = s.object->AddComponent<Engine::LODGroup>();
    std::vector<Engine::LOD> levels;
    for (float h : heights) levels.push_back({h});
    s.lods->SetLODs(levels);
    s.lods->SetSize(4.0f);
    s.impostor = s.object->AddComponent<ImpostorLODGroup>();
    if (withSetup) s.object->AddComponent<SetImpostorLOD>();
    return s;
}

TEST_F(ImpostorsTest, SetUpComponentWaitsForTheStateThenConfiguresOnceAndGoesAway) {
    Scenery tree = MakeScenery({0.3f, 0.05f});
    Frames(3);
    ASSERT_NE(tree.object->GetComponent<SetImpostorLOD>(), nullptr) << "undefined: waits";
    EXPECT_FALSE(tree.impostor->Enabled()) << "reset to disabled while waiting";
    // Remembered so that the later check proves the levels were rewritten, and did not merely
    // start out with the expected height.
    const float untouched = tree.impostor->LODs.front().screenRelativeTransitionHeight;

    Scene scene = MakeScene();
    // Completes the scene set-up, but the state remains Undefined until the device is registered
    // on the next line; 6000 Mb selects the Normal preset.
    GlobalManager::RuntimeSetup::SetCameraManager(scene.manager);
    GlobalManager::RegisterDevice("Phone", 6000);
    Frames(2);
    EXPECT_EQ(tree.object->GetComponent<SetImpostorLOD>(), nullptr) << "removed itself";
    EXPECT_TRUE(tree.impostor->Enabled());
    EXPECT_NE(tree.impostor->LODs.front().screenRelativeTransitionHeight, untouched);
    // The same 0.3 and 0.05 heights give 0.065 in the threshold test above; the last level ends at
    // Normal's OffPos of 0.5%.
    EXPECT_FLOAT_EQ(tree.impostor->LODs.front().screenRelativeTransitionHeight, 0.065f);
    EXPECT_FLOAT_EQ(tree.impostor->LODs.back().screenRelativeTransitionHeight, 0.005f);
    EXPECT_EQ(tree.impostor->maxTextureResolution, Res::_64);
    EXPECT_FLOAT_EQ(tree.impostor->deltaCameraAngle, 2.5f);
    EXPECT_FALSE(tree.impostor->useUpdateByTime);
    EXPECT_FALSE(tree.impostor->useDeltaLightAngle);
    EXPECT_EQ(tree.impostor->minTextureResolution, Res::_32);
    // (0.1 / 0.065) x scale 2 x size 4 x 0.5
    EXPECT_NEAR(tree.impostor->deltaDistance, 6.1538463f, 1e-4f);
}

TEST_F(ImpostorsTest, BlackListedDeviceDisablesEveryImpostorAndTheSetUpGoesAway) {
    GlobalManager::RegisterDevice("Galaxy A31", 4000);
    Scenery tree = MakeScenery({0.3f, 0.05f}, false);
    // Enabled before the set-up component is added, so the disabled state at the end must be its
    // doing. No camera, light or manager exists here: a black-listed device is reason enough to
    // stop waiting.
    tree.impostor->SetEnabled(true);
    tree.object->AddComponent<SetImpostorLOD>();
    Frames(2);
    EXPECT_EQ(tree.object->GetComponent<SetImpostorLOD>(), nullptr);
    EXPECT_FALSE(tree.impostor->Enabled());
}

TEST_F(ImpostorsTest, LayoutThatDoesNotFitThePresetGetsTheDisabledRange) {
    struct Case {
        std::vector<float> heights;
        const QualitySetting* preset;
        bool disabled;
    };
    // With two levels the last one starts at the first height: 0.039 is below Low's minimum of
    // 0.0395 and 0.04 is above it. With one level 0.02 is where it ends, not where it starts, so
    // it passes. No height reaches the 6.4e7 minimum of Disabled.
    for (const Case& c : std::vector<Case>{{{0.039f, 0.02f}, &QualitySetting::Low(), true},
                                           {{0.04f, 0.02f}, &QualitySetting::Low(), false},
                                           {{0.02f}, &QualitySetting::Low(), false},
                                           {{0.3f, 0.05f}, &QualitySetting::Disabled(), true}}) {
        Scenery s = MakeScenery(c.heights, false);
        const ImpostorInstanceRange range = RuntimeConfigurator::ProcessLODGroup(s.lods, *c.preset, true);
        EXPECT_EQ(range.IsDisabled(), c.disabled) << c.preset->ToString() << " " << range.ToString();
    }
    EXPECT_THROW(RuntimeConfigurator::ProcessLODGroup(nullptr, QualitySetting::Normal(), true),
                 std::invalid_argument);
}

TEST_F(ImpostorsTest, DeltaDistanceIsCappedAtTinyTransitionsAndClamped) {
    auto* object = Engine::GameObject::Create("Rock");
    struct Case {
        float size, transition, expected;
    };
    // The object has scale 1, so the distance is (0.1 / transition) x size x 0.5, kept within 0.25
    // and 50. The second row gives 1 x 4 x 0.5 = 2; the third gives 0.01 and is raised to 0.25;
    // the last gives 5000 and is lowered to 50.
    for (const Case& c : std::vector<Case>{
             {4.0f, 0.0025f, 50.0f}, {4.0f, 0.1f, 2.0f}, {0.1f, 0.5f, 0.25f}, {1000.0f, 0.01f, 50.0f}}) {
        EXPECT_FLOAT_EQ(ImpostorPreset::DetectDeltaDistance(*object->GetTransform(), c.size, c.transition),
                        c.expected)
            << c.size << " " << c.transition;
    }
}

}  // namespace
}  // namespace RenderingTests
