// A PvP battle on the shipped battle view: the view waits for the server's skill uses instead of playing
// turns that are not there, shows each pushed use as a turn, and ends with a replayed zero health or with
// the server's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../PvpFixtures.h"
#include "BattleViewFixture.h"
#include "Gameplay/NewBattle/Core/PvpBattleProcessor.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/NewBattle/View/UI/Popups/PvpNewBattleUI.h"
#include "Gameplay/Online/UI/OnlineBattleUIProvider.h"
#include "UI/Doubles/NoBattleSplashes.h"
#include "UI/Doubles/ShippedUI.h"

namespace {

using namespace BattleViewTests;
using namespace PvpFixtures;

class PvpBattleViewTest : public BattleViewFixture {
protected:
    // Remote looks carry no character visual: the fighters may come without one.
    std::shared_ptr<PvpBattleProcessor> MakePvp(const std::string& visualId = "visual") {
        player = Fighter("Ada", 100, {"fang"}, visualId);
        enemy = Fighter("Bran", 90, {"bite"}, visualId);
        PvpBattleProcessorDependencies d;
        d.messages = &socket.messages;
        d.isLocalPlayer = [](std::int64_t id) { return id == LocalId; };
        d.battleLog = &battleLog;
        battleType = BattleType::PvP;
        return std::make_shared<PvpBattleProcessor>(BattleType::PvP, "Aristo:12", player, enemy,
                                                    State(LocalId, 100), State(EnemyId, 90), 1, skillLog,
                                                    std::move(d));
    }

    Socket socket;
    std::shared_ptr<NetworkPlayerBattleActor> player;
    std::shared_ptr<NetworkPlayerBattleActor> enemy;
};

TEST_F(PvpBattleViewTest, TheViewWaitsForPushedUsesAndShowsEachAsATurn) {
    auto pvp = MakePvp();
    auto* view = Show(pvp, {});
    StepFrames(30);
    EXPECT_EQ(Count("OnBattleStarted"), 0) << "the battle starts with the first use";
    socket.PushUse(Use(2, 1, State(EnemyId, 70), State(LocalId, 80), "bite"));
    socket.PushUse(Use(1, 1, State(LocalId, 100), State(EnemyId, 70), "fang"));
    StepFrames(400);
    EXPECT_EQ(Count("OnBattleStarted"), 1);
    EXPECT_EQ(Count("OnViewTurnStarted"), 2);
    // No PvP turn is the last of its round: no round end is shown or reported.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("OnViewFinishedTurn", 0) == 0; }),
              0);
    ASSERT_EQ(view->TurnResults().size(), 2u);
    EXPECT_EQ(view->TurnResults()[0].SkillUseResult.SkillActionUseSnapshot.SkillUseData.SkillUser,
              player.get());
    EXPECT_EQ(view->TurnResults()[1].SkillUseResult.SkillActionUseSnapshot.SkillUseData.SkillUser,
              enemy.get());
    EXPECT_EQ(player->BattleCharacter().HealthObservable.Value(), 80u);
    EXPECT_EQ(enemy->BattleCharacter().HealthObservable.Value(), 70u);
    // Nothing queued: the view waits without playing empty turns.
    StepFrames(100);
    EXPECT_EQ(Count("OnViewTurnStarted"), 2);
    EXPECT_FALSE(finished.has_value());
}

TEST_F(PvpBattleViewTest, TheViewShowsTheEndOfAReplayedZeroHealthOrOfTheServersEnd) {
    for (bool byServer : {false, true}) {
        SCOPED_TRACE(byServer ? "the server's end, fighters without a visual" : "a replayed zero health");
        if (auto* object = viewObject.Get()) Engine::Object::Destroy(object);
        StepFrames(2);
        calls.clear();
        finished.reset();
        auto pvp = MakePvp(byServer ? "" : "visual");
        Show(pvp, {});
        socket.PushUse(Use(1, 1, State(EnemyId, 90), State(LocalId, byServer ? 40u : 0u), "bite"));
        if (byServer) socket.PushFinished(LocalId);
        PlayUntilFinished(3000);
        ASSERT_TRUE(finished.has_value());
        EXPECT_EQ(finished->ResultType, byServer ? BattleResultType::Win : BattleResultType::Lose);
        EXPECT_EQ(Count("OnViewTurnStarted"), 1) << "the queued use is shown before the end";
        EXPECT_EQ(Count("OnViewBattleFinished"), 1);
    }
}

// With the shipped PvP HUD (stats drawers, turn queue with uses without a skill) the fight plays to its end.
TEST_F(PvpBattleViewTest, TheShippedPvpHudShowsTheFightToItsEnd) {
    UITests::ShippedUI shipped(*runtime);
    Gameplay::Online::UI::OnlineBattleUIProvider::Dependencies d;
    d.uiManager = shipped.ui;
    d.splashEnvironment = std::make_shared<UITests::NoBattleSplashes>();
    d.finishBattleView = [] {};
    d.leaveToMenu = [] {};
    d.updatePlayerProgress = []() -> Tasks::Task<void> { co_return; };
    d.getOtherRivuruvProgress = [](std::int64_t) -> Tasks::Task<GameShared::User::Data::OtherRivuruvDto> {
        co_return {};
    };
    d.capturePortrait =
        [](Gameplay::Online::UI::ProfileLook) -> Tasks::Task<std::shared_ptr<Engine::Texture2D>> {
        co_return nullptr;
    };
    auto ui = std::make_shared<Gameplay::Online::UI::OnlineBattleUIProvider>(std::move(d));
    battleUIProvider = ui;
    auto pvp = MakePvp();
    Show(pvp, {});
    auto* hud = ui->GetBattleUI();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->IsInitialized());
    socket.PushUse(Use(1, 1, State(LocalId, 100), State(EnemyId, 60), std::nullopt));
    socket.PushUse(Use(2, 1, State(EnemyId, 60), State(LocalId, 70), "bite"));
    socket.PushUse(Use(3, 2, State(LocalId, 70), State(EnemyId, 0), "fang"));
    PlayUntilFinished(4000);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->ResultType, BattleResultType::Win);
    EXPECT_EQ(Count("OnViewTurnStarted"), 3);
    if (auto* object = viewObject.Get()) Engine::Object::Destroy(object);
    StepFrames(2);
}

}  // namespace
