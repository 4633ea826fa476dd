/*
 * Checks the transition graph of the rooms flow against a hand-written edge table, without running
 * a state. The fixture builds a fresh flow from an empty context, and its states are found by the
 * last part of their full names. The main test tries the known keys on each state: a key in the
 * table must lead to the listed state, and a key missing there must lead nowhere. A final count of
 * transitions then catches an edge whose key is not among those tried.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Gameplay/Online/OnlineRoomsFlow.h"

namespace OnlineRoomsTests {
namespace {

using Gameplay::Online::OnlineRoomsFlow;

// The keys tried on each state, kept as strings so that they compare by their text with the
// table's keys. A new key of the flow belongs here too; otherwise nothing checks which states
// refuse it, and its use shows up only in the final count.
const std::vector<std::string>& AllKeys() {
    static const std::vector<std::string> keys = {OnlineRoomsFlow::NotInRoomTransition,
                                                  OnlineRoomsFlow::SearchingForArenaTransition,
                                                  OnlineRoomsFlow::SearchingForSectRoomTransition,
                                                  OnlineRoomsFlow::InRoomTransition,
                                                  OnlineRoomsFlow::InPvpBattleTransition,
                                                  OnlineRoomsFlow::LeavingRoomToMenuTransition,
                                                  OnlineRoomsFlow::LeavingRoomTransition,
                                                  OnlineRoomsFlow::LoadingRoomTransition,
                                                  OnlineRoomsFlow::ReconnectToPvpTransition};
    return keys;
}

// Keeps what follows the last dot: "a.b.InRoomState" gives "InRoomState". Without a dot, rfind
// returns npos, adding 1 wraps to 0, and the whole name comes back.
std::string ShortName(const Core::Flow::FlowState& state) {
    const auto& name = state.FullName();
    return name.substr(name.rfind('.') + 1);
}

struct Edge {
    std::string from;
    std::string key;
    std::string to;
};

// Every transition of the rooms flow; any other key from a state is refused.
const std::vector<Edge>& Table() {
    // Keys are written as their text, not as the names of the constants: the way into a fight is
    // "InBattleTransition", the value of InPvpBattleTransition.
    static const std::vector<Edge> edges = {
        {"NotInRoomState", "SearchingForArenaTransition", "SearchingForArenaRoomState"},
        {"NotInRoomState", "SearchingForSectRoomTransition", "SearchingForSectRoomState"},
        {"NotInRoomState", "ReconnectToPvpTransition", "ReconnectInPvpState"},
        {"SearchingForArenaRoomState", "NotInRoomTransition", "NotInRoomState"},
        {"SearchingForArenaRoomState", "LoadingRoomTransition", "LoadingArenaRoomState"},
        {"SearchingForSectRoomState", "NotInRoomTransition", "NotInRoomState"},
        {"SearchingForSectRoomState", "LoadingRoomTransition", "LoadingSectRoomState"},
        {"InRoomState", "NotInRoomTransition", "NotInRoomState"},
        {"InRoomState", "InBattleTransition", "InPvpBattleState"},
        {"InRoomState", "LeavingRoomToMenuTransition", "LeavingRoomToMenuState"},
        {"InRoomState", "LeavingRoomTransition", "LeavingRoomState"},
        {"InRoomState", "SearchingForArenaTransition", "SearchingForArenaRoomState"},
        {"InRoomState", "SearchingForSectRoomTransition", "SearchingForSectRoomState"},
        {"InRoomState", "ReconnectToPvpTransition", "ReconnectInPvpState"},
        {"InPvpBattleState", "LeavingRoomToMenuTransition", "LeavingRoomToMenuState"},
        {"InPvpBattleState", "NotInRoomTransition", "NotInRoomState"},  // a failed entry
        {"LeavingRoomToMenuState", "NotInRoomTransition", "NotInRoomState"},
        {"LeavingRoomToMenuState", "InRoomTransition", "InRoomState"},
        {"LeavingRoomState", "NotInRoomTransition", "NotInRoomState"},
        {"LeavingRoomState", "InRoomTransition", "InRoomState"},
        {"LoadingArenaRoomState", "InRoomTransition", "InRoomState"},
        {"LoadingSectRoomState", "InRoomTransition", "InRoomState"},
        {"LoadingArenaRoomState", "NotInRoomTransition", "NotInRoomState"},  // a failed load
        {"LoadingSectRoomState", "NotInRoomTransition", "NotInRoomState"},   // a failed load
        {"ReconnectInPvpState", "InBattleTransition", "InPvpBattleState"},
        {"ReconnectInPvpState", "NotInRoomTransition", "NotInRoomState"},  // a failed entry
    };
    return edges;
}

class OnlineRoomsFlowTest : public ::testing::Test {
protected:
    std::shared_ptr<OnlineRoomsFlow> flow = std::make_shared<OnlineRoomsFlow>(
        Gameplay::Online::OnlineRoomsStateContext{}, Tasks::CancellationToken{});

    // The pointer is borrowed from the flow, so it is good only while the flow keeps its states.
    // An unknown name gives null; since the caller has already asserted a non-null target, a
    // misspelt state in the table fails instead of matching.
    const Core::Flow::FlowState* State(const std::string& name) const {
        for (const auto& state : flow->AllStates())
            if (ShortName(*state) == name) return state.get();
        return nullptr;
    }
};

TEST_F(OnlineRoomsFlowTest, TheKeysHaveTheirWireNames) {
    // This constant's text differs from its name, so deriving one from the other would break the
    // lookup in the table.
    EXPECT_STREQ(OnlineRoomsFlow::InPvpBattleTransition, "InBattleTransition");
    EXPECT_STREQ(OnlineRoomsFlow::ReconnectToPvpTransition, "ReconnectToPvpTransition");
    EXPECT_STREQ(OnlineRoomsFlow::LeavingRoomToMenuTransition, "LeavingRoomToMenuTransition");
}

TEST_F(OnlineRoomsFlowTest, TenStatesEnteredAtNotInRoom) {
    std::set<std::string> names;
    for (const auto& state : flow->AllStates()) names.insert(ShortName(*state));
    EXPECT_EQ(names, (std::set<std::string>{
                         "NotInRoomState", "SearchingForArenaRoomState", "SearchingForSectRoomState",
                         "LoadingArenaRoomState", "LoadingSectRoomState", "InRoomState", "InPvpBattleState",
                         "ReconnectInPvpState", "LeavingRoomState", "LeavingRoomToMenuState"}));
    // Must stop the test here when null, because the next line dereferences it.
    ASSERT_NE(flow->EntryState(), nullptr);
    EXPECT_EQ(ShortName(*flow->EntryState()), "NotInRoomState");
}

TEST_F(OnlineRoomsFlowTest, EachStateLeadsByItsKeysOnlyAndRefusesTheOthers) {
    std::map<std::string, std::map<std::string, std::string>> expected;
    for (const auto& edge : Table()) expected[edge.from][edge.key] = edge.to;
    std::size_t transitions = 0;
    for (const auto& state : flow->AllStates()) {
        const auto from = ShortName(*state);
        // operator[] adds an empty map for a state without edges in the table, and then each tried
        // key is expected to be refused.
        const auto& mine = expected[from];
        for (const auto& key : AllKeys()) {
            const Core::Flow::FlowState* target = nullptr;
            for (const auto& transition : state->Transitions())
                if (transition.key == key) {
                    // The target is a weak pointer. The raw pointer outlives the temporary lock
                    // because the flow holds the states; an expired target reads as null, the same
                    // as a missing transition.
                    target = transition.target.lock().get();
                    break;
                }
            const auto wanted = mine.find(key);
            if (wanted == mine.end()) {
                EXPECT_EQ(target, nullptr) << from << " must refuse " << key;
            } else {
                ASSERT_NE(target, nullptr) << from << " lacks " << key;
                EXPECT_EQ(target, State(wanted->second)) << from << " " << key;
            }
        }
        transitions += state->Transitions().size();
    }
    // The table has 26 edges. A transition under an untried key, or a second one under the same
    // key, passes the loop above but makes this sum larger.
    EXPECT_EQ(transitions, Table().size());
}

}  // namespace
}  // namespace OnlineRoomsTests
