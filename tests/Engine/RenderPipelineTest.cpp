// The frame's render step: after the late updates each enabled camera raises its begin and end notices in
// the order they were enabled, and each LOD group shows the level the main camera sees (culled below the
// last).

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/GameObject.h"
#include "Engine/LODGroup.h"
#include "Engine/MainCamera.h"
#include "Engine/RenderPipeline.h"
#include "Engine/Renderer.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"

namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::RenderPipelineManager;
using Log = std::vector<std::string>;

Camera* MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
    auto* object = GameObject::Create(name);
    object->SetTag(tag);
    return object->AddComponent<Camera>();
}

struct LateProbe : Engine::Component {
    explicit LateProbe(Log& log) : log(log) {}
    void LateUpdate() override { log.push_back("LateUpdate"); }
    Log& log;
};

// Records the notices by camera name.
struct NoticeLog {
    Log lines;
    Engine::Subscription begin = RenderPipelineManager::BeginCameraRendering().Subscribe(
        [this](Camera* camera) { lines.push_back("begin " + camera->Name()); });
    Engine::Subscription end = RenderPipelineManager::EndCameraRendering().Subscribe(
        [this](Camera* camera) { lines.push_back("end " + camera->Name()); });
};

TEST(RenderPipelineTest, EachEnabledCameraRendersOnceAFrameAfterTheLateUpdatesInTheOrderEnabled) {
    Engine::Runtime runtime;
    NoticeLog notices;
    GameObject::Create("probe")->AddComponent<LateProbe>(notices.lines);
    auto* overlay = MakeCamera("Overlay");
    auto* main = MakeCamera("Main");
    MakeCamera("Off")->SetEnabled(false);
    MakeCamera("Away")->GetGameObject()->SetActive(false);
    MakeCamera("Ui");
    runtime.Step(0.1f);
    EXPECT_EQ(notices.lines, (Log{"LateUpdate", "begin Overlay", "end Overlay", "begin Main", "end Main",
                                  "begin Ui", "end Ui"}));

    // A camera enabled again comes last; one disabled by an earlier camera's notice is passed over in the
    // same frame and renders again once enabled.
    notices.lines.clear();
    overlay->SetEnabled(false);
    overlay->SetEnabled(true);
    auto disable = RenderPipelineManager::EndCameraRendering().Subscribe([overlay](Camera* camera) {
        if (camera->Name() == "Main") overlay->SetEnabled(false);
    });
    runtime.Step(0.1f);
    EXPECT_EQ(notices.lines, (Log{"LateUpdate", "begin Main", "end Main", "begin Ui", "end Ui"}));
    disable.Unsubscribe();
    notices.lines.clear();
    overlay->SetEnabled(true);
    main->GetGameObject()->SetActive(false);
    runtime.Step(0.1f);
    EXPECT_EQ(notices.lines, (Log{"LateUpdate", "begin Ui", "end Ui", "begin Overlay", "end Overlay"}));
}

TEST(RenderPipelineTest, AThrowingNoticeIsLoggedAndTheOtherCamerasStillRender) {
    Engine::Runtime runtime;
    Engine::CapturingLogSink log;
    auto throwing = RenderPipelineManager::BeginCameraRendering().Subscribe([](Camera* camera) {
        if (camera->Name() == "First") throw std::runtime_error("broken effect");
    });
    NoticeLog notices;
    MakeCamera("First");
    MakeCamera("Second");
    runtime.Step(0.1f);
    // The throw stops that raise only: the first camera's end and the second camera still come.
    EXPECT_EQ(notices.lines, (Log{"end First", "begin Second", "end Second"}));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
}

// Three levels of a group of size 2 at the origin: seen whole from near, coarser further away, culled
// beyond the last level's height. A 60° camera sees the group at relative height 1.732 / distance.
struct Levels {
    Engine::LODGroup* group;
    std::vector<Engine::Renderer*> renderers;
};

Levels MakeGroup() {
    auto* object = GameObject::Create("Character");
    auto* group = object->AddComponent<Engine::LODGroup>();
    group->SetSize(2.0f);
    Levels made{group, {}};
    std::vector<Engine::LOD> lods;
    for (const float height : {0.25f, 0.1f, 0.04f}) {
        auto* renderer =
            GameObject::Create("Level" + std::to_string(made.renderers.size()), object->GetTransform())
                ->AddComponent<Engine::MeshRenderer>();
        made.renderers.push_back(renderer);
        Engine::LOD lod;
        lod.screenRelativeTransitionHeight = height;
        lod.renderers = {renderer, nullptr};
        lods.push_back(lod);
    }
    group->SetLODs(lods);
    return made;
}

std::vector<bool> Seen(const Levels& levels) {
    std::vector<bool> seen;
    for (auto* renderer : levels.renderers) seen.push_back(renderer->IsVisible());
    return seen;
}

TEST(RenderPipelineTest, EachLodGroupShowsTheLevelTheMainCameraSeesAndNothingBelowTheLast) {
    Engine::Runtime runtime;
    const Levels levels = MakeGroup();
    // Another camera nearer the group does not choose its level.
    MakeCamera("Other")->GetTransform()->SetPosition({0.0f, 0.0f, -1.0f});
    auto* main = MakeCamera("Main", Engine::MainCameraTag);
    struct Case {
        float distance;
        std::vector<bool> seen;
    };
    // Heights 1.732 / distance: 0.35, 0.27, 0.115, 0.05, 0.0346, 0.58.
    const std::vector<Case> cases{{5.0f, {true, false, false}},   {6.5f, {true, false, false}},
                                  {15.0f, {false, true, false}},  {35.0f, {false, false, true}},
                                  {50.0f, {false, false, false}}, {3.0f, {true, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        main->GetTransform()->SetPosition({0.0f, 0.0f, -c.distance});
        runtime.Step(0.1f);
        EXPECT_EQ(Seen(levels), c.seen);
        // The level is shown by culling, not by the renderers' own switches, which game code owns.
        for (auto* renderer : levels.renderers) EXPECT_TRUE(renderer->Enabled());
    }

    // The group's scale counts: twice as large, the far camera sees the last level again (height 0.069).
    main->GetTransform()->SetPosition({0.0f, 0.0f, -50.0f});
    levels.group->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    runtime.Step(0.1f);
    EXPECT_EQ(Seen(levels), (std::vector<bool>{false, false, true}));

    // A disabled group and a group without a main camera keep what they show.
    levels.group->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    levels.group->SetEnabled(false);
    runtime.Step(0.1f);
    EXPECT_EQ(Seen(levels), (std::vector<bool>{false, false, true}));
    levels.group->SetEnabled(true);
    main->SetEnabled(false);
    runtime.Step(0.1f);
    EXPECT_EQ(Seen(levels), (std::vector<bool>{false, false, true}));
}

}  // namespace
