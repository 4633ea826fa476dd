/*
 * Checks three debugging aids: a provider that picks a transform by which object is active, gizmo
 * drawing of a sector as lines and as a mesh, and an on-screen log kept as a single instance. The
 * gizmo tests read back the recorded lines, or the returned mesh, and compare counts, radii and
 * end points. The line recorder and the log instance are shared state that outlives a test, so the
 * fixture clears both after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Providers/TransformProvider/ActiveObjectTransformProvider.h"
#include "Core/Tools/DebugScreenLog.h"
#include "Core/Tools/GizmosTools.h"
#include "Engine/GameObject.h"
#include "Engine/Gizmos.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"

namespace CoreTests {
namespace {

using Core::Providers::TransformProvider::ActiveObjectTransformProvider;
using Engine::GameObject;
using Engine::Vector3;

class DebugAidsTest : public EngineFixture {
protected:
    // Both resets come before the base teardown, while the engine the fixture set up still stands.
    // Without them a later test could count lines drawn here or be handed this test's log
    // instance.
    void TearDown() override {
        Engine::Gizmos::Clear();
        Core::Patterns::SingletonCrossScene<Core::Tools::DebugScreenLog>::ResetSharedState();
        EngineFixture::TearDown();
    }
};

TEST_F(DebugAidsTest, TheProviderGivesTheTransformOfTheFirstPairWhoseObjectIsActiveInTheHierarchy) {
    GameObject* fallback = GameObject::Create("Default");
    GameObject* inactive = GameObject::Create("Inactive");
    inactive->SetActive(false);
    GameObject* hiddenParent = GameObject::Create("HiddenParent");
    // This child keeps its own active flag on while its parent is switched off, which separates
    // being active in the hierarchy from being active by its own flag.
    GameObject* underHidden = GameObject::Create("UnderHidden", hiddenParent->GetTransform());
    hiddenParent->SetActive(false);
    GameObject* active = GameObject::Create("Active");
    GameObject* destroyed = GameObject::Create("Destroyed");
    GameObject* targets[] = {GameObject::Create("T0"), GameObject::Create("T1"), GameObject::Create("T2"),
                             GameObject::Create("T3")};
    ASSERT_TRUE(underHidden->ActiveSelf());
    Engine::Object::DestroyImmediate(destroyed);

    // The first three pairs fail for different reasons: own flag off, parent off, and no object at
    // all. The search therefore has to pass over them and reach T3.
    ActiveObjectTransformProvider provider(fallback->GetTransform(),
                                           {{targets[0]->GetTransform(), inactive},
                                            {targets[1]->GetTransform(), underHidden},
                                            {targets[2]->GetTransform(), nullptr},
                                            {targets[3]->GetTransform(), active}});
    EXPECT_EQ(provider.Transform(), targets[3]->GetTransform());
    active->SetActive(false);
    EXPECT_EQ(provider.Transform(), fallback->GetTransform()) << "read afresh every time";
    // The object of the fourth pair is still off, so the second pair is now the only match and T1
    // replaces the fallback.
    hiddenParent->SetActive(true);
    EXPECT_EQ(provider.Transform(), targets[1]->GetTransform());

    EXPECT_EQ(ActiveObjectTransformProvider(fallback->GetTransform(), {}).Transform(),
              fallback->GetTransform());
}

float Distance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

TEST_F(DebugAidsTest, AWireSectorDrawsItsRadiiUnlessItIsAFullCircle) {
    const Vector3 origin{1.0f, 0.0f, 2.0f};
    const Vector3 forward{0.0f, 0.0f, 1.0f};
    // The counts fit an arc drawn in steps of ten degrees, with a shorter last step where needed,
    // plus one zero-length line at its start. For 90 degrees that is 1 + 9 arc lines and 2 radii,
    // 12 in all; for 45 it is 1 + 5 + 2 = 8; a full circle has 1 + 36 = 37 and no radii.
    const struct {
        float angle;
        std::size_t lines;
        bool radii;
    } cases[] = {{90.0f, 12, true}, {360.0f, 37, false}, {45.0f, 8, true}};
    for (const auto& c : cases) {
        Engine::Gizmos::Clear();
        Core::Tools::GizmosTools::DrawWireSemicircle(origin, forward, 2.0f, c.angle);
        const auto& lines = Engine::Gizmos::DrawnLines();
        ASSERT_EQ(lines.size(), c.lines) << c.angle;
        std::size_t touchingOrigin = 0;
        for (const auto& line : lines) {
            if (line.from == origin || line.to == origin) ++touchingOrigin;
            for (Vector3 end : {line.from, line.to})
                if (!(end == origin)) EXPECT_NEAR(Distance(end, origin), 2.0f, 1e-4) << c.angle;
        }
        EXPECT_EQ(touchingOrigin, c.radii ? 2u : 0u) << c.angle;
        const std::size_t firstArc = c.radii ? 1 : 0;
        EXPECT_TRUE(lines[firstArc].from == lines[firstArc].to) << "the first arc line has zero length";
    }
    Engine::Gizmos::Clear();
    Core::Tools::GizmosTools::DrawWireSemicircle({0, 0, 0}, forward, 1.0f, 90.0f);
    const auto& lines = Engine::Gizmos::DrawnLines();
    // 0.7853982 is 45 degrees in radians, half of the 90 asked for: the sector is centred on the
    // forward direction and swept from negative to positive x.
    EXPECT_NEAR(lines.front().to.x, -std::sin(0.7853982f), 1e-4) << "starts at -45 degrees about up";
    EXPECT_NEAR(lines.back().from.x, std::sin(0.7853982f), 1e-4) << "ends at +45 degrees";
}

TEST_F(DebugAidsTest, TheSectorMeshIsAFanAroundTheOrigin) {
    auto mesh = Core::Tools::GizmosTools::SemicircleMesh(3.0f, 95, Vector3::Up());
    // 95 degrees holds nine whole steps of ten. Ten rim points stand at 0 to 90 and one more at
    // 95, which with the centre makes 9 + 3 = 12 vertices and 10 triangles.
    const int n = 9;
    ASSERT_EQ(mesh->Vertices().size(), static_cast<std::size_t>(n + 3));
    EXPECT_TRUE(mesh->Vertices()[0] == (Vector3{0, 0, 0}));
    ASSERT_EQ(mesh->Triangles().size(), static_cast<std::size_t>(3 * (n + 1)));
    // Neighbouring triangles share a rim point. The last one, t = 9, uses vertices 0, 10 and 11,
    // and 11 is the highest valid index.
    for (int t = 0; t <= n; ++t) {
        EXPECT_EQ(mesh->Triangles()[3 * t], 0);
        EXPECT_EQ(mesh->Triangles()[3 * t + 1], t + 1);
        EXPECT_EQ(mesh->Triangles()[3 * t + 2], t + 2);
    }
    for (std::size_t i = 1; i < mesh->Vertices().size(); ++i)
        EXPECT_NEAR(Distance(mesh->Vertices()[i], {0, 0, 0}), 3.0f, 1e-4);
    ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size());
    // The absolute value accepts a fan facing either way along up.
    EXPECT_NEAR(std::fabs(mesh->Normals()[0].y), 1.0f, 1e-4) << "a flat fan in the plane across up";
}

TEST_F(DebugAidsTest, TheScreenLogIsOneSceneSurvivingInstanceThatTheStartUpResetForgets) {
    auto* first = Core::Tools::DebugScreenLog::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Core::Tools::DebugScreenLog::Instance(), first);
    first->OnRuntimeInitialization();
    // Had the reset kept the first instance, the lookup below would still return it instead of
    // this new component.
    auto* second = GameObject::Create("Log")->AddComponent<Core::Tools::DebugScreenLog>();
    EXPECT_EQ(Core::Tools::DebugScreenLog::Instance(), second);
}

}  // namespace
}  // namespace CoreTests
