// The running app's answers to the leaving states: the arcade game the session's service runs holds a leave
// to the menu until it stops, leaving the coven opens the alliances popup on its active list, and a session
// without those services waits for nothing and opens nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Gameplay/ArcadeGames/ArcadeGamesFixture.h"
#include "Gameplay/Online/States/AppPvpAndLeavingEnvironment.h"
#include "Support/UnionManagerDoubleBase.h"

namespace ArcadeGamesTests {
namespace {

using Gameplay::Online::States::AppPvpAndLeavingEnvironment;
using Gameplay::Unions::UnionState;

class UnionsSpy final : public UnionsTest::UnionManagerDoubleBase {
public:
    void OpenUnionsPopup(UnionState state, std::int64_t selectedRivuruvId) override {
        opened.emplace_back(state, selectedRivuruvId);
    }
    void Dispose() override {}

    std::vector<std::pair<UnionState, std::int64_t>> opened;
};

class AppPvpAndLeavingEnvironmentTest : public ArcadeGamesFixture {
protected:
    // The environment over the fixture's arcade service and the spy, when `withServices`; over none else.
    std::unique_ptr<AppPvpAndLeavingEnvironment> Environment(bool withServices) {
        AppPvpAndLeavingEnvironment::Services services;
        services.battleManager = [] { return nullptr; };
        services.leaveToMenu = [] {};
        if (withServices) {
            services.arcadeGames = [this] { return service; };
            services.unions = [this] { return unions; };
        }
        return std::make_unique<AppPvpAndLeavingEnvironment>(std::move(services));
    }

    std::shared_ptr<UnionsSpy> unions = std::make_shared<UnionsSpy>();
};

TEST_F(AppPvpAndLeavingEnvironmentTest, TheSessionsArcadeGameIsWaitedForUntilItStops) {
    MakeService();
    const auto environment = Environment(true);
    EXPECT_FALSE(environment->HasCurrentArcadeGame());
    StartFlappyBat();
    EXPECT_TRUE(environment->HasCurrentArcadeGame());
    EXPECT_FALSE(Environment(false)->HasCurrentArcadeGame()) << "no service, nothing to wait for";
    service->StopActiveGame();
    EXPECT_FALSE(environment->HasCurrentArcadeGame());
}

TEST_F(AppPvpAndLeavingEnvironmentTest, LeavingTheCovenOpensTheAlliancesOnTheirActiveList) {
    Environment(false)->OpenActiveUnionsPopup();
    EXPECT_TRUE(unions->opened.empty());
    Environment(true)->OpenActiveUnionsPopup();
    EXPECT_EQ(unions->opened, (std::vector<std::pair<UnionState, std::int64_t>>{{UnionState::Active, 0}}));
    // Nor is a customization open without the controller.
    EXPECT_FALSE(Environment(true)->IsOnCustomization());
}

}  // namespace
}  // namespace ArcadeGamesTests
