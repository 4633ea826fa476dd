// The prototype battle set-up screens as shipped: the scenario list shows one row per scenario and reports
// the chosen one; the fighter editor shows a fighter's values and skills and reports the edited fighter
// with the skills chosen, or nothing when a value does not read as a number.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/UI/PointerEventData.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/NewBattle/View/UI/BattleScenarioPopups.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace BattleScenarioTests {
namespace {

using namespace Gameplay::NewBattle::View::UI;
namespace Data = Gameplay::NewBattle::Data;
using Gameplay::Battle::Skills::SkillData;
using GameShared::Config::SkillId;

// Opens the two set-up popups through the shipped UI, works their buttons, tiles and input fields,
// and compares what they show and report. The fixture's Show helpers build a view model whose
// callback appends to a vector, run two frames and return the view. A test then presses or types
// and reads that vector, so its size tells how often a popup reported. Scenarios are told apart by
// pointer and skills by id and level, which decides when a test must reuse an object and when an
// equal one will do.
std::shared_ptr<const Data::BattleScenario> Scenario(const std::string& name,
                                                     const std::string& description) {
    auto scenario = std::make_shared<Data::BattleScenario>();
    scenario->battleName = name;
    scenario->battleDescription = description;
    return scenario;
}

// Every call makes a new object, so equal skills in the offered and the chosen list are different
// pointers and can only match by id and level.
std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> Skill(const std::string& id, int level) {
    return std::make_shared<SkillData>(SkillId(id, level), 0);
}

class BattleScenarioPopupsTest : public UITests::ShippedUIFixture {
protected:
    // The callback writes into the fixture, so a choice can still be read after the popup has
    // closed. Calling this again shows the popup with a new model and may return the same view.
    BattlePreparationPopupView* ShowScenarios(std::vector<ScenarioPtr> scenarios) {
        auto model = std::make_shared<BattlePreparationPopupViewModel>(
            std::move(scenarios), [this](const ScenarioPtr& scenario) { chosen.push_back(scenario); });
        auto* view = shipped->ui->ViewShow<BattlePreparationPopupView, BattlePreparationPopupViewModel>(
            BattlePreparationPopupViewModel::ViewId, model);
        Frames(2);
        return view;
    }
    // The shown rows, in the container's order, as "name: description".
    static std::vector<std::string> Rows(BattlePreparationPopupView& view) {
        // Walks the container's children instead of the view's own Rows(), so a row left from an
        // earlier drawing would appear in the result.
        std::vector<std::string> rows;
        auto* container = view.scenariosContainer.Get();
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            auto* row = container->GetChild(i)->GetGameObject()->GetComponent<BattleScenarioDrawer>();
            rows.push_back(row->nameText.Get()->GetText() + ": " + row->descriptionText.Get()->GetText());
        }
        return rows;
    }

    // The fighter's last four values are neither zero nor "0", so the confirming test can tell
    // that the report does not carry them over.
    ConfigureCharacterPopupView* ShowFighter(Data::SkillDataList all, Data::SkillDataList selected) {
        auto fighter =
            std::make_shared<const Data::BattleCharacterData>("Hunter", 80, 120, 15, 60, 7, 9, 3, "vis_4");
        auto model = std::make_shared<ConfigureCharacterPopupViewModel>(
            "Enemy", fighter, std::move(all), std::move(selected),
            [this](std::shared_ptr<const Data::IBattleCharacterData> data,
                   const Data::SkillDataList& skills) {
                // The skill list arrives by reference and is copied into the record, which makes
                // it readable after the popup is done.
                configured.push_back({std::move(data), skills});
            });
        auto* view = shipped->ui->ViewShow<ConfigureCharacterPopupView, ConfigureCharacterPopupViewModel>(
            ConfigureCharacterPopupViewModel::ViewId, model);
        Frames(2);
        return view;
    }
    // Gives the selection in tile order and checks on the way that the visible mark of a tile
    // agrees with its flag. EXPECT is used because ASSERT cannot stand in a function that returns
    // a value.
    static std::vector<bool> Marks(const ConfigureCharacterPopupView& view) {
        std::vector<bool> marks;
        for (const auto& tile : view.CreatedViews()) {
            EXPECT_EQ(tile.Get()->selectedObject.Get()->ActiveSelf(), tile.Get()->Selected());
            marks.push_back(tile.Get()->Selected());
        }
        return marks;
    }

