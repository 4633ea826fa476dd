/*
 * Checks that seeded sources repeat their sequences, that the static functions follow the same
 * sequence, and that integer and float ranges keep to their bounds.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "Engine/Random.h"

namespace {

using Engine::RandomSource;

std::vector<int> Draws(RandomSource& source, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(source.Range(0, 1000));
    return values;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    RandomSource a(1234), b(1234), c(1235);
    const auto first = Draws(a, 100);
    EXPECT_EQ(first, Draws(b, 100));
    EXPECT_NE(first, Draws(c, 100));
    a.InitState(1234);
    EXPECT_EQ(Draws(a, 100), first);
}

// Both sides make the same calls in the same order, so a function that used up a different number
// of draws would also upset the later comparisons.
TEST(RandomTest, StaticFunctionsUseTheSeededDefaultSource) {
    Engine::Random::InitState(77);
    RandomSource reference(77);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Engine::Random::Range(-5, 5), reference.Range(-5, 5));
        EXPECT_EQ(Engine::Random::Value(), reference.Value());
        EXPECT_EQ(Engine::Random::Range(1.0f, 2.0f), reference.Range(1.0f, 2.0f));
    }
}

TEST(RandomTest, IntRangeExcludesTheUpperBoundAndCoversTheRest) {
    RandomSource source(9);
    std::array<int, 6> seen{};
    for (int i = 0; i < 60000; ++i) {
        const int v = source.Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        // Shifts -2..3 to the indexes 0..5.
        ++seen[v + 2];
    }
    // Uniform: each of the six values near 10000 draws.
    for (int count : seen) EXPECT_NEAR(count, 10000, 600);

    for (int i = 0; i < 1000; ++i) ASSERT_EQ(source.Range(3, 4), 3);
    EXPECT_EQ(source.Range(5, 5), 5);
    EXPECT_EQ(source.Range(5, -1), 5);
    // The width of this range, 4294967295, does not fit an int, so computing it as one would
    // overflow.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(source.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatRangeStaysInsideBothInclusiveBounds) {
    RandomSource source(3);
    for (int i = 0; i < 20000; ++i) {
        const float v = source.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = source.Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        const float swapped = source.Range(2.0f, -2.0f);
        ASSERT_GE(swapped, -2.0f);
        ASSERT_LE(swapped, 2.0f);
    }
}

TEST(RandomTest, FloatRangeReachesExactlyBothEnds) {
    // Replaces the random draw by a chosen one, which works because the float Range draws through
    // the virtual Value.
    struct Scripted : RandomSource {
        float next = 0;
        float Value() override { return next; }
    } source;
    // With -7.5 and 1e30 the width rounds to 1e30, so working back from the upper end would give 0
    // instead of -7.5.
    for (auto [lo, hi] : {std::pair{0.1f, 0.3f}, std::pair{-7.5f, 1e30f}, std::pair{3.0f, 3.0f}}) {
        source.next = 0.0f;
        EXPECT_EQ(source.Range(lo, hi), lo);
        source.next = 1.0f;
        EXPECT_EQ(source.Range(lo, hi), hi);
    }
}

}  // namespace
