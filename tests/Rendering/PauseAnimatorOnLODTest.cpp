/*
 * Checks that PauseAnimatorOnLOD drives an Animator from the LOD level that is currently visible.
 * The test shows or hides the level renderers, lets the periodic check run, then reads the level
 * index, the enabled flag and the speed. Coarse levels freeze the pose; with no level visible the
 * animator is switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/LODGroup.h"
#include "Engine/Renderer.h"
#include "Rendering/PauseAnimatorOnLOD.h"
#include "RenderingFixture.h"

namespace RenderingTests {
namespace {

using namespace Rendering;

class PauseAnimatorOnLODTest : public RenderingFixture {};

TEST_F(PauseAnimatorOnLODTest, AnimatesOnFineLevelsFreezesOnCoarseOnesAndStopsWhenUnseen) {
    auto* object = Engine::GameObject::Create("Villager");
    // Inactive while being assembled, so the component starts with the LOD levels already
    // assigned.
    object->SetActive(false);
    auto* animator = object->AddComponent<Engine::Animator>();
    auto* group = object->AddComponent<Engine::LODGroup>();
    std::vector<Engine::MeshRenderer*> levels;
    std::vector<Engine::LOD> lods;
    for (int i = 0; i < 4; ++i) {
        auto* level = Engine::GameObject::Create("LOD" + std::to_string(i), object->GetTransform());
        levels.push_back(level->AddComponent<Engine::MeshRenderer>());
        lods.push_back({0.5f / static_cast<float>(i + 1), 0.0f, {levels.back()}});
    }
    group->SetLODs(lods);
    auto* pause = object->AddComponent<PauseAnimatorOnLOD>();
    object->SetActive(true);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(animator->Speed(), 1.0f);

    struct Case {
        int shownLevel;  // -1: none
        bool animatorEnabled;
        float speed;
    };
    // Levels 0 and 2 animate and level 3 stays enabled at speed 0, which holds the pose while it
    // is still seen. The final row follows the unseen one on purpose: it proves that both the
    // enabled flag and the speed are restored.
    for (const Case& c : std::vector<Case>{
             {0, true, 1.0f}, {2, true, 1.0f}, {3, true, 0.0f}, {-1, false, 0.0f}, {1, true, 1.0f}}) {
        for (int i = 0; i < 4; ++i) levels[static_cast<std::size_t>(i)]->SetVisible(i == c.shownLevel);
        Frames(7, 0.02f);  // longer than the longest check interval
        EXPECT_EQ(pause->CurrentLodIndex(), c.shownLevel);
        EXPECT_EQ(animator->Enabled(), c.animatorEnabled) << c.shownLevel;
        EXPECT_EQ(animator->Speed(), c.speed) << c.shownLevel;
    }
    // A level whose renderer is disabled does not count as shown.
    for (auto* level : levels) level->SetVisible(true);
    // With the other three visible, the finest of them, level 1, has to be chosen.
    levels[0]->SetEnabled(false);
    Frames(7, 0.02f);
    EXPECT_EQ(pause->CurrentLodIndex(), 1);
}

}  // namespace
}  // namespace RenderingTests