    struct Configured {
        std::shared_ptr<const Data::IBattleCharacterData> data;
        Data::SkillDataList skills;
    };
    std::vector<ScenarioPtr> chosen;
    std::vector<Configured> configured;
};

TEST_F(BattleScenarioPopupsTest, TheScenarioListShowsOneRowPerScenarioAndReportsTheChosenOne) {
    const auto duel = Scenario("Duel", "One on one");
    const auto ambush = Scenario("Ambush", "Hunters at night");
    // This first list exists only to be replaced: "Old" must not be among the rows of the second
    // showing.
    auto* view = ShowScenarios({Scenario("Old", "gone")});
    ASSERT_NE(view, nullptr);
    view = ShowScenarios({duel, ambush});
    Frames(1);
    EXPECT_EQ(Rows(*view), (std::vector<std::string>{"Duel: One on one", "Ambush: Hunters at night"}))
        << "no row of the earlier drawing";
    ASSERT_EQ(view->Rows().size(), 2u);

    // The row is looked up by the scenario's pointer, so the object passed to ShowScenarios has to
    // be kept.
    view->Rows().at(ambush).Get()->selectButton.Get()->Press();
    Frames(2);
    // The comparison is by pointer: the callback gets the very scenario that was listed, once.
    EXPECT_EQ(chosen, (std::vector<ScenarioPtr>{ambush}));
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(BattleScenarioPopupsTest, AScenarioListedTwiceStopsTheListAtItsSecondEntry) {
    const auto duel = Scenario("Duel", "One on one");
    // The third entry is the same pointer as the first. "Siege" after it tells a list that stops
    // from one that merely skips the repeated entry: skipping would give three rows, stopping
    // gives two.
    auto* view = ShowScenarios({duel, Scenario("Ambush", "Hunters"), duel, Scenario("Siege", "Walls")});
    Frames(1);
    EXPECT_EQ(Rows(*view), (std::vector<std::string>{"Duel: One on one", "Ambush: Hunters"}));
    EXPECT_FALSE(log->Lines(Engine::LogType::Error).empty()) << "the failed drawing is logged";
}

TEST_F(BattleScenarioPopupsTest, TheFighterEditorShowsTheFighterAndMarksItsChosenSkillsOfTheSameLevel) {
    // The chosen claw:2 is another object than the offered one and still marks its tile.
    auto* view = ShowFighter({Skill("bite", 1), Skill("claw", 2), Skill("howl", 1)},
                             {Skill("claw", 2), Skill("howl", 2)});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->label.Get()->GetText(), "Enemy");
    EXPECT_EQ(view->healthInputField.Get()->GetText(), "80");
    EXPECT_EQ(view->maxHealthInputField.Get()->GetText(), "120");
    EXPECT_EQ(view->defenceField.Get()->GetText(), "15");
    EXPECT_EQ(view->maxDefenceField.Get()->GetText(), "60");
    EXPECT_TRUE(view->enemyVisualDropdown.Get()->CreatedElements().empty());
    EXPECT_EQ(Marks(*view), (std::vector<bool>{false, true, false})) << "howl:2 does not mark howl:1";
    // The pages are switched by transparency and input, not by deactivating them. The hidden page
    // must also let clicks through, or it could cover the visible one.
    EXPECT_EQ(view->statsPage.Get()->Alpha(), 1.0f);
    EXPECT_TRUE(view->statsPage.Get()->Interactable());
    EXPECT_EQ(view->skillsPage.Get()->Alpha(), 0.0f);
    EXPECT_FALSE(view->skillsPage.Get()->BlocksRaycasts());

    view->toSkillsButton.Get()->Press();
    EXPECT_EQ(view->skillsPage.Get()->Alpha(), 1.0f);
    EXPECT_TRUE(view->skillsPage.Get()->BlocksRaycasts());
    EXPECT_FALSE(view->statsPage.Get()->Interactable());
    view->toStatsButton.Get()->Press();
    EXPECT_EQ(view->statsPage.Get()->Alpha(), 1.0f);
    EXPECT_EQ(view->skillsPage.Get()->Alpha(), 0.0f);

    // Shown again for another fighter: the tiles of the first showing are gone.
    view = ShowFighter({Skill("bite", 1)}, {});
    Frames(1);
    EXPECT_EQ(Marks(*view), (std::vector<bool>{false}));
    // Counts the children of the root as well as the tiles the view knows, so a tile that was
    // forgotten but not removed would show up here.
    EXPECT_EQ(view->skillsToConfigureRoot.Get()->ChildCount(), 1u);
}

