// A vampire's online status in the current room.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>

#include "Gameplay/Lobby/Profile/PlayerOnlineStatus.h"

namespace ProfileTests {
namespace {

using Gameplay::Lobby::Profile::OnlineStatus;
using Gameplay::Lobby::Profile::PlayerOnlineStatus;

// Checks how a vampire's status follows from the current room, using small fakes in place of the
// real rooms. PlayerOnlineStatus is given FakeRooms directly and gets its answer from the current
// room, the player found there and the local player check. The cases share one room and vary the
// id and whether the room is present.
constexpr std::int64_t LocalId = 1;

struct FakePlayer {
    bool IsBot = false;
};

struct FakeRoom {
    std::map<std::int64_t, std::shared_ptr<FakePlayer>> players;
    // Gives null for an id that is not in the room.
    std::shared_ptr<FakePlayer> GetPlayerByRivuruvId(std::int64_t id) const {
        const auto found = players.find(id);
        return found == players.end() ? nullptr : found->second;
    }
};

struct FakeRooms {
    std::shared_ptr<FakeRoom> room;
    // A null pointer means that there is no current room.
    const std::shared_ptr<FakeRoom>& CurrentRoom() const { return room; }
    static bool IsLocalPlayer(std::int64_t id) { return id == LocalId; }
};

TEST(PlayerOnlineStatusTest, RealPlayersOfTheRoomAreOnlineItsBotsOfflineAndEveryoneElseNone) {
    // The local player is put in the room as well, so their None cannot come from being absent.
    auto room = std::make_shared<FakeRoom>();
    room->players = {{LocalId, std::make_shared<FakePlayer>()},
                     {20, std::make_shared<FakePlayer>(FakePlayer{false})},
                     {30, std::make_shared<FakePlayer>(FakePlayer{true})}};
    struct Case {
        const char* name;
        bool inRoom;
        std::int64_t id;
        OnlineStatus status;
    };
    const Case cases[] = {
        {"real player", true, 20, OnlineStatus::Online},
        {"bot", true, 30, OnlineStatus::Offline},
        {"the local player, in the room too", true, LocalId, OnlineStatus::None},
        {"not in the room", true, 40, OnlineStatus::None},
        {"no room", false, 20, OnlineStatus::None},
        {"no room, a bot id", false, 30, OnlineStatus::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a room even ids 20 and 30, which the room would report as Online and Offline,
        // give None.
        FakeRooms rooms{c.inRoom ? room : nullptr};
        EXPECT_EQ(PlayerOnlineStatus(rooms, c.id), c.status);
    }
}

}  // namespace
}  // namespace ProfileTests
