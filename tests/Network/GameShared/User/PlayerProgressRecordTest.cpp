/*
 * Pins the wire form of the player progress record and its smaller parts. A response written by
 * hand is decoded, checked field by field and written again, both plain and LZ4-compressed.
 * CompressByHand serves as a second encoder that the library's compressed output is compared with,
 * and ExpectFixtureFields is the check shared by the fixture cases and the library's own
 * compressed answer. Further tests look at the slots of a default record through msgpack itself,
 * and a table of golden cases covers the smaller records.
 */
#include <gtest/gtest.h>
#include <lz4.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <msgpack.hpp>
#include <span>
#include <vector>

#include "Network/GameShared/Frames.h"
#include "Network/GameShared/GoldenRecordCase.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "Network/GameShared/User/SelectedProgressFixture.h"

namespace {

using namespace GameShared;
using namespace GameShared::User;
using GoldenRecords::Bytes;
using GoldenRecords::Golden;
using GoldenRecords::GoldenCase;
using GoldenRecords::Hand;
using GoldenRecords::Hex;

// Counts from the epoch, like the wire timestamps: the fixture's D6 FF 00 00 00 05 is Seconds(5).
DateTime Seconds(std::int64_t s) {
    return DateTime{std::chrono::seconds(s)};
}

// The compressed body form, wrapped by hand: ext 8/16 of type 99 holding the uncompressed length as a
// five-byte int 32 and then one raw LZ4 block.
Bytes CompressByHand(const Bytes& body) {
    // The bound is the worst case for this input size, so compression cannot fail for lack of
    // room, even on data that does not shrink.
    std::vector<char> block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(body.size()))));
    const int compressed =
        LZ4_compress_default(reinterpret_cast<const char*>(body.data()), block.data(),
                             static_cast<int>(body.size()), static_cast<int>(block.size()));
    EXPECT_GT(compressed, 0);
    // The five extra bytes are the D2 marker and the four bytes of the uncompressed length; they
    // lie inside the ext data and so count toward its size.
    const std::size_t dataLength = static_cast<std::size_t>(compressed) + 5;
    Bytes out;
    // One length byte reaches up to 255. Data of 300 bytes takes the other branch and starts C8 01
    // 2C 63, where 63 is type 99 in hex. Two length bytes hold at most 65535, which limits the
    // bodies that can be passed in.
    if (dataLength <= 0xFF) {
        out = {0xC7, static_cast<std::uint8_t>(dataLength), 99};
    } else {
        out = {0xC8, static_cast<std::uint8_t>(dataLength >> 8), static_cast<std::uint8_t>(dataLength), 99};
    }
    const auto n = static_cast<std::uint32_t>(body.size());
    // The length goes out high byte first, as MessagePack requires: 1000 becomes D2 00 00 03 E8.
    out.insert(out.end(), {0xD2, static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                           static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
    // Only the first bytes of the buffer, as many as LZ4 reported, belong to the block; the rest
    // is unused room from the worst-case size.
    out.insert(out.end(), block.begin(), block.begin() + compressed);
    return out;
}

// The expected values mirror the fixture's bytes, so a change there needs one here too. List sizes
// are asserted before elements are indexed. A failed ASSERT leaves only this function, and the
// calling test goes on with its remaining checks.
void ExpectFixtureFields(const Rpc::GetSelectedProgressResponse& r) {
    const Data::PlayerProgressDto& p = r.Progress;
    EXPECT_EQ(p.ProgressId, "prog1");
    // The fixture holds nil here, which reads as an empty text.
    EXPECT_EQ(p.ImageId, "");
    EXPECT_EQ(p.Clan, Data::RivuruvClan::Aristo);
    EXPECT_EQ(p.Gender, Data::RivuruvGender::Female);
    EXPECT_EQ(p.Level, 12);
    EXPECT_EQ(p.Name, "Vlad");

    ASSERT_EQ(p.Inventory.Currency.size(), 2u);
    EXPECT_EQ(p.Inventory.Currency[0], Config::ItemPair("gold", 500));
    ASSERT_EQ(p.Inventory.Skills.size(), 1u);
    EXPECT_EQ(p.Inventory.Skills[0].Id, Config::SkillId("fang", 3));
    EXPECT_EQ(p.Inventory.Skills[0].Count, 2u);
    ASSERT_EQ(p.Inventory.Equipment.size(), 2u);
    EXPECT_EQ(p.Inventory.Equipment[1].Id, 2u);
    EXPECT_EQ(p.Inventory.Equipment[1].StaticId, Config::IdLevel("sword", 4));
    EXPECT_EQ(p.Inventory.EquipmentDeck, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(p.Inventory.InventoryVersion, 42);
    ASSERT_EQ(p.Inventory.ItemsWithPriceProgression.size(), 1u);
    EXPECT_EQ(p.Inventory.ItemsWithPriceProgression[0].LastPeriodItemBuy, 5);
    ASSERT_EQ(p.Inventory.AdRewardItems.size(), 1u);
    // The single byte FF is MessagePack's negative fixint -1, not 255.
    EXPECT_EQ(p.Inventory.AdRewardItems[0].LastPeriodItemGet, -1);
    EXPECT_EQ(p.Inventory.Emotes, (std::vector<std::string>{"wave"}));

    ASSERT_EQ(p.Skills.Strategies.size(), 1u);
    EXPECT_EQ(p.Skills.Strategies[0].Name, "main");
    EXPECT_EQ(p.Skills.Strategies[0].DeckType, Config::DeckType::Pvp);
    EXPECT_EQ(p.Skills.Deactivated, (std::vector<Config::SkillId>{{"bite", 1}}));
    EXPECT_EQ(p.Skills.LastPeriodBoosterBuy, 3);

    EXPECT_EQ(p.Health, 100u);
    // The four counters arrive as 05 06 00 01 in the order kills, bites, customizations, lost
    // battles.
    EXPECT_EQ(p.TempUserStatistics.VictimBites, 6u);
    EXPECT_EQ(p.TempUserStatistics.BattlesLost, 1u);
    EXPECT_EQ(p.Ownership, Data::ProgressOwnershipStatus::ServerOnlyNftOwnership);
    EXPECT_FALSE(p.Customization.has_value());
    EXPECT_EQ(p.Sect, Data::RivuruvSect::Melinoe);
    ASSERT_EQ(p.DamageProtections.size(), 1u);
    EXPECT_EQ(p.DamageProtections[0].DamageType, Data::DamageType::Sun);
    EXPECT_EQ(p.MaxHealth, 200u);
    EXPECT_EQ(p.LastMaxHealthChange, Seconds(5));
    ASSERT_EQ(p.TempLocationUserStatistics.size(), 1u);
    EXPECT_EQ(p.TempLocationUserStatistics[0].LocationGrainId, "g1");
    EXPECT_EQ(p.AvatarId, "av1");
    EXPECT_EQ(p.PvpWins, 3u);
    EXPECT_EQ(p.PvpLoses, 4u);
    EXPECT_TRUE(p.SocialNetwork.TelegramClicked);
    EXPECT_FALSE(p.SocialNetwork.XClicked);
    EXPECT_TRUE(p.SocialNetwork.MexcClicked);
    EXPECT_FALSE(p.Dungeon.has_value());
    ASSERT_TRUE(p.NextScenario.has_value());
    EXPECT_EQ(p.NextScenario->LocationStaticId, "l7");
    EXPECT_EQ(p.NextScenario->StartTime, Seconds(10));
    EXPECT_EQ(p.DungeonPveWins, 1u);
    EXPECT_EQ(p.UserGameRating, std::uint8_t{5});

    const Data::SubscriptionDataDto& s = p.SubscriptionData;
    ASSERT_TRUE(s.ActiveSubscription.has_value());
    EXPECT_EQ(s.ActiveSubscription->TransactionId, "tx1");
    EXPECT_EQ(s.ActiveSubscription->Platform, Data::ClientDeviceType::Ios);
    EXPECT_EQ(s.ActiveSubscription->VipCategory, Data::VipCategory::Gold);
    EXPECT_EQ(s.ActiveSubscription->StartDayNumber, 300);
    // Nil means no day at all, which the optional keeps apart from day 0.
    EXPECT_FALSE(s.LastVipActiveDayNumber.has_value());
    EXPECT_EQ(s.GoldVipDays, 7u);
    EXPECT_DOUBLE_EQ(s.ZylTokens, 1.5);
    EXPECT_EQ(s.VipFromZyl, Data::VipCategory::Platinum);
    EXPECT_EQ(s.PrepaidPlatinumDays, 2u);

    EXPECT_EQ(p.Mana, 10u);
    EXPECT_TRUE(p.DungeonTutorialStarted);
    EXPECT_EQ(p.ZylRewardInProgress, (std::vector<Nft::Data::ZylReward>{Nft::Data::ZylReward::Repeatable}));
    ASSERT_EQ(p.GlobalVariables.size(), 1u);
    EXPECT_EQ(p.GlobalVariables[0].Id, "g");
    ASSERT_EQ(p.Perks.Perks.size(), 1u);
    EXPECT_EQ(p.Perks.Perks[0].Level, 2);
    EXPECT_FALSE(p.ChatBanned);
    ASSERT_EQ(p.ZylRewardsRepeatable.size(), 2u);
    // A nil element reads as a null pointer and keeps its place, so the list still has two entries
    // and the first real reward sits at index 1.
    EXPECT_EQ(p.ZylRewardsRepeatable[0], nullptr);
    ASSERT_NE(p.ZylRewardsRepeatable[1], nullptr);
    EXPECT_FLOAT_EQ(p.ZylRewardsRepeatable[1]->Amount, 1.0f);
    ASSERT_EQ(p.UserAnalytics.Tests.size(), 1u);
    EXPECT_EQ(p.UserAnalytics.Tests[0].AbGroup, u'B');
    EXPECT_EQ(p.DungeonVictims, 9u);
    EXPECT_FALSE(p.PlayerProfileStatus.has_value());
    // This id is above the 32-bit range, so the fixture carries it as a uint 64 (CF) and the field
    // must be wider than 32 bits.
    EXPECT_EQ(p.RivuruvId, 5000000000);
    ASSERT_EQ(p.LocationsData.Locations.size(), 2u);
    EXPECT_TRUE(p.LocationsData.Locations[0].Completed);
    EXPECT_EQ(p.LocationsData.Locations[1].StaticId, "location3");
    ASSERT_TRUE(p.TrophyRoad.has_value());
    EXPECT_TRUE(p.TrophyRoad->BattlePassActive);
    EXPECT_EQ(p.TrophyRoad->FreeRewards, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(p.ArcadeGame.LastPlayed, std::vector<DateTime>{Seconds(15)});
    EXPECT_EQ(p.ReceivedClientGifts, (std::vector<std::uint32_t>{1, 1000}));
    EXPECT_EQ(p.Pet.CleanUntil, Seconds(1));
    EXPECT_EQ(p.Pet.JoyUntil, Seconds(3));
    EXPECT_EQ(p.PowerLevel, 4u);
    ASSERT_EQ(p.OfferData.OfferShows.size(), 1u);
    EXPECT_EQ(p.OfferData.OfferShows[0].ShowTime, Seconds(4));
    EXPECT_EQ(p.OfferData.UsedRecipes, (std::vector<std::string>{"r2"}));
    EXPECT_EQ(p.DailyCheckInData.LastTakenRewardIndex, 0u);
    EXPECT_EQ(p.DailyCheckInData.LastTakenRewardPeriod, 5);

    EXPECT_EQ(r.ServerTime, Seconds(100));
    EXPECT_EQ(r.ZylRewardsReceivedOnWallet,
              (std::vector<Nft::Data::ZylReward>{Nft::Data::ZylReward::FirstLevel}));
}

// ---- the fixture, plain and compressed ------------------------------------------------------

struct FixtureCase {
    // Becomes the suffix of the test name, so it must be unique in the suite and hold only letters
    // and digits.
    const char* Name;
    // Passed to the fixture builder, where it puts a boolean and an integer into two unused slots
    // instead of nil.
    bool ValuesInGaps;
    bool Compressed;
};

class SelectedProgressFixtureTest : public testing::TestWithParam<FixtureCase> {};

TEST_P(SelectedProgressFixtureTest, DecodesEveryField) {
    const FixtureCase& c = GetParam();
    const Bytes plain = Fixtures::SelectedProgressResponseBytes(c.ValuesInGaps);
    // Stops the test if the fixture shrinks below the threshold, since the compressed cases stand
    // for bodies of at least that size.
    ASSERT_GE(plain.size(), Wire::CompressionThreshold);
    const Bytes body = c.Compressed ? CompressByHand(plain) : plain;

    // As the body of a flagged answer: envelope 93 91 06 07 C0, then the body.
    Bytes frame = Hand({0x93, 0x91, 0x06, 0x07, 0xC0});
    frame.insert(frame.end(), body.begin(), body.end());
    // The flag is true for the plain cases as well, so the reader has to tell a wrapped body from
    // a plain one by its bytes, not by the flag.
    const auto answer = Frames::ReadAnswer<Rpc::GetSelectedProgressResponse>(frame, true);
    ExpectFixtureFields(answer);

    // Whatever the unused slots held, the record reads and writes as the nil-gap fixture does.
    const Bytes reference = Wire::Serialize(
        Wire::Deserialize<Rpc::GetSelectedProgressResponse>(Fixtures::SelectedProgressResponseBytes(false)));
    // The reference is itself read and written once instead of being the raw fixture, because the
    // fixture uses short forms that the writer need not reproduce.
    EXPECT_EQ(Hex(Wire::Serialize(answer)), Hex(reference));
}

// The four cases cross both gap fillings with both body forms.
INSTANTIATE_TEST_SUITE_P(Forms, SelectedProgressFixtureTest,
                         testing::Values(FixtureCase{"Plain", false, false},
                                         FixtureCase{"PlainValuesInGaps", true, false},
                                         FixtureCase{"Compressed", false, true},
                                         FixtureCase{"CompressedValuesInGaps", true, true}),
                         [](const testing::TestParamInfo<FixtureCase>& info) {
                             return std::string(info.param.Name);
                         });

// Our own writer's compressed form: the same wrapper as the hand-made one (LZ4 is deterministic), and
// the answer frame of a flagged call reads back to the same record.
TEST(PlayerProgressRecordTest, OwnCompressedAnswerMatchesTheWrapperAndReadsBack) {
    const auto decoded =
        Wire::Deserialize<Rpc::GetSelectedProgressResponse>(Fixtures::SelectedProgressResponseBytes(false));
    // Later comparisons use these bytes, not the fixture's, since they are what the writer makes
    // of the same record.
    const Bytes plain = Wire::Serialize(decoded);
    ASSERT_GE(plain.size(), Wire::CompressionThreshold);

    const Bytes compressed = Wire::Serialize(decoded, Wire::CompressedOptions);
    // This ties the writer to the result of LZ4_compress_default: another compression level could
    // still decode correctly and yet fail here.
    EXPECT_EQ(Hex(compressed), Hex(CompressByHand(plain)));
    EXPECT_LT(compressed.size(), plain.size());

    // The envelope is an array of three: a one-element array holding 6, the 7 passed in here, and
    // nil. The body follows the array as a separate value, which is why the frame is split after
    // five bytes.
    const Bytes frame = Frames::WriteAnswer(7, decoded, true);
    // Guards the iterator arithmetic below, which would run past the end of a shorter frame.
    ASSERT_GT(frame.size(), 5u);
    EXPECT_EQ(Hex(Bytes(frame.begin(), frame.begin() + 5)), Hex(Hand({0x93, 0x91, 0x06, 0x07, 0xC0})));
    EXPECT_EQ(Hex(Bytes(frame.begin() + 5, frame.end())), Hex(compressed));

    const auto answer = Frames::ReadAnswer<Rpc::GetSelectedProgressResponse>(frame, true);
    ExpectFixtureFields(answer);
    EXPECT_EQ(Hex(Wire::Serialize(answer)), Hex(plain));
    // Unflagged, the wrapped body is not a record.
    EXPECT_THROW(Frames::ReadAnswer<Rpc::GetSelectedProgressResponse>(frame, false),
                 Wire::WireDecodeException);
}

TEST(PlayerProgressRecordTest, CompressedBodyIsRefusedWithoutDecompression) {
    const Bytes body = CompressByHand(Fixtures::SelectedProgressResponseBytes(false));
    // Without the compression options the ext value is not unwrapped, and it cannot be taken for
    // the array a record starts with.
    EXPECT_THROW(Wire::Deserialize<Rpc::GetSelectedProgressResponse>(body), Wire::WireDecodeException);
}

TEST(PlayerProgressRecordTest, WritesAllSixtyThreeEntriesWithNilOptionals) {
    const Bytes bytes = Wire::Serialize(Data::PlayerProgressDto{});
    // An independent look at the written array.
    const msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The object points into memory owned by the handle, so the handle must stay alive while it is
    // read.
    const msgpack::object& o = handle.get();
    ASSERT_EQ(o.type, msgpack::type::ARRAY);
    // Keys are positions in the array, so unused ones are written too: the highest key is 62,
    // which makes 63 entries.
    ASSERT_EQ(o.via.array.size, 63u);
    // Gaps, the empty optionals (Clan, Gender, Customization, Sect, Dungeon, NextScenario,
    // UserGameRating, PlayerProfileStatus, TrophyRoad) and the texts and lists never set (ProgressId,
    // ImageId, Name, AvatarId and the seven lists) are nil; nothing else is.
    const std::vector<int> nilKeys = {0,  1,  2,  3,  4,  5,  6,  8,  14, 15, 16, 17, 20, 21, 26, 27, 30,
                                      35, 36, 37, 38, 40, 41, 42, 43, 44, 47, 48, 49, 52, 55, 57, 58};
    for (std::uint32_t k = 0; k < 63; ++k) {
        // The comparison works in both directions. Key 14, an empty optional, must be nil, while
        // key 7, the level, must be written as a number even when it is zero. A new field in a
        // former gap needs its key taken off the list if its default is not nil.
        const bool expectNil =
            std::find(nilKeys.begin(), nilKeys.end(), static_cast<int>(k)) != nilKeys.end();
        EXPECT_EQ(o.via.array.ptr[k].type == msgpack::type::NIL, expectNil) << "key " << k;
    }
    const auto back = Wire::Deserialize<Data::PlayerProgressDto>(bytes);
    EXPECT_FALSE(back.Clan.has_value());
    EXPECT_FALSE(back.TrophyRoad.has_value());
    // Nil has to survive the round trip: a text or list read from nil is written as nil again, not
    // as an empty one.
    EXPECT_EQ(Hex(Wire::Serialize(back)), Hex(bytes));
}

TEST(PlayerProgressRecordTest, WalletProgressesWithoutSelection) {
    // The answer has two entries: a list with one progress, whose bytes are appended next, and
    // then the selection, given as nil (C0).
    Bytes bytes = Hand({0x92, 0x91});
    const Bytes progress = Wire::Serialize(Data::PlayerProgressDto{});
    bytes.insert(bytes.end(), progress.begin(), progress.end());
    bytes.push_back(0xC0);
    const auto r = Wire::Deserialize<Rpc::GetUserProgressesByWalletResponse>(bytes);
    EXPECT_EQ(r.UserProgresses.size(), 1u);
    EXPECT_FALSE(r.SelectedProgress.has_value());
}

TEST(PlayerProgressRecordTest, StatisticsAddCounterByCounterAndWrap) {
    // The first counter is the largest 32-bit value, so adding 2 wraps around to 1. The other
    // three show that the carry does not spill into their sums.
    const Data::RivuruvStatisticsDto a{4294967295u, 1, 2, 3};
    const Data::RivuruvStatisticsDto b{2, 10, 20, 30};
    const auto sum = a + b;
    EXPECT_EQ(sum.EnemyKills, 1u);
    EXPECT_EQ(sum.VictimBites, 11u);
    EXPECT_EQ(sum.Customizations, 22u);
    EXPECT_EQ(sum.BattlesLost, 33u);
}

// ---- golden bytes of the smaller records ----------------------------------------------------

std::vector<GoldenCase> ProgressCases() {
    // Each case pairs a value with its exact bytes. A text inside Hand stands for a MessagePack
    // string including its length prefix, so "t" yields A1 74.
    std::vector<GoldenCase> cases;
    // Nil at keys 3, 4, 5 and 8.
    cases.push_back(Golden("InventoryDtoEmpty", Data::InventoryDto{},
                           Hand({0x9F, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00, 0xC0,
                                 0xC0, 0xC0, 0xC0})));
    // Nil at keys 0, 1 and 2.
    Data::SkillsDto skills{{{"bite", 1}}, {{"main", {{"fang", 3}}, Config::DeckType::Location}}, -1, 2};
    // After the three nils come the deactivated skills and the strategies. The strategy ends with
    // 02 for Location, and the last two bytes are FF for -1 and 02 for 2.
    cases.push_back(Golden("SkillsDto", skills,
                           Hand({0x97, 0xC0, 0xC0, 0xC0, 0x91, 0x92, "bite", 0x01, 0x91, 0x93, "main", 0x91,
                                 0x92, "fang", 0x03, 0x02, 0xFF, 0x02})));
    // Nil at keys 4, 5, 9 and 10; the empty optionals nil too.
    cases.push_back(Golden("SubscriptionDataDtoEmpty", Data::SubscriptionDataDto{},
                           Hand({0x9D, 0xC0, 0xC0, 0x00, 0x00, 0xC0, 0xC0, 0xCB, 0x00, 0x00, 0x00,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xC0, 0xC0, 0xC0, 0x00, 0x00})));
    Data::SubscriptionDataDto vip;
    vip.ActiveSubscription =
        Data::SubscriptionInfoDto{"t", Data::ClientDeviceType::Web, Data::VipCategory::Diamond, -3};
    // 70000 does not fit 16 bits, so it is written as CE 00 01 11 70.
    vip.LastVipActiveDayNumber = 70000;
    // Gold is 0 on the wire, which differs from the nil an empty optional gives in the case above.
    // Of the eight zero bytes after CB C0, seven finish the double -2.0 and the eighth is this
    // value.
    vip.VipFromZyl = Data::VipCategory::Gold;
    vip.ZylTokens = -2.0;
    cases.push_back(Golden(
        "SubscriptionDataDto", vip,
        Hand({0x9D, 0x94, "t",  0x03, 0x02, 0xFD, 0xCE, 0x00, 0x01, 0x11, 0x70, 0x00, 0x00, 0xC0, 0xC0,
              0xCB, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xC0, 0xC0, 0x00, 0x00})));
    // Before the first reward both entries are nil, so index 0 remains free to mean that the first
    // reward was taken.
    cases.push_back(Golden("DailyCheckInDtoBeforeFirst", Data::DailyCheckInDto{}, Hand({0x92, 0xC0, 0xC0})));
    cases.push_back(
        Golden("DailyCheckInDto", Data::DailyCheckInDto{300u, -1}, Hand({0x92, 0xCD, 0x01, 0x2C, 0xFF})));
    // The group letter is one UTF-16 code unit, written as an unsigned integer.
    cases.push_back(
        Golden("UserAbTestData", Data::UserAbTestData{"t", u'\u00e9'}, Hand({0x92, "t", 0xCC, 0xE9})));
    // Seconds that fit 32 bits use the short timestamp D6 FF. The last value is 2 to the power of
    // 32, one too large for that, so it moves to the 64-bit form D7 FF, whose upper 30 bits hold
    // the nanoseconds, here zero.
    cases.push_back(Golden("PetDto", Data::PetDto{Seconds(1), Seconds(2), Seconds(4294967296)},
                           Hand({0x93, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x01, 0xD6, 0xFF, 0x00, 0x00, 0x00,
                                 0x02, 0xD7, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00})));
    cases.push_back(Golden("DamageProtection", Data::DamageProtection{"l", Data::DamageType::Water},
                           Hand({0x92, "l", 0x01})));
    // A record with a single field is still wrapped in an array of one, so its key keeps its
    // position.
    cases.push_back(Golden("GetUserProgressesByWalletRequest", Rpc::GetUserProgressesByWalletRequest{"0xab"},
                           Hand({0x91, "0xab"})));
    cases.push_back(Golden("SelectProgressRequest", Rpc::SelectProgressRequest{"p"}, Hand({0x91, "p"})));
    return cases;
}

class PlayerProgressGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(PlayerProgressGoldenTest, WritesAndReadsTheGivenBytes) {
    GoldenRecords::RunGolden(GetParam());
}

// Every entry of the table becomes its own test, so a new record needs only another push_back with
// a name not yet used in the list.
INSTANTIATE_TEST_SUITE_P(Records, PlayerProgressGoldenTest, testing::ValuesIn(ProgressCases()),
                         GoldenRecords::CaseName);

}  // namespace
