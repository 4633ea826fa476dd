// The dungeon's popups: the completed popup's tally of the defeated enemies in its two columns and its show
// steps, and the lose splash's texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Dungeons/DungeonDoubles.h"
#include "Gameplay/Dungeons/UI/DungeonLayouts.h"
#include "Gameplay/Dungeons/UI/DungeonPopups.h"
#include "Gameplay/Dungeons/UI/DungeonScreensDouble.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "UI/Doubles/UIManagerFixture.h"

namespace DungeonTests {
namespace {

using Gameplay::Dungeons::UI::DungeonCompletedPopupView;
using Gameplay::Dungeons::UI::DungeonCompletedPopupViewModel;
using Gameplay::Dungeons::UI::DungeonSplashLosePopupView;
using Gameplay::Dungeons::UI::DungeonSplashLosePopupViewModel;

// Intermediate stations with the enemies [a, b], [a] and [c], then the finish with its boss last; with
// finish false the scenario has no finishing entry.
std::shared_ptr<GameShared::Static::Statics> TallyStatics(bool finish) {
    using namespace GameShared::Config;
    SharedConfigRoot root;
    // Stations and enemies are filled before the scenario that names them by id. s4 exists even
    // without a finish, so the two variants differ in the scenario's entries alone.
    for (const char* id : {"s0", "s1", "s2", "s3", "s4"}) {
        DungeonStationConfig station;
        station.StaticId = id;
        root.DungeonStations.push_back(station);
    }
    for (const char* id : {"a", "b", "c", "boss"}) {
        EnemyConfig enemy;
        enemy.StaticId = id;
        // The popup shows visual ids, so they are made different from the enemy ids; a tally that
        // passed on the enemy id would show "a" where "a_visual" is expected.
        enemy.Visual = std::string(id) + "_visual";
        enemy.MaxHealth = 10;
        enemy.SkillsIds.SetEmpty();
        root.Enemies.push_back(enemy);
    }
    const auto entry = [](const char* station, DungeonEntryRole role, std::vector<std::string> enemies) {
        DungeonScenarioEntryConfig e;
        e.StaticId = std::string("e_") + station;
        e.StationId = station;
        e.Role = role;
        e.Enabled = true;
        Wire::List<Wire::Text> list;
        // Makes the list present even if no enemy follows, since a missing list and an empty one
        // are different things in this data.
        list.SetEmpty();
        for (const auto& enemy : enemies) list.push_back(enemy);
        e.Enemies = list;
        return e;
    };
    DungeonScenarioConfig scenario;
    scenario.StaticId = "tally";
    scenario.Entries = {entry("s0", DungeonEntryRole::Start, {}),
                        entry("s1", DungeonEntryRole::Intermediate, {"a", "b"}),
                        entry("s2", DungeonEntryRole::Intermediate, {"a"}),
                        entry("s3", DungeonEntryRole::Intermediate, {"c"})};
    // The finish has an ordinary "a" before its boss, so a tally that wrongly took in the finish
    // would show one "a" too many.
    if (finish) scenario.Entries.push_back(entry("s4", DungeonEntryRole::Finish, {"a", "boss"}));
    root.DungeonScenarios = {scenario};
    auto statics = std::make_shared<GameShared::Static::Statics>();
    statics->Initialize(root);
    return statics;
}

// Runs the popups through the real show and hide path of the UI manager, with layouts built in
// code.
class DungeonPopupsTest : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        // The base goes first, because the registrations below go into the asset double it
        // provides.
        UIManagerFixture::SetUp();
        // The element names have to be the same strings the tests pass to ViewShow, or the view
        // would not be found under them.
        assets->RegisterElement<DungeonCompletedPopupView>(
            "DungeonCompletedPopupView", &Gameplay::Dungeons::UI::DungeonLayouts::CompletedPopup,
            Core::UI::UIElement::UiGroup::Popup);
        assets->RegisterElement<DungeonSplashLosePopupView>(
            "DungeonSplashEndLose", &Gameplay::Dungeons::UI::DungeonLayouts::SplashLose,
            Core::UI::UIElement::UiGroup::Popup);
    }
    // Turns a column into short texts such as "a_visual x2", so one comparison covers order,
    // visual id and count.
    static std::vector<std::string> Column(
        const std::vector<Gameplay::Dungeons::UI::DungeonCompleteEnemyData>& column) {
        std::vector<std::string> shown;
        for (const auto& enemy : column) shown.push_back(enemy.visualId + " x" + std::to_string(enemy.count));
        return shown;
    }
    std::shared_ptr<FakeScreensEnvironment> environment = std::make_shared<FakeScreensEnvironment>();
};

