// The strategy choice before a battle: a single qualifying strategy is taken at once, a fight with a
// strategy without damage opens the strategies popup at it, a close without a choice reports none, and the
// alliance popups are held back exactly while it shows; the location player of the test tooling presses
// fight.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SelectStrategyPopup.h"
#include "Gameplay/LocationWorld/Dev/LocationPlayer.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Support/SkillsManagerDoubleBase.h"
#include "Support/UnionManagerDoubleBase.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace SelectStrategyPopupTests {
namespace {

using namespace Gameplay::Lobby::Skills::UI::Strategies;
using Gameplay::Battle::Skills::DeckType;
using Gameplay::NewBattle::Core::Strategies::BattleStrategyData;
using SkillPtr = std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>;

// Runs the strategy choice on the shipped UI against a skills manager double that keeps its
// strategies in a list and counts what it is asked to show. Tests fill that list, show the popup
// and read the reported indexes, where an empty value means that no choice was made. The double
// and the skills built here share a rule: level 9 stands for locked, level 1 for usable. Whether a
// strategy may fight depends on its skills' damage, so a damage of 0 keeps the popup open.
// Strategies have to be added before the popup is shown, or be followed by the manager's update
// event.
SkillPtr Skill(const std::string& id, std::uint32_t damage, bool available = true) {
    GameShared::Config::SkillConfig config;
    config.StaticId = id;
    config.Level = available ? 1 : 9;
    config.PhysicalDamage = damage;
    return std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
        std::make_shared<GameShared::Static::Core::SkillStatic>(config));
}

// Strategies as the test sets them; a level-9 skill counts as still locked.
class ChoiceManager final : public SkillsTest::SkillsManagerDoubleBase {
public:
    // Keeps the order of the list, and a reported index counts within one type only: a Pvp
    // strategy neither takes up a Pve index nor counts as a second choice.
    std::vector<StrategyPtr> StrategiesByType(DeckType type) const override {
        std::vector<StrategyPtr> ofType;
        for (const auto& s : strategies)
            if (s->DeckType == type) ofType.push_back(s);
        return ofType;
    }
    bool IsSkillAvailableForUse(const Gameplay::Battle::Skills::ISkillData& skill) const override {
        return skill.Id().Level != 9;
    }
    // A silent check gives the same answer but leaves the counter alone, so needDamageShown counts
    // only the failures the player gets to see.
    bool CheckStrategyBattleSkillRequirements(const BattleStrategyData& strategy, bool silent) override {
        const bool ok = strategy.HasAttackSkill();
        if (!ok && !silent) ++needDamageShown;
        return ok;
    }
    // Nothing is opened; the call is only counted. The null result means that callers have no view
    // to work with here.
    Gameplay::Lobby::Skills::UI::Strategies::IStrategiesPopupView* OpenSkillsPopupView() override {
        ++strategiesOpened;
        return nullptr;
    }

    std::vector<StrategyPtr> strategies;
    int needDamageShown = 0;
    int strategiesOpened = 0;
};

using NoUnions = UnionsTest::UnionManagerDoubleBase;

class SelectStrategyPopupTest : public UITests::ShippedUIFixture {
protected:
    SelectStrategyPopupView* Show() {
        // The union manager is put in before the showing, because the alliance popups are blocked
        // on it as soon as the choice is visible.
        shipped->ui->GetUiElement<SelectStrategyPopupView>(SelectStrategyPopupViewModel::ViewId, true)
            ->SetUnionManager(unions);
        return shipped->ui->ViewShow<SelectStrategyPopupView, SelectStrategyPopupViewModel>(
            SelectStrategyPopupViewModel::ViewId,
            std::make_shared<SelectStrategyPopupViewModel>(
                DeckType::Pve, [this](std::optional<std::uint32_t> index) { reports.push_back(index); },
                manager));
    }
    // Adds the strategy to the manager and returns the same shared object, so a test can still
    // change it while the popup is open.
    StrategyPtr Strategy(const std::string& name, std::vector<SkillPtr> skills,
                         DeckType type = DeckType::Pve) {
        auto strategy = std::make_shared<BattleStrategyData>(name, std::move(skills), type);
        manager->strategies.push_back(strategy);
        return strategy;
    }

