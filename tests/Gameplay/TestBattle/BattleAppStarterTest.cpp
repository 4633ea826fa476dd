// The test battle's start: which enemy plays which strategy, the counts of an auto-battle series, the
// turn limit, a long series without nesting, a shown battle's view object, and the local tables' data.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/BattleViewLayouts.h"
#include "Gameplay/TestBattle/BattleAppStarter.h"
#include "Gameplay/TestBattle/BattleStarter.h"
#include "Gameplay/TestBattle/TestBattleStartPopupViewModel.h"
#include "Gameplay/TestBattle/TestBattleUIProvider.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "TestBattleFixture.h"

namespace TestBattleTests {
namespace {

using namespace Gameplay::TestBattle;
using Gameplay::NewBattle::Core::BattleResult;
using Gameplay::NewBattle::Core::BattleResultType;
using Gameplay::NewBattle::Core::BattleType;

// Keeps deck order, so comparing two lists checks the order of the skills as well as their ids.
std::vector<std::string> SkillIds(const std::vector<Gameplay::NewBattle::Core::BattleSkillPtr>& skills) {
    std::vector<std::string> ids;
    for (const auto& skill : skills) ids.push_back(skill->Data->Id().ToString());
    return ids;
}

// Only the outcome varies between results, since the series tests count battles and wins and look
// at nothing else.
BattleResult Result(BattleResultType type) {
    return BattleResult(BattleType::PvE, BattleStarter::BattleId, 10u, type, 0u, 3u, {}, {});
}

// Finishes every auto battle at once with the next scripted result, as the real starter does (from inside
// the call), and records how deep the calls nest.
class ScriptedStarter final : public IBattleStarter {
public:
    void StartBattle(Characters, const Strategies&, Characters enemies, const Strategies&,
                     FinishCallback onBattleFinish, bool autoBattle) override {
        ++started;
        enemyCounts.push_back(enemies.size());
        // Raised before the callback and lowered after it. If the callback started the next battle
        // directly, that inner call would bring the depth to 2 and maxDepth would keep it.
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        // The script repeats when it runs out: Lose, Win over four battles gives Lose, Win, Lose,
        // Win. An empty script means a win each time, which also keeps the modulo from dividing by
        // zero.
        if (autoBattle)
            onBattleFinish(
                Result(results.empty() ? BattleResultType::Win : results[next++ % results.size()]));
        else
            pendingFinish = std::move(onBattleFinish);
        --depth;
    }
    std::vector<BattleResultType> results;
    std::size_t next = 0;
    int started = 0, depth = 0, maxDepth = 0;
    std::vector<std::size_t> enemyCounts;
    // Filled only by a shown battle, so a test can decide when that battle ends.
    FinishCallback pendingFinish;
};

class BattleAppStarterTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The tables have to be loaded first, because the strategies below are built from them.
        // The three decks all differ, so a deck found on an actor tells which strategy it was
        // given.
        statics = LocalStatics();
        A = MakeStrategy(*statics, "A", {"fang:1", "fang:2"});
        B = MakeStrategy(*statics, "B", {"mist:1"});
        C = MakeStrategy(*statics, "C", {"claw:1", "strike:1"});
    }

    // Replaces both popups with recorders. The starter is kept by address, so it has to outlive
    // the app; the tests declare it first for that reason.
    BattleAppStarter::Dependencies Wire(IBattleStarter& starter) {
        BattleAppStarter::Dependencies d;
        d.statics = statics;
        d.battleStarter = &starter;
        d.showStartPopup = [this](const BattleAppStarter::StartCallback& start) {
            ++startPopups;
            // Keeps the callback that the setup popup would invoke, so a test can press start
            // itself.
            onStart = start;
        };
        d.showStatisticsPopup = [this](std::shared_ptr<TestBattleStatisticsPopupViewModel> model) {
            statistics.push_back(std::move(model));
        };
        return d;
    }

    // The enemy list stands for the setup's slots, with an empty string for a free one. The player
    // always gets strategy A here; tests that need other decks overwrite the lists afterwards.
    TestBattleStartData Data(std::vector<std::string> enemies, bool autoBattle, int count) const {
        TestBattleStartData data;
        data.PlayerStrategies = {A};
        data.EnemyStaticIds = std::move(enemies);
        data.EnemyStrategies = {A, B, C};
        data.AutoBattle = autoBattle;
        data.AutoBattleCount = count;
        return data;
    }

