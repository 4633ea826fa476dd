// The deck-editing screen's model: its strategy slots (the tutorial copy, names, the forced slot), the
// inventory filter and sort types, the limit notices, and the edits it sends to the skills manager.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Lobby/Skills/UI/SkillDrawers.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SkillsPopup.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Support/SkillsManagerDoubleBase.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace SkillsPopupTests {
namespace {

using namespace Gameplay::Lobby::Skills::UI::Strategies;
using Gameplay::Battle::Skills::DeckType;
using Gameplay::Battle::Skills::SkillCountPair;
using Gameplay::Battle::Skills::SkillSortType;
using Gameplay::NewBattle::Core::Strategies::BattleStrategyData;
using GameShared::Config::SkillConfig;
using SkillPtr = std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>;

// The fixed fields are set first and shape runs last, so a test can override any of them. Without
// a shape no damage is set, which gives a skill that does not count as an attack.
SkillPtr Skill(const std::string& id, std::function<void(SkillConfig&)> shape = nullptr,
               std::int32_t level = 1, DeckType deck = DeckType::Pve) {
    SkillConfig config;
    config.StaticId = id;
    config.Level = level;
    config.Deck = deck;
    // Calling an empty std::function throws, and the default argument is an empty one.
    if (shape) shape(config);
    return std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
        std::make_shared<GameShared::Static::Core::SkillStatic>(config));
}

// A variable counts as set when its name is in the list. The list starts empty, so a fresh fixture
// is in the state before the tutorial.
class Tutorials final : public Gameplay::Tutorial::ITutorialManager {
public:
    bool GetGlobalVariable(const std::string& id) const override {
        for (const auto& set : variables)
            if (set == id) return true;
        return false;
    }
    void Dispose() override {}
    std::vector<std::string> variables;
};

// Keeps what the screen sends; the limits, slot count and requirement answers are the test's.
class DeckManager final : public SkillsTest::SkillsManagerDoubleBase {
public:
    std::vector<SkillCountPairPtr> InventorySkills() const override { return inventory; }
    std::vector<StrategyPtr> Strategies() const override { return strategies; }
    std::uint32_t GetAvailableStrategiesSlotsCount(DeckType) const override { return slots; }
    DeckLimit GetCurrentDeckLimit() const override { return limit; }
    // The limit pair is speed first, mana second. The comparison is strict, so a total that just
    // reaches the limit fits: with a speed limit of 10 and an empty strategy, priority 10 passes
    // and 11 does not.
    bool WouldExceedDeckLimit(const Gameplay::Battle::Skills::ISkillData& skill,
                              const BattleStrategyData& strategy) const override {
        return strategy.TotalMana + skill.ManaCost() > limit.second ||
               strategy.TotalSpeed + skill.Priority() > limit.first;
    }
    // Judges by the level alone and does not look at the inventory list; a test moves the bar
    // through topLevel.
    bool IsSkillMaxLevelInInventory(const Gameplay::Battle::Skills::ISkillData& skill) const override {
        return skill.Id().Level >= topLevel;
    }
    // Counts each call that is not silent, including those that pass, so a test has to compare the
    // counter before and after a step. An empty strategy qualifies; a filled one needs an attack
    // skill.
    bool CheckStrategyBattleSkillRequirements(const BattleStrategyData& strategy, bool silent) override {
        if (!silent) ++shownNeedDamage;
        return strategy.Skills().empty() || strategy.HasAttackSkill();
    }
    bool CheckSkillForAddToStrategyRequirements(const Gameplay::Battle::Skills::ISkillData&,
                                                const BattleStrategyData&) override {
        return addAllowed;
    }
    // Writes down the request and leaves the strategy as it is. A test that needs the skill in the
    // strategy afterwards must add it itself.
    Tasks::Task<void> AddSkillToStrategy(SkillPtr skill, StrategyPtr strategy) override {
        sent.push_back("add " + skill->Id().StaticId.Str() + " to " + strategy->Name);
        return Tasks::CompletedTask();
    }
    // Like the add, this records the request and removes nothing from the strategy.
    Tasks::Task<void> RemoveSkillFromStrategy(SkillPtr skill, StrategyPtr strategy) override {
        sent.push_back("remove " + skill->Id().StaticId.Str() + " from " + strategy->Name);
        return Tasks::CompletedTask();
    }
    // The ids are read at the time of the call, each with a space before it, so the text shows the
    // order that was sent: "update Strategy 2: fang mist".
    Tasks::Task<void> UpdateStrategy(StrategyPtr strategy) override {
        std::string ids;
        for (const auto& skill : strategy->Skills()) ids += " " + skill->Id().StaticId.Str();
        sent.push_back("update " + strategy->Name + ":" + ids);
        return Tasks::CompletedTask();
    }
    // Keeps the name and the number of skills, which is enough to tell which deck was sent and in
    // what order.
    Tasks::Task<void> SelectDeck(std::vector<SkillId> deck, DeckType, std::string name) override {
        sent.push_back("deck " + name + " of " + std::to_string(deck.size()));
        return Tasks::CompletedTask();
    }

