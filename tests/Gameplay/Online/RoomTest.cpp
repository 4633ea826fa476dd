/*
 * Checks how a Room keeps its player list, online count, tick and events when players are added,
 * removed, moved by a batch or play an animation. The fixture subscribes to the room's events
 * before a test touches it, and the handlers append lines to one shared list, so a test can
 * compare the content and the order of the events together. Tests fill the room through
 * RoomPlayerAdd with packed records, then call the operation under test; some clear the list in
 * between to leave the joins out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/RoomFixture.h"

namespace {

using Gameplay::Online::Room;
using Gameplay::Online::RoomPlayer;
using Gameplay::Online::RoomType;
using GameShared::User::Data::CharacterAnimationType;
using OnlineTests::Look;
using OnlineTests::Record;

// The id the room is built with; the record added under it becomes LocalPlayer().
constexpr std::uint16_t LocalId = 7;

class RoomTest : public ::testing::Test {
protected:
    // The online count starts at 12 while the player list is empty, so a test can tell a refreshed
    // count from the constructor's value.
    RoomTest() : room(RoomType::Arena, TestSupport::ArenaRoomStatic(), 12, "room-1", LocalId) {
        joined = room.OnPlayerJoined.Subscribe([this](const std::shared_ptr<RoomPlayer>& player) {
            events.push_back("joined " + std::to_string(player->Id));
        });
        left = room.OnPlayerLeft.Subscribe(
            [this](std::uint16_t id) { events.push_back("left " + std::to_string(id)); });
        updated = room.OnRoomUpdated.Subscribe([this] { events.push_back("updated"); });
        animated =
            room.OnPlayerPlayAnimation.Subscribe([this](std::uint16_t id, CharacterAnimationType type) {
                events.push_back("animation " + std::to_string(id) + " " +
                                 std::to_string(static_cast<int>(type)));
            });
    }

    // Declared before the room because members are built in this order: the log has to be
    // capturing when Room's constructor writes its line.
    Engine::CapturingLogSink log;
    Room room;
    std::vector<std::string> events;
    // Declared last, so the subscriptions are destroyed first, while the room and the list their
    // handlers write to still exist.
    Engine::Subscription joined, left, updated, animated;
};

TEST_F(RoomTest, ConstructionLogsAndHoldsTheJoinValues) {
    EXPECT_TRUE(log.Contains("new Room roomType: Arena onlineCount: 12 roomId: room-1 localPlayerId: 7"));
    EXPECT_EQ(room.RoomId(), "room-1");
    EXPECT_EQ(room.OnlineCount(), 12);
    EXPECT_EQ(room.Tick.Value(), 0);
    // Until a record with id 7 is added there is no local player, and asking for him throws
    // instead of giving null.
    EXPECT_THROW(room.LocalPlayer(), std::out_of_range);
    EXPECT_THROW(Room(RoomType::Coven, nullptr, 0, "x", 1), std::invalid_argument);
}

// The last argument of RoomPlayerAdd decides whether the online count is recomputed. On the
// horizontal axes packed 65535 unpacks to 50 and packed 0 to -50.
TEST_F(RoomTest, AddUnpacksThePositionAndTheViewAndRaisesJoined) {
    // The bounds' corners and the centre step; 250 is 357.84 degrees on the 365-degree scale.
    room.RoomPlayerAdd(Record(3, 65535, 255, 0, 250, true), 9001, Look("Ann"), std::nullopt, false);
    room.RoomPlayerAdd(Record(LocalId, 32768, 0, 32768, 0), 42, Look("Me"), std::nullopt, true);

    const auto& players = room.ActiveRoomPlayers();
    ASSERT_EQ(players.size(), 2u);
    const RoomPlayer& other = *players.at(3);
    EXPECT_FALSE(other.IsLocalPlayer);
    EXPECT_TRUE(other.IsBot);
    EXPECT_EQ(other.RivuruvId, 9001);
    EXPECT_NEAR(other.Position.x, 50.0f, 1e-3f);
    EXPECT_NEAR(other.Position.y, 20.0f, 1e-3f);
    EXPECT_NEAR(other.Position.z, -50.0f, 1e-3f);
    EXPECT_NEAR(other.YRotation, 357.843f, 1e-3f);
    EXPECT_EQ(other.DefaultPosition, other.Position);
    EXPECT_FLOAT_EQ(other.DefaultYRotation, other.YRotation);

    EXPECT_TRUE(room.LocalPlayer().IsLocalPlayer);
    EXPECT_EQ(room.LocalPlayer().RivuruvId, 42);
    // The middle of 0..65535 is 32767.5, so 32768 unpacks to 32768 / 65535 * 100 - 50 = 0.0008,
    // not exactly zero.
    EXPECT_NEAR(room.LocalPlayer().Position.x, 0.0f, 0.001f);
    // Only the second add refreshed the count.
    EXPECT_EQ(room.OnlineCount(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"joined 3", "joined 7"}));
    EXPECT_TRUE(log.Contains("AddRoomPlayer playerId: 3 rivuruvId 9001"));
}

// The duplicate is refused as a whole: it asks for a count refresh, yet the count stays 12 and no
// second join is raised.
TEST_F(RoomTest, ASecondAddOfAnIdKeepsTheFirstAndLogsAnError) {
    room.RoomPlayerAdd(Record(3, 10, 10, 10, 0), 1, Look("First"), std::nullopt, false);
    room.RoomPlayerAdd(Record(3, 20, 20, 20, 0), 2, Look("Second"), std::nullopt, true);

    EXPECT_EQ(room.ActiveRoomPlayers().at(3)->RivuruvId, 1);
    EXPECT_EQ(room.OnlineCount(), 12);
    EXPECT_EQ(events, (std::vector<std::string>{"joined 3"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Room player already added [3]"));
}

TEST_F(RoomTest, RemoveAlwaysRecountsAndRaisesLeft) {
    room.RoomPlayerAdd(Record(3, 0, 0, 0, 0), 1, Look("A"), std::nullopt, false);
    room.RoomPlayerAdd(Record(4, 0, 0, 0, 0), 2, Look("B"), std::nullopt, false);
    events.clear();

    room.RoomPlayerRemove(3);
    EXPECT_EQ(room.OnlineCount(), 1);
    // Moves the count away from the true value so that the next recount shows: 30 goes back to 1
    // although removing id 99 takes nobody out.
    room.SetOnlineCount(30);
    room.RoomPlayerRemove(99);  // not in the room
    EXPECT_EQ(room.OnlineCount(), 1);
    EXPECT_EQ(room.ActiveRoomPlayers().size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"left 3", "left 99"}));
    EXPECT_TRUE(log.Contains("RemoveRoomPlayer playerId: 99"));
}

TEST_F(RoomTest, ABatchMovesKnownPlayersOnlyAndSetsTheTick) {
    room.RoomPlayerAdd(Record(3, 0, 0, 0, 0, false), 1, Look("A"), std::nullopt, false);
    room.RoomPlayerAdd(Record(LocalId, 0, 0, 0, 0), 2, Look("Me"), std::nullopt, false);
    events.clear();
    std::vector<std::uint16_t> ticks;
    auto tickSeen =
        room.Tick.OnValueChanged.Subscribe([&](const std::uint16_t& tick) { ticks.push_back(tick); });

    GameShared::Room::Data::RoomBatch batch;
    batch.Tick = 500;
    // A bot flag in a batch is not taken; an unknown id is skipped.
    batch.RoomPlayers = {Record(3, 65535, 0, 65535, 62, true), Record(55, 1, 1, 1, 1),
                         Record(LocalId, 0, 255, 0, 125)};
    room.UpdateRoomState(batch);

    const RoomPlayer& other = *room.ActiveRoomPlayers().at(3);
    EXPECT_NEAR(other.Position.x, 50.0f, 1e-3f);
    EXPECT_NEAR(other.Position.z, 50.0f, 1e-3f);
    EXPECT_NEAR(other.YRotation, 88.745f, 1e-3f);
    EXPECT_FALSE(other.IsBot);
    // The default position stays where the add put it, at x = -50, while Position follows the
    // batch to 50.
    EXPECT_NEAR(other.DefaultPosition.x, -50.0f, 1e-3f);
    EXPECT_NEAR(room.LocalPlayer().Position.y, 20.0f, 1e-3f);
    EXPECT_NEAR(room.LocalPlayer().YRotation, 178.922f, 1e-3f);
    EXPECT_FALSE(room.ActiveRoomPlayers().contains(55));
    EXPECT_EQ(room.Tick.Value(), 500);

    room.UpdateRoomState(batch);  // the same tick again
    EXPECT_EQ(events, (std::vector<std::string>{"updated", "updated"}));
    EXPECT_EQ(ticks.back(), 500);
    // Counts the 500s alone, so the check holds whether or not subscribing first hands over the
    // current value. Two batches with one tick give two room updates but a single tick change.
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), 500), 1);
}

TEST_F(RoomTest, AnimationsOfKnownPlayersAreRelayed) {
    room.RoomPlayerAdd(Record(3, 0, 0, 0, 0), 1, Look("A"), std::nullopt, false);
    events.clear();

    room.RoomPlayerPlayAnimation(3, CharacterAnimationType::Emotion_2);
    room.RoomPlayerPlayAnimation(8, CharacterAnimationType::Emotion_1);

    // Emotion_2 has the value 201. Id 8 is not in the room, so its animation leaves an error line
    // and no event.
    EXPECT_EQ(events, (std::vector<std::string>{"animation 3 201"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Room player not found [8]"));
}

TEST_F(RoomTest, FindsTheFirstPlayerWithAVampireId) {
    room.RoomPlayerAdd(Record(9, 0, 0, 0, 0), 77, Look("Late"), std::nullopt, false);
    room.RoomPlayerAdd(Record(2, 0, 0, 0, 0), 77, Look("Early"), std::nullopt, false);
    room.RoomPlayerAdd(Record(5, 0, 0, 0, 0), 78, Look("Other"), std::nullopt, false);

    ASSERT_NE(room.GetPlayerByRivuruvId(77), nullptr);
    // Id 9 was added first, yet 2 is found: among players sharing a vampire id the lowest room id
    // wins, not the earliest add.
    EXPECT_EQ(room.GetPlayerByRivuruvId(77)->Id, 2);
    EXPECT_EQ(room.GetPlayerByRivuruvId(78)->Id, 5);
    EXPECT_EQ(room.GetPlayerByRivuruvId(79), nullptr);
}

}  // namespace