    // Dependencies for a real battle with seeded randomness, so outcomes repeat from run to run.
    // Each call replaces the fixture's skill source, to which the result holds only a raw pointer,
    // so a starter from an earlier call must not be used after the next one.
    BattleStarter::Dependencies RealStarter(int seed = 1) {
        BattleStarter::Dependencies d;
        skillSource = std::make_unique<Gameplay::NewBattle::Core::Skill::StaticsSkillSource>(*statics);
        d.skillStatics = skillSource.get();
        d.random = std::make_shared<Gameplay::NewBattle::Core::SeededRandom>(seed);
        return d;
    }

    std::shared_ptr<GameShared::Static::Statics> statics;
    std::shared_ptr<BattleStrategyData> A, B, C;
    // Built from the tables, and declared after them so that it is destroyed first.
    std::unique_ptr<Gameplay::NewBattle::Core::Skill::StaticsSkillSource> skillSource;
    int startPopups = 0;
    BattleAppStarter::StartCallback onStart;
    std::vector<std::shared_ptr<TestBattleStatisticsPopupViewModel>> statistics;
};

// Empty slots are dropped before the strategies are matched: the i-th enemy that is there plays the i-th
// enemy strategy, whatever slot that strategy was chosen in.
TEST_F(BattleAppStarterTest, TheIthPresentEnemyPlaysTheIthEnemyStrategy) {
    struct Case {
        std::vector<std::string> slots;
        std::vector<std::uint32_t> maxHealths;  // hunter 60, ghoul_brute 90
        std::vector<std::vector<std::string>> decks;
    };
    // In the third case the hunter stands in the last slot but is the second enemy present, so it
    // plays B with "mist:1" and not C.
    const std::vector<Case> cases = {
        {{"", "hunter", ""}, {60}, {{"fang:1", "fang:2"}}},
        {{"", "", "ghoul_brute"}, {90}, {{"fang:1", "fang:2"}}},
        {{"ghoul_brute", "", "hunter"}, {90, 60}, {{"fang:1", "fang:2"}, {"mist:1"}}},
        {{"hunter", "ghoul_brute", "hunter"},
         {60, 90, 60},
         {{"fang:1", "fang:2"}, {"mist:1"}, {"claw:1", "strike:1"}}},
    };
    for (const auto& c : cases) {
        BattleStarter starter(RealStarter());
        BattleAppStarter app(Wire(starter));
        // An auto battle runs to its end inside this call, and the processor can still be asked
        // about its teams afterwards.
        app.StartBattle(Data(c.slots, true, 1));
        const auto enemies = starter.BattleProcessor()->EnemyTeamActors();
        ASSERT_EQ(enemies.size(), c.maxHealths.size()) << c.slots.size();
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            // Maximum health tells which enemy this is and the deck tells which strategy it plays,
            // so a mismatch on either side is visible.
            EXPECT_EQ(enemies[i]->BattleCharacter().MaxHealth, c.maxHealths[i]) << i;
            EXPECT_EQ(SkillIds(enemies[i]->BattleSkills()), c.decks[i]) << i;
        }
        const auto player = starter.BattleProcessor()->PlayerTeamActors();
        ASSERT_EQ(player.size(), 1u);
        EXPECT_EQ(player.front()->BattleCharacter().MaxHealth, 100u);
        EXPECT_EQ(player.front()->BattleCharacter().MaxDefence, 50u);
        EXPECT_EQ(SkillIds(player.front()->BattleSkills()), (std::vector<std::string>{"fang:1", "fang:2"}));
    }
}

// A series counts every battle and only the wins; at its end the statistics show the series and the
// setup popup returns with both counters at 0.
TEST_F(BattleAppStarterTest, ASeriesCountsBattlesAndWinsThenShowsItsRateAndResets) {
    struct Case {
        std::vector<BattleResultType> results;
        int count;
        int battles, wins;
        std::string rate;
    };
    using R = BattleResultType;
    // Two wins in three is 66.7 percent, shown as "67%". The third case asks for more battles than
    // it scripts results, so the script runs twice and gives two wins.
    const std::vector<Case> cases = {
        {{R::Win, R::Lose, R::Win}, 3, 3, 2, "67%"},
        {{R::Lose}, 1, 1, 0, "0%"},
        {{R::Lose, R::Win}, 4, 4, 2, "50%"},
        // A count below 1 plays one battle; the rate is over the battle played.
        {{R::Win}, 0, 1, 1, "100%"},
    };
    for (const auto& c : cases) {
        ScriptedStarter starter;
        starter.results = c.results;
        // All cases share one fixture, so what the previous case recorded has to be cleared.
        statistics.clear();
        startPopups = 0;
        BattleAppStarter app(Wire(starter));
        app.ShowBattleStartPopupView();
        ASSERT_TRUE(onStart);
        // Starts the series through the popup's callback, the way the setup does, and returns once
        // all battles are over.
        onStart(Data({"hunter", "", ""}, true, c.count));
        EXPECT_EQ(starter.started, c.battles);
        ASSERT_EQ(statistics.size(), 1u) << c.count;
        EXPECT_EQ(statistics[0]->BattleCount(), c.battles);
        EXPECT_EQ(statistics[0]->WinCount(), c.wins);
        EXPECT_EQ(statistics[0]->WinRateText(), c.rate);
        // One popup from the opening call above and one from the return after the series.
        EXPECT_EQ(startPopups, 2);
        // Leftover counters would be added to the next series started from the same app.
        EXPECT_EQ(app.AutoBattleCounter(), 0);
        EXPECT_EQ(app.WinCounter(), 0);
    }
}

