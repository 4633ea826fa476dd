/*
 * Tests how room positions are squeezed into two 16-bit numbers and one 8-bit number, and which
 * MessagePack bytes the room messages, requests and responses produce. The packing tests go from
 * coordinates to steps, from steps to coordinates, and both ways in a row, against three sets of
 * bounds that bring out scaling, rounding and a zero extent. The golden tests reuse one room id
 * and one fully filled player across several records; RoomCases pairs each value with its bytes,
 * and GoldenRecords::RunGolden checks them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/GoldenRecordCase.h"
#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Room/Data/PackedPosition.h"
#include "Network/GameShared/Room/Message/RoomBatchMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerAnimationMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerJoinMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerLeaveMessage.h"
#include "Network/GameShared/Room/Rpc/GetRoomPlayersInfoRequest.h"
#include "Network/GameShared/Room/Rpc/JoinRoomResponses.h"
#include "Network/GameShared/Room/Rpc/RoomPlayerRequests.h"

namespace {

using namespace GameShared;
using namespace GameShared::Room;
using GoldenRecords::Bytes;
using GoldenRecords::Golden;
using GoldenRecords::GoldenCase;
using GoldenRecords::Hand;

// ---- packed positions -----------------------------------------------------------------------

const Data::PackedPositionBounds ArenaBounds({-50.0f, -5.0f, -50.0f}, {50.0f, 20.0f, 50.0f});
// One unit per step on every axis: packed values equal the coordinates.
const Data::PackedPositionBounds UnitBounds({0.0f, 0.0f, 0.0f}, {65535.0f, 255.0f, 65535.0f});
// No extent on any axis: every step is 0.
const Data::PackedPositionBounds FlatBounds({1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f});

// One position with the steps it must pack to. Bounds is a plain pointer, so it has to name
// something that outlives the run, as the file-level constants do.
struct PackCase {
    const char* Name;
    const Data::PackedPositionBounds* Bounds;
    Engine::Vector3 Position;
    std::uint16_t X;
    std::uint8_t Y;
    std::uint16_t Z;
};

class PackedPositionPackTest : public testing::TestWithParam<PackCase> {};

// The steps are the distance from Min divided by Step, rounded and held in range. For Origin in
// ArenaBounds, x is 50 / (100 / 65535) = 32767.5, a half that goes to the even 32768, and y is 5 /
// (25 / 255) = 51.
TEST_P(PackedPositionPackTest, PacksToExpectedSteps) {
    const PackCase& c = GetParam();
    const auto packed = Data::PackedPosition::FromVector3(c.Position, *c.Bounds);
    EXPECT_EQ(packed.PackedX, c.X);
    EXPECT_EQ(packed.PackedY, c.Y);
    EXPECT_EQ(packed.PackedZ, c.Z);

    // The SharedVector3 overload must give the same steps as the Vector3 one, so each case runs
    // through both.
    const auto fromShared = Data::PackedPosition::FromVector3(
        Config::SharedVector3(c.Position.x, c.Position.y, c.Position.z), *c.Bounds);
    EXPECT_EQ(fromShared.PackedX, c.X);
    EXPECT_EQ(fromShared.PackedY, c.Y);
    EXPECT_EQ(fromShared.PackedZ, c.Z);
}

// The last argument turns Name into the test's name, so names must be unique and hold just
// letters, digits and underscores. In AboveMaximumClamps a plain narrowing would turn 65537 into
// 1, which is why the expected 65535 proves the clamp. NotANumber expects 0 on the affected axis
// and ordinary results on the other two.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackedPositionPackTest,
    testing::Values(
        PackCase{"LowerCorner", &ArenaBounds, {-50.0f, -5.0f, -50.0f}, 0, 0, 0},
        PackCase{"UpperCorner", &ArenaBounds, {50.0f, 20.0f, 50.0f}, 65535, 255, 65535},
        PackCase{"Origin", &ArenaBounds, {0.0f, 0.0f, 0.0f}, 32768, 51, 32768},
        // Outside the bounds holds at the nearest edge; it must not wrap to the far side.
        PackCase{"BelowMinimumClamps", &ArenaBounds, {-50.01f, -5.01f, -50.2f}, 0, 0, 0},
        PackCase{"AboveMaximumClamps", &UnitBounds, {65537.0f, 257.0f, 65536.0f}, 65535, 255, 65535},
        PackCase{"JustInsideStays", &UnitBounds, {65534.6f, 254.4f, 0.6f}, 65535, 254, 1},
        PackCase{"DegenerateAxisPacksToZero", &FlatBounds, {3.0f, 7.0f, 2.0f}, 0, 0, 0},
        // Halfway step counts go to the even neighbour on every axis.
        PackCase{"HalvesToEvenDown", &UnitBounds, {2.5f, 4.5f, 10.5f}, 2, 4, 10},
        PackCase{"HalvesToEvenUp", &UnitBounds, {3.5f, 5.5f, 11.5f}, 4, 6, 12},
        PackCase{"NotHalfRoundsToNearest", &UnitBounds, {2.49f, 2.51f, 7.2f}, 2, 3, 7},
        // Far outside the 32-bit range still holds at the edges.
        PackCase{"HugeCoordinate", &UnitBounds, {1e12f, -1e12f, 3.0f}, 65535, 0, 3},
        PackCase{"NotANumber", &UnitBounds, {std::numeric_limits<float>::quiet_NaN(), 1.0f, 2.0f}, 0, 1, 2}),
    [](const testing::TestParamInfo<PackCase>& info) { return std::string(info.param.Name); });

// Halves go to the even neighbour on both sides of zero: 2.5 and -2.5 give 2 and -2, while 3.5 and
// -3.5 give 4 and -4. A result of minus zero for -0.4 would pass as well, since it compares equal
// to 0.0f.
TEST(PackedPositionTest, RoundGoesToEvenOnHalvesOnly) {
    const struct {
        float In, Out;
    } cases[] = {{2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {-3.5f, -4.0f}, {0.5f, 0.0f},
                 {1.5f, 2.0f}, {2.4f, 2.0f}, {2.6f, 3.0f},   {-0.4f, 0.0f},  {-2.6f, -3.0f}};
    for (const auto& c : cases) EXPECT_EQ(Data::PackedPosition::Round(c.In), c.Out) << c.In;
}

// A step is the extent divided by the largest packed value, not by the number of values: 65535 for
// x and z, 255 for y. That is what lets the upper corner be reached exactly at 65535 or 255. The
// height is much coarser, about 0.098 a step against 0.0015.
TEST(PackedPositionTest, BoundsDivideTheRoomIntoSteps) {
    EXPECT_FLOAT_EQ(ArenaBounds.Min.x, -50.0f);
    EXPECT_FLOAT_EQ(ArenaBounds.Min.y, -5.0f);
    EXPECT_FLOAT_EQ(ArenaBounds.Step.x, 100.0f / 65535.0f);
    EXPECT_FLOAT_EQ(ArenaBounds.Step.y, 25.0f / 255.0f);
    EXPECT_FLOAT_EQ(ArenaBounds.Step.z, 100.0f / 65535.0f);
}

// Unpacking is Min + packed * Step. The middle value 32768 lands half a step above zero, at
// 0.00076, because 65535 steps have no exact centre. 65529 is six steps short of the edge: 50 - 6
// * 0.001526 = 49.9908. The widest tolerance, 1e-3, is still less than one x step, so a result off
// by one fails.
TEST(PackedPositionTest, UnpacksCornersAndKnownPoints) {
    const struct {
        Data::PackedPosition Packed;
        Engine::Vector3 Expected;
        float Tolerance;
    } cases[] = {
        {{0, 0, 0}, {-50.0f, -5.0f, -50.0f}, 1e-5f},
        {{65535, 255, 65535}, {50.0f, 20.0f, 50.0f}, 1e-3f},
        {{32768, 51, 32768}, {0.00076f, 0.0f, 0.00076f}, 1e-5f},
        {{65529, 0, 0}, {49.9908f, -5.0f, -50.0f}, 1e-3f},
    };
    for (const auto& c : cases) {
        const Engine::Vector3 v = c.Packed.ToVector3(ArenaBounds);
        EXPECT_NEAR(v.x, c.Expected.x, c.Tolerance);
        EXPECT_NEAR(v.y, c.Expected.y, c.Tolerance);
        EXPECT_NEAR(v.z, c.Expected.z, c.Tolerance);
    }
}

TEST(PackedPositionTest, RoundTripStaysWithinHalfAStep) {
    // Rounding to the nearest step can move a coordinate by at most half a step; the factor 1.001
    // leaves room for float error on top.
    const float halfX = ArenaBounds.Step.x / 2 * 1.001f;
    const float halfY = ArenaBounds.Step.y / 2 * 1.001f;
    for (float x = -50.0f; x <= 50.0f; x += 3.7f)
        for (float y = -5.0f; y <= 20.0f; y += 1.3f) {
            // z is derived from x and stays between -25 and 25, inside the bounds. The x and z
            // extents are equal, so halfX also serves as the limit for z.
            const Engine::Vector3 p(x, y, -x * 0.5f);
            const Engine::Vector3 back =
                Data::PackedPosition::FromVector3(p, ArenaBounds).ToVector3(ArenaBounds);
            EXPECT_NEAR(back.x, p.x, halfX);
            EXPECT_NEAR(back.y, p.y, halfY);
            EXPECT_NEAR(back.z, p.z, halfX);
        }
}

// ---- golden bytes ---------------------------------------------------------------------------

const Guid Room = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
// The bin 8 form of Room: the first three groups little-endian.
Bytes RoomBytes() {
    // 0xC4 0x10 announces 16 bytes of binary data. The group 00112233 is written 33 22 11 00,
    // while the last two groups keep the order of the text.
    return Hand({0xC4, 0x10, 0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC,
                 0xDD, 0xEE, 0xFF});
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Builds the room records with their expected bytes. Numbers must be given in their shortest form:
// one byte up to 127, 0xCC and a byte up to 255, 0xCD and two bytes up to 65535, and 0xCE beyond
// that.
std::vector<GoldenCase> RoomCases() {
    std::vector<GoldenCase> cases;

    // The position is a nested array of three. Its values cover two widths: 200 becomes 0xCC 0xC8
    // and 300 becomes 0xCD 0x01 0x2C, while the angle 62 is the single byte 0x3E.
    cases.push_back(Golden("SetRoomTransformRequest", Rpc::SetRoomTransformRequest{{0x1234, 200, 300}, 62},
                           Hand({0x92, 0x93, 0xCD, 0x12, 0x34, 0xCC, 0xC8, 0xCD, 0x01, 0x2C, 0x3E}),
                           [](const Rpc::SetRoomTransformRequest& r) {
                               EXPECT_EQ(r.Position.PackedX, 0x1234);
                               EXPECT_EQ(r.Position.PackedY, 200);
                               EXPECT_EQ(r.Position.PackedZ, 300);
                               EXPECT_EQ(r.ViewAngle, 62);
                           }));

    // The animation travels as its number, 0xD3 = 211, not as its name, so renumbering the enum
    // changes the bytes.
    cases.push_back(Golden("PlayerRoomAnimationRequest",
                           Rpc::PlayerRoomAnimationRequest{User::Data::CharacterAnimationType::Emotion_12},
                           Hand({0x91, 0xCC, 0xD3})));

    cases.push_back(Golden("GetRoomPlayersInfoRequest", Rpc::GetRoomPlayersInfoRequest{{1, 256, 65535}},
                           Hand({0x91, 0x93, 0x01, 0xCD, 0x01, 0x00, 0xCD, 0xFF, 0xFF})));

    // 70000 does not fit 16 bits and so proves that the online count is not cut short: 0x00011170
    // takes a uint 32.
    Data::JoinRoomResult join{{1, {0, 0, 0}, 0, false}, "r1", 70000};
    cases.push_back(Golden("JoinArenaResponse", Rpc::JoinArenaResponse{join},
                           Hand({0x91, 0x93, 0x94, 0x01, 0x93, 0x00, 0x00, 0x00, 0x00, 0xC2, "r1", 0xCE, 0x00,
                                 0x01, 0x11, 0x70}),
                           [](const Rpc::JoinArenaResponse& r) {
                               EXPECT_EQ(r.Result.RoomId, "r1");
                               EXPECT_EQ(r.Result.OnlineCount, 70000);
                               EXPECT_EQ(r.Result.RoomPlayer.RoomPlayerId, 1);
                           }));

    // The two players differ in each member. Angle 125 fits one byte (0x7D) while 251 needs two
    // (0xCC 0xFB), and the second position holds both the upper edge, 65535 and 255, and a 0.
    Data::RoomBatch batch{{{3, {1, 2, 3}, 125, true}, {4, {65535, 255, 0}, 251, false}}, Room, 65535};
    cases.push_back(Golden(
        "RoomBatchMessage", Message::RoomBatchMessage(MessageHeader(MessageId::RoomBatchMessage), batch),
        Concat({Hand({0x92, 0x91, 0x0A, 0x93, 0x92, 0x94, 0x03, 0x93, 0x01, 0x02, 0x03, 0x7D, 0xC3,
                      0x94, 0x04, 0x93, 0xCD, 0xFF, 0xFF, 0xCC, 0xFF, 0x00, 0xCC, 0xFB, 0xC2}),
                RoomBytes(), Hand({0xCD, 0xFF, 0xFF})}),
        [](const Message::RoomBatchMessage& m) {
            // The header is read back too, so the message number 0x0A has to map to the same
            // MessageId that was written.
            EXPECT_EQ(m.Header.Message, MessageId::RoomBatchMessage);
            ASSERT_EQ(m.RoomBatch.RoomPlayers.size(), 2u);
            EXPECT_TRUE(m.RoomBatch.RoomPlayers[0].IsBot);
            EXPECT_EQ(m.RoomBatch.RoomPlayers[1].Position.PackedX, 65535);
            EXPECT_EQ(m.RoomBatch.RoomId, Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"));
        }));

    // After the header and the room id come the player's number 7 and the reason, PvpStartTarget,
    // as the number 3.
    cases.push_back(Golden("RoomPlayerLeaveMessage",
                           Message::RoomPlayerLeaveMessage(MessageHeader(MessageId::RoomPlayerLeaveMessage),
                                                           Room, 7, Data::RoomLeaveReason::PvpStartTarget),
                           Concat({Hand({0x94, 0x91, 0x0C}), RoomBytes(), Hand({0x07, 0x03})}),
                           [](const Message::RoomPlayerLeaveMessage& m) {
                               EXPECT_EQ(m.Reason, Data::RoomLeaveReason::PvpStartTarget);
                           }));

    // Player number 300 needs the two-byte form, and Emotion_1 is 200 (0xCC 0xC8).
    cases.push_back(
        Golden("RoomPlayerAnimationMessage",
               Message::RoomPlayerAnimationMessage(MessageHeader(MessageId::RoomPlayerAnimationMessage), Room,
                                                   300, User::Data::CharacterAnimationType::Emotion_1),
               Concat({Hand({0x94, 0x91, 0x0D}), RoomBytes(), Hand({0xCD, 0x01, 0x2C, 0xCC, 0xC8})})));

    // 16 entries with nothing at key 0.
    Data::RoomPlayerFullInfo info;
    // Fills the members with distinct values, apart from a few small numbers, so that a swap of
    // two keys shows in the bytes. This info is used again for the join message and for the
    // response with two players, so a change here has to be matched in infoBytes.
    info.PowerLevel = 3;
    info.Clan = User::Data::RivuruvClan::Vizari;
    info.Gender = User::Data::RivuruvGender::Male;
    info.Level = 20;
    info.Name = "Ann";
    info.Health = 150;
    // The option is held through a shared pointer to its concrete type, so the writer must also
    // record which kind it is. The join checker tests that the kind survives.
    auto color = std::make_shared<User::Data::ColorModifierOption>();
    color->Name = "c";
    color->Color = User::Data::Color(1.0f, 0.0f, 0.0f);
    info.Customization.Customizations = {{"hair", "m1", {color}}};
    info.Sect = User::Data::RivuruvSect::Lyssa;
    info.MaxHealth = 300;
    info.AvatarId = "a";
    info.VipCategory = User::Data::VipCategory::Platinum;
    info.Mana = 7;
    info.PlayerProfileStatus = User::Data::PlayerProfileStatus{"i", "t", {"p"}};
    info.RivuruvId = -2;
    info.Equipment = {{"cape", 2}};
    // After 0xDC 0x00 0x10 and the nil at key 0 the entries follow key order: 0x03 is PowerLevel,
    // 0x06 the clan, 0x00 the gender, 0x14 level 20. The colour option is a pair of kind and
    // content, and its kind 0 is written in the wide int 32 form (0xD2 and four zero bytes), an
    // exception to the shortest form used elsewhere. The colour has four floats although three
    // were given; the fourth is 1.0 (0x3F800000). RivuruvId -2 is 0xFE at key 14.
    const Bytes infoBytes = Hand(
        {0xDC, 0x00, 0x10, 0xC0, 0x03, 0x06, 0x00, 0x14, "Ann", 0xCC, 0x96, 0x91, 0x91, 0x93,   "hair", "m1",
         0x91, 0x92, 0xD2, 0x00, 0x00, 0x00, 0x00, 0x92, "c",   0x94, 0xCA, 0x3F, 0x80, 0x00,   0x00,   0xCA,
         0x00, 0x00, 0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00,  0xCA, 0x3F, 0x80, 0x00, 0x00,   0x01,   0xCD,
         0x01, 0x2C, "a",  0x01, 0x07, 0x93, "i",  "t",  0x91,  "p",  0xFE, 0x91, 0x92, "cape", 0x02});
    // The message joins three blocks: the room id, the short player record with its packed
    // position, and the full info. The 4 entries of 0x94 count the header as well.
    cases.push_back(Golden("RoomPlayerJoinMessage",
                           Message::RoomPlayerJoinMessage(MessageHeader(MessageId::RoomPlayerJoinMessage),
                                                          Room, {5, {10, 20, 30}, 62, false}, info),
                           Concat({Hand({0x94, 0x91, 0x0B}), RoomBytes(),
                                   Hand({0x94, 0x05, 0x93, 0x0A, 0x14, 0x1E, 0x3E, 0xC2}), infoBytes}),
                           [](const Message::RoomPlayerJoinMessage& m) {
                               const auto& i = m.PlayerFullInfo;
                               EXPECT_EQ(i.Clan, User::Data::RivuruvClan::Vizari);
                               EXPECT_EQ(i.VipCategory, User::Data::VipCategory::Platinum);
                               ASSERT_TRUE(i.PlayerProfileStatus.has_value());
                               EXPECT_EQ(i.PlayerProfileStatus->Parameters, std::vector<std::string>{"p"});
                               ASSERT_EQ(i.Customization.Customizations.size(), 1u);
                               ASSERT_EQ(i.Customization.Customizations[0].ModifierOptions.size(), 1u);
                               // The cast succeeds only if the reader built a ColorModifierOption
                               // again; a wrong kind gives null, and the ASSERT below stops before
                               // the pointer is used.
                               const auto* option = dynamic_cast<const User::Data::ColorModifierOption*>(
                                   i.Customization.Customizations[0].ModifierOptions[0].get());
                               ASSERT_NE(option, nullptr);
                               EXPECT_EQ(option->Color, User::Data::Color(1.0f, 0.0f, 0.0f));
                               EXPECT_EQ(i.Equipment,
                                         std::vector<Config::IdLevel>{Config::IdLevel("cape", 2)});
                               EXPECT_EQ(m.Player.ViewDirection, 62);
                           }));

    // One entry per requested number, in the order asked.
    Data::RoomPlayerFullInfo second;
    second.Name = "B";
    // The second player has nothing but a name. Its bytes show how unset members travel: numbers
    // as 0, the customization as an array around nil, and the absent VIP category and the empty
    // equipment as nil.
    cases.push_back(Golden("GetRoomPlayersInfoResponse", Rpc::GetRoomPlayersInfoResponse{{info, second}},
                           Concat({Hand({0x91, 0x92}), infoBytes,
                                   Hand({0xDC, 0x00, 0x10, 0xC0, 0x00, 0x00, 0x00, 0x00, "B",  0x00,
                                         0x91, 0xC0, 0x00, 0x00, 0xC0, 0xC0, 0x00, 0xC0, 0x00, 0xC0})}),
                           [](const Rpc::GetRoomPlayersInfoResponse& r) {
                               ASSERT_EQ(r.RoomPlayersInfo.size(), 2u);
                               EXPECT_EQ(r.RoomPlayersInfo[0].Name, "Ann");
                               EXPECT_EQ(r.RoomPlayersInfo[1].Name, "B");
                               EXPECT_FALSE(r.RoomPlayersInfo[1].VipCategory.has_value());
                           }));

    return cases;
}

class RoomGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(RoomGoldenTest, WritesAndReadsTheGivenBytes) {
    GoldenRecords::RunGolden(GetParam());
}

// Runs the golden test once per record. RoomCases is called while tests are being registered,
// before the first one runs.
INSTANTIATE_TEST_SUITE_P(Records, RoomGoldenTest, testing::ValuesIn(RoomCases()), GoldenRecords::CaseName);

}  // namespace
