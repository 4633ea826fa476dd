// The strategies popup: its three tabs and their deck screens, the guards that keep it open and on its tab
// while the shown strategy cannot fight, the first-time tutorial sequence of each deck type and its close
// test, the alliance blocker, and the skill screens that open it.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Lobby/Skills/UI/SkillScreens.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Tutorial/ITutorialManager.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Support/SkillsManagerDoubleBase.h"
#include "Support/UnionManagerDoubleBase.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace StrategiesPopupTests {
namespace {

using namespace Gameplay::Lobby::Skills::UI::Strategies;
using Gameplay::Battle::Skills::DeckType;
using Gameplay::NewBattle::Core::Strategies::BattleStrategyData;
using SkillPtr = std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>;

SkillPtr Skill(const std::string& id, std::uint32_t damage, DeckType deck = DeckType::Pve) {
    GameShared::Config::SkillConfig config;
    config.StaticId = id;
    config.Level = 1;
    config.Deck = deck;
    config.PhysicalDamage = damage;
    return std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
        std::make_shared<GameShared::Static::Core::SkillStatic>(config));
}

// The stored strategies are the test's; a strategy qualifies when it is empty or attacks.
class DeckManager final : public SkillsTest::SkillsManagerDoubleBase {
public:
    std::vector<StrategyPtr> Strategies() const override { return strategies; }
    std::uint32_t GetAvailableStrategiesSlotsCount(DeckType) const override { return 2; }
    bool CheckStrategyBattleSkillRequirements(const BattleStrategyData& strategy, bool silent) override {
        const bool ok = strategy.Skills().empty() || strategy.HasAttackSkill();
        if (!ok && !silent) ++needDamageShown;
        return ok;
    }
    bool CheckSkillForAddToStrategyRequirements(const Gameplay::Battle::Skills::ISkillData&,
                                                const BattleStrategyData&) override {
        return true;
    }
    Tasks::Task<void> UpdateStrategy(StrategyPtr) override { return Tasks::CompletedTask(); }

    std::vector<StrategyPtr> strategies;
    int needDamageShown = 0;
};

// Records every tutorial asked for; runs it unless it was played before without force. With hold set, a
// tutorial waits for release before it runs.
class Tutorials final : public Gameplay::Tutorial::ITutorialManager {
public:
    Tasks::Task<bool> TryShowTutorialAction(const std::string& id, std::function<Tasks::Task<void>()> action,
                                            bool force) override {
        asked.push_back(id + (force ? " forced" : ""));
        if (hold) co_await release.Task();
        bool seen = false;
        for (const auto& done : played) seen = seen || done == id;
        if (seen && !force) co_return false;
        played.push_back(id);
        co_await action();
        co_return true;
    }
    bool GetGlobalVariable(const std::string& id) const override {
        for (const auto& set : variables)
            if (set == id) return true;
        return false;
    }
    void SetGlobalVariable(const std::string& id, bool value) override {
        if (value) variables.push_back(id);
    }
    void Dispose() override {}

    std::vector<std::string> asked;
    std::vector<std::string> played;
    std::vector<std::string> variables;
    bool hold = false;
    Tasks::TaskCompletionSource<void> release;
};

std::shared_ptr<Gameplay::Battle::Skills::SkillsModuleConfig> Config() {
    auto config = std::make_shared<Gameplay::Battle::Skills::SkillsModuleConfig>();
    Gameplay::Battle::Skills::SkillsDeckType pve;
    pve.DeckType = DeckType::Pve;
    Gameplay::Battle::Skills::SkillsDeckType pvp;
    pvp.DeckType = DeckType::Pvp;
    config->skillsDeckTypes = {pve, pvp};
    return config;
}

class StrategiesPopupTest : public UITests::ShippedUIFixture {
protected:
    StrategiesPopupView* Show(StrategyType tab = StrategyType::PvE) {
        shipped->ui->GetUiElement<StrategiesPopupView>(StrategiesPopupViewModel::ViewId, true)
            ->SetUnionManager(unions);
        auto* view = shipped->ui->ViewShow<StrategiesPopupView, StrategiesPopupViewModel>(
            StrategiesPopupViewModel::ViewId,
            std::make_shared<StrategiesPopupViewModel>(tab, manager, tutorials, Config()));
        view->SubscribeOnClose([this] { ++closed; });
        Frames(1);  // its buttons answer once it has shown
        return view;
    }
    void CompleteTutorials() {
        tutorials->variables = {"tutor_made_strategy_pve", "tutor_made_strategy_pvp"};
    }
    static DeckType ScreenDeckType(const StrategiesPopupViewModel& model) {
        return model.ActiveScreen()->SelectedDeckType()->DeckType;
    }

