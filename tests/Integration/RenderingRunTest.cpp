// Rendering in the whole client against the loopback server: the shading globals that start-up writes,
// the device's impostor tier and the set-up of the story location's scenery by it, the near-camera fade
// of a character the gameplay camera comes close to, the effects around the player's start, and the story
// location's own vision range, near-camera fade and dither pattern, the villagers' builds, and the screens'
// camera that renders without the location's fog.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Effects/VisualEffects.h"
#include "Core/Graphics/BenchmarkFramerateTest.h"
#include "Engine/Animator.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Impostors.h"
#include "Engine/MainCamera.h"
#include "Engine/Object.h"
#include "Engine/RenderPipeline.h"
#include "Engine/RenderSettings.h"
#include "Engine/Renderer.h"
#include "Engine/Shader.h"
#include "Engine/SystemInfo.h"
#include "Engine/Texture.h"
#include "Engine/Transform.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/Effects/StoneyFX.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Integration/StoryRunFixture.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Rendering/BodyType.h"
#include "Rendering/ClothesShadingComponents.h"
#include "Rendering/GlobalManager.h"
#include "Rendering/GlobalShading.h"
#include "Rendering/GlobalShadingComponents.h"
#include "Rendering/ImpostorComponents.h"
#include "Rendering/ImpostorQuality.h"
#include "Rendering/NearCamFadeManager.h"
#include "Rendering/NearCamFadeObject.h"
#include "Rendering/RenderingModuleConfig.h"
#include "server/LocationAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;

constexpr const char* Device = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";

class RenderingRunTest : public StoryRunFixture {
protected:
    void EnterStory() {
        ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        auto manager = GameplayServices::LocationManager();
        ASSERT_TRUE(FramesUntil([&] { return manager->UiFlow() && manager->UiFlow()->IsInMainLoop(); }, 200));
        Frame();
    }
};

TEST_F(RenderingRunTest, StartUpWritesTheFadeGlobalsAndRegistersTheDevice) {
    // A phone of the middle class.
    Engine::SystemInfo::SetDeviceModel("Rivuruv Test Phone");
    Engine::SystemInfo::SetSystemMemorySize(6144);
    StartStoryRun(Device);
    ASSERT_TRUE(FramesUntil([] { return Rendering::GlobalManager::Device() != nullptr; }, 50));
    EXPECT_EQ(Rendering::GlobalManager::LogDeviceString(), "<Rivuruv Test Phone> / 6144 Mb (Tier: Normal)");
    EXPECT_EQ(&Rendering::RuntimeConfigurator::ActiveQuality(), &Rendering::QualitySetting::Normal());

    auto* fading = Rendering::NearCamFadeManager::Instance();
    ASSERT_NE(fading, nullptr);
    EXPECT_TRUE(fading->IsEnabled());
    EXPECT_FLOAT_EQ(Rendering::NearCamFadeSettings::DistanceOffset(), 0.5f);
    EXPECT_FLOAT_EQ(Rendering::NearCamFadeSettings::DistanceRange(), 1.0f);
    ASSERT_NE(fading->ModuleConfig(), nullptr);
    EXPECT_FLOAT_EQ(fading->ModuleConfig()->FadeSwitchSqrDistance(), 6.25f) << "the checked-in module";

    // The testers' frame-rate benchmark stands after the device, kept by this development flavour.
    auto* benchmark = Engine::Object::FindObjectOfType<Core::Graphics::BenchmarkFramerateTest>();
    ASSERT_NE(benchmark, nullptr);
    auto* device = Engine::Object::FindObjectOfType<Rendering::SetDeviceInfo>();
    ASSERT_NE(device, nullptr);
    const auto* app = benchmark->GetTransform()->Parent();
    ASSERT_EQ(app, device->GetTransform()->Parent());
    EXPECT_GT(benchmark->GetTransform()->GetSiblingIndex(), device->GetTransform()->GetSiblingIndex());
    EXPECT_FALSE(log->Contains("Benchmark copied to buffer")) << "it runs only when a tester starts it";
}