TEST_F(BattleAppStarterTest, ALongSeriesRunsItsBattlesOneAfterAnotherWithoutNesting) {
    ScriptedStarter starter;
    starter.results = {BattleResultType::Win, BattleResultType::Lose};
    BattleAppStarter app(Wire(starter));
    // Long enough that starting each battle from the previous one's callback could exhaust the
    // stack.
    app.StartBattle(Data({"hunter", "", ""}, true, 20000));
    EXPECT_EQ(starter.started, 20000);
    // Depth 1 means each StartBattle call returned before the next began, although the result
    // arrives inside the call.
    EXPECT_EQ(starter.maxDepth, 1);
    ASSERT_EQ(statistics.size(), 1u);
    // Results alternate from a win, so exactly half of the 20000 are won.
    EXPECT_EQ(statistics[0]->WinCount(), 10000);
}

TEST_F(BattleAppStarterTest, AShownBattleReturnsToTheSetupWithoutCountingOrStatistics) {
    ScriptedStarter starter;
    BattleAppStarter app(Wire(starter));
    // The count of 5 has no effect on a shown battle; one start is expected at the end.
    app.StartBattle(Data({"hunter", "", ""}, false, 5));
    ASSERT_TRUE(starter.pendingFinish);
    // While the battle is still open the setup must stay away; it returns only with the finish
    // callback.
    EXPECT_EQ(startPopups, 0);
    starter.pendingFinish(Result(BattleResultType::Win));
    EXPECT_EQ(startPopups, 1);
    EXPECT_TRUE(statistics.empty());
    EXPECT_EQ(starter.started, 1);
}

// The same seed replays a series battle by battle; the stun chances of these decks make the seeds differ.
TEST_F(BattleAppStarterTest, TheSameSeedReplaysASeries) {
    // Plays 40 battles with a new starter and random source, so nothing carries over from one
    // series to the next except the recorded statistics, whose last entry belongs to this series.
    auto series = [this](int seed) {
        BattleStarter starter(RealStarter(seed));
        BattleAppStarter app(Wire(starter));
        auto data = Data({"ghoul_brute", "", ""}, true, 40);
        data.PlayerStrategies = {MakeStrategy(*statics, "P", {"claw:1", "fang:1"})};
        data.EnemyStrategies = {C, C, C};
        app.StartBattle(data);
        return statistics.back()->WinCount();
    };
    const int first = series(2);
    EXPECT_EQ(series(2), first);
    std::vector<int> others;
    // Two seeds can reach the same number of wins by chance, so five are tried and one that
    // differs is enough.
    for (int seed = 3; seed < 8; ++seed) others.push_back(series(seed));
    EXPECT_TRUE(std::any_of(others.begin(), others.end(), [first](int wins) { return wins != first; }));
}

// Neither side can hurt the other: the limit stops the battle and it is reported as a loss.
TEST_F(BattleAppStarterTest, ABattleReachingTheTurnLimitIsStoppedAndCountsAsLost) {
    auto dependencies = RealStarter();
    // A low limit keeps the stalemate short. All actors play B, whose only skill is "mist:1", so
    // no battle ends by itself.
    dependencies.turnLimit = 50;
    BattleStarter starter(std::move(dependencies));
    BattleAppStarter app(Wire(starter));
    auto data = Data({"ghoul_brute", "", ""}, true, 2);
    data.PlayerStrategies = {B};
    data.EnemyStrategies = {B, B, B};
    app.StartBattle(data);
    EXPECT_TRUE(starter.LastBattleReachedTurnLimit());
    // Both battles of the series ran into the limit: a stop ends one battle and the series goes on
    // to the next.
    EXPECT_EQ(starter.TurnLimitStops(), 2);
    ASSERT_EQ(statistics.size(), 1u);
    EXPECT_EQ(statistics[0]->BattleCount(), 2);
    EXPECT_EQ(statistics[0]->WinCount(), 0);
    EXPECT_TRUE(log->Contains("BattleStarter turn limit 50 reached, the battle counts as lost"));
}

