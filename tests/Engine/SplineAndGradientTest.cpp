#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/AnimationCurve.h"
#include "Engine/GameObject.h"
#include "Engine/Gradient.h"
#include "Engine/Runtime.h"
#include "Engine/Spline.h"
#include "Engine/Transform.h"

namespace EngineTests {
namespace {

using Engine::Color;
using Engine::Gradient;
using Engine::GradientMode;
using Engine::Vector3;

TEST(GradientTest, BlendedKeysMixAndFixedKeysHoldUpToTheirTime) {
    Gradient gradient;
    gradient.SetKeys({{Color::Red(), 0.6f}, {Color::Blue(), 1.0f}, {Color::Green(), 0.4f}},
                     {{1.0f, 0.0f}, {0.0f, 1.0f}});
    // Sorted by time: green 0.4, red 0.6, blue 1.
    EXPECT_EQ(gradient.colorKeys().front().time, 0.4f);
    struct Case {
        GradientMode mode;
        float t;
        Color expected;
    };
    const Case cases[] = {
        {GradientMode::Blend, 0.0f, {0, 1, 0, 1}},     {GradientMode::Blend, 0.5f, {0.5f, 0.5f, 0, 0.5f}},
        {GradientMode::Blend, 2.0f, {0, 0, 1, 0}},     {GradientMode::Fixed, 0.4f, {0, 1, 0, 0.0f}},
        {GradientMode::Fixed, 0.41f, {1, 0, 0, 0.0f}}, {GradientMode::Fixed, 0.7f, {0, 0, 1, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        gradient.mode = c.mode;
        const auto color = gradient.Evaluate(c.t);
        EXPECT_NEAR(color.r, c.expected.r, 1e-4f);
        EXPECT_NEAR(color.g, c.expected.g, 1e-4f);
        EXPECT_NEAR(color.b, c.expected.b, 1e-4f);
        EXPECT_NEAR(color.a, c.expected.a, 1e-4f);
    }
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    EXPECT_THROW(gradient.SetKeys({}, {{1.0f, 0.0f}}), std::invalid_argument);
    EXPECT_THROW(gradient.SetKeys(std::vector<Engine::GradientColorKey>(9), {{1.0f, 0.0f}}),
                 std::invalid_argument);
}

TEST(SplineTest, ProgressRunsAlongTheLengthAcrossSegments) {
    Engine::Spline spline;
    EXPECT_EQ(spline.EvaluatePosition(0.5f), Vector3{});
    spline.Add({{0, 0, 0}, {}, {}, {}});
    EXPECT_EQ(spline.GetLength(), 0.0f);
    EXPECT_EQ(spline.EvaluatePosition(0.7f), (Vector3{0, 0, 0}));
    spline.Add({{10, 0, 0}, {}, {}, {}});
    spline.Add({{10, 30, 0}, {}, {}, {}});
    EXPECT_NEAR(spline.GetLength(), 40.0f, 1e-3f);
    // A quarter of 40 ends the first segment; beyond 1 stays on the last knot.
    EXPECT_EQ(spline.EvaluatePosition(0.25f), (Vector3{10, 0, 0}));
    EXPECT_EQ(spline.EvaluatePosition(0.625f), (Vector3{10, 15, 0}));
    EXPECT_EQ(spline.EvaluatePosition(3.0f), (Vector3{10, 30, 0}));
    EXPECT_THROW(spline[3], std::out_of_range);

    Engine::Runtime runtime;
    auto* object = Engine::GameObject::Create("Line");
    object->GetTransform()->SetPosition({100, 0, 0});
    auto* container = object->AddComponent<Engine::SplineContainer>();
    container->Spline() = spline;
    EXPECT_EQ(container->EvaluateWorldPosition(1.0f), (Vector3{110, 30, 0}));
    Engine::Object::DestroyImmediate(object);
}

TEST(AnimationCurveTest, EvaluateIsLinearBetweenKeysAndHeldOutside) {
    const Engine::AnimationCurve curve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.75f);
    EXPECT_EQ(curve.Evaluate(2.0f), 0.5f);
    EXPECT_EQ(Engine::AnimationCurve().Evaluate(0.3f), 0.0f);
}

}  // namespace
}  // namespace EngineTests
