// The test battle's setup popup (defaults, the saved "TestBattleStrategies" record, the start data) and the
// statistics popup's win rate.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/PlayerPrefs.h"
#include "Gameplay/TestBattle/TestBattleStartPopupViewModel.h"
#include "Gameplay/TestBattle/TestBattleStatisticsPopupViewModel.h"
#include "TestBattleFixture.h"

namespace TestBattleTests {
namespace {

using namespace Gameplay::TestBattle;

TEST(TestBattleStatisticsPopupViewModelTest, TheWinRateIsRoundedHalfToEven) {
    // The expected texts are whole percentages, and four of the cases fall exactly on a half.
    struct Case {
        int battles, wins;
        const char* shown;
    };
    // 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and goes up to 38, 5 of 8 is 62.5 and
    // goes down to 62, and 7 of 8 is 87.5 and goes up to 88: a half goes to the even neighbour. No
    // battles at all gives 0% and not a division by zero.
    const Case cases[] = {{3, 2, "67%"}, {8, 1, "12%"}, {8, 3, "38%"},  {5, 0, "0%"},
                          {8, 5, "62%"}, {8, 7, "88%"}, {4, 4, "100%"}, {0, 0, "0%"}};
    for (const auto& c : cases)
        EXPECT_EQ(TestBattleStatisticsPopupViewModel(c.battles, c.wins).WinRateText(), c.shown)
            << c.wins << " of " << c.battles;
}

// Gives each test its own preferences file and the checked-in tables, and collects what the popup
// hands over when it starts a battle.
class TestBattleStartPopupViewModelTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // This has to happen before the first Make(), because the model reads the saved record
        // while it is being constructed.
        prefs = std::make_unique<ScopedPrefsFile>();
        statics = LocalStatics();
    }
    void TearDown() override {
        // Closes the preferences and clears their path before the engine fixture goes down, in the
        // reverse order of SetUp.
        prefs.reset();
        EngineFixture::TearDown();
    }
    // Each call builds a new popup model over the same preferences, which is how the tests imitate
    // a restart. The callback captures the fixture, so a model must not outlive the test.
    std::shared_ptr<TestBattleStartPopupViewModel> Make() {
        return std::make_shared<TestBattleStartPopupViewModel>(
            statics, [this](const TestBattleStartData& data) { started.push_back(data); });
    }

    std::unique_ptr<ScopedPrefsFile> prefs;
    std::shared_ptr<GameShared::Static::Statics> statics;
    // Stays empty as long as no start succeeds, which the failing cases rely on.
    std::vector<TestBattleStartData> started;
};

TEST_F(TestBattleStartPopupViewModelTest, AFirstStartOffersOneEmptyStrategyAndTheFirstEnemy) {
    auto model = Make();
    ASSERT_EQ(model->Strategies.size(), 1u);
    EXPECT_EQ(model->Strategies[0]->Name, "Strategy 1");
    EXPECT_EQ(model->Strategies[0]->DeckType, GameShared::Config::DeckType::Pve);
    EXPECT_TRUE(model->Strategies[0]->Skills().empty());
    model->ProcessClickStartBattle(true, "7");
    ASSERT_EQ(started.size(), 1u);
    // Choice 0 is the empty slot and is handed over as an empty string, so the three slots keep
    // their positions.
    EXPECT_EQ(started[0].EnemyStaticIds, (std::vector<std::string>{"hunter", "", ""}));
    ASSERT_EQ(started[0].PlayerStrategies.size(), 1u);
    // Compares pointers: the battle receives the model's own strategy object, not a copy of it.
    EXPECT_EQ(started[0].PlayerStrategies[0], model->Strategies[0]);
    // A strategy is handed over for each of the three slots, the empty ones included.
    EXPECT_EQ(started[0].EnemyStrategies.size(), 3u);
    EXPECT_TRUE(started[0].AutoBattle);
    EXPECT_EQ(started[0].AutoBattleCount, 7);
}