    std::vector<SkillCountPairPtr> inventory;
    std::vector<StrategyPtr> strategies;
    // Number of slots the model builds once the tutorial is done; the stored strategies fill some
    // of them and empty ones take the rest.
    std::uint32_t slots = 3;
    // Speed, then mana. 100 each is far above what the test skills cost, so limits play no part
    // unless a test lowers them.
    DeckLimit limit{100, 100};
    std::int32_t topLevel = 1;
    bool addAllowed = true;
    int shownNeedDamage = 0;
    std::vector<std::string> sent;
};

// Returns a new object each time, so a test may change its copy, as the sort test does, without
// affecting other models.
std::shared_ptr<Gameplay::Battle::Skills::SkillsModuleConfig> Config() {
    auto config = std::make_shared<Gameplay::Battle::Skills::SkillsModuleConfig>();
    Gameplay::Battle::Skills::SkillsDeckType pve;
    pve.DeckType = DeckType::Pve;
    Gameplay::Battle::Skills::SkillsDeckType pvp;
    pvp.DeckType = DeckType::Pvp;
    config->skillsDeckTypes = {pve, pvp};
    // The order matters: SelectSortType takes a position in this list, so 0 is AllSkills, 3 is
    // Damage and 5 is Defence. The expected table of the sort test relies on it.
    for (auto type : {SkillSortType::AllSkills, SkillSortType::Bleed, SkillSortType::Stun,
                      SkillSortType::Damage, SkillSortType::LostControl, SkillSortType::Defence})
        config->skillSortTypes.push_back({type, "sort"});
    return config;
}

// The deck type defaults to PvE, the same as in Make(), so strategies built without one belong to
// the model under test.
StrategyPtr Strategy(const std::string& name, std::vector<SkillPtr> skills, DeckType deck = DeckType::Pve) {
    return std::make_shared<BattleStrategyData>(name, std::move(skills), deck);
}

class SkillsPopupTest : public testing::Test {
protected:
    // Each call builds a new model from the state the manager and the tutorials have now. Tests
    // set stored strategies, tutorial variables and a forced slot before they call it.
    std::shared_ptr<SkillsPopupViewModel> Make(DeckType deck = DeckType::Pve) {
        return std::make_shared<SkillsPopupViewModel>(deck, manager, tutorials, Config());
    }
    // Replaces the whole list rather than adding to it, and marks both deck types, so the model's
    // deck type makes no difference.
    void CompleteTutorial() { tutorials->variables = {"tutor_made_strategy_pve", "tutor_made_strategy_pvp"}; }

    std::shared_ptr<DeckManager> manager = std::make_shared<DeckManager>();
    std::shared_ptr<Tutorials> tutorials = std::make_shared<Tutorials>();
    // The attack skill of these tests: 5 damage lets a strategy qualify, and the priority of 3 is
    // what shows up as the strategy's total speed.
    SkillPtr fang = Skill("fang", [](SkillConfig& c) {
        c.PhysicalDamage = 5;
        c.Priority = 3;
        c.ManaCost = 2;
    });
};

