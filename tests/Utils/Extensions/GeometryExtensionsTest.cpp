#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "Engine/Bounds.h"
#include "Engine/Math.h"
#include "Utils/Extensions/BoundsExtensions.h"
#include "Utils/Extensions/ColorExtension.h"
#include "Utils/Extensions/Vector3Extensions.h"

using Engine::Color;
using Engine::Vector3;
using Utils::Extensions::BoundsExtensions;
using Utils::Extensions::Vector3Extensions;
using Utils::Extensions::ColorExtension::ColorExtensionClass;

namespace {

void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

}  // namespace

TEST(BoundsExtensionsTest, CornerIndexBitsPickMaxOnXyz) {
    const Engine::Bounds box{{10.0f, 20.0f, 30.0f}, {2.0f, 4.0f, 6.0f}};  // extents (1, 2, 3)
    const std::vector<Vector3> expected = {{9, 18, 27},  {9, 18, 33},  {9, 22, 27},  {9, 22, 33},
                                           {11, 18, 27}, {11, 18, 33}, {11, 22, 27}, {11, 22, 33}};
    const auto corners = BoundsExtensions::GetCorners(box);
    ASSERT_EQ(corners.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ExpectVector(corners[i], expected[i]);
    }
    Engine::Bounds origin;
    origin.extents = {1.0f, 2.0f, 3.0f};
    ExpectVector(BoundsExtensions::GetCorners(origin)[5], {1.0f, -2.0f, 3.0f});
}

TEST(BoundsExtensionsTest, FillFormWritesFirstEightAndRejectsShortArrays) {
    const Engine::Bounds box{{0, 0, 0}, {2, 2, 2}};
    std::vector<Vector3> corners(10, Vector3{7, 7, 7});
    BoundsExtensions::GetCorners(box, corners);
    ExpectVector(corners[0], {-1, -1, -1});
    ExpectVector(corners[7], {1, 1, 1});
    ExpectVector(corners[8], {7, 7, 7});

    std::vector<Vector3> shortArray(7, Vector3{7, 7, 7});
    EXPECT_THROW(BoundsExtensions::GetCorners(box, shortArray), std::out_of_range);
    ExpectVector(shortArray[0], {7, 7, 7});
}

TEST(Vector3ExtensionsTest, RoundGoesHalfToEven) {
    struct Case {
        Vector3 in;
        int places;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {{0.125f, 0.375f, -0.125f}, 2, {0.12f, 0.38f, -0.12f}},
        {{2.5f, 3.5f, -2.5f}, 0, {2.0f, 4.0f, -2.0f}},
        {{0.5f, 1.5f, -1.5f}, 0, {0.0f, 2.0f, -2.0f}},
        {{2.5f, 2.6f, -2.4f}, -3, {2.0f, 3.0f, -2.0f}},  // no places below zero
        {{0.0625f, 0.1875f, 1.0f}, 3, {0.062f, 0.188f, 1.0f}},
        {{1.234567f, -7.77777f, 0.0f}, 4, {1.2346f, -7.7778f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in << " places " << c.places);
        ExpectVector(Vector3Extensions::Round(c.in, c.places), c.expected);
    }
    ExpectVector(Vector3Extensions::Round({0.125f, 0.375f, 1.005f}), {0.12f, 0.38f, 1.0f});
}

TEST(Vector3ExtensionsTest, RoundPositionRoundsHeightUpward) {
    ExpectVector(Vector3Extensions::RoundPosition({0.125f, 0.001f, 0.375f}, 2), {0.12f, 0.01f, 0.38f});
    ExpectVector(Vector3Extensions::RoundPosition({2.5f, -1.9f, 3.5f}, 0), {2.0f, -1.0f, 4.0f});
    ExpectVector(Vector3Extensions::RoundPosition({0.0f, -0.129f, 0.0f}), {0.0f, -0.12f, 0.0f});
}

TEST(Vector3ExtensionsTest, RotationsCompareWithinATenthOfADegreeInZeroTo360) {
    struct Case {
        float a;
        float b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {359.95f, 0.0f, false},                         // no wrap-around across 0
        {-90.0f, 270.0f, true}, {0.0f, 360.0f, false},  // both ends of the range are kept
        {720.0f, 360.0f, true}, {-360.0f, 0.0f, true},   {10.05f, 10.0f, true},  {10.0f, 10.05f, true},
        {10.2f, 10.0f, false},  {-0.05f, 359.95f, true}, {1.0e9f, 1.0e9f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Vector3Extensions::IsRotationEquals(c.a, c.b), c.equal);
    }
    EXPECT_TRUE(Vector3Extensions::IsRotationEquals(Vector3{-90, 0, 45}, Vector3{270, -360, 405}));
    EXPECT_FALSE(Vector3Extensions::IsRotationEquals(Vector3{0, 0, 45}, Vector3{0, 0, 46}));
    EXPECT_FALSE(
        Vector3Extensions::IsRotationEquals(Vector3{0, 0, 0}, Vector3{0, 720, 0}));  // 720 stops at 360
    EXPECT_THROW(Vector3Extensions::IsRotationEquals(std::numeric_limits<float>::infinity(), 0.0f),
                 std::invalid_argument);
}

TEST(ColorExtensionTest, ChannelMaskSelectsAlphaBlueGreenRedFromBitZero) {
    struct Case {
        Color color;
        unsigned mask;
        bool zero;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0.5f}, 15, false},
        {{0, 0, 0, 0.5f}, 14, true},
        {{0, 0, 0, 0.5f}, 1, false},
        {{0, 0, 0.5f, 0}, 2, false},
        {{0, 0, 0.5f, 0}, 13, true},
        {{0, 0.5f, 0, 0}, 4, false},
        {{0.5f, 0, 0, 0}, 8, false},
        {{0.5f, 0, 0, 0}, 7, true},
        {{-0.5f, 0, 0, 0}, 8, false},
        {{0.5f, 0.5f, 0.5f, 0.5f}, 0xF0u, true},        // higher bits are ignored
        {{0.001f, -0.001f, 0.001f, 0.001f}, 15, true},  // equal to the tolerance passes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.color << " mask " << c.mask);
        EXPECT_EQ(ColorExtensionClass::IsAlmostZero(c.color, 0.001f, c.mask), c.zero);
    }
}

TEST(ColorExtensionTest, ToleranceColourAndAlmostEquals) {
    const Color tolerance{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_TRUE(ColorExtensionClass::IsAlmostZero({0.1f, -0.2f, 0.3f, 0.4f}, tolerance));
    EXPECT_FALSE(ColorExtensionClass::IsAlmostZero({0.0f, 0.0f, 0.35f, 0.0f}, tolerance));
    EXPECT_TRUE(ColorExtensionClass::IsAlmostZero({0.0f, 0.0f, 0.35f, 0.0f}, tolerance, 13));

    const Color a{0.2f, 0.4f, 0.6f, 1.0f};
    const Color b{0.2f, 0.4f, 0.6f, 0.5f};
    EXPECT_TRUE(ColorExtensionClass::AlmostEquals(a, b, 0.001f, 14));
    EXPECT_FALSE(ColorExtensionClass::AlmostEquals(a, b, 0.001f, 15));
    EXPECT_FALSE(ColorExtensionClass::AlmostEquals(a, b));
    EXPECT_TRUE(ColorExtensionClass::AlmostEquals(a, b, Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(ColorExtensionClass::Abs({-0.5f, 0.25f, -1.0f, -0.0f}), (Color{0.5f, 0.25f, 1.0f, 0.0f}));
}
