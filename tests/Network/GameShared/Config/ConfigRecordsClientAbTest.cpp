/*
 * Checks how client settings and A/B test groups are written and read, above all that nil, empty
 * and filled stay distinct for texts and lists. GoldenCases ties hand-written bytes to named
 * members, and FilledCases sends filled records through a read and a write. A separate test feeds
 * a group letter that must be refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Network/GameShared/Config/AbTestConfig.h"
#include "Network/GameShared/Config/ClientConfig.h"
#include "Network/GameShared/Config/ConfigRecordShapes.h"
#include "Network/GameShared/GoldenRecordCase.h"

namespace {

using namespace GameShared::Config;
using namespace ConfigShapes;
using GoldenRecords::Golden;
using GoldenRecords::GoldenCase;

std::vector<GoldenCase> GoldenCases() {
    std::vector<GoldenCase> cases;

    cases.push_back(Golden("ClientConfigWithoutSchema", ClientConfig{"urls", "{}", Wire::Text::Nil()},
                           Hand({0x93, "urls", "{}", 0xC0}), [](const ClientConfig& c) {
                               EXPECT_EQ(c.StaticId, "urls");
                               EXPECT_EQ(c.JsonData, "{}");
                               EXPECT_TRUE(c.JsonSchema.IsNil());
                           }));
    // Empty text is 0xA0 and nil text is 0xC0. Only JsonSchema differs in kind from the case
    // above, so the two cases together pin both forms at key 2.
    cases.push_back(Golden("ClientConfigWithEmptySchema", ClientConfig{"urls", "", ""},
                           Hand({0x93, "urls", 0xA0, 0xA0}), [](const ClientConfig& c) {
                               EXPECT_FALSE(c.JsonData.IsNil());
                               EXPECT_FALSE(c.JsonSchema.IsNil());
                               EXPECT_TRUE(c.JsonSchema.empty());
                           }));

    // Group letters as unsigned integers (U+0416 takes uint 16); weights in their shortest forms.
    AbTestConfig test{"t1",
                      {AbGroupConfig{u'A', 1, {AbGroupOverrideConfig{"urls", "{}"}}},
                       AbGroupConfig{u'\u0416', 70000, Wire::List<AbGroupOverrideConfig>::Empty()},
                       AbGroupConfig{u'C', -1, {}}},
                      false};
    // Sets nil outright, so the third group does not depend on what empty braces make of a list.
    test.Groups[2].OverridesConfigs.SetNil();
    // The three groups cover a filled, an empty (0x90) and a nil (0xC0) override list. Weight is
    // signed, yet 70000 is written as uint 32, 0xCE with 0x00011170, while -1 is the single byte
    // 0xFF. The letter A is below 128 and needs only 0x41.
    cases.push_back(
        Golden("AbTestConfigDisabled", test,
               Hand({0x93, "t1", 0x93, 0x93, 0x41, 0x01, 0x91, 0x92, "urls", "{}",  // A, 1, one override
                     0x93, 0xCD, 0x04, 0x16, 0xCE, 0x00, 0x01, 0x11, 0x70,   0x90,  // no overrides
                     0x93, 0x43, 0xFF, 0xC0,                                        // overrides nil
                     0xC2}),
               [](const AbTestConfig& t) {
                   EXPECT_FALSE(t.Enabled);
                   ASSERT_EQ(t.Groups.size(), 3u);
                   EXPECT_EQ(t.Groups[0].Group, u'A');
                   ASSERT_EQ(t.Groups[0].OverridesConfigs.size(), 1u);
                   EXPECT_EQ(t.Groups[0].OverridesConfigs[0].ClientConfigId, "urls");
                   EXPECT_EQ(t.Groups[1].Group, u'\u0416');
                   EXPECT_EQ(t.Groups[1].Weight, 70000);
                   // A nil list also reports empty(), so IsNil is needed to tell 0x90 from 0xC0.
                   EXPECT_FALSE(t.Groups[1].OverridesConfigs.IsNil());
                   EXPECT_TRUE(t.Groups[1].OverridesConfigs.empty());
                   EXPECT_EQ(t.Groups[2].Weight, -1);
                   EXPECT_TRUE(t.Groups[2].OverridesConfigs.IsNil());
               }));
    return cases;
}

class ClientAbConfigGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(ClientAbConfigGoldenTest, WritesAndReadsTheGivenBytes) {
    GoldenRecords::RunGolden(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, ClientAbConfigGoldenTest, testing::ValuesIn(GoldenCases()),
                         GoldenRecords::CaseName);

std::vector<RoundTripCase> FilledCases() {
    const Bytes overrideConfig = Arr({Str, Str});
    // The letter has its own filler because it holds 16 bits and the U32 filler, 3000000000, would
    // fail to read.
    const Bytes group = Arr({Hand({0xCD, 0x04, 0x16}), I32, Arr({overrideConfig})});
    return {
        Filled<ClientConfig>("ClientConfig", Arr({Str, Str, Str})),
        Filled<AbGroupOverrideConfig>("AbGroupOverrideConfig", overrideConfig),
        Filled<AbGroupConfig>("AbGroupConfig", group),
        Filled<AbTestConfig>("AbTestConfig", Arr({Str, Arr({group, group}), True})),
    };
}

class ClientAbConfigRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ClientAbConfigRoundTripTest, EveryFilledSlotReadsAndWritesBack) {
    RunRoundTrip(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, ClientAbConfigRoundTripTest, testing::ValuesIn(FilledCases()),
                         RoundTripName);

// 0x00010000 is 65536, one more than a 16-bit letter can hold; cutting it down would silently give
// 0. The weight and the empty override list are valid, so the letter is the only reason to throw.
TEST(ClientAbConfigTest, AGroupLetterBeyondSixteenBitsFailsToRead) {
    const Bytes bytes = Hand({0x93, 0xCE, 0x00, 0x01, 0x00, 0x00, 0x01, 0x90});
    EXPECT_THROW(Wire::Deserialize<AbGroupConfig>(bytes), Wire::WireDecodeException);
}

}  // namespace