TEST_F(BattleAppStarterTest, AShownBattleLeavesNoBattleViewObjectBehind) {
    auto dependencies = RealStarter();
    // Watches the object without keeping it alive: the reference reads as null once the object is
    // destroyed, which the end of the test relies on.
    Engine::Ref<Engine::GameObject> made;
    int destroyed = 0;
    dependencies.createBattleView = [&made] {
        auto* object = Gameplay::NewBattle::View::BattleViewLayouts::MakeBattleView("BattleView", nullptr);
        made = object;
        return object;
    };
    dependencies.destroyBattleView = [&destroyed](Engine::GameObject* object) {
        ++destroyed;
        Engine::Object::Destroy(object);
    };
    dependencies.initializeView = [](Gameplay::NewBattle::View::BattleView& view,
                                     std::shared_ptr<Gameplay::NewBattle::Core::IBattleProcessor> processor,
                                     std::shared_ptr<Gameplay::Battle::UI::IBattleUIProvider> provider) {
        // Set before Initialize so that the view has it from the start and the battle needs fewer
        // frames.
        view.skipAnimations = true;
        view.Initialize(BattleType::PvE, nullptr, std::move(processor), std::move(provider), nullptr, false,
                        Gameplay::NewBattle::View::BattleViewServices{});
    };
    dependencies.makeUIProvider = [] { return std::make_shared<TestBattleUIProvider>(nullptr); };
    BattleStarter starter(std::move(dependencies));
    BattleAppStarter app(Wire(starter));
    app.StartBattle(Data({"hunter", "", ""}, false, 1));
    // Proves that a view existed during the battle. Without this, the null checks at the end would
    // also pass if none had been created.
    ASSERT_NE(made.Get(), nullptr);
    EXPECT_NE(starter.CurrentBattleView(), nullptr);
    // A shown battle advances only with engine frames. The bound of 20000 steps, 400 seconds of
    // engine time, turns a battle that doesn't end into a failure and not a hang.
    for (int frame = 0; frame < 20000 && startPopups == 0; ++frame) runtime->Step(0.02f);
    ASSERT_EQ(startPopups, 1) << "the shown battle never ended";
    // Gives the engine frames to carry out the destruction before the reference is read.
    Frames(2);
    EXPECT_EQ(made.Get(), nullptr);
    // Exactly one call: the view is neither left behind nor destroyed twice.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(starter.CurrentBattleView(), nullptr);
}

// The local tables are the whole static data: only their skills and enemies, which the setup offers.
TEST_F(BattleAppStarterTest, TheLocalTablesGiveOnlyTheirSkillsAndEnemies) {
    std::vector<std::string> skills;
    for (const auto& skill : statics->GetAll<GameShared::Static::Core::SkillStatic>())
        skills.push_back(skill->StaticId.ToString());
    EXPECT_EQ(skills, (std::vector<std::string>{"fang:1", "fang:2", "mist:1", "strike:1", "claw:1"}));
    TestBattleStartPopupViewModel setup(statics, nullptr);
    // The leading empty id is the choice that leaves a slot free, the same value that is dropped
    // when the enemies are matched.
    EXPECT_EQ(setup.EnemyIds, (std::vector<std::string>{"", "hunter", "ghoul_brute"}));
    // An unknown id throws and doesn't return null. "ghoul" is also the start of "ghoul_brute", so
    // a match on part of an id would be caught.
    EXPECT_THROW((void)statics->Get<GameShared::Static::Location::EnemyStatic>(std::string("ghoul")),
                 std::exception);
}

TEST_F(BattleAppStarterTest, TheMockProgressHoldsEmptyCollectionsAndNoEmotes) {
    const auto progress = BattleAppStarter::CreateMockPlayerProgress();
    // Nil and empty differ: these collections must exist even with nothing in them, so that
    // reading them finds a collection.
    EXPECT_FALSE(progress.Inventory.Currency.IsNil());
    EXPECT_FALSE(progress.Inventory.Skills.IsNil());
    EXPECT_FALSE(progress.Inventory.EquipmentDeck.IsNil());
    EXPECT_FALSE(progress.Inventory.AdRewardItems.IsNil());
    EXPECT_FALSE(progress.TempLocationUserStatistics.IsNil());
    EXPECT_FALSE(progress.SubscriptionData.EarnNfts.IsNil());
    EXPECT_FALSE(progress.LairProgress.Facilities.IsNil());
    // The emote fields are the exception and stay nil.
    EXPECT_TRUE(progress.Inventory.Emotes.IsNil());
    EXPECT_TRUE(progress.Inventory.EmotesDeck.IsNil());
}

}  // namespace
}  // namespace TestBattleTests

#endif
