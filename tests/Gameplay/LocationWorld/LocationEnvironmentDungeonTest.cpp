/*
 * Checks when a location environment reports the tutorial dungeon as complete, over a table of
 * session, registration and dungeon states. Each case builds a new player, fake environment and
 * dungeon service, publishes the service through the global GameplayServices if the case asks for
 * it, and then queries a fresh AppLocationEnvironment. Because that registry is global, it is
 * cleared before each case and again at teardown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Gameplay/Dungeons/DungeonDoubles.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/LocationWorld/AppLocationEnvironment.h"

namespace DungeonTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Location::AppLocationEnvironment;

// A location that completes on the tutorial dungeon asks the session's dungeon service whether the
// player has been through it: started once and not inside it any more.
class LocationEnvironmentDungeonTest : public DungeonFixture {
protected:
    // The last case leaves a session open that still holds the dungeon service, so it is closed
    // before the base fixture takes its own state down.
    void TearDown() override {
        GameplayServices::Deinitialize();
        DungeonFixture::TearDown();
    }
};

TEST_F(LocationEnvironmentDungeonTest, TheTutorialDungeonIsCompleteOnlyOnceStartedAndLeft) {
    struct Case {
        const char* name;
        bool session;
        bool registered;
        bool started;
        std::optional<std::string> current;  // the scenario of the server's dungeon; none: none resolved
        bool complete;
    };
    // With a registered service, started and "crypt" gives true, while started and "tutorial"
    // gives false. The first two rows use that same winning state without a session or a
    // registration, so the missing service alone makes them false.
    const Case cases[] = {
        {"no gameplay session", false, false, true, "crypt", false},
        {"a session without the dungeons", true, false, true, "crypt", false},
        {"never started", true, true, false, std::nullopt, false},
        {"never started, a regular dungeon open", true, true, false, "crypt", false},
        {"started and still inside it", true, true, true, "tutorial", false},
        {"started, now in a regular dungeon", true, true, true, "crypt", true},
        {"started, no dungeon since", true, true, true, std::nullopt, true},
    };
    for (const auto& c : cases) {
        GameplayServices::Deinitialize();
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        player->SetDungeonTutorialStarted(c.started);
        environment = std::make_shared<FakeDungeonEnvironment>();
        environment->now = Created + std::chrono::minutes(5);
        auto& dungeons = c.current ? Started(Dungeon(*c.current, {})) : Make();
        // Guards the setup before the real check. An empty optional never equals "tutorial", so
        // the rows without a dungeon need no special case.
        ASSERT_EQ(dungeons.IsDungeonTutorial(), c.current == std::optional<std::string>("tutorial"))
            << c.name;
        if (c.session) GameplayServices::InitializeEmpty();
        if (c.registered)
            GameplayServices::Instance()->Services().Register<Gameplay::Dungeons::DungeonService>(service);

        AppLocationEnvironment app(nullptr, nullptr, nullptr);
        EXPECT_EQ(app.IsCompleteDungeonTutorial(), c.complete) << c.name;
    }
}

}  // namespace
}  // namespace DungeonTests