TEST_F(RenderingRunTest, StoryLocationScenerySetsItsImpostorsByTheDeviceTier) {
    Engine::SystemInfo::SetDeviceModel("Rivuruv Test Phone");
    Engine::SystemInfo::SetSystemMemorySize(12288);
    StartStoryRun(Device);
    EnterStory();
    Frame();
    EXPECT_EQ(Rendering::GlobalManager::DeviceTier(), Rendering::ImpostorsDeviceTier::Top);
    EXPECT_EQ(Rendering::GlobalManager::RuntimeSetup::EnabledInScene(), Rendering::BoolOrUndefined::On)
        << Rendering::GlobalManager::LogFullStateString();
    Engine::ImpostorLODGroup* impostor = nullptr;
    for (auto* group : Engine::Object::FindObjectsOfType<Engine::ImpostorLODGroup>(true))
        if (group->GetGameObject()->Name() == "Well") impostor = group;
    ASSERT_NE(impostor, nullptr);
    EXPECT_EQ(impostor->GetComponent<Rendering::SetImpostorLOD>(), nullptr) << "configured once, then gone";
    EXPECT_TRUE(impostor->Enabled());
    // Top preset, last level 0.3 to 0.05: min(0.8 x 0.3, 0.325) = 0.24, kept within the 0.125 maximum.
    EXPECT_FLOAT_EQ(impostor->LODs.front().screenRelativeTransitionHeight, 0.125f);
    EXPECT_FLOAT_EQ(impostor->LODs.back().screenRelativeTransitionHeight, 0.005f);
    EXPECT_EQ(impostor->maxTextureResolution, Engine::ImpostorLODGroup::TextureResolution::_128);
    auto* cameras = Core::App::CameraManager();
    ASSERT_NE(cameras, nullptr);
    auto* manager = Rendering::GlobalManager::RuntimeSetup::CameraManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->Enabled());
    EXPECT_EQ(manager->mainCamera.Get(), cameras->GameplayCamera());
}

TEST_F(RenderingRunTest, CharacterTheCameraComesCloseToFadesAndGetsItsDepth) {
    StartStoryRun(Device);
    EnterStory();
    auto* camera = Engine::MainCamera();
    ASSERT_NE(camera, nullptr);
    auto* cameras = Core::App::CameraManager();
    ASSERT_NE(cameras, nullptr);
    EXPECT_EQ(camera, cameras->GameplayCamera());

    // A villager's body, put right in front of the camera.
    Rendering::NearCamFadeObject* villager = nullptr;
    for (auto* fade : Engine::Object::FindObjectsOfType<Rendering::NearCamFadeObject>())
        if (fade->IsActive() && fade->GetComponent<Engine::MeshRenderer>()) {
            villager = fade;
            break;
        }
    ASSERT_NE(villager, nullptr);
    auto* renderer = villager->GetComponent<Engine::MeshRenderer>();
    const auto* view = camera->GetTransform();
    // The actor that carries the body (not the scene above it).
    Engine::Transform* root = villager->GetTransform()->Parent();
    ASSERT_NE(root, nullptr);
    // Far from the camera first, so that what it wears is its own material.
    for (int i = 0; i < 100 && villager->IsOnFade(); ++i) {
        root->SetPosition(view->Position() + view->Forward() * 20.0f);
        Frame(0.05);
    }
    ASSERT_FALSE(villager->IsOnFade());
    const auto base = renderer->SharedMaterial();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->ShaderName(), "Rivuruv/Character");
    bool faded = false;
    for (int i = 0; i < 250 && !faded; ++i) {
        root->SetPosition(view->Position() + view->Forward() * 1.2f + Engine::Vector3{0.0f, -0.9f, 0.0f});
        Frame(0.02);
        faded = villager->IsOnFade();
    }
    ASSERT_TRUE(faded) << "distance " << villager->SqrDistance();
    const auto fadeMaterial = renderer->SharedMaterial();
    ASSERT_NE(fadeMaterial, base);
    EXPECT_EQ(fadeMaterial->ShaderName(), "Rivuruv/CharacterFade");
    EXPECT_TRUE(fadeMaterial->IsKeywordEnabled("_NEAR_CAMERA_FADE"));
    EXPECT_FLOAT_EQ(fadeMaterial->GetFloat(Rendering::NearCamFadeSettings::MatSetProperty().ID()), 1.0f);
    const float depth = fadeMaterial->GetFloat(Rendering::NearCamFadeSettings::MatDepthProperty().ID());
    EXPECT_GE(depth, 0.0f);
    EXPECT_LE(depth, 2.0f);
    EXPECT_FLOAT_EQ(depth, villager->LastDepth());

    // Sent far away again, it swaps back to its own materials.
    bool back = false;
    for (int i = 0; i < 100 && !back; ++i) {
        root->SetPosition(view->Position() + view->Forward() * 20.0f);
        Frame(0.05);
        back = !villager->IsOnFade();
    }
    EXPECT_TRUE(back);
    EXPECT_EQ(renderer->SharedMaterial(), base);
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

