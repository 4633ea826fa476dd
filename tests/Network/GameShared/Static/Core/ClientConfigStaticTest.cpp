/*
 * Tests how the JSON text of a client configuration becomes a typed record: when the text is read,
 * which of the two readers reads it, and what each reader accepts. The first tests drive
 * ClientConfigStatic and ClientConfigOverride with probe record types whose parse functions count
 * their calls, which makes the caching visible from outside. The later ones call the readers
 * directly with accepted, rejected and deeply nested texts, then with a sample text for each of a
 * range of record types. The counters are globals that only the first fixture resets, so tests
 * that check counts have to use that fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Network/GameShared/Static/Core/ClientConfigOverride.h"
#include "Network/GameShared/Static/Core/ClientConfigStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Network/GameShared/Static/Core/JsonConfigReader.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Utils/ToStringExtension.h"
#include "Support/ConfigRootBuilder.h"

namespace Probe {

// Record types whose reads are counted, to see when a text is read.
struct First {
    // The braces start the member at 0, which is the value the tests expect when the text is
    // absent.
    std::int32_t MaxQuestsToPin{};
};
JSON_FIELDS(First, MaxQuestsToPin);
// A second type that can be read from the same text; asking for it after First makes the holder
// switch wrappers.
struct Second {
    std::int32_t LevelMax{};
};
JSON_FIELDS(Second, LevelMax);

// A loosely typed member, which the general reader fills with whatever nests below it.
struct Loose {
    Wire::Value Any;
};
JSON_FIELDS(Loose, Any);

// Both probe types add to this one counter, so a test that switches between them sees the sum of
// their reads.
int FastReads = 0;
int GeneralReads = 0;

}  // namespace Probe

namespace GameShared::Static::Core {
// An explicit specialisation has to be declared before the first use that would instantiate the
// general template, so these stand ahead of all the tests.
template <>
Probe::First LazyJsonConfig<Probe::First>::Parse(const std::string& text) {
    // Counted before parsing, so a read that throws is counted too; the test with the broken text
    // relies on this.
    ++Probe::FastReads;
    return Json::ParseText<Probe::First>(text, Json::Mode::Fast);
}
// Only First counts reads by the general reader. ParseSlow on Second would run the unspecialised
// template and leave GeneralReads as it is.
template <>
Probe::First LazyJsonConfig<Probe::First>::ParseSlow(const std::string& text) {
    ++Probe::GeneralReads;
    return Json::ParseText<Probe::First>(text, Json::Mode::General);
}
template <>
Probe::Second LazyJsonConfig<Probe::Second>::Parse(const std::string& text) {
    ++Probe::FastReads;
    return Json::ParseText<Probe::Second>(text, Json::Mode::Fast);
}
}  // namespace GameShared::Static::Core

namespace {

using namespace GameShared::Static::Core;
using GameShared::Config::ClientConfig;

class ClientConfigStaticTest : public testing::Test {
protected:
    // The counters outlive a single test, and the tests compare them with absolute numbers, so
    // without this reset the results would depend on which tests ran before.
    void SetUp() override {
        Probe::FastReads = 0;
        Probe::GeneralReads = 0;
    }
};

// Takes the text by value and moves it into the record, so a caller can pass either a literal or
// Wire::Text::Nil(). The id is the same for every configuration made here.
ClientConfigStatic Make(Wire::Text json) {
    return ClientConfigStatic(ClientConfig{"quests", std::move(json), "{}"});
}

TEST_F(ClientConfigStaticTest, KeepsKeyAndTextFromTheRecord) {
    const auto config = Make(R"({"MaxQuestsToPin":3})");
    EXPECT_EQ(config.StaticId, "quests");
    EXPECT_EQ(config.JsonData(), R"({"MaxQuestsToPin":3})");
}

TEST_F(ClientConfigStaticTest, ReadsTheTextOncePerRecordTypeAndAgainAtEverySwitch) {
    const auto config = Make(R"({"MaxQuestsToPin":3,"LevelMax":9})");
    EXPECT_EQ(config.GetConfig<Probe::First>().MaxQuestsToPin, 3);
    EXPECT_EQ(config.GetConfig<Probe::First>().MaxQuestsToPin, 3);
    EXPECT_EQ(Probe::FastReads, 1);

    // The holder keeps the result for one record type at a time. First was read once, Second is
    // the second read and displaces it, and going back to First costs a third, although the text
    // has not changed.
    EXPECT_EQ(config.GetConfig<Probe::Second>().LevelMax, 9);
    EXPECT_EQ(config.GetConfig<Probe::First>().MaxQuestsToPin, 3);
    EXPECT_EQ(Probe::FastReads, 3);
    EXPECT_EQ(config.JsonData(), R"({"MaxQuestsToPin":3,"LevelMax":9})");  // its own text is never cleared
}

TEST_F(ClientConfigStaticTest, InitReturnsTheSameWrapperUntilAnotherTypeIsAskedFor) {
    const auto config = Make("{}");
    // The address is compared while First is still the current type. It is not used after the
    // switch to Second, which replaces the wrapper.
    auto* first = &config.Init<Probe::First>();
    EXPECT_EQ(&config.Init<Probe::First>(), first);
    (void)config.Init<Probe::Second>();
    EXPECT_EQ(Probe::FastReads, 0);  // making a wrapper reads nothing
}

TEST_F(ClientConfigStaticTest, TheFirstSuccessfulReadDecidesTheReader) {
    const auto config = Make(R"({"MaxQuestsToPin":4})");
    EXPECT_EQ(config.GetConfig<Probe::First>().MaxQuestsToPin, 4);
    // The value cached by the fast read also answers the slow call, so GeneralReads stays 0.
    // Asking for the general reader has an effect only if no read of this type has succeeded yet.
    EXPECT_EQ(config.GetConfigSlow<Probe::First>().MaxQuestsToPin, 4);
    EXPECT_EQ(Probe::FastReads, 1);
    EXPECT_EQ(Probe::GeneralReads, 0);
}

TEST_F(ClientConfigStaticTest, ReturnedValuesAreCopies) {
    const auto config = Make(R"({"MaxQuestsToPin":4})");
    auto value = config.GetConfig<Probe::First>();
    value.MaxQuestsToPin = 99;
    EXPECT_EQ(config.GetConfig<Probe::First>().MaxQuestsToPin, 4);
}

TEST_F(ClientConfigStaticTest, AnAbsentTextGivesDefaultsWithoutReading) {
    // A nil text is not handed to a reader at all: both calls give a default record and both
    // counters stay at 0.
    const auto config = Make(Wire::Text::Nil());
    EXPECT_EQ(config.GetConfig<Probe::First>().MaxQuestsToPin, 0);
    EXPECT_EQ(config.GetConfigSlow<Probe::First>().MaxQuestsToPin, 0);
    EXPECT_EQ(Probe::FastReads + Probe::GeneralReads, 0);
    // QuestsConfig goes through the unspecialised template, which shows that the default does not
    // come from the counting probes.
    EXPECT_EQ(Make(Wire::Text::Nil()).GetConfig<QuestsConfig>().MaxQuestsToPin, 0);
}

TEST_F(ClientConfigStaticTest, ABrokenTextFailsOnEveryCallAndIsReadAgainEachTime) {
    // The text stops right after the colon. A failed read leaves nothing cached, so the second
    // call parses again and throws again instead of returning a default record.
    const auto config = Make(R"({"MaxQuestsToPin":)");
    EXPECT_THROW(config.GetConfig<Probe::First>(), JsonConfigException);
    EXPECT_THROW(config.GetConfig<Probe::First>(), JsonConfigException);
    EXPECT_EQ(Probe::FastReads, 2);
    EXPECT_THROW(Make(R"({"MaxQuestsToPin":)").GetConfig<QuestsConfig>(), JsonConfigException);
}

TEST_F(ClientConfigStaticTest, TheWrapperReadsTheHoldersTextWithoutACopy) {
    const auto text = std::make_shared<const Wire::Text>(
        R"({"MaxQuestsToPin":5,"padding":"a text long enough for the heap"})");
    // The record's own text is nil, so the 5 read below can only come from the shared text passed
    // as the second argument.
    const ClientConfigStatic config(ClientConfig{"quests", Wire::Text::Nil(), "{}"}, text);
    (void)config.Init<Probe::First>();
    EXPECT_EQ(text.use_count(), 3);  // here, the holder and the wrapper: one text
    EXPECT_EQ(config.GetConfig<Probe::First>().MaxQuestsToPin, 5);
    EXPECT_EQ(text.use_count(), 2);  // read: the wrapper lets go of it, the holder keeps it
    // Comparing addresses shows that JsonData returns the shared object itself; comparing contents
    // would also pass for a copy.
    EXPECT_EQ(&config.JsonData(), text.get());
}

TEST_F(ClientConfigStaticTest, AnOverrideReadsItsReplacementTextTheSameWay) {
    const ClientConfigOverride o(
        GameShared::Config::AbGroupOverrideConfig{"quests", R"({"MaxQuestsToPin":7})"});
    EXPECT_EQ(o.Id, "quests");
    EXPECT_EQ(o.GetConfig<Probe::First>().MaxQuestsToPin, 7);
    EXPECT_EQ(o.GetConfig<QuestsConfig>().MaxQuestsToPin, 7);
    EXPECT_EQ(o.GetConfig<Probe::First>().MaxQuestsToPin, 7);
    // Both counted reads are of First. The QuestsConfig read between them is not counted, but it
    // displaces the cached First; had First stayed cached, the count would be 1.
    EXPECT_EQ(Probe::FastReads, 2);
}

// ---- the readers ----------------------------------------------------------------------------

struct QuestsCase {
    const char* Name;
    // A plain pointer that owns nothing, so the text must live until the tests have run. Literals
    // do, and so do the strings held by Deep().
    const char* Json;
    // Compared only by QuestsReadTest. The rows of RejectedTextTest must throw before there is a
    // value, so they put 0 here.
    std::int32_t Expected;
};

class QuestsReadTest : public testing::TestWithParam<QuestsCase> {};

// Each row goes through both readers, which therefore have to agree on these texts.
TEST_P(QuestsReadTest, FillsMembersByExactNameAndKeepsDefaultsOtherwise) {
    EXPECT_EQ(LazyJsonConfig<QuestsConfig>::Parse(GetParam().Json).MaxQuestsToPin, GetParam().Expected);
    EXPECT_EQ(LazyJsonConfig<QuestsConfig>::ParseSlow(GetParam().Json).MaxQuestsToPin, GetParam().Expected);
}

// A name that differs only in the case of its first letter counts as another member and leaves the
// default 0. A bare null gives a default record instead of an error. The lambda's result becomes
// part of the test name, so each Name must be unique and made of characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Readers, QuestsReadTest,
    testing::Values(QuestsCase{"Set", R"({"MaxQuestsToPin":3})", 3},
                    QuestsCase{"UnknownMemberIgnored", R"({"MaxQuestsToPin":3,"Other":[1]})", 3},
                    QuestsCase{"Missing", R"({})", 0}, QuestsCase{"OtherCase", R"({"maxQuestsToPin":3})", 0},
                    QuestsCase{"Negative", R"({"MaxQuestsToPin":-2})", -2}, QuestsCase{"Null", R"(null)", 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// `depth` arrays one inside the other, in the member "Any" of an object.
std::string NestedInAny(std::size_t depth) {
    // The object itself is a level too: depth 2 gives {"Any":[[]]}, which is three levels.
    return R"({"Any":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// Texts nested too deep for the readers.
struct DeepTexts {
    std::string Arrays = std::string(100'000, '[') + std::string(100'000, ']');
    // No closing bracket ever comes, so the limit is met while the reader is still going down.
    std::string Unclosed = std::string(100'000, '[');
    // Nests through members instead of array elements, so that objects are shown to count towards
    // the limit as well. Twenty thousand levels are far above it.
    std::string Objects = [] {
        std::string text;
        for (int i = 0; i < 20'000; ++i) text += R"({"a":)";
        text += "1";
        for (int i = 0; i < 20'000; ++i) text += "}";
        return text;
    }();
    // MaxNestingDepth arrays plus the enclosing object make exactly one level more than is
    // allowed.
    std::string JustOver = NestedInAny(Json::MaxNestingDepth);
};

// Built on the first call and kept until the program ends. The rows of RejectedTextTest store
// c_str() pointers into these strings, which would dangle if the texts were returned by value.
const DeepTexts& Deep() {
    static const DeepTexts texts;
    return texts;
}

class RejectedTextTest : public testing::TestWithParam<QuestsCase> {};

// Both readers must report every kind of bad text with the same exception type, so that a caller
// needs one handler whichever reader is used.
TEST_P(RejectedTextTest, FailsWithTheReadersError) {
    EXPECT_THROW(LazyJsonConfig<QuestsConfig>::Parse(GetParam().Json), JsonConfigException);
    EXPECT_THROW(LazyJsonConfig<QuestsConfig>::ParseSlow(GetParam().Json), JsonConfigException);
}

// Values are refused, not adapted: "3" is not turned into a number, 3.5 is not cut to 3, and
// 3000000000 does not wrap although it is past the Int32 maximum of 2147483647. A list where a
// record belongs fails too, unlike the null accepted above.
INSTANTIATE_TEST_SUITE_P(Readers, RejectedTextTest,
                         testing::Values(QuestsCase{"Malformed", R"({"MaxQuestsToPin":3)", 0},
                                         QuestsCase{"TextForNumber", R"({"MaxQuestsToPin":"3"})", 0},
                                         QuestsCase{"RealForInteger", R"({"MaxQuestsToPin":3.5})", 0},
                                         QuestsCase{"BeyondInt32", R"({"MaxQuestsToPin":3000000000})", 0},
                                         QuestsCase{"ListForRecord", R"([1,2])", 0},
                                         QuestsCase{"Empty", "", 0},
                                         // 200 KB of brackets: a reader that recursed without a limit
                                         // would overflow its stack.
                                         QuestsCase{"NestedTooDeep", Deep().Arrays.c_str(), 0},
                                         QuestsCase{"NestedTooDeepUnclosed", Deep().Unclosed.c_str(), 0},
                                         QuestsCase{"ObjectsNestedTooDeep", Deep().Objects.c_str(), 0},
                                         QuestsCase{"OneLevelTooDeep", Deep().JustOver.c_str(), 0}),

                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ClientConfigReaderTest, NestingUpToTheLimitReadsAndBracketsInTextsDoNotCount) {
    // The object and 499 arrays: 500 levels.
    const auto deepest =
        Json::ParseText<Probe::Loose>(NestedInAny(Json::MaxNestingDepth - 1), Json::Mode::General);
    std::size_t depth = 0;
    // Each pass steps into the first element and counts only arrays that hold something, so 499
    // arrays give 498.
    for (const Wire::Value* v = &deepest.Any; v->Is<Wire::ValueArray>() && !v->As<Wire::ValueArray>().empty();
         v = &v->As<Wire::ValueArray>()[0])
        ++depth;
    EXPECT_EQ(depth, Json::MaxNestingDepth - 2);  // the innermost array is empty
    // The fast reader does not fill loosely typed members, so there is no depth to compare here,
    // only that passing over the same nesting does not throw.
    EXPECT_NO_THROW(
        (void)Json::ParseText<Probe::Loose>(NestedInAny(Json::MaxNestingDepth - 1), Json::Mode::Fast));

    // Twice the limit of brackets, all inside a text that begins with an escaped quote. A depth
    // count that took the escaped quote for the end of the text would see 1000 levels and refuse
    // it.
    const std::string brackets(2 * Json::MaxNestingDepth, '[');
    const auto text =
        Json::ParseText<Probe::Loose>(R"({"Any":"\")" + brackets + R"("})", Json::Mode::General);
    EXPECT_EQ(text.Any.As<std::string>(), "\"" + brackets);
}

TEST(ClientConfigReaderTest, ATooDeepConfigurationFailsAloneAndTheRestOfTheRootReads) {
    GameShared::Static::Statics statics;
    // Initialize accepts the root although one text in it cannot be read, because a
    // configuration's text is parsed only when GetConfig asks for it. That keeps one bad entry
    // from stopping the others.
    statics.Initialize(ConfigRootFixtures::ConfigRootBuilder()
                           .Add(&GameShared::Config::SharedConfigRoot::ClientConfigs,
                                ClientConfig{"deep", Deep().Arrays, "{}"})
                           .Add(&GameShared::Config::SharedConfigRoot::ClientConfigs,
                                ClientConfig{"quests", R"({"MaxQuestsToPin":6})", "{}"})
                           .Root());
    const auto deep = statics.Get<ClientConfigStatic>("deep");
    for (int i = 0; i < 2; ++i) {  // and again: the text is kept for the next call
        try {
            (void)deep->GetConfig<QuestsConfig>();
            ADD_FAILURE() << "a text nested 100,000 deep was read";
        } catch (const JsonConfigException& e) {
            // The 500 is written out here and not taken from Json::MaxNestingDepth, so a change of
            // the limit has to be made in this text too.
            EXPECT_STREQ(e.what(), "JSON nested deeper than 500 levels");
        }
    }
    // The failed calls above cached nothing, so this one really reaches the general reader, which
    // has to refuse the text as well.
    EXPECT_THROW((void)deep->GetConfigSlow<QuestsConfig>(), JsonConfigException);
    EXPECT_EQ(statics.Get<ClientConfigStatic>("quests")->GetConfig<QuestsConfig>().MaxQuestsToPin, 6);
}

TEST(ClientConfigReaderTest, OnlyTheGeneralReaderFillsLooselyTypedMembers) {
    // Parameters mixes the kinds of JSON value in one list: whole numbers, a text, a real, a
    // boolean, null, an object and an array.
    const char* json =
        R"({"Conditions":[{"ConditionType":10,"Parameters":[5,"loc",2.5,true,null,{"k":1},[1,2],-3]}]})";
    const auto fast = LazyJsonConfig<DailyCheckInClientConfig>::Parse(json);
    ASSERT_EQ(fast.Conditions.size(), 1u);
    EXPECT_EQ(fast.Conditions[0].ConditionType, ::Core::Purchases::OffersConditionType::PlayerLevel);
    // The fast reader passes over the eight parameters without an error, so reading such a record
    // with it loses them silently. The typed ConditionType beside them is still filled.
    EXPECT_TRUE(fast.Conditions[0].Parameters.empty());

    const auto general = LazyJsonConfig<DailyCheckInClientConfig>::ParseSlow(json);
    const auto& p = general.Conditions.at(0).Parameters;
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[0].ToInt64(), 5);
    EXPECT_EQ(p[1].As<std::string>(), "loc");
    EXPECT_EQ(p[2].ToDouble(), 2.5);
    EXPECT_EQ(p[3].As<bool>(), true);
    EXPECT_TRUE(p[4].IsNil());
    ASSERT_TRUE(p[5].Is<Wire::ValueMap>());
    // at(0) is a position, not a lookup by key: the map is a sequence of Key and Item pairs, and
    // the key is itself a loosely typed value.
    EXPECT_EQ(p[5].As<Wire::ValueMap>().at(0).Key.As<std::string>(), "k");
    EXPECT_EQ(p[5].As<Wire::ValueMap>().at(0).Item.ToInt64(), 1);
    ASSERT_TRUE(p[6].Is<Wire::ValueArray>());
    EXPECT_EQ(p[6].As<Wire::ValueArray>().size(), 2u);
    EXPECT_EQ(p[7].ToInt64(), -3);
}

TEST(ClientConfigReaderTest, OnlyTheGeneralReaderTakesEnumerationsByName) {
    const char* json =
        R"({"OfferConfigs":[{"OfferType":"Gift","Conditions":[{"ConditionType":"PlayerLevel"}]}]})";
    // The fast reader takes enumerations as integers, such as the 10 for PlayerLevel in the
    // previous test, and throws on a name. The general reader took that 10 as well, so it accepts
    // both forms.
    EXPECT_THROW(LazyJsonConfig<OffersClientConfig>::Parse(json), JsonConfigException);
    const auto offers = LazyJsonConfig<OffersClientConfig>::ParseSlow(json);
    ASSERT_EQ(offers.OfferConfigs.size(), 1u);
    EXPECT_EQ(offers.OfferConfigs[0].OfferType, ::Core::Purchases::OfferType::Gift);
    EXPECT_EQ(offers.OfferConfigs[0].Conditions.at(0).ConditionType,
              ::Core::Purchases::OffersConditionType::PlayerLevel);
    // A name that the enumeration does not have is an error, not a fall back to a default.
    EXPECT_THROW(LazyJsonConfig<OffersClientConfig>::ParseSlow(R"({"OfferConfigs":[{"OfferType":"Nope"}]})"),
                 JsonConfigException);
}

TEST(ClientConfigReaderTest, ThreeRecordTypesUseTheGeneralReader) {
    // The tests here show what these three types need: loosely typed Parameters, enumerations
    // written by name, and for PveChatConfig both a named Condition and a loosely typed Arg. A new
    // record type with such members belongs on this side, or its data is dropped or refused.
    EXPECT_TRUE(ReadWithGeneralReader<DailyCheckInClientConfig>);
    EXPECT_TRUE(ReadWithGeneralReader<OffersClientConfig>);
    EXPECT_TRUE(ReadWithGeneralReader<PveChatConfig>);
    EXPECT_FALSE(ReadWithGeneralReader<QuestsConfig>);
    EXPECT_FALSE(ReadWithGeneralReader<PvpChatConfig>);
}

// One case per record type with its distinctive members: names as written in the texts (lower-case
// ones included), nested records, class entries that may be null, enumerations as integers.
struct RecordCase {
    const char* Name;
    // A function, because every case reads a different record type and one parameter type has to
    // cover them all.
    std::function<void()> Check;
};

// Each lambda returns void, as the ASSERT macros require, and a failed ASSERT leaves only that
// lambda. This is why the sizes and pointers are asserted before the lines that index or
// dereference them.
std::vector<RecordCase> RecordCases() {
    return {
        {"Checkpoints",
         [] {
             EXPECT_EQ(
                 LazyJsonConfig<CheckpointsClientConfig>::Parse(R"({"cooldownSeconds":30})").cooldownSeconds,
                 30);
         }},
        {"Notifications",
         [] {
             const auto n = LazyJsonConfig<NotificationsClientConfig>::Parse(
                 R"({"Notifications":[{"id":"n1","enabled":true,"title":"t","text":"x"}]})");
             ASSERT_EQ(n.Notifications.size(), 1u);
             EXPECT_EQ(n.Notifications[0].id, "n1");
             EXPECT_TRUE(n.Notifications[0].enabled);
             EXPECT_EQ(n.Notifications[0].text, "x");
         }},
        {"PvpRewardToDisplay",
         [] {
             const auto r = LazyJsonConfig<PvpRewardToDisplayConfig>::Parse(
                 R"({"RewardConfig":{"Items":[{"Id":"gold","Count":5},{"Id":"gem","Count":4000000000}]}})");
             EXPECT_EQ(r.RewardConfig.GetAmount("gold"), 5u);
             // 4000000000 is above the signed 32-bit maximum but fits an unsigned one, so counts
             // have to be read as unsigned.
             EXPECT_EQ(r.RewardConfig.GetAmount("gem"), 4000000000u);
         }},
        {"Dungeon",
         [] {
             const auto d = LazyJsonConfig<DungeonClientConfig>::Parse(
                 R"({"UnlockLocation":"crypt","Stations":[null,{"StaticId":"s1","PositionX":1.5}],
                     "Scenarios":[{"ScenarioId":"d1","Stations":[{"StationId":"s1","Connections":["s2"]}]}]})");
             EXPECT_EQ(d.UnlockLocation, "crypt");
             ASSERT_EQ(d.Stations.size(), 2u);
             // A null entry keeps its place in the list as a null pointer, so the size is 2 and
             // the station s1 stays at index 1. Code that walks such a list must test each entry.
             EXPECT_EQ(d.Stations[0], nullptr);
             ASSERT_NE(d.Stations[1], nullptr);
             EXPECT_EQ(d.Stations[1]->PositionX, 1.5f);
             ASSERT_EQ(d.Scenarios.size(), 1u);
             EXPECT_EQ(d.Scenarios[0]->Stations.at(0)->Connections.at(0), "s2");
             EXPECT_TRUE(d.Labels.empty());
         }},
        {"Impact",
         [] {
             const auto i = LazyJsonConfig<ImpactConfig>::Parse(
                 R"({"Impacts":[{"Id":"sun","Type":1,"Value":-5,"Property":2,"Initial":0.5,"Period":2}]})");
             ASSERT_EQ(i.Impacts.size(), 1u);
             // The text stores the number and not the name: 1 is read as Sun and the Property 2 as
             // Speed. Renumbering these enumerations would change the meaning of existing texts.
             EXPECT_EQ(i.Impacts[0].Type, ::Core::Gameplay::ImpactType::Sun);
             EXPECT_EQ(i.Impacts[0].Property, ::Core::Gameplay::PropertyNames::Speed);
             EXPECT_EQ(i.Impacts[0].Value, -5);
             EXPECT_EQ(i.Impacts[0].Period, 2.0f);
         }},
        {"Purchases",
         [] {
             const auto s = LazyJsonConfig<InAppShopConfig>::Parse(
                 R"({"Groups":[{"Id":4,"IsAvailable":true,"Categories":[16,0]}],
                     "Products":[{"Id":"p","Unlock":{"Level":3,"LocationID":"l","QuestID":"q"}}],
                     "FuseTalismanProductId":"fuse"})");
             ASSERT_EQ(s.Groups.size(), 1u);
             EXPECT_EQ(s.Groups[0].Id, ::Core::Purchases::InAppShopGroup::Subscriptions);
             EXPECT_EQ(s.Groups[0].Categories.at(0), ::Core::Purchases::InAppShopCategory::VIP);
             EXPECT_EQ(s.Products.at(0).Unlock.Level, 3);
             EXPECT_EQ(s.Products.at(0).Unlock.QuestID, "q");
             EXPECT_EQ(s.FuseTalismanProductId, "fuse");
         }},
        {"PveChat",
         [] {
             // Uses ParseSlow because Condition is written by name and Arg is loosely typed.
             // EqualityType in the same object is a plain 2, so both ways of writing an
             // enumeration can be mixed in one record.
             const auto c = LazyJsonConfig<PveChatConfig>::ParseSlow(
                 R"({"IsEnabled":true,"DialogConfigs":[{"ActorIds":["e1"],"DialogSteps":[{"Conditions":
                     [{"Condition":"TurnIndex","EqualityType":2,"Arg":3}],
                     "PlayerDialogOptions":[{"Option":{"Text":"hi","Sound":2},"Answers":[null]}]}]}]})");
             EXPECT_TRUE(c.IsEnabled);
             ASSERT_EQ(c.DialogConfigs.size(), 1u);
             const auto& step = c.DialogConfigs[0]->DialogSteps.at(0);
             EXPECT_EQ(step.Conditions.at(0).Condition, GameShared::Config::PhraseConditionType::TurnIndex);
             EXPECT_EQ(step.Conditions.at(0).EqualityType,
                       GameShared::Config::PhraseEqualityType::GreaterOrEquals);
             EXPECT_EQ(step.Conditions.at(0).Arg.ToInt64(), 3);
             ASSERT_NE(step.PlayerDialogOptions.at(0).Option, nullptr);
             EXPECT_EQ(step.PlayerDialogOptions[0].Option->Sound, ::Core::Media::SoundId::PopupOpened);
             EXPECT_EQ(step.PlayerDialogOptions[0].Answers.at(0), nullptr);
         }},
        {"RivuruvSense",
         [] {
             const auto r = LazyJsonConfig<RivuruvSenseConfig>::Parse(
                 R"({"DefaultGroupConfig":{"Tag":4,"Count":2},"GroupConfigs":[{"Tag":23,"DistanceMax":9}],"Time":5})");
             EXPECT_EQ(r.DefaultGroupConfig.Tag, ::Core::Gameplay::TagNames::Blood);
             EXPECT_EQ(r.DefaultGroupConfig.Count, 2);
             EXPECT_EQ(r.GroupConfigs.at(0).Tag, ::Core::Gameplay::TagNames::LevelUp5);
             EXPECT_EQ(r.GroupConfigs[0].DistanceMax, 9.0f);
             EXPECT_EQ(r.Time, 5);
         }},
        {"Urls",
         [] {
             const auto u = LazyJsonConfig<UrlsConfig>::Parse(
                 R"({"Blockchain":"b","NetworkTokTok":"t","TopUpGateIO":"g","BuyNftEarn":"n"})");
             EXPECT_EQ(u.Blockchain, "b");
             EXPECT_EQ(u.NetworkTokTok, "t");
             EXPECT_EQ(u.TopUpGateIO, "g");
             EXPECT_EQ(u.BuyNftEarn, "n");
             EXPECT_TRUE(u.PrivacyPolicy.empty());
         }},
        {"ArcadeGames",
         [] {
             const auto a = LazyJsonConfig<ArcadeGamesClientConfig>::Parse(
                 R"({"FlappyBatClientConfig":{"Gravity":-9.5,"AccelerationStartCheckpoint":3}})");
             EXPECT_EQ(a.FlappyBatClientConfig.Gravity, -9.5f);
             EXPECT_EQ(a.FlappyBatClientConfig.AccelerationStartCheckpoint, 3);
         }},
        {"ProtectionAmulets",
         [] {
             const auto p = LazyJsonConfig<ProtectionAmuletsConfig>::Parse(
                 R"({"Amulets":[{"CurrencyId":"c","ProtectImpacts":[1,2],"OnDamageTics":[3]}],"Unlock":{"Level":2}})");
             ASSERT_EQ(p.Amulets.size(), 1u);
             EXPECT_EQ(p.Amulets[0].ProtectImpacts.at(1), ::Core::Gameplay::ImpactType::Water);
             EXPECT_EQ(p.Amulets[0].OnDamageTics.at(0), 3);
             EXPECT_EQ(p.Unlock.Level, 2);
         }},
        {"Wallet",
         [] {
             const auto w =
                 LazyJsonConfig<WalletConfig>::Parse(R"({"IsMexcEnabled":true,"IsRepeatableEnabled":true})");
             EXPECT_TRUE(w.IsMexcEnabled);
             EXPECT_TRUE(w.IsRepeatableEnabled);
             EXPECT_FALSE(w.IsGateEnabled);
             // Booleans are strict: the number 1 is not taken for true but refused.
             EXPECT_THROW(LazyJsonConfig<WalletConfig>::Parse(R"({"IsMexcEnabled":1})"), JsonConfigException);
         }},
        {"ContentStates",
         [] {
             const auto c = LazyJsonConfig<ContentStatesConfig>::Parse(
                 R"({"EnabledClans":[0,13],"EnabledMapDestinations":["a"],"EnabledSects":null})");
             EXPECT_EQ(c.EnabledClans, (std::vector<std::int32_t>{0, 13}));
             EXPECT_EQ(c.EnabledMapDestinations.at(0), "a");
             // Null in place of a list gives an empty list and no error, so a reader of the record
             // cannot tell it from a missing member.
             EXPECT_TRUE(c.EnabledSects.empty());
         }},
    };
}

class ClientConfigRecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(ClientConfigRecordTest, ReadsItsMembers) {
    GetParam().Check();
}

// ValuesIn copies the elements, so the temporary vector returned by RecordCases may go away before
// the tests run.
INSTANTIATE_TEST_SUITE_P(Readers, ClientConfigRecordTest, testing::ValuesIn(RecordCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ToStringExtensionTest, ArrayToStringListsCountThenIndexedElements) {
    using GameShared::Utils::ToStringExtension;
    EXPECT_EQ(ToStringExtension::ArrayToString(std::vector<std::string>{"a", "b"}), "2: [0] a, [1] b");
    // The separator after the count stays even when there are no elements, so the result ends in a
    // space.
    EXPECT_EQ(ToStringExtension::ArrayToString(std::vector<std::string>{}), "0: ");
    EXPECT_EQ(ToStringExtension::ArrayToString(std::vector<int>{7}), "1: [0] 7");
}

}  // namespace