// Builds a model per case and reads its slots back as two lists, names and skill counts, which are
// compared with the table.
TEST_F(SkillsPopupTest, TheSlotsFollowTheTutorialTheNamesAndTheSlotCount) {
    struct Case {
        const char* name;
        bool tutorialDone;
        std::vector<StrategyPtr> stored;
        std::vector<std::string> names;
        std::vector<std::size_t> skillCounts;
    };
    auto mist = Skill("mist");
    // Strategies are matched to slots by name and not by their place in the stored list: "Strategy
    // 2" is stored first but lands in the second slot. Slots without a match get an empty strategy
    // named after their position. In the last case the name fits, but the deck type does not, so
    // the slot stays empty.
    const std::vector<Case> cases = {
        {"before the tutorial: one slot, built from nothing",
         false,
         {Strategy("Strategy 1", {fang, mist})},
         {"Strategy 1"},
         {0}},
        {"after it: the stored strategies by name, empty ones for the rest",
         true,
         {Strategy("Strategy 2", {mist}), Strategy("Strategy 1", {fang, mist})},
         {"Strategy 1", "Strategy 2", "Strategy 3"},
         {2, 1, 0}},
        {"a first strategy named PvE fills slot 0",
         true,
         {Strategy("PvE", {fang})},
         {"PvE", "Strategy 2", "Strategy 3"},
         {1, 0, 0}},
        {"another deck type's strategies are not taken",
         true,
         {Strategy("Strategy 1", {mist}, DeckType::Pvp)},
         {"Strategy 1", "Strategy 2", "Strategy 3"},
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tutorials->variables.clear();
        if (c.tutorialDone) CompleteTutorial();
        manager->strategies = c.stored;
        auto model = Make();
        std::vector<std::string> names;
        std::vector<std::size_t> counts;
        for (const auto& slot : model->StrategySlots()) {
            names.push_back(slot->Strategy->Name);
            counts.push_back(slot->Strategy->Skills().size());
            // The name of this slot has already been added, so the size less one is its position
            // counted from 0.
            EXPECT_EQ(slot->Index, names.size() - 1);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(counts, c.skillCounts);
        EXPECT_EQ(model->Selected(), model->StrategySlots()[0]);
    }
    // The stored strategy itself once the tutorial is done, a copy before.
    const auto stored = Strategy("Strategy 1", {fang});
    manager->strategies = {stored};
    tutorials->variables.clear();
    // These compare pointers, not contents. A copy means that edits during the tutorial leave the
    // stored strategy alone, while afterwards they reach the stored object directly.
    EXPECT_NE(Make()->SelectedStrategy(), stored);
    CompleteTutorial();
    EXPECT_EQ(Make()->SelectedStrategy(), stored);
}

// The forced slot is handed over through the manager, so it must be set before the model is built.
TEST_F(SkillsPopupTest, AForcedStrategyIndexSelectsItsSlotOfItsDeckTypeAndFallsBackToTheFirst) {
    CompleteTutorial();
    struct Case {
        const char* name;
        std::optional<std::pair<std::int32_t, DeckType>> forced;
        std::uint32_t selected;
    };
    // With three slots the valid indices are 0 to 2. Index 2 in the third case would exist, but it
    // is meant for the PvP deck and the model is PvE, so slot 0 is selected, just as for 7 and -1.
    const std::vector<Case> cases = {
        {"none", std::nullopt, 0},
        {"the second slot", std::make_pair(1, DeckType::Pve), 1},
        {"the other deck type", std::make_pair(2, DeckType::Pvp), 0},
        {"beyond the slots", std::make_pair(7, DeckType::Pve), 0},
        {"negative", std::make_pair(-1, DeckType::Pve), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->SetPopupStrategyData(c.forced);
        EXPECT_EQ(Make()->Selected()->Index, c.selected);
    }
}

// Two entries pass, and each of the other four breaks one rule: a count of zero, the wrong deck
// type, already in the strategy, or a level below the top one.
TEST_F(SkillsPopupTest, TheInventoryListsOnlyUsableTopLevelSkillsOfTheDeckTypeNotInTheStrategy) {
    CompleteTutorial();
    manager->topLevel = 2;
    auto held = Skill("held", nullptr, 2);
    manager->strategies = {Strategy("Strategy 1", {held})};
    // The "held" entry is a different object from the skill in the strategy, so leaving it out
    // needs a match by id and not by pointer. The two listed entries keep the order of the
    // inventory.
    manager->inventory = {
        std::make_shared<SkillCountPair>(Skill("listed", nullptr, 2), 1),
        std::make_shared<SkillCountPair>(Skill("none left", nullptr, 2), 0),
        std::make_shared<SkillCountPair>(Skill("other deck", nullptr, 2, DeckType::Pvp), 1),
        std::make_shared<SkillCountPair>(Skill("held", nullptr, 2), 1),
        std::make_shared<SkillCountPair>(Skill("lower level", nullptr, 1), 3),
        std::make_shared<SkillCountPair>(Skill("also listed", nullptr, 2), 2),
    };
    std::vector<std::string> shown;
    for (const auto& entry : Make()->ShownInventory())
        shown.push_back(entry->SkillData()->Id().StaticId.Str());
    EXPECT_EQ(shown, (std::vector<std::string>{"listed", "also listed"}));
}

TEST_F(SkillsPopupTest, EachSortTypePassesTheSkillsOfItsKind) {
    // Each shape sets one field, so a skill that passes a filter shows which field let it through.
    // "plain" sets none and should pass the unfiltered type alone.
    const std::vector<std::pair<const char*, SkillPtr>> skills = {
        {"bleed",
         Skill("bleed", [](SkillConfig& c) { c.TickDamage = GameShared::Config::AmountDurationModifer{}; })},
        {"stun",
         Skill("stun",
               [](SkillConfig& c) { c.StunModifier = GameShared::Config::MultiplierDurationModifer{}; })},
        {"hit", Skill("hit", [](SkillConfig& c) { c.PhysicalDamage = 1; })},
        {"drain", Skill("drain", [](SkillConfig& c) { c.LifeStealMultiplier = 0.5f; })},
        {"lost",
         Skill("lost", [](SkillConfig& c) { c.LostControl = GameShared::Config::DurationModifer{}; })},
        {"guard", Skill("guard", [](SkillConfig& c) { c.SelfDefenceChange = -2; })},
        {"pierce", Skill("pierce", [](SkillConfig& c) { c.DefenceIgnore = 1; })},
        {"shell",
         Skill("shell",
               [](SkillConfig& c) { c.DefenceModifier = GameShared::Config::AmountDurationModifer{}; })},
        {"plain", Skill("plain")},
    };
    // The first number is the position in the configured sort list. Some kinds take in more than
    // one field: life steal counts as damage next to physical damage, and defence covers a change
    // to one's own defence, ignoring defence and a defence modifier. The ids are in the order of
    // the table above because the vectors are compared element by element.
    const std::vector<std::pair<std::int32_t, std::vector<std::string>>> cases = {
        {0, {"bleed", "stun", "hit", "drain", "lost", "guard", "pierce", "shell", "plain"}},
        {1, {"bleed"}},
        {2, {"stun"}},
        {3, {"hit", "drain"}},
        {4, {"lost"}},
        {5, {"guard", "pierce", "shell"}},
    };
    auto model = Make();
    for (const auto& [index, expected] : cases) {
        SCOPED_TRACE(index);
        model->SelectSortType(index);
        std::vector<std::string> passed;
        for (const auto& [name, skill] : skills)
            if (model->IsCorrectBySortType(*skill)) passed.push_back(name);
        EXPECT_EQ(passed, expected);
    }
    // 42 is none of the sort types used above. As the sole entry it is the type in force without
    // being selected, and the filter must throw on it rather than quietly pass or refuse the
    // skill.
    auto config = Config();
    config->skillSortTypes = {{static_cast<SkillSortType>(42), "odd"}};
    SkillsPopupViewModel odd(DeckType::Pve, manager, tutorials, config);
    EXPECT_THROW(odd.IsCorrectBySortType(*fang), std::out_of_range);
}

// The first half asks for the notice about a skill that is not in the strategy yet; the second
// half adds one, once with the tutorial open and once with it done.
TEST_F(SkillsPopupTest, AnAddOverTheLimitsNamesTheSpeedFirstAndAFittingAddGoesByTheTutorialState) {
    manager->limit = {10, 10};  // speed, mana
    struct Case {
        const char* name;
        std::uint32_t priority, mana;
        // True stands for the speed notice, false for the mana notice, and no value means the
        // skill fits.
        std::optional<bool> notice;
    };
    // No tutorial variable is set, so the strategy starts empty with totals of 0 and each number
    // is compared directly with the limit of 10. Priority 11 with mana 11 breaks both limits, and
    // the speed notice wins.
    const std::vector<Case> cases = {
        {"fits exactly", 10, 10, std::nullopt},
        {"too slow", 11, 1, true},
        {"too dear", 1, 11, false},
        {"both: speed first", 11, 11, true},
    };
    auto model = Make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto skill = Skill("s", [&](SkillConfig& k) {
            k.Priority = c.priority;
            k.ManaCost = c.mana;
        });
        EXPECT_EQ(model->LimitNotice(*skill), c.notice);
    }

    // During the tutorial the copy changes here and is sent whole; after it the manager adds.
    model->AddSkillToStrategySlot(fang);
    EXPECT_EQ(manager->sent, std::vector<std::string>{"update Strategy 1: fang"});
    // The total equals fang's priority of 3, which shows that the model's own strategy took the
    // skill and not just that a message was sent.
    EXPECT_EQ(model->SelectedStrategy()->TotalSpeed, 3u);
    CompleteTutorial();
    manager->sent.clear();
    // The first model was built during the tutorial and holds its copy, so the state after the
    // tutorial needs a new one.
    auto after = Make();
    after->AddSkillToStrategySlot(fang);
    EXPECT_EQ(manager->sent, std::vector<std::string>{"add fang to Strategy 1"});
    manager->sent.clear();
    // The manager is asked about the requirements before its add is called, so a refusal leaves
    // the record empty.
    manager->addAllowed = false;
    after->AddSkillToStrategySlot(fang);
    EXPECT_TRUE(manager->sent.empty()) << "a failed requirement adds nothing";
}

// One model goes through the whole sequence, so the steps depend on each other: the selection and
// the skill order left by one step are the start of the next.
TEST_F(SkillsPopupTest, TheLastSkillStaysARearrangeIsSentAndAStrategyWithoutDamageKeepsTheSelection) {
    CompleteTutorial();
    auto mist = Skill("mist");
    // Strategy 1 can fight and so can be left; Strategy 2 holds a skill without damage and cannot.
    manager->strategies = {Strategy("Strategy 1", {fang}), Strategy("Strategy 2", {mist})};
    auto model = Make();
    model->RemoveSkillFromStrategy(fang);
    EXPECT_TRUE(manager->sent.empty()) << "the only skill is kept";

    model->Select(model->StrategySlots()[1]);
    ASSERT_EQ(model->Selected(), model->StrategySlots()[1]);
    // The selection just above may already have raised this counter, since the double counts
    // checks that pass too. Only the growth from here on is compared.
    const int before = manager->shownNeedDamage;
    model->Select(model->StrategySlots()[0]);
    EXPECT_EQ(model->Selected(), model->StrategySlots()[1]) << "a strategy without damage cannot be left";
    EXPECT_EQ(manager->shownNeedDamage, before + 1);

    // Puts the attack skill straight into the strategy, past the model. It gives the rearrangement
    // two skills to work on, "mist fang", and also makes the strategy one that can be left, which
    // the last selection needs.
    model->StrategySlots()[1]->Strategy->AddSkill(fang);
    model->RearrangeSkills(1, 0);
    EXPECT_EQ(manager->sent.back(), "update Strategy 2: fang mist") << "a filled place swaps";
    // The first argument is the target place and the second the source. The strategy is "fang
    // mist", and place 5 lies beyond its two skills, so the skill at 0, fang, goes to the end:
    // "mist fang".
    model->RearrangeSkills(5, 0);
    EXPECT_EQ(manager->sent.back(), "update Strategy 2: mist fang") << "an empty place moves to the end";
    // With two skills in the strategy the removal goes through, unlike the one at the start of
    // this test.
    model->RemoveSkillFromStrategy(mist);
    EXPECT_EQ(manager->sent.back(), "remove mist from Strategy 2");

    model->SetControlsEnabled(false);
    model->Select(model->StrategySlots()[2]);
    EXPECT_EQ(model->Selected(), model->StrategySlots()[1]) << "no selection while the controls are off";
    model->SetControlsEnabled(true);
    // The same call that was ignored while the controls were off now works, so the strategy itself
    // was not what held the selection back.
    model->Select(model->StrategySlots()[2]);
    EXPECT_EQ(model->Selected(), model->StrategySlots()[2]);
}

// Covers both directions between model and manager: decks going out through SelectDeck, and the
// manager's update event coming back as a refresh.
TEST_F(SkillsPopupTest, UpdateStrategiesSendsEachDeckInTurnAndTheManagersChangesRefreshUntilCleared) {
    auto model = Make();
    int refreshed = 0;
    auto refresh = model->AddRefreshHandler([&] { ++refreshed; });
    manager->OnDecksUpdated.Invoke();
    EXPECT_EQ(refreshed, 1);
    // The differing deck sizes, 1 and 2, show in the record that each name was sent with its own
    // skills.
    model->OnStrategiesUpdated({Strategy("A", {fang}), Strategy("B", {fang, Skill("mist")})});
    EXPECT_EQ(manager->sent, (std::vector<std::string>{"deck A of 1", "deck B of 2"}));
    // The count is compared with its earlier value, so other listeners on the event do not disturb
    // the check; clearing must take away exactly one.
    const auto listeners = manager->OnDecksUpdated.Count();
    model->ClearCallbacks();
    EXPECT_EQ(manager->OnDecksUpdated.Count(), listeners - 1) << "the model stops following the manager";
}

// A configured look without an icon: the card shows the name its key translates to.
class NamedVisual final : public Gameplay::NewBattle::IBattleSkillVisual {
public:
    explicit NamedVisual(std::string key) : _key(std::move(key)) {}
    const std::string& Id() const override { return _key; }
    const std::string& NameLocalizationKey() const override { return _key; }
    const std::string& NarrativeDescriptionLocalizationKey() const override { return _key; }
    Engine::Addressables::Sprite* Icon() const override { return nullptr; }
    Gameplay::NewBattle::CharacterAnimationType AttackType() const override {
        return Gameplay::NewBattle::CharacterAnimationType::None;
    }
    // The interface returns a reference, so the empty list has to be a member that lives as long
    // as the visual; a local one would be gone after the return.
    const std::vector<std::string>& VFXSpawnDataIds() const override { return _none; }
    const std::vector<std::string>& VFXAnimationSpawnDataIds() const override { return _none; }

private:
    std::string _key;
    std::vector<std::string> _none;
};

// Differs from Skill() in carrying a visual whose key is built from the id: "fang" gives
// "skills/fang_name", one of the two terms the fixture's translator knows.
SkillPtr NamedSkill(const std::string& id, bool attacks) {
    SkillConfig config;
    config.StaticId = id;
    config.Level = 1;
    config.Deck = DeckType::Pve;
    // Zero damage gives a skill that is listed and drawn like any other but does not make a
    // strategy able to fight.
    config.PhysicalDamage = attacks ? 4 : 0;
    return std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
        std::make_shared<GameShared::Static::Core::SkillStatic>(config),
        std::make_shared<NamedVisual>("skills/" + id + "_name"));
}

// Runs the real popup view on top of the shared UI fixture. The card drawer's data sources and the
// translator are replaced after the base is set up and before any view is shown.
class SkillsPopupCardsTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        Gameplay::NewBattle::View::UI::Drawers::SkillDataDrawer::SetSourcesOverride(
            [] { return Gameplay::NewBattle::View::UI::Drawers::SkillDataDrawerSources{}; });
        // Terms other than these two get no translation, so seeing one of the names on a card
        // means that the card looked up the key of its own skill.
        Engine::Localize::SetTranslator([](const std::string& term) -> std::optional<std::string> {
            if (term == "skills/fang_name") return "Fang of the Night";
            if (term == "skills/mist_name") return "Creeping Mist";
            return std::nullopt;
        });
    }
    void TearDown() override {
        // The override is static and would otherwise stay in place for later tests in the same
        // process, so it is taken back here.
        Gameplay::NewBattle::View::UI::Drawers::SkillDataDrawer::SetSourcesOverride(nullptr);
        ShippedUIFixture::TearDown();
    }

    // Gives a marker text instead of a null access when the card is missing, is of another type or
    // has no name label. The comparison then fails with a readable message.
    static std::string CardName(Gameplay::Lobby::Skills::UI::SkillCardDrawer* card) {
        auto* skillCard = dynamic_cast<Gameplay::NewBattle::View::UI::Drawers::SkillDataDrawer*>(card);
        if (skillCard == nullptr || skillCard->skillNameText.Get() == nullptr) return "<no skill card>";
        return skillCard->skillNameText->GetText();
    }
};

