// The strategy editor's rules: which strategy can take a picked skill (deck, slots, mana and speed limits),
// which strategies hold a skill, the earn-ratio limits per deck, the names of added strategies, the search
// of the skill list, and that the list goes back only when the editor closes.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"
#include "Gameplay/TestBattle/TestBattleStrategyPopupViewModel.h"

namespace TestBattleTests {
namespace {

using Gameplay::Battle::Skills::DeckType;
using Gameplay::Battle::Skills::SkillData;
using Gameplay::NewBattle::Core::Strategies::BattleStrategyData;
using Gameplay::TestBattle::TestBattleStrategyPopupViewModel;
using SkillPtr = TestBattleStrategyPopupViewModel::SkillPtr;
using StrategyPtr = TestBattleStrategyPopupViewModel::StrategyPtr;

// The priority stands for speed here: the editor adds it to a strategy's total speed, as the row
// with total speed 95 and priority 5 shows. With the defaults it makes a level 1 Pve skill.
std::shared_ptr<SkillData> Skill(const std::string& id, std::uint32_t mana, std::uint32_t priority,
                                 DeckType deck = DeckType::Pve, int level = 1) {
    auto skill = std::make_shared<SkillData>(Gameplay::Battle::Skills::SkillId(id, level));
    skill->manaCost = mana;
    skill->priority = priority;
    skill->deck = deck;
    return skill;
}

// A strategy of the deck with count skills whose totals are mana and speed.
StrategyPtr Strategy(const std::string& name, std::uint32_t mana, std::uint32_t speed, std::size_t count,
                     DeckType deck = DeckType::Pve) {
    std::vector<BattleStrategyData::SkillPtr> skills;
    // The first filler carries the whole mana and speed and the others carry zero, so the sum over
    // the skills agrees with the totals. The numbered ids keep the fillers distinct from each
    // other and from the picked skill.
    for (std::size_t i = 0; i < count; ++i)
        skills.push_back(Skill("filler" + std::to_string(i), i == 0 ? mana : 0, i == 0 ? speed : 0, deck));
    auto strategy = std::make_shared<BattleStrategyData>(name, std::move(skills), deck);
    // The totals are also written by hand, so they hold with count 0, where no filler can carry
    // them: Strategy("S", 95, 95, 0) has no skills and still stands at 95 and 95.
    strategy->TotalMana = mana;
    strategy->TotalSpeed = speed;
    return strategy;
}

// Both limits, mana and speed, are 100, which is what the totals of 95 in the tests run up
// against. The five earn ratios belong to the Pve deck and the pair 9, 8 to the Pvp deck; they
// share no value, so a mix-up would show.
std::shared_ptr<TestBattleStrategyPopupViewModel> Editor(
    std::vector<StrategyPtr> strategies, std::uint32_t slots = 5, std::vector<SkillPtr> skills = {},
    TestBattleStrategyPopupViewModel::SaveAction save = nullptr) {
    return std::make_shared<TestBattleStrategyPopupViewModel>(
        std::move(skills), std::move(strategies), 100, 100, slots, std::vector<std::uint32_t>{0, 1, 2, 3, 4},
        std::vector<std::uint32_t>{9, 8}, std::move(save));
}

class TestBattleStrategyPopupViewModelTest : public CoreTests::EngineFixture {};

TEST_F(TestBattleStrategyPopupViewModelTest, APickedSkillGoesOnlyIntoAStrategyWithRoomForIt) {
    struct Case {
        const char* what;
        std::uint32_t totalMana, totalSpeed;
        std::size_t skillCount;
        std::uint32_t slots;
        std::uint32_t skillMana, skillPriority;
        DeckType skillDeck;
        bool fits;
    };
    // Each refusing row breaks a single rule and keeps the other values harmless. A total has to
    // stay strictly below its limit: 95 + 4 = 99 fits, 95 + 5 = 100 does not. The last two rows
    // show a cap of ten skills that holds even when the editor offers 12 slots.
    const Case cases[] = {
        {"room everywhere", 10, 10, 2, 5, 5, 5, DeckType::Pve, true},
        {"mana 95 + 5 reaches the limit", 95, 0, 1, 5, 5, 0, DeckType::Pve, false},
        {"mana 95 + 4 stays below", 95, 0, 1, 5, 4, 0, DeckType::Pve, true},
        {"speed 95 + 5 reaches the limit", 0, 95, 1, 5, 0, 5, DeckType::Pve, false},
        {"speed 95 + 4 stays below", 0, 95, 1, 5, 0, 4, DeckType::Pve, true},
        {"a skill of the other deck", 0, 0, 0, 5, 0, 0, DeckType::Pvp, false},
        {"every slot taken", 0, 0, 5, 5, 0, 0, DeckType::Pve, false},
        {"one slot left", 0, 0, 4, 5, 0, 0, DeckType::Pve, true},
        {"more slots than a strategy holds: nine skills", 0, 0, 9, 12, 0, 0, DeckType::Pve, true},
        {"more slots than a strategy holds: ten skills", 0, 0, 10, 12, 0, 0, DeckType::Pve, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new strategy for each row, because a successful add changes it.
        auto strategy = Strategy("S", c.totalMana, c.totalSpeed, c.skillCount);
        auto editor = Editor({strategy}, c.slots);
        const auto skill = Skill("picked", c.skillMana, c.skillPriority, c.skillDeck);
        // This has to be asked before the add. In the row with nine skills the answer is true now,
        // but after the add the strategy holds ten and would be refused.
        EXPECT_EQ(editor->CanHighlightStrategy(*skill, *strategy), c.fits);
        editor->SetSelectedSkill(skill);
        // The return value tells whether the waiting skill went in. A refusal must leave the
        // strategy as it was, which the next two checks confirm by count and by content.
        EXPECT_EQ(editor->SetSelectedStrategy(strategy), c.fits);
        EXPECT_EQ(strategy->Skills().size(), c.skillCount + (c.fits ? 1 : 0));
        EXPECT_EQ(strategy->HasSkill(*skill), c.fits);
    }
    // The totals alone, whatever the deck and slots.
    auto editor = Editor({});
    // A Pvp skill against a Pve strategy of nine in an editor with five slots would fail the full
    // check, yet this method accepts it, since 95 + 4 = 99 for both mana and speed.
    EXPECT_TRUE(editor->CanAddSkillToStrategy(*Skill("a", 4, 4, DeckType::Pvp), *Strategy("S", 95, 95, 9)));
    // One total at its limit is enough to refuse: mana comes to 99, but speed comes to 95 + 5 =
    // 100.
    EXPECT_FALSE(editor->CanAddSkillToStrategy(*Skill("a", 4, 5), *Strategy("S", 95, 95, 0)));
}

TEST_F(TestBattleStrategyPopupViewModelTest, WithoutAPickedSkillNothingIsAdded) {
    auto strategy = Strategy("S", 0, 0, 0);
    auto editor = Editor({strategy});
    EXPECT_FALSE(editor->SetSelectedStrategy(strategy));
    EXPECT_TRUE(strategy->Skills().empty());

    // Once added, the skill is no longer waiting.
    editor->SetSelectedSkill(Skill("a", 1, 1));
    ASSERT_TRUE(editor->SetSelectedStrategy(strategy));
    // The selection is checked after Reset, so the second SetSelectedStrategy has nothing to add
    // and the strategy stays at one skill.
    editor->Reset();
    EXPECT_EQ(editor->SelectedSkill(), nullptr);
    EXPECT_FALSE(editor->SetSelectedStrategy(strategy));
    EXPECT_EQ(strategy->Skills().size(), 1u);
}

TEST_F(TestBattleStrategyPopupViewModelTest, ASkillIsListedUnderTheStrategiesHoldingItsIdAndLevel) {
    auto first = std::make_shared<BattleStrategyData>(
        "First", std::vector<BattleStrategyData::SkillPtr>{Skill("fang", 0, 0, DeckType::Pve, 2)},
        DeckType::Pve);
    auto second = std::make_shared<BattleStrategyData>(
        "Second", std::vector<BattleStrategyData::SkillPtr>{Skill("fang", 0, 0, DeckType::Pve, 1)},
        DeckType::Pve);
    auto third = std::make_shared<BattleStrategyData>(
        "Third", std::vector<BattleStrategyData::SkillPtr>{Skill("fang", 0, 0, DeckType::Pve, 2)},
        DeckType::Pve);
    auto editor = Editor({first, second, third});
    // The names come back in the order of the editor's list. Second also holds fang, but at level
    // 1, so it is left out here.
    EXPECT_EQ(editor->GetSkillStrategies(*Skill("fang", 0, 0, DeckType::Pve, 2)),
              (std::vector<std::string>{"First", "Third"}));
    EXPECT_EQ(editor->GetSkillStrategies(*Skill("fang", 0, 0, DeckType::Pve, 1)),
              (std::vector<std::string>{"Second"}));
    // A level that no strategy holds gives an empty list, not an error.
    EXPECT_TRUE(editor->GetSkillStrategies(*Skill("fang", 0, 0, DeckType::Pve, 3)).empty());

    // The skill passed in is a new object, not the pointer stored in the strategy, so the deletion
    // has to find its target by id and level. The next lookup already reflects it.
    editor->ProcessClickDeleteSkillFromStrategy(first, Skill("fang", 0, 0, DeckType::Pve, 2));
    EXPECT_EQ(editor->GetSkillStrategies(*Skill("fang", 0, 0, DeckType::Pve, 2)),
              (std::vector<std::string>{"Third"}));
}

TEST_F(TestBattleStrategyPopupViewModelTest, TheEarnRatioLimitsAreThoseOfTheDeck) {
    auto editor = Editor({});
    EXPECT_EQ(editor->GetEarnRatioLimits(DeckType::Pve), (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(editor->GetEarnRatioLimits(DeckType::Pvp), (std::vector<std::uint32_t>{9, 8}));
    // A try block instead of EXPECT_THROW, because the text of the exception is checked as well as
    // its type.
    try {
        (void)editor->GetEarnRatioLimits(DeckType::Location);
        ADD_FAILURE() << "no limits of a location deck";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "deckType");
    }
}

TEST_F(TestBattleStrategyPopupViewModelTest, AddedStrategiesCountOnFromTheListTheEditorWasOpenedWith) {
    // The list starts with two entries, so the first added strategy is number 3.
    auto editor = Editor({Strategy("Strategy 1", 0, 0, 0), Strategy("Strategy 2", 0, 0, 0)});
    editor->ProcessNewStrategyClicked();
    editor->ProcessNewStrategyClicked();
    ASSERT_EQ(editor->Strategies().size(), 4u);
    EXPECT_EQ(editor->Strategies()[2]->Name, "Strategy 3");
    EXPECT_EQ(editor->Strategies()[3]->Name, "Strategy 4");
    EXPECT_EQ(editor->Strategies()[3]->DeckType, DeckType::Pve);
    EXPECT_TRUE(editor->Strategies()[3]->Skills().empty());

    // Deleting does not lower the counter; an editor opened again starts from the list's length.
    editor->RemoveStrategy(editor->Strategies()[0]);
    editor->ProcessNewStrategyClicked();
    EXPECT_EQ(editor->Strategies().back()->Name, "Strategy 5");
    // The new editor receives four strategies, numbered 2 to 5, and counts on from the length 4.
    // Its first added name is therefore "Strategy 5", which is already in the list.
    auto reopened = Editor(editor->Strategies());
    reopened->ProcessNewStrategyClicked();
    EXPECT_EQ(reopened->Strategies().back()->Name, "Strategy 5") << "names can repeat";
}

TEST_F(TestBattleStrategyPopupViewModelTest, TheListGoesBackOnlyWhenTheEditorCloses) {
    // One entry for each call of the save action, so the size tells how often it ran. It is
    // declared before the editor, whose callback holds a reference to it.
    std::vector<std::vector<StrategyPtr>> saved;
    auto kept = Strategy("Strategy 1", 0, 0, 0);
    auto editor = Editor({kept}, 5, {}, [&saved](std::vector<StrategyPtr> strategies) {
        saved.push_back(std::move(strategies));
    });
    editor->ProcessNewStrategyClicked();
    editor->SetSelectedSkill(Skill("a", 1, 1));
    ASSERT_TRUE(editor->SetSelectedStrategy(kept));
    // The rename goes through the test's own pointer, not through the editor; it shows up in the
    // saved list because both share the object.
    kept->ChangeName("Renamed");
    EXPECT_TRUE(saved.empty());

    editor->ProcessClickClose();
    ASSERT_EQ(saved.size(), 1u);
    // The list holds the original strategy followed by the added one, whose number follows from a
    // starting length of one.
    ASSERT_EQ(saved[0].size(), 2u);
    EXPECT_EQ(saved[0][0], kept) << "the setup's strategies are edited in place";
    EXPECT_EQ(saved[0][0]->Name, "Renamed");
    EXPECT_EQ(saved[0][1]->Name, "Strategy 2");
    EXPECT_EQ(log->Lines(Engine::LogType::Error).size(), 0u);
}

TEST_F(TestBattleStrategyPopupViewModelTest, TheSearchMatchesTheTranslatedNameOrTheIdTextCaseSensitively) {
    // "skills/claw" gets no translation, so one skill in the list can be found only by its id
    // text.
    Engine::Localize::SetTranslator([](const std::string& term) -> std::optional<std::string> {
        if (term == "skills/fang") return "Bloody Fang";
        if (term == "skills/mist") return "Mist";
        return std::nullopt;
    });
    auto withName = [](const std::string& id, int level, const std::string& key) {
        auto skill = Skill(id, 0, 0, DeckType::Pve, level);
        auto visual = std::make_shared<Gameplay::NewBattle::BattleSkillVisual>();
        visual->nameLocalizationKey = key;
        skill->visual = visual;
        return skill;
    };
    const std::vector<SkillPtr> skills{withName("fang", 1, "skills/fang"),
                                       withName("mist", 12, "skills/mist"),
                                       withName("claw", 2, "skills/claw")};
    auto editor = Editor({}, 5, skills);
    // Results are turned into id text such as "mist:12", so a comparison covers the order as well
    // as the selection.
    auto ids = [&](const std::string& search) {
        std::vector<std::string> shown;
        for (const auto& skill : editor->GetShownSkills(search)) shown.push_back(skill->Id().ToString());
        return shown;
    };
    struct Case {
        const char* search;
        std::vector<std::string> shown;
    };
    // An empty search shows the full list. Matching is by substring: ":1" finds "mist:12" as well
    // as "fang:1", and "2" finds both "mist:12" and "claw:2". "Mist" matches a translated name and
    // "mist:" an id text. "skills/" finds nothing, so the raw localization key is not searched,
    // even for claw, which has no translation.
    const Case cases[] = {
        {"", {"fang:1", "mist:12", "claw:2"}},
        {"Bloody", {"fang:1"}},
        {"bloody", {}},
        {"Mist", {"mist:12"}},
        {"mist:", {"mist:12"}},
        {":1", {"fang:1", "mist:12"}},
        {"2", {"mist:12", "claw:2"}},
        {"skills/", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ids(c.search), c.shown) << c.search;
    // The translator is installed globally, not on the editor, so it is taken out again; left in
    // place it could still answer in later tests of the same process.
    Engine::Localize::SetTranslator(nullptr);
}

}  // namespace
}  // namespace TestBattleTests

#endif