TEST_F(RenderingRunTest, EffectsAroundThePlayersStartPlayInTheStoryLocation) {
    StartStoryRun(Device);
    EnterStory();
    auto* character = GameplayServices::Instance()->PlayerCharacter();
    ASSERT_NE(character, nullptr);

    // The skulls of the shrine the player stands at light up one after another.
    auto* skulls = Engine::Object::FindObjectOfType<Core::Effects::RollingSkullsFX>();
    ASSERT_NE(skulls, nullptr);
    EXPECT_TRUE(skulls->IsActive());
    ASSERT_EQ(skulls->_vfxs.size(), 3u);
    const auto allPlaying = [&] {
        for (const auto& skull : skulls->_vfxs)
            if (!skull->GetBool("play")) return false;
        return true;
    };
    ASSERT_TRUE(FramesUntil(allPlaying, 40));

    // The stone face has the player: its way in plays and the dust rises.
    auto* stoney = Engine::Object::FindObjectOfType<Gameplay::Location::Effects::StoneyFX>();
    ASSERT_NE(stoney, nullptr);
    EXPECT_TRUE(stoney->HasLook());
    ASSERT_NE(stoney->LookActor(), nullptr);
    EXPECT_EQ(stoney->LookActor()->GetGameObject(), character->GetGameObject());
    auto* face = stoney->GetComponent<Engine::Animator>();
    EXPECT_EQ(face->CurrentStateHash(0), Engine::Animator::StringToHash("Stoney-FX_In"));
    ASSERT_NE(stoney->Material(), nullptr);
    EXPECT_EQ(stoney->Material()->GetVector(Gameplay::Location::Effects::StoneyFX::DefaultDirProp().ID()),
              (Engine::Vector4{0.0f, 0.0f, -1.0f, 0.0f}));

    // The blood pool has spread out in its four seconds.
    auto* blood = Engine::Object::FindObjectOfType<Core::Effects::BloodSpread>();
    ASSERT_NE(blood, nullptr);
    const int spread = Core::Effects::BloodSpread::SpreadProperty().ID();
    ASSERT_TRUE(FramesUntil([&] { return blood->_bloodMat->GetFloat(spread) >= 0.9999f; }, 120))
        << blood->_bloodMat->GetFloat(spread);
    const float yaw = blood->GetTransform()->EulerAngles().y;
    EXPECT_GE(yaw, 0.0f);
    EXPECT_LE(yaw, 360.0f);

    // The lantern turns to the gameplay camera, upright.
    auto* lantern = Engine::Object::FindObjectOfType<Core::Effects::LookAtCamera>();
    ASSERT_NE(lantern, nullptr);
    Frame();
    auto* camera = Core::App::CameraManager()->GameplayCamera();
    ASSERT_NE(camera, nullptr);
    Engine::Vector3 toCamera = camera->GetTransform()->Position() - lantern->GetTransform()->Position();
    toCamera.y = 0.0f;
    const Engine::Vector3 forward = lantern->GetTransform()->Forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_GT(Engine::Vector3::Dot(forward, toCamera.Normalized()), 0.999f);

    // The player walks off to the east: the skulls go out and the stone face lets him go.
    auto* inputs = Engine::Object::FindObjectOfType<Gameplay::CharacterControl::CharacterInputs>();
    ASSERT_NE(inputs, nullptr);
    inputs->move = {1.0f, 0.0f};
    ASSERT_TRUE(FramesUntil([&] { return !skulls->IsActive() && !stoney->HasLook(); }, 300))
        << "at " << testing::PrintToString(character->GetTransform()->Position().x);
    inputs->move = {0.0f, 0.0f};
    for (const auto& skull : skulls->_vfxs) EXPECT_FALSE(skull->GetBool("play"));
    EXPECT_EQ(face->CurrentStateHash(0), Engine::Animator::StringToHash("Stoney-FX_Out"));
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

TEST_F(RenderingRunTest, TheStoryLocationSetsItsOwnVisionRangeNearCameraFadeAndDitherPattern) {
    StartStoryRun(Device);
    EnterStory();
    if (HasFatalFailure()) return;
    ASSERT_NE(Engine::Object::FindObjectOfType<Rendering::GlobalTintComp>(), nullptr);
    using Rendering::RivuruvVision;
    // The village's vision fades from 0.5 m over 18 m, with the powers 1 and 2.
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat(RivuruvVision::_SpaceScale().ID()), 1.0f / 18.0f);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat(RivuruvVision::_DistancePostSubtract().ID()),
                    0.5f / 18.0f);
    EXPECT_EQ(Engine::Shader::GetGlobalInt(RivuruvVision::_PrePow().ID()), 1);
    EXPECT_EQ(Engine::Shader::GetGlobalInt(RivuruvVision::_PostPow().ID()), 2);
    EXPECT_FLOAT_EQ(Rendering::NearCamFadeSettings::DistanceOffset(), 0.5f);
    EXPECT_FLOAT_EQ(Rendering::NearCamFadeSettings::DistanceRange(), 1.2f);
    // The fade dithers with the village's 4 x 4 ordered pattern (assets/textures/dither_bayer4.png).
    const auto dither = Rendering::DitherSettings::DitherTex();
    ASSERT_NE(dither, nullptr);
    ASSERT_EQ(dither->Width(), 4);
    ASSERT_EQ(dither->Height(), 4);
    std::vector<int> thresholds;
    for (const auto& pixel : dither->GetPixels32()) thresholds.push_back((pixel.r - 8) / 16);
    EXPECT_EQ(thresholds, (std::vector<int>{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5}));
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