TEST_F(DungeonPopupsTest, TheCompletedPopupTalliesTheCompletedStationsEnemiesIntoTwoColumns) {
    struct Case {
        const char* name;
        bool finish;
        std::vector<std::string> completed;
        std::vector<std::string> left, right;
    };
    // In the first case "a" is counted in s1 and s2, which makes 2. The different enemies, in the
    // order a, b, c, go alternately left, right, left. The second case passes s3 before s1 and
    // still starts with "a", so the scenario's order counts and not that of completion. Without a
    // finish both columns stay empty.
    const Case cases[] = {
        {"all three", true, {"s1", "s2", "s3", "s4"}, {"a_visual x2", "c_visual x1"}, {"b_visual x1"}},
        // The finish's own enemies are the boss's, never tallied; an uncompleted station counts nothing.
        {"one skipped", true, {"s3", "s1"}, {"a_visual x1", "c_visual x1"}, {"b_visual x1"}},
        {"no finish", false, {"s1", "s2", "s3"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto statics = TallyStatics(c.finish);
        const auto scenario = statics->Get<GameShared::Static::Dungeon::DungeonScenarioStatic>("tally");
        auto model = std::make_shared<DungeonCompletedPopupViewModel>(
            nullptr, std::vector<Gameplay::Items::InventoryItemPair>{}, false, scenario, c.completed,
            environment);
        auto* view = ui->ViewShow<DungeonCompletedPopupView, DungeonCompletedPopupViewModel>(
            "DungeonCompletedPopupView", model);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Column(view->LeftColumn()), c.left);
        EXPECT_EQ(Column(view->RightColumn()), c.right);
        // The columns above are the view's data; this checks that the drawers have made one item
        // for each of its elements.
        EXPECT_EQ(view->leftDungeonCompleteEnemiesCollectionDrawer.Get()->Items().size(), c.left.size());
        EXPECT_EQ(view->rightDungeonCompleteEnemiesCollectionDrawer.Get()->Items().size(), c.right.size());
        ui->ViewHide(view);
        // Lets a frame pass after hiding, so the next case does not show its popup over one still
        // closing.
        runtime->Step(0.1f);
    }
}

TEST_F(DungeonPopupsTest, TheCompletedPopupPlaysItsFourStepsInOrderAfterItShowsAndStopsWhenHidden) {
    const auto statics = TallyStatics(true);
    const auto scenario = statics->Get<GameShared::Static::Dungeon::DungeonScenarioStatic>("tally");
    // A reward of 25 blood gives the count-up something to show, and the three completed stations
    // fill the left column, whose first item is watched below.
    const auto show = [&] {
        auto model = std::make_shared<DungeonCompletedPopupViewModel>(
            nullptr, std::vector<Gameplay::Items::InventoryItemPair>{{"blood", 25}}, false, scenario,
            std::vector<std::string>{"s1", "s2", "s3"}, environment);
        return ui->ViewShow<DungeonCompletedPopupView, DungeonCompletedPopupViewModel>(
            "DungeonCompletedPopupView", model);
    };
    auto* view = show();
    ASSERT_NE(view, nullptr);
    std::vector<int> counted;
    // Put in place right after the popup is shown and before time moves on, so no count can be
    // missed.
    view->showRewardCount = [&](int count) { counted.push_back(count); };
    auto* column = view->leftDungeonCompleteEnemiesCollectionDrawer.Get();
    ASSERT_FALSE(column->Items().empty());
    // The drawer hands out its items by a base type, while the animator belongs to the enemy item,
    // so a failed cast has to stop the test.
    auto* enemy = dynamic_cast<Gameplay::Dungeons::UI::DungeonCompleteEnemyDrawer*>(column->Items().front());
    ASSERT_NE(enemy, nullptr);
    const auto shown = [&] { return enemy->animator.Get()->GetBool("isComplete"); };
    // Where each step shows: the first enemy's look, the blood count-up, the column's grid let go for the
    // flight to the boss, the buttons.
    const auto state = [&] {
        // Gives one digit for each step, as a bool turns into "0" or "1". "1100" means that the
        // enemy look and the count-up have happened, while the grid and the buttons are still
        // waiting.
        return std::to_string(shown()) + std::to_string(!counted.empty()) +
               std::to_string(!column->gridLayout.Get()->Enabled()) +
               std::to_string(view->buttonsGroup.Get()->IsVisible());
    };
    runtime->Step(0.1f);
    EXPECT_EQ(state(), "1000");
    const struct {
        float until;
        // The times come in pairs around each change: the count-up starts between 0.5 and 0.7, the
        // grid is let go between 1.3 and 1.5, and the buttons appear between 1.9 and 2.1. Checking
        // just before as well as after catches a step that comes too early.
        const char* state;
    } steps[] = {{0.5f, "1000"}, {0.7f, "1100"}, {1.3f, "1100"},
                 {1.5f, "1110"}, {1.9f, "1110"}, {2.1f, "1111"}};
    float at = 0.1f;
    for (const auto& step : steps) {
        // Adding 0.05 again and again gathers rounding errors. The margin of 0.001 keeps a sum
        // that ends just below the target from taking one step too many.
        while (at < step.until - 0.001f) {
            runtime->Step(0.05f);
            at += 0.05f;
        }
        EXPECT_EQ(state(), step.state) << "at " << step.until;
    }
    // One entry means that the count-up was asked for once, with the full amount.
    EXPECT_EQ(counted, std::vector<int>{25});

    // Hidden before its end, a popup plays none of the rest.
    ui->ViewHide(view);
    runtime->Step(0.1f);
    view = show();
    ASSERT_NE(view, nullptr);
    // Emptied for the second run, and the callback is set again on the view that this show
    // returned.
    counted.clear();
    view->showRewardCount = [&](int count) { counted.push_back(count); };
    // Just long enough for the first step: by 0.1 the state above was "1000", so the count-up is
    // still to come when the popup is hidden.
    runtime->Step(0.1f);
    ui->ViewHide(view);
    // 50 steps of 0.05 make 2.5 seconds, past the 2.1 by which all four steps had shown in the
    // first run.
    for (int i = 0; i < 50; ++i) runtime->Step(0.05f);
    EXPECT_TRUE(counted.empty());
    EXPECT_FALSE(view->buttonsGroup.Get()->IsVisible());
}

TEST_F(DungeonPopupsTest, TheLoseSplashSpeaksOfTheTutorialOnlyInTheTutorial) {
    struct Case {
        bool tutorial;
        const char* body;
        const char* button;
    };
    // The terms are localisation keys and not the shown text, so the test does not depend on a
    // language.
    const Case cases[] = {
        {false, "dungeons/dungeon_lose_description", "dungeons/dungeon_leave"},
        {true, "dungeons/dungeon_tutorial_lose_description", "dungeons/dungeon_tutorial_leave"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutorial);
        int shown = 0, hidden = 0;
        // The model gets one callback for being shown and one for being hidden; both count into
        // locals of this loop turn, so the cases do not add up.
        auto* view = ui->ViewShow<DungeonSplashLosePopupView, DungeonSplashLosePopupViewModel>(
            "DungeonSplashEndLose", std::make_shared<DungeonSplashLosePopupViewModel>(
                                        [&] { ++shown; }, [&] { ++hidden; }, c.tutorial));
        // The texts and the show callback are checked after a frame, once the popup has been
        // shown.
        runtime->Step(0.1f);
        EXPECT_EQ(view->bodyText.Get()->Term(), c.body);
        EXPECT_EQ(view->closeButtonText.Get()->Term(), c.button);
        EXPECT_EQ(shown, 1);
        // Closes the popup as a player would. The result of Press is checked first, because a
        // button that refused it would make the hide count below misleading.
        ASSERT_TRUE(view->closeButtons.front().Get()->Press());
        runtime->Step(0.1f);
        EXPECT_EQ(hidden, 1);
        // Closing must not run the show callback a second time.
        EXPECT_EQ(shown, 1);
    }
}

}  // namespace
}  // namespace DungeonTests
