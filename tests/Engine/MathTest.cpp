/*
 * Pins down the conventions of the math types: rotation order and handedness, angle ranges,
 * clamping, edge rules and the results for degenerate input. The tests are independent of each
 * other and share no state. Vectors and quaternions are mostly compared with their own ==
 * operator, which for Vector3 tolerates small differences, so rounding does not fail a check.
 * Plain floats use gtest's float macros or an explicit tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Math.h"

namespace {

using Engine::Color;
using Engine::Mathf;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

TEST(QuaternionTest, EulerRotatesAboutZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // The first three rows turn about one axis each and fix the signs: positive y takes forward to
    // right, positive x takes forward to down, positive z takes right to up. The combined rows
    // then fix the order.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        // Z first takes right to up, then X takes up to forward (X first would leave right as is, then Z
        // would give up).
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        // X first takes forward to down; Y then leaves it (Y first would give right, then X nothing).
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 0}, Vector3(1, 2, 3), Vector3(1, 2, 3)},
    };
    for (const Case& tc : cases)
        EXPECT_EQ(Quaternion::Euler(tc.euler) * tc.input, tc.expected) << "euler " << tc.euler;
}

TEST(QuaternionTest, EulerAnglesComeBackInZeroTo360AndRebuildTheSameRotation) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},   {{-10, 370, 0}, {350, 10, 0}}, {{0, 0, -90}, {0, 0, 270}},
        {{45, 180, 45}, {45, 180, 45}}, {{270, 0, 0}, {270, 0, 0}},
    };
    for (const Case& tc : cases) {
        const Vector3 angles = Quaternion::Euler(tc.input).EulerAngles();
        // Compares plain numbers in degrees without wrapping, so 359.999 would not pass for 0. An
        // input of -10 must come back as 350, and 370 as 10.
        EXPECT_NEAR(angles.x, tc.expected.x, 1e-3f) << tc.input;
        EXPECT_NEAR(angles.y, tc.expected.y, 1e-3f) << tc.input;
        EXPECT_NEAR(angles.z, tc.expected.z, 1e-3f) << tc.input;
    }
    // At x = 90 only y and z together are defined: the rotation still has to survive the round trip.
    const Quaternion locked = Quaternion::Euler(90, 30, 20);
    // Compares rotations, not angles. At x = 90, y and z turn about the same line and only y - z
    // counts, so (90, 30, 20) and (90, 10, 0) are the same rotation.
    EXPECT_EQ(Quaternion::Euler(locked.EulerAngles()), locked);
}

TEST(QuaternionTest, MultiplyInverseAndAngle) {
    // The axis is not of unit length, and the inverse checks below must hold all the same.
    const Quaternion a = Quaternion::AngleAxis(40, {1, 1, 0});
    const Quaternion b = Quaternion::Euler(10, -70, 25);
    const Vector3 v{3, -2, 5};
    EXPECT_EQ((a * b) * v, a * (b * v)) << "b applies first";
    EXPECT_EQ(Quaternion::Inverse(a) * (a * v), v);
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::Identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(30, Vector3::Up())), 30.0f,
                1e-3f);
    // A zero axis gives no direction to turn about; the result is the identity, not a quaternion
    // of NaNs.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::Slerp(Quaternion::Identity(), Quaternion::AngleAxis(90, Vector3::Up()), 0.5f),
              Quaternion::AngleAxis(45, Vector3::Up()));
}

TEST(QuaternionTest, LookRotationPointsForwardAlongTheDirectionWithUpKeptUp) {
    // None of these is vertical, because the roll check in the loop needs a horizontal right
    // vector to be defined.
    const Vector3 directions[] = {Vector3::Right(), Vector3::Back(), Vector3(1, 1, 1), Vector3(-2, 0.5f, 3)};
    for (const Vector3& d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_EQ(q * Vector3::Forward(), d.Normalized()) << d;
        EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-5f) << "no roll for " << d;
        // The check on right alone would also accept a view rolled by 180 degrees; this one rules
        // out being upside down.
        EXPECT_GT((q * Vector3::Up()).y, 0.0f) << d;
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Looking straight up leaves the roll undefined, so only the forward direction is checked.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up())
        << "up parallel to forward";
}

TEST(VectorTest, BasicOperations) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    // 1*4 + 2*(-5) + 3*6 = 4 - 10 + 18 = 12.
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
    // Zero length must not lead to a division by zero: the vector stays zero.
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).Normalized().Magnitude(), 1.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Right(), Vector3(1, 1, 0)), 45.0f, 1e-4f);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0)) << "no overshoot";
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 10, 10}, 2), Vector3(10, 10, 10)) << "t is clamped";
    EXPECT_EQ(Vector2(1, 2) * 2.0f + Vector2(1, 1), Vector2(3, 5));
    // Together with the next line this brackets the tolerance of ==: a difference of 1e-3 counts,
    // 1e-6 does not.
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(0, 0, 1e-3f));
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(0, 0, 1e-6f)) << "equality is approximate";
}

TEST(RectTest, ContainsIncludesMinEdgesAndOverlapsNeedsSharedInterior) {
    const Rect r{0, 0, 10, 5};
    struct Case {
        Vector2 point;
        bool inside;
    };
    // Minimum edges belong to the rectangle and maximum edges do not, so two rectangles side by
    // side never both contain a point on their common edge.
    const Case cases[] = {
        {{0, 0}, true}, {{9.99f, 4.99f}, true}, {{10, 0}, false}, {{0, 5}, false}, {{-0.01f, 1}, false}};
    for (const Case& tc : cases) EXPECT_EQ(r.Contains(tc.point), tc.inside) << tc.point;

    // Covers x 9 to 14 and y 4 to 9, sharing the area from (9, 4) to (10, 5) with r.
    EXPECT_TRUE(r.Overlaps({9, 4, 5, 5}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5})) << "touching edges";
    EXPECT_EQ(r.Center(), Vector2(5, 2.5f));
    // Size is max minus min: 4 - 1 = 3 wide, 6 - 2 = 4 high.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    // The negative width puts the far edge at 10 - 10 = 0. XMin() and XMax() still return the
    // smaller and the larger edge.
    const Rect flipped{10, 0, -10, 5};
    EXPECT_FLOAT_EQ(flipped.XMin(), 0.0f);
    EXPECT_FLOAT_EQ(flipped.XMax(), 10.0f);
}

TEST(ColorAndMathfTest, InterpolationClampsAndHandlesDegenerateRanges) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // t = -1 is clamped to 0, which gives the first colour.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), -1), Color::Black());
    EXPECT_FLOAT_EQ(Color(1, 1, 1).a, 1.0f);
    // Both ends are 2, so the usual division would be by zero; the defined result is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 2.5f), 0.25f);
    // A step of 10 is longer than the distance of 5, so the value stops at the target instead of
    // reaching -5.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, 0, 10), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

}  // namespace