TEST_F(SkillsPopupCardsTest, TheInventoryAndStrategyCardsAreSkillCardsShowingTheSkillsNames) {
    auto manager = std::make_shared<DeckManager>();
    auto fang = NamedSkill("fang", true);
    auto mist = NamedSkill("mist", false);
    // The two skills are kept apart, mist in the inventory and fang in the strategy, so a name in
    // the wrong list would be noticed. A skill held by the strategy would not be listed in the
    // inventory at all.
    manager->inventory = {std::make_shared<SkillCountPair>(mist, 1u)};
    manager->strategies = {Strategy("Strategy 1", {fang})};
    auto tutorials = std::make_shared<Tutorials>();
    // Without this variable the popup would show the tutorial's empty strategy and the row would
    // have no card to read. The PvE one is enough because the model is PvE.
    tutorials->variables = {"tutor_made_strategy_pve"};
    auto* view = shipped->ui->ViewShow<SkillsPopupView, SkillsPopupViewModel>(
        SkillsPopupViewModel::ViewId,
        std::make_shared<SkillsPopupViewModel>(DeckType::Pve, manager, tutorials, Config()));
    ASSERT_NE(view, nullptr);

    std::vector<std::string> inventory;
    for (auto* item : view->inventorySkillsDrawer->Items())
        inventory.push_back(CardName(
            dynamic_cast<Gameplay::Lobby::Skills::UI::InventorySkillDrawer*>(item)->skillDataDrawer.Get()));
    EXPECT_EQ(inventory, (std::vector<std::string>{"Creeping Mist"}));

    std::vector<std::string> row;
    for (auto* item : view->strategyDrawer->strategySkillsDrawer->Items()) {
        auto* slot = dynamic_cast<StrategySkillSlotDrawer*>(item);
        // The row may also contain places without a skill; they are skipped, so the expected list
        // names the filled card alone.
        if (slot->Target() && slot->Target()->Skill) row.push_back(CardName(slot->skillDataDrawer.Get()));
    }
    EXPECT_EQ(row, (std::vector<std::string>{"Fang of the Night"}));
}

}  // namespace
}  // namespace SkillsPopupTests
