/*
 * These tests follow a downloaded configuration from raw bytes through SharedConfigRootResult into
 * a SharedConfigRoot and on into the Statics registry. Bodies come from a small built world, plain
 * or compressed, or are put together by hand to change the number of slots or to break the
 * encoding. Decoded roots are compared by encoding them again, which covers their members in one
 * comparison. A failed parse must report one error, leave an empty root and return false, and
 * callers initialise the registry only after a success. The last test checks that the RPC
 * command's answer carries the same encoding as its single member.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Core/CurrencyStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/ExceptionText.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Support/ConfigRootBuilder.h"

namespace {

using ConfigRootFixtures::Bytes;
using ConfigRootFixtures::ConfigRootBuilder;
using GameShared::Config::SharedConfigRoot;
using GameShared::Config::SharedConfigRootResult;
using GameShared::Static::Statics;
using StaticsTestSupport::MessageOf;
namespace Core = GameShared::Static::Core;

// The fixed 120 milliseconds is read back in ResultKeepsWhatTheDownloadGave.
SharedConfigRootResult Downloaded(Bytes bytes) {
    return SharedConfigRootResult(true, std::move(bytes), 120);
}

// Its two currencies are what the registry checks count, and skill fang at level 2 is what they
// look up, so changing this world means changing those expectations.
ConfigRootBuilder SmallWorld() {
    auto fang = ConfigRootFixtures::WithEmptyLists(GameShared::Config::SkillConfig{});
    fang.StaticId = "fang";
    fang.Level = 2;
    ConfigRootBuilder builder;
    builder.AddId(&SharedConfigRoot::Currency, "gold")
        .AddId(&SharedConfigRoot::Currency, "blood")
        .Add(&SharedConfigRoot::Skills, fang)
        .AddId(&SharedConfigRoot::Levels, 1u);
    builder.Root().Common.AndroidMinVersion = "1.2.3";
    return builder;
}

// The empty root as bytes, to compare decoded roots by their encoding.
Bytes Encoded(const SharedConfigRoot& root) {
    return Wire::Serialize(root);
}

TEST(SharedConfigRootTest, PlainAndCompressedBodiesDecodeAndFillTheRegistry) {
    const auto builder = SmallWorld();
    for (const Bytes& body : {builder.Plain(), builder.Compressed()}) {
        SharedConfigRoot root;
        ASSERT_TRUE(Downloaded(body).TryParseConfig(root));
        // Compares with the plain form in both rounds, so the compressed body has to decode to
        // exactly the same root.
        EXPECT_EQ(Encoded(root), builder.Plain());
        Statics statics;
        statics.Initialize(root);
        EXPECT_EQ(statics.GetAll<Core::CurrencyStatic>().size(), 2u);
        EXPECT_TRUE(statics.Contains<Core::SkillStatic>(GameShared::Config::SkillId("fang", 2)));
        EXPECT_EQ(root.Common.AndroidMinVersion, "1.2.3");
        EXPECT_NE(statics.Get<Core::CommonStatic>(), nullptr);
    }
    // A world this small may hardly shrink, so the check only limits the overhead: the compressed
    // form must stay less than 16 bytes above the plain one.
    EXPECT_LT(builder.Compressed().size(), builder.Plain().size() + 16);
}

TEST(SharedConfigRootTest, GapsAreNilAndLongerOrShorterRootsDecode) {
    SharedConfigRoot lists;
    // A list that was never set is written as nil, so the leading lists are made empty explicitly
    // to give the byte pattern checked below.
    lists.Currency.SetEmpty();
    lists.Enemies.SetEmpty();
    lists.Victims.SetEmpty();
    lists.LocationItems.SetEmpty();
    lists.Skills.SetEmpty();
    lists.ShopItems.SetEmpty();
    lists.Locations.SetEmpty();
    const Bytes plain = Encoded(lists);
    // 65 slots; slots 0-3 empty lists, 4 a gap, 5 Skills, 6 a gap, 7 ShopItems, 8 a gap, 9 Locations.
    ASSERT_GE(plain.size(), 13u);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 13),
              (Bytes{0xDC, 0x00, 65, 0x90, 0x90, 0x90, 0x90, 0xC0, 0x90, 0xC0, 0x90, 0xC0, 0x90}));

    // 66 slots: the extra one is skipped.
    Bytes longer = plain;
    // The slot count is a big-endian 16-bit number in bytes 1 and 2, so changing the low byte
    // turns 65 into 66. The three-letter text appended next fills the new last slot.
    longer[2] = 66;
    longer.insert(longer.end(), {0xA3, 'x', 'y', 'z'});
    SharedConfigRoot root;
    ASSERT_TRUE(Downloaded(longer).TryParseConfig(root));
    EXPECT_EQ(Encoded(root), plain);

    // One slot: the rest keeps its empty value.
    auto gold = ConfigRootFixtures::WithEmptyLists(GameShared::Config::CurrencyConfig{});
    gold.StaticId = "gold";
    // The first 0x91 is a root of one slot, the second a list of one currency; the record's own
    // bytes follow.
    Bytes shorter = {0x91, 0x91};
    const Bytes goldBytes = Wire::Serialize(gold);
    shorter.insert(shorter.end(), goldBytes.begin(), goldBytes.end());
    // Reuses the root filled by the longer body, so it also shows that a new parse leaves nothing
    // of the old one behind.
    ASSERT_TRUE(Downloaded(shorter).TryParseConfig(root));
    ASSERT_EQ(root.Currency.size(), 1u);
    EXPECT_EQ(root.Currency[0].StaticId, "gold");
    // A slot that was not sent leaves the list nil, which is distinct from a list that was sent
    // empty.
    EXPECT_TRUE(root.Skills.IsNil());
    EXPECT_EQ(Wire::Serialize(root.Common), Wire::Serialize(GameShared::Config::CommonConfig{}));
}

TEST(SharedConfigRootTest, BrokenBodiesFailWithTheErrorLineAndAnEmptyRoot) {
    const auto good = SmallWorld();
    Bytes truncated = good.Compressed();
    truncated.resize(truncated.size() / 2);
    const Bytes wrongType = {0x91, 0xA1, 'x'};  // a text in the Currency slot
    Bytes nilSingle(12, 0xC0);                  // 11 slots, all nil: Common (slot 10) must be a record
    // Replaces the first nil with the header of an 11-element array, which leaves 11 nils for
    // slots 0 to 10.
    nilSingle[0] = 0x9B;

    struct Case {
        const char* name;
        SharedConfigRootResult result;
        std::string messagePart;
    };
    const std::vector<Case> cases = {
        {"cut in the middle of the compressed block", Downloaded(truncated), ""},
        {"a text where a list belongs", Downloaded(wrongType), "expected array"},
        {"nil in place of a single record", Downloaded(nilSingle), "typecode is null, struct not supported"},
        {"no body", SharedConfigRootResult(true, std::nullopt, 5), ""},
        {"empty body", Downloaded(Bytes{}), ""},
    };
    for (const auto& c : cases) {
        Engine::CapturingLogSink log;
        // Starts from a filled root, so the comparison with an empty one proves that a failure
        // clears it.
        SharedConfigRoot root = good.Root();
        EXPECT_FALSE(c.result.TryParseConfig(root)) << c.name;
        EXPECT_EQ(Encoded(root), Encoded(SharedConfigRoot{})) << c.name;
        const auto errors = log.Lines(Engine::LogType::Error);
        // Stops here unless there is exactly one error, since the lines below read errors[0].
        ASSERT_EQ(errors.size(), 1u) << c.name;
        // Finding the prefix at position 0 makes this a starts-with check.
        EXPECT_EQ(errors[0].rfind("Parse shared config error: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find('\n'), std::string::npos)
            << "message, line break, stack trace: " << errors[0];
        EXPECT_NE(errors[0].find(c.messagePart), std::string::npos) << errors[0];
        // ParseConfig throws what TryParseConfig tells, and logs nothing itself.
        const std::string thrown = MessageOf([&] { (void)c.result.ParseConfig(); });
        EXPECT_EQ(errors[0].substr(0, errors[0].find('\n')), "Parse shared config error: " + thrown)
            << c.name;
        EXPECT_EQ(log.Count(), 1u) << c.name;
    }
}

TEST(SharedConfigRootTest, AFailedParseLeavesThePreviousRegistry) {
    Statics statics;
    SharedConfigRoot root;
    ASSERT_TRUE(Downloaded(SmallWorld().Compressed()).TryParseConfig(root));
    statics.Initialize(root);
    Bytes broken = SmallWorld().Compressed();
    // Losing only three bytes at the end is enough to make the whole body fail.
    broken.resize(broken.size() - 3);
    Engine::CapturingLogSink log;
    SharedConfigRoot next;
    // This guard is what keeps the old registry: next is empty after a failure, and initialising
    // from it would replace the good data.
    if (Downloaded(broken).TryParseConfig(next)) statics.Initialize(next);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(statics.GetAll<Core::CurrencyStatic>().size(), 2u);
}

TEST(SharedConfigRootTest, ResultKeepsWhatTheDownloadGave) {
    // A failed download has no body and carries the largest signed 64-bit number as its time, so
    // it compares as slower than any real download.
    const SharedConfigRootResult failed(false, std::nullopt, SharedConfigRootResult::FailedDownloadTime);
    EXPECT_FALSE(failed.IsSuccessful());
    EXPECT_FALSE(failed.SharedConfigData().has_value());
    EXPECT_EQ(failed.DownloadTimeMilliseconds(), 9223372036854775807);
    // These bytes are no valid root, yet the result stores them as given; decoding waits until a
    // parse is asked for.
    const auto ok = Downloaded({1, 2, 3});
    EXPECT_TRUE(ok.IsSuccessful());
    EXPECT_EQ(*ok.SharedConfigData(), (Bytes{1, 2, 3}));
    EXPECT_EQ(ok.DownloadTimeMilliseconds(), 120);
}

}  // namespace

namespace {

TEST(SharedConfigRootTest, ConfigRootCommandAnswersWithTheRootAsItsOneMember) {
    using Command = Network::RpcCommands::Global::GetConfigRootCommand;
    // Checked at compile time, so changing the member's type or marking the command as sent stops
    // the build.
    static_assert(std::is_same_v<decltype(Command::Response::ConfigRoot), SharedConfigRoot>);
    static_assert(!Command::IsSent);
    Command::Response answer;
    answer.ConfigRoot = SmallWorld().Root();
    const Bytes bytes = Wire::Serialize(answer);
    // The answer is a record of one member: a one-element array header followed by the root's own
    // encoding, unchanged.
    Bytes expected = {0x91};
    const Bytes root = SmallWorld().Plain();
    expected.insert(expected.end(), root.begin(), root.end());
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(Encoded(Wire::Deserialize<Command::Response>(bytes).ConfigRoot), root);
}

}  // namespace