    std::shared_ptr<ChoiceManager> manager = std::make_shared<ChoiceManager>();
    std::shared_ptr<NoUnions> unions = std::make_shared<NoUnions>();
    // One entry for each answer, in order, so both a missing and a repeated report are seen.
    std::vector<std::optional<std::uint32_t>> reports;
};

TEST_F(SelectStrategyPopupTest, ASingleQualifyingStrategyIsReportedWhenDrawnBeforeAnyTouch) {
    Strategy("Strategy 1", {Skill("fang", 4)});
    Strategy("Arena", {Skill("claw", 4)}, DeckType::Pvp);
    // Set beforehand to see that taking the only strategy also clears a forced one left from
    // earlier.
    manager->SetPopupStrategyData(std::make_pair(0, DeckType::Pve));
    auto* view = Show();
    // Checked before any frame runs: the report comes from within the showing itself, not from a
    // later update. The Pvp strategy does not make it two.
    EXPECT_EQ(reports, (std::vector<std::optional<std::uint32_t>>{0u})) << "once, with its index";
    Frames(2);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(manager->ForcePopupStrategyData()) << "the forced strategy is cleared";
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SelectStrategyPopupTest, AStrategyWithoutDamageStaysAndItsFightOpensTheStrategiesPopupAtIt) {
    // A skill still locked is left out of what the choice shows.
    Strategy("Strategy 1", {Skill("mist", 0), Skill("veil", 0, false)});
    auto* view = Show();
    Frames(2);
    ASSERT_TRUE(view->IsVisible());
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(view->Target()->Slots().size(), 1u);
    // One of the two skills is left: "veil" is made at level 9, which the manager calls locked.
    EXPECT_EQ(view->Target()->Slots()[0]->Strategy->Skills().size(), 1u) << "the locked skill is left out";
    EXPECT_TRUE(view->singleStrategyObjects[0]->ActiveSelf());
    EXPECT_FALSE(view->severalStrategiesObjects[0]->ActiveSelf());

    view->fightButtons[0]->Press();
    EXPECT_EQ(manager->needDamageShown, 1);
    EXPECT_EQ(manager->strategiesOpened, 1);
    // The forced strategy is how the strategies popup learns where to open: index 0 of the Pve
    // ones.
    EXPECT_EQ(manager->ForcePopupStrategyData(), std::make_optional(std::make_pair(0, DeckType::Pve)));
    Frames(2);
    EXPECT_TRUE(view->IsVisible()) << "the choice stays open";
    EXPECT_TRUE(reports.empty());
}