TEST_F(BattleScenarioPopupsTest, ConfirmingReportsTheEditedValuesAndTheSelectedSkillsInTileOrder) {
    // Tiles stand in the order of the first list: 0 is bite, 1 is claw and 2 is howl. Only claw
    // starts out selected.
    auto* view = ShowFighter({Skill("bite", 1), Skill("claw", 2), Skill("howl", 1)}, {Skill("claw", 2)});
    // Clicks toggle the tiles: howl on, claw off and on again, bite on.
    Engine::PointerEventData click;
    view->CreatedViews()[2].Get()->OnPointerClick(click);
    view->CreatedViews()[1].Get()->OnPointerClick(click);
    view->CreatedViews()[1].Get()->OnPointerClick(click);
    view->CreatedViews()[0].Get()->OnPointerClick(click);
    EXPECT_EQ(Marks(*view), (std::vector<bool>{true, true, true}));
    // Bite goes off again, which leaves claw and howl. Howl was clicked first, yet claw is
    // reported first, so the order is that of the tiles and not of the clicks.
    view->CreatedViews()[0].Get()->OnPointerClick(click);
    view->healthInputField.Get()->SetText("95");
    // The largest value that fits 32 bits without a sign must still be accepted; one more is among
    // the refused values of the last test.
    view->maxDefenceField.Get()->SetText("4294967295");
    view->confirmButton.Get()->Press();
    Frames(2);

    ASSERT_EQ(configured.size(), 1u);
    const auto& data = *configured[0].data;
    // The name has no field in the editor and comes from the edited fighter. Maximum health and
    // defence were not retyped, so their fields still hold 120 and 15.
    EXPECT_EQ(data.Name(), "Hunter");
    EXPECT_EQ(data.Health(), 95u);
    EXPECT_EQ(data.MaxHealth(), 120u);
    EXPECT_EQ(data.Defence(), 15u);
    EXPECT_EQ(data.MaxDefence(), 4294967295u);
    EXPECT_EQ(data.Speed(), 0) << "whatever the edited fighter had";
    EXPECT_EQ(data.BaseDamage(), 0);
    EXPECT_EQ(data.Mana(), 0u);
    EXPECT_EQ(data.VisualId(), "0") << "the dropdown has no options";
    ASSERT_EQ(configured[0].skills.size(), 2u);
    EXPECT_EQ(configured[0].skills[0]->Id(), SkillId("claw", 2));
    EXPECT_EQ(configured[0].skills[1]->Id(), SkillId("howl", 1));
    EXPECT_FALSE(view->IsVisible());
}

// An empty choice is a valid one: the fighter is still reported, with an empty skill list.
TEST_F(BattleScenarioPopupsTest, ConfirmingWithNoTileSelectedReportsNoSkills) {
    auto* view = ShowFighter({Skill("bite", 1)}, {});
    view->confirmButton.Get()->Press();
    Frames(2);
    ASSERT_EQ(configured.size(), 1u);
    EXPECT_TRUE(configured[0].skills.empty());
}

TEST_F(BattleScenarioPopupsTest, AValueThatIsNoUnsignedNumberReportsNothingAndKeepsTheEditorOpen) {
    // In turn: no digits, a sign, a trailing letter, one above the 32-bit limit, and a fraction.
    // The whole text has to be a number, so "12a" is not read as 12.
    for (const char* bad : {"", "-1", "12a", "4294967296", "1.5"}) {
        SCOPED_TRACE(bad);
        // Shown anew for every value, so the other fields hold valid numbers and only the defence
        // can be the cause.
        auto* view = ShowFighter({Skill("bite", 1)}, {});
        view->defenceField.Get()->SetText(bad);
        // Called directly instead of through the button, so that the exception reaches this check
        // with nothing in between.
        EXPECT_THROW(view->OnConfirmButtonClicked(), std::invalid_argument);
        Frames(1);
        // The vector is shared by all rounds of the loop, so being empty here also covers the
        // values tried before.
        EXPECT_TRUE(configured.empty());
        EXPECT_TRUE(view->IsVisible());
    }
}

}  // namespace
}  // namespace BattleScenarioTests

#endif
