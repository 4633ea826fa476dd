// The editor check of the positioner's configuration.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Impact/RaycastPositioner.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace {

using Core::Gameplay::Impact::RaycastPositioner;
using Engine::GameObject;

// Adds nothing of its own; the engine fixture supplies the scene and the log that the test reads.
class RaycastPositionerValidationTest : public CoreTests::EngineFixture {};

TEST_F(RaycastPositionerValidationTest, EachRuleBrokenIsLoggedAndAFineConfigurationPasses) {
    struct Case {
        const char* what;
        std::function<void(RaycastPositioner&)> configure;
        std::vector<std::string> lines;
    };
    // Gives the positioner a valid target, so that a case using it can break one other rule and
    // expect that line alone.
    const auto child = [](RaycastPositioner& p) {
        p._targetTransform = GameObject::Create("Decal", p.GetTransform())->GetTransform();
    };
    // Each expected line names the component, the field, the fault and the object, which is why
    // they all end in Lamp.
    const std::vector<Case> cases{
        {"fine", child, {}},
        {"a grandchild target",
         [](RaycastPositioner& p) {
             auto* middle = GameObject::Create("Middle", p.GetTransform())->GetTransform();
             // Two levels below the positioner still counts as a child.
             p._targetTransform = GameObject::Create("Decal", middle)->GetTransform();
         },
         {}},
        {"scaling with a base distance",
         [&](RaycastPositioner& p) {
             child(p);
             // The base distance keeps its default, which this case shows to be acceptable for
             // scaling.
             p._scaleByDistance = true;
         },
         {}},
        {"no target", [](RaycastPositioner&) {}, {"RaycastPositioner _targetTransform is null Lamp"}},
        {"the target is the object itself",
         [](RaycastPositioner& p) { p._targetTransform = p.GetTransform(); },
         {"RaycastPositioner _targetTransform is not a child of Lamp"}},
        {"the target lies elsewhere",
         [](RaycastPositioner& p) { p._targetTransform = GameObject::Create("Decal")->GetTransform(); },
         {"RaycastPositioner _targetTransform is not a child of Lamp"}},
        {"a zero ray direction",
         [&](RaycastPositioner& p) {
             child(p);
             // Not exactly zero, but short enough to be treated as such. The 1e-4 of the next case
             // passes, so the limit lies between the two.
             p._rayDirection = {0, 1e-6f, 0};
         },
         {"RaycastPositioner _rayDirection is zero Lamp"}},
        {"a short ray direction is still one",
         [&](RaycastPositioner& p) {
             child(p);
             p._rayDirection = {0, -1e-4f, 0};
         },
         {}},
        {"scaling from a zero distance",
         [&](RaycastPositioner& p) {
             child(p);
             p._scaleByDistance = true;
             p._baseRayDistance = 0;
         },
         {"RaycastPositioner _baseRayDistance is 0 Lamp"}},
        {"scaling from a negative distance",
         [&](RaycastPositioner& p) {
             child(p);
             p._scaleByDistance = true;
             p._baseRayDistance = -2;
         },
         {"RaycastPositioner _baseRayDistance is below 0 Lamp"}},
        {"a zero distance without scaling",
         [&](RaycastPositioner& p) {
             child(p);
             // The distance matters only while _scaleByDistance is on, so the same 0 that fails
             // above passes here.
             p._baseRayDistance = 0;
         },
         {}},
        {"everything at once",
         [](RaycastPositioner& p) {
             // Validate does not stop at the first fault. The lists are compared in order, so the
             // direction must be reported first, then the target, then the distance.
             p._rayDirection = {};
             p._scaleByDistance = true;
             p._baseRayDistance = 0;
         },
         {"RaycastPositioner _rayDirection is zero Lamp", "RaycastPositioner _targetTransform is null Lamp",
          "RaycastPositioner _baseRayDistance is 0 Lamp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* holder = GameObject::Create("Lamp");
        // Configured before it is first enabled, so that nothing is placed on the way.
        holder->SetActive(false);
        auto* positioner = holder->AddComponent<RaycastPositioner>();
        c.configure(*positioner);
        // Comes after configure, so that only lines logged by Validate are compared.
        log->Clear();
        // The return value must agree with the log: true exactly when no line is expected.
        EXPECT_EQ(positioner->Validate(), c.lines.empty());
        EXPECT_EQ(log->Lines(Engine::LogType::Error), c.lines);
    }
}

}  // namespace