// Every change is written at once, so a new popup (a restart of the scene) shows it again.
TEST_F(TestBattleStartPopupViewModelTest, EveryChangeIsSavedAtOnceAndReadByTheNextPopup) {
    {
        // The inner block destroys this model before the next is made, so the second can know the
        // changes only from the preferences.
        auto model = Make();
        model->OnNeedToSaveStrategies({MakeStrategy(*statics, "Bite", {"fang:1", "mist:1"}),
                                       MakeStrategy(*statics, "Claw", {"claw:1"})});
        model->SelectPlayerStrategy({1});
        model->SelectEnemyStaticId({0, 2, 0});
        model->SelectEnemyStrategy({1, 0, 1});
    }
    // The whole text is compared, so key order counts too. Choices are saved as positions in their
    // lists and skills as id and level: the player's 1 means "Claw", the second strategy.
    EXPECT_EQ(
        Engine::PlayerPrefs::GetString("TestBattleStrategies"),
        R"({"PlayerSelectedStrategies":[1],"EnemySelectedStrategies":[1,0,1],"EnemyStaticIds":[0,2,0],)"
        R"("Strategies":[{"Name":"Bite","DeckType":0,"Skills":[{"StaticId":"fang","Level":1},)"
        R"({"StaticId":"mist","Level":1}]},{"Name":"Claw","DeckType":0,"Skills":[{"StaticId":"claw","Level":1}]}]})");
    auto model = Make();
    ASSERT_EQ(model->Strategies.size(), 2u);
    EXPECT_EQ(model->Strategies[0]->Name, "Bite");
    EXPECT_EQ(model->Strategies[0]->Skills().size(), 2u);
    EXPECT_EQ(model->Strategies[0]->TotalMana, 2u);  // fang:1 costs 0, mist:1 costs 2
    // The record holds no costs, so the totals come from the static tables: speed 2 for fang:1 and
    // 1 for mist:1 make 3.
    EXPECT_EQ(model->Strategies[0]->TotalSpeed, 3u);
    model->ProcessClickStartBattle(false, "0");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].EnemyStaticIds, (std::vector<std::string>{"", "ghoul_brute", ""}));
    EXPECT_EQ(started[0].PlayerStrategies[0]->Name, "Claw");
    // The saved positions 1, 0, 1 give Claw, Bite, Claw over the three slots.
    EXPECT_EQ(started[0].EnemyStrategies[0]->Name, "Claw");
    EXPECT_EQ(started[0].EnemyStrategies[1]->Name, "Bite");
}

TEST_F(TestBattleStartPopupViewModelTest,
       ASavedRecordWithoutStrategiesKeepsItsChoicesWithTheDefaultStrategy) {
    // The empty strategy list is replaced by the default one, but the enemy choices 2, 1, 0 beside
    // it must survive.
    Engine::PlayerPrefs::SetString(
        "TestBattleStrategies",
        R"({"PlayerSelectedStrategies":[0],"EnemySelectedStrategies":[0,0,0],"EnemyStaticIds":[2,1,0],"Strategies":[]})");
    auto model = Make();
    ASSERT_EQ(model->Strategies.size(), 1u);
    EXPECT_EQ(model->Strategies[0]->Name, "Strategy 1");
    EXPECT_EQ(model->EnemyStaticIds, (std::vector<int>{2, 1, 0}));
}

TEST_F(TestBattleStartPopupViewModelTest, ABadStartOrRecordStartsNothing) {
    struct Case {
        const char* saved;  // nullptr: nothing saved
        const char* count;
        // Tells a record that already fails in the constructor from one that fails only when the
        // battle is started.
        bool popupMade;
    };
    // A count that isn't a whole number and a choice outside its list are noticed at the start. A
    // record without its choice lists, or one that isn't JSON, stops the popup from being made.
    const Case cases[] = {
        {nullptr, "x", true},
        {nullptr, "3.5", true},
        {nullptr, "", true},
        // A choice past its list.
        {R"({"PlayerSelectedStrategies":[4],"EnemySelectedStrategies":[0,0,0],"EnemyStaticIds":[1,0,0],"Strategies":[]})",
         "1", true},
        {R"({"Strategies":[]})", "1", false},
        {"not json", "1", false},
    };
    for (const auto& c : cases) {
        // The preferences last through the whole loop, so each case writes its record or removes
        // the one before it.
        if (c.saved)
            Engine::PlayerPrefs::SetString("TestBattleStrategies", c.saved);
        else
            Engine::PlayerPrefs::DeleteKey("TestBattleStrategies");
        if (!c.popupMade) {
            EXPECT_THROW(Make(), std::invalid_argument) << c.saved;
            continue;
        }
        auto model = Make();
        EXPECT_ANY_THROW(model->ProcessClickStartBattle(true, c.count)) << c.count;
        // The failure has to come before the callback, or a battle would start from half-read
        // input.
        EXPECT_TRUE(started.empty()) << c.count;
    }
}

TEST_F(TestBattleStartPopupViewModelTest, EmptyEnemySlotsHandOverAnEmptyEnemyList) {
    auto model = Make();
    // Three empty slots are not refused here: the start goes through and hands over three empty
    // strings.
    model->SelectEnemyStaticId({0, 0, 0});
    model->ProcessClickStartBattle(false, "1");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].EnemyStaticIds, (std::vector<std::string>{"", "", ""}));
}

}  // namespace
}  // namespace TestBattleTests

#endif