TEST_F(SelectStrategyPopupTest, WithSeveralStrategiesTheChosenIndexIsReportedAndAFixAfterAnUpdateCounts) {
    Strategy("Strategy 1", {Skill("fang", 4)});
    auto second = Strategy("Strategy 2", {Skill("mist", 0)});
    auto* view = Show();
    Frames(2);
    ASSERT_TRUE(view->IsVisible()) << "several strategies wait for the player";
    EXPECT_TRUE(view->severalStrategiesObjects[0]->ActiveSelf());
    ASSERT_EQ(view->strategiesCollectionDrawer->Items().size(), 2u);
    // Picks the second item. The cast reaches the selector, as the collection hands out its items
    // by their base type.
    dynamic_cast<BattleSlotSelectorDrawer*>(view->strategiesCollectionDrawer->Items()[1])->Select();
    EXPECT_EQ(view->Target()->Selected()->Index, 1u);
    EXPECT_EQ(view->selectedStrategyDrawers[0]->Target()->Name, "Strategy 2");
    view->fightButtons[0]->Press();
    EXPECT_TRUE(reports.empty()) << "the second strategy has no damage";

    second->AddSkill(Skill("claw", 3));
    // The strategy object has changed, but the popup rebuilds its slots on this event, so it is
    // raised by hand.
    manager->OnDecksUpdated.Invoke();
    EXPECT_EQ(view->Target()->Selected()->Index, 1u) << "the selection survives the rebuild";
    // A check of identity: an old slot would also have index 1 and pass the line above.
    EXPECT_TRUE(view->Target()->Selected() == view->Target()->Slots()[1])
        << "the rebuilt slot, not the old copy";
    EXPECT_EQ(view->Target()->Selected()->Strategy->Skills().size(), 2u);
    EXPECT_EQ(view->selectedStrategyDrawers[0]->Target()->Skills().size(), 2u) << "the shown deck follows";
    view->fightButtons[0]->Press();
    EXPECT_EQ(reports, (std::vector<std::optional<std::uint32_t>>{1u}));
    Frames(2);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(SelectStrategyPopupTest, ACloseWithoutAChoiceReportsNoneOnceAndNoBlockerOutlivesTheShowings) {
    Strategy("Strategy 1", {Skill("mist", 0)});
    // Three showings in a row, because a blocker left behind by one would still hold after the
    // next close.
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        reports.clear();
        auto* view = Show();
        Frames(2);
        ASSERT_TRUE(view->IsVisible());
        EXPECT_TRUE(unions->IsBlocked()) << "the alliance popups wait while the choice shows";
        view->closeButtons[0]->Press();
        Frames(2);
        EXPECT_FALSE(view->IsVisible());
        // Exactly one empty report for each showing, as the list is cleared at the start of the
        // round.
        EXPECT_EQ(reports, (std::vector<std::optional<std::uint32_t>>{std::nullopt}));
        EXPECT_FALSE(unions->IsBlocked());
    }
}

// Two strategies that can both fight are needed: a single one would be taken at once, with nothing
// left to press.
TEST_F(SelectStrategyPopupTest, TheLocationPlayerPressesFightOnAShownChoiceOnlyWhenAllowed) {
    Strategy("Strategy 1", {Skill("fang", 4)});
    Strategy("Strategy 2", {Skill("claw", 4)});
    auto* object = Engine::GameObject::Create("LocationPlayer");
    auto* player = object->AddComponent<Gameplay::Location::Dev::LocationPlayer>();
    // Off at first, so the five frames below show that the component leaves the choice alone until
    // it is allowed.
    player->pressStrategyChoice = false;
    auto* view = Show();
    Frames(5);
    EXPECT_TRUE(view->IsVisible()) << "two strategies wait for the player";
    EXPECT_TRUE(reports.empty());
    player->pressStrategyChoice = true;
    Frames(3);
    EXPECT_EQ(reports, (std::vector<std::optional<std::uint32_t>>{0u})) << "the first strategy";
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(SelectStrategyPopupTest, TheLocationPlayerPlaysNothingOnceTheAppQuits) {
    Strategy("Strategy 1", {Skill("fang", 4)});
    Strategy("Strategy 2", {Skill("claw", 4)});
    auto* object = Engine::GameObject::Create("LocationPlayer");
    object->AddComponent<Gameplay::Location::Dev::LocationPlayer>()->pressStrategyChoice = true;
    auto* view = Show();
    Engine::Application::Quit();
    Frames(3);
    // Read while the application still counts as quit, then checked after the reset.
    const bool visible = view->IsVisible();
    // The quit state belongs to the application, not to this test, so it is undone before the
    // checks.
    Engine::Application::Reset();
    EXPECT_TRUE(visible);
    EXPECT_TRUE(reports.empty()) << "no choice is pressed after the quit";
}

TEST_F(SelectStrategyPopupTest, AChoiceReplacedByAnotherBeforeAnAnswerReportsNone) {
    Strategy("Strategy 1", {Skill("mist", 0)});
    Show();
    Frames(2);
    // The second showing replaces the first, which must end its wait with an empty report. The
    // second one is still open at the check and has not answered, hence one entry and not two.
    Show();
    Frames(2);
    EXPECT_EQ(reports, (std::vector<std::optional<std::uint32_t>>{std::nullopt}))
        << "the first one's wait ends";
}

}  // namespace
}  // namespace SelectStrategyPopupTests