TEST_F(RenderingRunTest, TheVillagersBodiesHaveTheirOwnBuilds) {
    StartStoryRun(Device);
    EnterStory();
    if (HasFatalFailure()) return;
    // Skinny, muscle and fat weights of the body blend shapes of each villager, by its actor's id.
    std::map<std::string, std::array<float, 3>> builds;
    for (auto* shape : Engine::Object::FindObjectsOfType<Rendering::SetBodyTypeComp>()) {
        auto* skin = shape->GetComponent<Engine::SkinnedMeshRenderer>();
        ASSERT_NE(skin, nullptr);
        const std::string name = shape->GetTransform()->Parent()->GetGameObject()->Name();
        builds[name.substr(0, name.find(' '))] = {skin->GetBlendShapeWeight(0), skin->GetBlendShapeWeight(1),
                                                  skin->GetBlendShapeWeight(2)};
        // The body texture slices are chosen on the body's own material.
        EXPECT_NE(skin->GetMaterial().GetVector(Rendering::BodyType::ArrayWeightsProp().ID()),
                  Engine::Vector4{})
            << name;
    }
    const auto largest = [&](const char* id) {
        const auto& w = builds.at(id);
        return static_cast<int>(std::max_element(w.begin(), w.end()) - w.begin());
    };
    ASSERT_TRUE(builds.contains(TestServer::StoryEnemyId) && builds.contains(TestServer::StoryElderId) &&
                builds.contains(TestServer::StoryPeasantId))
        << testing::PrintToString(builds);
    EXPECT_EQ(largest(TestServer::StoryEnemyId), 1) << "the hunter is burly";
    EXPECT_EQ(largest(TestServer::StoryElderId), 0) << "the elder is lean";
    EXPECT_EQ(largest(TestServer::StoryPeasantId), 2) << "the peasant is stout";
    EXPECT_FALSE(log->Contains("SetBodyTypeComp")) << "every villager's body has its renderer";
}

// Each frame renders the screens' camera (enabled at the start) and the gameplay camera (enabled in the
// location): the screens' camera renders without fog, the gameplay camera with the location's, which is
// back after each.
TEST_F(RenderingRunTest, TheScreensCameraRendersWithoutTheLocationsFogAndGivesItBack) {
    StartStoryRun(Device);
    EnterStory();
    if (HasFatalFailure()) return;
    auto* cameras = Core::App::CameraManager();
    ASSERT_NE(cameras, nullptr);
    const float villageFog = Engine::RenderSettings::FogDensity();
    ASSERT_GT(villageFog, 0.0f) << "the village has a fog of its own";
    // What each camera renders with, seen in its notices (after the effects').
    std::vector<std::pair<std::string, float>> seen;
    const auto record = [&](const char* notice) {
        return [&seen, notice](Engine::Camera* camera) {
            seen.emplace_back(std::string(notice) + " " + camera->GetGameObject()->Name(),
                              Engine::RenderSettings::FogDensity());
        };
    };
    auto begin = Engine::RenderPipelineManager::BeginCameraRendering().Subscribe(record("begin"));
    auto end = Engine::RenderPipelineManager::EndCameraRendering().Subscribe(record("end"));
    for (int frame = 0; frame < 3; ++frame) {
        seen.clear();
        Frame();
        const std::vector<std::pair<std::string, float>> expected{{"begin UICamera", 0.0f},
                                                                  {"end UICamera", villageFog},
                                                                  {"begin GameplayCamera", villageFog},
                                                                  {"end GameplayCamera", villageFog}};
        EXPECT_EQ(seen, expected);
        EXPECT_FLOAT_EQ(Engine::RenderSettings::FogDensity(), villageFog);
    }
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

}  // namespace
}  // namespace IntegrationTests