    std::shared_ptr<DeckManager> manager = std::make_shared<DeckManager>();
    std::shared_ptr<Tutorials> tutorials = std::make_shared<Tutorials>();
    std::shared_ptr<UnionsTest::UnionManagerDoubleBase> unions =
        std::make_shared<UnionsTest::UnionManagerDoubleBase>();
    int closed = 0;
};

TEST_F(StrategiesPopupTest, EachTabShowsItsDeckScreenWithTheFirstSlotSelectedAndPlaysItsDeckTypesTutorial) {
    CompleteTutorials();
    manager->strategies = {
        std::make_shared<BattleStrategyData>("Strategy 1", std::vector<SkillPtr>{}, DeckType::Pvp)};
    auto* view = Show(StrategyType::PvP);
    auto model = view->Target();
    ASSERT_EQ(model->Tabs().size(), 3u);
    EXPECT_EQ(model->SelectedTabId(), StrategyType::PvP) << "the default tab is shown at once";
    EXPECT_EQ(ScreenDeckType(*model), DeckType::Pvp);
    ASSERT_FALSE(model->ActiveScreen()->StrategySlots().empty());
    EXPECT_EQ(model->ActiveScreen()->Selected(), model->ActiveScreen()->StrategySlots()[0]);
    EXPECT_EQ(model->ActiveScreen()->SelectedStrategy(), manager->strategies[0]);

    struct Case {
        StrategyType tab;
        DeckType screen;
        DeckType tutorial;
    };
    for (const Case& c : {Case{StrategyType::PvE, DeckType::Pve, DeckType::Pve},
                          Case{StrategyType::Exploration, DeckType::Pve, DeckType::Pvp},
                          Case{StrategyType::PvP, DeckType::Pvp, DeckType::Pvp}}) {
        view->ForceSelectTab(c.tab);
        EXPECT_EQ(model->SelectedTabId(), c.tab);
        EXPECT_EQ(ScreenDeckType(*model), c.screen) << static_cast<int>(c.tab);
        EXPECT_EQ(StrategiesPopupViewModel::TutorialDeckType(c.tab), c.tutorial) << static_cast<int>(c.tab);
    }
    EXPECT_TRUE(tutorials->asked.empty()) << "the tutorials of both deck types are done";
    view->SwitchTo(DeckType::Pve);
    EXPECT_EQ(model->SelectedTabId(), StrategyType::PvE);
}

TEST_F(StrategiesPopupTest, AStrategyThatCannotFightKeepsThePopupOpenAndOnItsTab) {
    CompleteTutorials();
    auto strategy = std::make_shared<BattleStrategyData>(
        "Strategy 1", std::vector<SkillPtr>{Skill("mist", 0)}, DeckType::Pve);
    manager->strategies = {strategy};
    auto* view = Show();
    auto model = view->Target();

    view->ForceSelectTab(StrategyType::PvP);
    EXPECT_EQ(model->SelectedTabId(), StrategyType::PvE) << "the tab cannot be left";
    EXPECT_EQ(manager->needDamageShown, 1) << "the manager explains";
    EXPECT_TRUE(view->closeButtons[0]->Press());
    Frames(2);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(manager->needDamageShown, 2);

    strategy->AddSkill(Skill("fang", 5));
    view->ForceSelectTab(StrategyType::PvP);
    EXPECT_EQ(model->SelectedTabId(), StrategyType::PvP);
    EXPECT_TRUE(view->closeButtons[0]->Press());
    Frames(2);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(closed, 1);
}

