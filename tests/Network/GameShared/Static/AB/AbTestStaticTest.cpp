/*
 * Checks how a static A/B test is built from its configuration record. Building copies the id, the
 * enabled flag and the groups in their order, wraps each override so that its JSON can be read as
 * a typed config, and gives each group its weight divided by the sum of the test's weights. The
 * weight cases also fix what happens when that sum overflows or is zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "Network/GameShared/Static/AB/AbTestStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"

namespace {

using namespace GameShared::Config;
using GameShared::Static::AB::AbTestStatic;

// Shortens the cases below; a group without overrides can leave out the last argument.
AbGroupConfig Group(char16_t letter, std::int32_t weight, Wire::List<AbGroupOverrideConfig> overrides = {}) {
    return AbGroupConfig{letter, weight, std::move(overrides)};
}

TEST(AbTestStaticTest, CopiesTheTestAndItsGroupsInOrder) {
    const AbTestStatic test(AbTestConfig{"t1",
                                         {Group(u'A', 1,
                                                {AbGroupOverrideConfig{"quests", R"({"MaxQuestsToPin":2})"},
                                                 AbGroupOverrideConfig{"lair", "{}"}}),
                                          Group(u'B', 3)},
                                         true});
    EXPECT_EQ(test.StaticId, "t1");
    EXPECT_TRUE(test.Enabled);
    ASSERT_EQ(test.Groups.size(), 2u);
    EXPECT_EQ(test.Groups[0].Group, u'A');
    EXPECT_EQ(test.Groups[1].Group, u'B');
    EXPECT_EQ(test.Groups[1].Weight, 3);
    ASSERT_EQ(test.Groups[0].Overrides.size(), 2u);
    EXPECT_EQ(test.Groups[0].Overrides[0]->Id, "quests");
    // The override carries its config as JSON text, and GetConfig reads that text as the type
    // asked for, so 2 must arrive from MaxQuestsToPin.
    EXPECT_EQ(test.Groups[0].Overrides[0]->GetConfig<GameShared::Static::Core::QuestsConfig>().MaxQuestsToPin,
              2);
    EXPECT_EQ(test.Groups[0].Overrides[1]->Id, "lair");
    EXPECT_TRUE(test.Groups[1].Overrides.empty());
}

// Enabled does not affect the building: the groups are present and a lone group still gets 1 / 1 =
// 1.0.
TEST(AbTestStaticTest, ADisabledTestIsBuiltAlike) {
    const AbTestStatic test(AbTestConfig{"t2", {Group(u'A', 1)}, false});
    EXPECT_FALSE(test.Enabled);
    ASSERT_EQ(test.Groups.size(), 1u);
    EXPECT_EQ(test.Groups[0].NormalizedWeight, 1.0f);
}

// A nil list of groups, unlike a filled one, gives no total to divide by and must simply yield no
// groups.
TEST(AbTestStaticTest, ATestWithoutGroupsHasNone) {
    const AbTestStatic test(AbTestConfig{"t3", Wire::List<AbGroupConfig>::Nil(), true});
    EXPECT_TRUE(test.Groups.empty());
}

struct WeightCase {
    const char* Name;
    std::int32_t First;
    std::int32_t Second;
    float ExpectedFirst;
    float ExpectedSecond;
};

class NormalizedWeightTest : public testing::TestWithParam<WeightCase> {};

// For weights 1 and 3 the total is 4, giving 0.25 and 0.75. In TotalWraps the sum becomes
// -2147483648; the largest int rounds to 2147483648 as a float, so the first share is -1.
TEST_P(NormalizedWeightTest, IsTheWeightOverTheTestsTotal) {
    const auto& c = GetParam();
    const AbTestStatic test(AbTestConfig{"t", {Group(u'A', c.First), Group(u'B', c.Second)}, true});
    EXPECT_FLOAT_EQ(test.Groups[0].NormalizedWeight, c.ExpectedFirst);
    EXPECT_FLOAT_EQ(test.Groups[1].NormalizedWeight, c.ExpectedSecond);
}

// The total wraps in 32 bits as the server's does: max + 1 is the lowest value.
INSTANTIATE_TEST_SUITE_P(Weights, NormalizedWeightTest,
                         testing::Values(WeightCase{"OneAndThree", 1, 3, 0.25f, 0.75f},
                                         WeightCase{"Equal", 5, 5, 0.5f, 0.5f},
                                         WeightCase{"ZeroAndOne", 0, 1, 0.0f, 1.0f},
                                         WeightCase{"TotalWraps", std::numeric_limits<std::int32_t>::max(), 1,
                                                    -1.0f, 1.0f / -2147483648.0f}),
                         [](const auto& info) { return std::string(info.param.Name); });

// 0 / 0 in floating point is not a number. It never equals itself, hence isnan instead of a
// comparison.
TEST(AbTestStaticTest, WeightsThatAddUpToZeroGiveNotANumber) {
    const AbTestStatic test(AbTestConfig{"t", {Group(u'A', 0), Group(u'B', 0)}, true});
    EXPECT_TRUE(std::isnan(test.Groups[0].NormalizedWeight));
    EXPECT_TRUE(std::isnan(test.Groups[1].NormalizedWeight));
}

}  // namespace
