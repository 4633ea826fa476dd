// The rooms service's joins through its own flow and the real search states: whatever way the search ends,
// the join completes with its outcome and the flow stands where the search left it.

#include <gtest/gtest.h>

#include "Gameplay/Online/OnlineRoomsFlow.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/States/RoomStatesFixture.h"

namespace RoomStatesTests {
namespace {

using Gameplay::Online::OnlineRoomsManager;
using GameShared::RpcErrorCode;
using State = OnlineRoomsManager::State;

class JoinThroughTheFlowTest : public RoomStatesFixture {
protected:
    void SetUp() override {
        RoomStatesFixture::SetUp();
        manager->Initialize();
        Frames(1);
    }
    void TearDown() override {
        manager->Dispose();
        RoomStatesFixture::TearDown();
    }

    bool Join(bool arena) {
        auto join = arena ? manager->JoinArena() : manager->JoinSectRoom();
        for (int i = 0; i < 500 && !join.IsCompleted(); ++i) Frames(1);
        EXPECT_TRUE(join.IsCompleted());
        return join.IsCompleted() && std::move(join).Result();
    }
    std::string FlowState() const {
        const auto& state = manager->OnlineRoomsFlow()->CurrentState();
        if (!state) return {};
        const auto& name = state->FullName();
        return name.substr(name.rfind('.') + 1);
    }
};

TEST_F(JoinThroughTheFlowTest, AnEndedSearchCompletesTheJoinWithItsOutcome) {
    struct Case {
        const char* name;
        bool arena;
        FakeRoomsServer::JoinAnswer answer;
        bool joined;
        const char* flowState;
    };
    const std::vector<Case> cases = {
        {"refused for resources",
         true,
         {std::nullopt, RpcErrorCode::NotEnoughResources},
         false,
         "NotInRoomState"},
        {"room not found", false, {std::nullopt, RpcErrorCode::NotFound}, false, "NotInRoomState"},
        {"the link broke",
         true,
         {std::nullopt, RpcErrorCode::UnhandledException, true},
         false,
         "NotInRoomState"},
        {"a room was found", true, {JoinResult(3, 2)}, true, "InRoomState"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(FlowState(), "NotInRoomState");
        server->joinAnswers = FakeRoomsServer::Answers({c.answer});
        EXPECT_EQ(Join(c.arena), c.joined);
        for (int i = 0; i < 50 && FlowState() != c.flowState; ++i) Frames(1);
        EXPECT_EQ(FlowState(), c.flowState);
        EXPECT_EQ(manager->CurrentRoom() != nullptr, c.joined);
    }
    // From the room a second join of the same kind searches again; the service was in the room.
    EXPECT_EQ(manager->CurrentState.Value(), State::InRoom);
    server->joinAnswers = FakeRoomsServer::Answers({{std::nullopt, RpcErrorCode::NotFound}});
    EXPECT_FALSE(Join(true));
    EXPECT_EQ(manager->CurrentState.Value(), State::NotInRoom);
}

}  // namespace
}  // namespace RoomStatesTests