TEST_F(StrategiesPopupTest, TheFirstShowPlaysTheIntroAndTheTutorialOnceAndTheButtonReplaysThemForced) {
    tutorials->hold = true;
    auto* view = Show();
    auto model = view->Target();
    EXPECT_TRUE(model->IsTutorialActive());
    EXPECT_EQ(model->TutorialPlayingDeckType(), DeckType::Pve);
    model->PlayFullTutorialSequence(DeckType::Pve, true).Forget();
    view->tutorialButton->Press();
    EXPECT_EQ(tutorials->asked, (std::vector<std::string>{"tutor_strategies_open_intro"}))
        << "one sequence at a time";

    tutorials->release.TrySetResult();
    Frames(2);
    EXPECT_FALSE(model->IsTutorialActive());
    EXPECT_EQ(tutorials->asked,
              (std::vector<std::string>{"tutor_strategies_open_intro", "tutor_strategies_open"}));
    EXPECT_EQ(tutorials->played, tutorials->asked);
    EXPECT_EQ(model->TutorialPlayingDeckType(), DeckType::Pve) << "kept until a close passes";

    tutorials->asked.clear();
    view->tutorialButton->Press();
    Frames(2);
    EXPECT_EQ(tutorials->asked, (std::vector<std::string>{"tutor_strategies_open_intro forced",
                                                          "tutor_strategies_open forced"}));
    tutorials->asked.clear();
    tutorials->variables = {"tutor_made_strategy_pvp"};
    view->ForceSelectTab(StrategyType::Exploration);
    Frames(2);
    EXPECT_TRUE(tutorials->asked.empty()) << "the exploration tab plays the PvP tutorial, which is done";
}

TEST_F(StrategiesPopupTest, ATutorialCloseNeedsASkillThatFightsAndThenRecordsTheDeckTypesTutorial) {
    manager->strategies = {
        std::make_shared<BattleStrategyData>("Strategy 1", std::vector<SkillPtr>{}, DeckType::Pve)};
    auto* view = Show();
    auto model = view->Target();
    auto screen = model->ActiveScreen();
    tutorials->asked.clear();

    EXPECT_TRUE(view->closeButtons[0]->Press());
    Frames(2);
    EXPECT_TRUE(view->IsVisible()) << "the tutorial's strategy is empty";
    EXPECT_EQ(tutorials->asked, (std::vector<std::string>{"tutor_strategies_open forced"}))
        << "the player is shown again how to add a skill";

    screen->AddSkillToStrategySlot(Skill("mist", 0));
    EXPECT_TRUE(view->closeButtons[0]->Press());
    Frames(2);
    EXPECT_TRUE(view->IsVisible()) << "the strategy does not attack";
    EXPECT_EQ(manager->needDamageShown, 1);
    EXPECT_TRUE(tutorials->variables.empty());

    screen->AddSkillToStrategySlot(Skill("fang", 5));
    EXPECT_TRUE(view->closeButtons[0]->Press());
    Frames(2);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(tutorials->variables, (std::vector<std::string>{"tutor_made_strategy_pve"}));
    EXPECT_EQ(model->TutorialPlayingDeckType(), std::nullopt);
}

TEST_F(StrategiesPopupTest, NoBlockerOutlivesTheShowings) {
    CompleteTutorials();
    for (int i = 0; i < 3; ++i) {
        auto* view = Show();
        Frames(1);
        EXPECT_TRUE(unions->IsBlocked()) << "the alliance popups wait while the popup shows";
        view->Target()->ClosePopup();
        Frames(2);
        EXPECT_FALSE(unions->IsBlocked());
    }
    EXPECT_EQ(closed, 3) << "a close without the test still reports";
}

TEST_F(StrategiesPopupTest, TheSkillScreensShowThePopupAtTheDeckTypesTabOnlyWithBothDeckTypeRecords) {
    CompleteTutorials();
    auto link = std::make_shared<Gameplay::Lobby::Skills::UI::SkillsManagerLink>();
    link->Bind(manager);
    auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
    auto onlyPve = Config();
    onlyPve->skillsDeckTypes.pop_back();
    Gameplay::Lobby::Skills::UI::SkillScreens incomplete(link, player, tutorials, onlyPve);
    EXPECT_EQ(incomplete.ShowStrategiesPopup(DeckType::Pve), nullptr);

    Gameplay::Lobby::Skills::UI::SkillScreens screens(link, player, tutorials, Config());
    auto* shown = dynamic_cast<StrategiesPopupView*>(screens.ShowStrategiesPopup(DeckType::Pvp));
    ASSERT_NE(shown, nullptr);
    Frames(1);
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_EQ(shown->Target()->SelectedTabId(), StrategyType::PvP);
}

}  // namespace
}  // namespace StrategiesPopupTests
