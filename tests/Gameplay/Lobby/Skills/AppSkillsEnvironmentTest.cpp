#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Gameplay/Lobby/Skills/AppSkillsEnvironment.h"

namespace SkillsTests {
namespace {

using Gameplay::Lobby::Skills::AppSkillsEnvironment;

// The strategies open on the PvP tab exactly while the rooms service says the player is in the arena: the
// app's environment asks it at every call, and says no before the rooms service exists.
TEST(AppSkillsEnvironmentTest, IsInArenaFollowsTheRoomsServiceAtEveryCall) {
    bool inArena = false;
    const struct {
        std::string name;
        std::function<bool()> rooms;
        std::vector<bool> states;  // what the rooms service says, call by call
        std::vector<bool> expected;
    } cases[] = {
        {"no rooms service yet", nullptr, {true}, {false}},
        {"outside the arena", [&] { return inArena; }, {false}, {false}},
        {"in the arena", [&] { return inArena; }, {true}, {true}},
        {"entering and leaving", [&] { return inArena; }, {false, true, false}, {false, true, false}},
    };
    for (const auto& c : cases) {
        const AppSkillsEnvironment environment(c.rooms);
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            inArena = c.states[i];
            EXPECT_EQ(environment.IsInArena(), c.expected[i]) << c.name << " call " << i;
        }
    }
}

}  // namespace
}  // namespace SkillsTests
