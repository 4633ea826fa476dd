// The rooms service's joins through its own flow and the real search states: whatever way the search ends,
// the join completes with its outcome and the flow stands where the search left it.

#include <gtest/gtest.h>

#include <algorithm>

#include "Gameplay/NewBattle/Core/BattleResult.h"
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

// After a fight the way back waits until the player is out of every room; a win asks for a rating, and a
// player whom the arena admits goes straight back in through the search, one whom it does not stays out
// (no entry popup, no search).
TEST_F(JoinThroughTheFlowTest, TheWayBackFromAFightRatesAWinAndRejoinsWhenTheArenaAdmits) {
    using Gameplay::NewBattle::Core::BattleResultType;
    struct Case {
        const char* name;
        BattleResultType result;
        bool admitted;
        bool rated;
    };
    const std::vector<Case> cases = {
        {"won, admitted", BattleResultType::Win, true, true},
        {"won, hurt", BattleResultType::Win, false, true},
        {"lost, admitted", BattleResultType::Lose, true, false},
        {"lost, hurt", BattleResultType::Lose, false, false},
    };
    playerInfo->Inventory().AddItem("currency_blooddrop", 100000);
    playerInfo->SetHealthLimit(100000);
    playerInfo->SetMaxHealth(100000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        playerInfo->SetCurrentHealth(c.admitted ? 100000 : 0);
        ASSERT_EQ(manager->IsJoinArenaAvailable(), c.admitted);
        server->joinAnswers = FakeRoomsServer::Answers({{std::nullopt, RpcErrorCode::NotFound}});
        manager->SetLastBattleResult(std::make_shared<const Gameplay::NewBattle::Core::BattleResult>(
            Gameplay::NewBattle::Core::BattleType::PvP, "pvp", 1, c.result, 0, 3,
            std::vector<Gameplay::NewBattle::Core::SkillsSelectedResult>{},
            Gameplay::NewBattle::Core::BattleCharactersStatesSnapshot{}));
        manager->CurrentState.SetValue(State::LeavingRoom);
        auto back = manager->ReturnFromPvp();
        EXPECT_EQ(manager->LastBattleResult(), nullptr) << "the result is taken at once";
        Frames(30);
        EXPECT_FALSE(back.IsCompleted()) << "still leaving";
        EXPECT_TRUE(journal.empty());
        manager->CurrentState.SetValue(State::NotInRoom);
        for (int i = 0; i < 500 && !back.IsCompleted(); ++i) Frames(1);
        ASSERT_TRUE(back.IsCompleted());
        std::move(back).Result();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "RateUs"), c.rated ? 1 : 0);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "JoinArena"), c.admitted ? 1 : 0);
        if (c.rated && c.admitted)
            EXPECT_LT(std::find(journal.begin(), journal.end(), "RateUs"),
                      std::find(journal.begin(), journal.end(), "JoinArena"))
                << "the rating comes before the way back in";
        for (int i = 0; i < 50 && FlowState() != "NotInRoomState"; ++i) Frames(1);
        EXPECT_EQ(FlowState(), "NotInRoomState");
    }
}

}  // namespace
}  // namespace RoomStatesTests
