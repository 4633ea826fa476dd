// The strategies popup: its three tabs and their deck screens, the guards that keep it open and on its tab
// while the shown strategy cannot fight, the first-time tutorial sequence of each deck type and its close
// test, the alliance blocker, and the skill screens that open it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/UI/Button.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Lobby/Skills/UI/SkillScreens.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Tutorial/UI/ITutorialPanel.h"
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

// The damage is a required argument because the tests turn on it: 0 gives a skill that cannot
// fight, 5 one that can.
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
    // The counter rises only for a failed check that is not silent, so it stands for how often the
    // player was told. Silent checks give the same answer without counting.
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
    std::vector<SkillCountPairPtr> InventorySkills() const override { return inventory; }
    // Notes the id and leaves the strategy unchanged. It is reached once the tutorial is done;
    // during the tutorial the screen changes its own copy and sends it through UpdateStrategy.
    Tasks::Task<void> AddSkillToStrategy(SkillPtr skill, StrategyPtr) override {
        added.push_back(skill->Id().StaticId.Str());
        return Tasks::CompletedTask();
    }

    std::vector<StrategyPtr> strategies;
    std::vector<SkillCountPairPtr> inventory;
    std::vector<std::string> added;
    int needDamageShown = 0;
};

// Records every tutorial asked for; runs it unless it was played before without force. With hold set, a
// tutorial waits for release before it runs.
class Tutorials final : public Gameplay::Tutorial::ITutorialManager {
public:
    Tasks::Task<bool> TryShowTutorialAction(const std::string& id, std::function<Tasks::Task<void>()> action,
                                            bool force) override {
        // Noted before the wait below, so a test can see what was asked for while the tutorial is
        // still held back.
        asked.push_back(id + (force ? " forced" : ""));
        // Once release has been completed it stays completed, so later tutorials pass straight
        // through even if hold is still set.
        if (hold) co_await release.Task();
        bool seen = false;
        for (const auto& done : played) seen = seen || done == id;
        // A tutorial played before is skipped with false and its action does not run; force gets
        // past this.
        if (seen && !force) co_return false;
        // Entered before the action is awaited, so the tutorial counts as played even while its
        // tour is still running, or if the popup closes in the middle of it.
        played.push_back(id);
        co_await action();
        co_return true;
    }
    bool GetGlobalVariable(const std::string& id) const override {
        for (const auto& set : variables)
            if (set == id) return true;
        return false;
    }
    // False is ignored, and setting a name twice would list it twice. Tests that compare the whole
    // list therefore also check that a variable was recorded once.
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

// PvE comes first and PvP last. A test that needs an incomplete configuration drops the last
// record and so keeps PvE.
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
    // The view is fetched and given the alliance manager before it is shown, since showing it is
    // what sets the block. The model takes whatever manager and tutorials the fixture holds at
    // this moment, so tests prepare or replace them first.
    StrategiesPopupView* Show(StrategyType tab = StrategyType::PvE) {
        shipped->ui->GetUiElement<StrategiesPopupView>(StrategiesPopupViewModel::ViewId, true)
            ->SetUnionManager(unions);
        auto* view = shipped->ui->ViewShow<StrategiesPopupView, StrategiesPopupViewModel>(
            StrategiesPopupViewModel::ViewId,
            std::make_shared<StrategiesPopupViewModel>(tab, manager, tutorials, Config()));
        // Counts closes over the whole test. One subscription is made per showing, and three
        // showings with one close each are expected to give 3.
        view->SubscribeOnClose([this] { ++closed; });
        Frames(1);  // its buttons answer once it has shown
        return view;
    }
    void CompleteTutorials() {
        tutorials->variables = {"tutor_made_strategy_pve", "tutor_made_strategy_pvp"};
    }
    // Asks the open screen and not the tab, because the two can differ: the Exploration tab shows
    // the PvE deck.
    static DeckType ScreenDeckType(const StrategiesPopupViewModel& model) {
        return model.ActiveScreen()->SelectedDeckType()->DeckType;
    }

    // The tour panels of the popup and of its open deck screen, by name.
    // The open deck screen's view; null once the popup has let its tab go.
    static SkillsPopupView* ScreenView(StrategiesPopupView* view) {
        auto model = view->Target();
        auto screen = model ? model->ActiveScreen() : nullptr;
        return screen ? screen->View() : nullptr;
    }
    // A snapshot: active is read when the list is built and does not follow the panel afterwards,
    // so the list has to be built again after each step.
    struct Panel {
        std::string name;
        Gameplay::Tutorial::UI::ITutorialPanel* panel;
        bool active;
    };
    static std::vector<Panel> Panels(StrategiesPopupView* view) {
        std::vector<Panel> panels;
        // The first four panels belong to the deck screen and drop out when it is gone. The close
        // panel belongs to the popup itself and is listed in either case.
        if (auto* screen = ScreenView(view))
            for (auto [name, panel] :
                 {std::pair{"SkillsTutorial", screen->skillsPopupTutorial.Get()},
                  std::pair{"AddSkillTutorial", screen->addSkillTutorial.Get()},
                  std::pair{"AddSecondSkillTutorial", screen->addSecondSkillTutorial.Get()},
                  std::pair{"AddThirdSkillTutorial", screen->addThirdSkillTutorial.Get()}})
                panels.push_back({name, panel, panel->IsTutorialActive()});
        panels.push_back({"CloseButtonTutorial", view->closeButtonTutorial.Get(),
                          view->closeButtonTutorial->IsTutorialActive()});
        return panels;
    }
    // The name of the one playing panel; empty when none plays, and a failure when several do.
    static std::string Playing(StrategiesPopupView* view) {
        std::string playing;
        for (const auto& panel : Panels(view))
            if (panel.active) {
                // A plain expectation, so a second playing panel is reported and the walk goes on;
                // the name returned is then the later one in the list.
                EXPECT_TRUE(playing.empty()) << playing << " and " << panel.name;
                playing = panel.name;
            }
        return playing;
    }
    // A press counts when the button exists, can be seen in the hierarchy and accepts it. The
    // conditions are tested in that order, so a null button simply gives false.
    static bool PressLive(Engine::Button* button) {
        return button && button->GetGameObject()->ActiveInHierarchy() && button->Press();
    }
    // Plays the player's part of the playing panel as a player would: the tooltips' next and close buttons
    // of the screen's tour, the highlighted card's add button, the popup's close button.
    void Step(StrategiesPopupView* view) {
        auto* screen = ScreenView(view);
        const std::string playing = Playing(view);
        if (playing == "SkillsTutorial") {
            auto& panel = *screen->skillsPopupTutorial;
            auto* tooltip =
                panel.steps.at(static_cast<std::size_t>(panel.CurrentTutorialStep())).TutorialTooltip.Get();
            ASSERT_NE(tooltip, nullptr);
            // The next button is tried first, and the close button gets its turn only if that
            // press did not go through. One call thus makes one move, whichever button the step
            // offers.
            ASSERT_TRUE(PressLive(tooltip->nextButton.Get()) || PressLive(tooltip->closeButton.Get()));
        } else if (playing == "CloseButtonTutorial") {
            ASSERT_TRUE(view->closeButtons[0]->Press());
        } else {
            SkillsPopupTutorial* panel = playing == "AddSkillTutorial" ? screen->addSkillTutorial.Get()
                                         : playing == "AddSecondSkillTutorial"
                                             ? screen->addSecondSkillTutorial.Get()
                                             : screen->addThirdSkillTutorial.Get();
            ASSERT_TRUE(PressLive(panel->highlightedSkillDrawer->addButton.Get())) << playing;
        }
        // Gives the popup a frame to react to the press before the caller looks for the playing
        // panel again.
        Frames(1);
    }
    // Steps through the panels until none plays; the names in the order they played.
    std::vector<std::string> PlayThrough(StrategiesPopupView* view) {
        std::vector<std::string> played;
        for (int guard = 0; guard < 30; ++guard) {
            const auto playing = Playing(view);
            if (playing.empty()) break;
            // A panel with several steps is seen once per step but noted once, so the result lists
            // panels and not presses.
            if (played.empty() || played.back() != playing) played.push_back(playing);
            Step(view);
            // A fatal assertion in Step() leaves only that function, so the loop has to stop by
            // itself.
            if (HasFatalFailure()) break;
        }
        return played;
    }
    // Closes whichever panel plays, as the tour's skip button does.
    void SkipTours(StrategiesPopupView* view) {
        for (int guard = 0; guard < 10 && !Playing(view).empty(); ++guard) {
            for (const auto& panel : Panels(view)) panel.panel->ForceCloseTutorial();
            Frames(1);
        }
    }
    static std::shared_ptr<Gameplay::Battle::Skills::SkillCountPair> Listed(const SkillPtr& skill) {
        return std::make_shared<Gameplay::Battle::Skills::SkillCountPair>(skill, 1);
    }

    std::shared_ptr<DeckManager> manager = std::make_shared<DeckManager>();
    std::shared_ptr<Tutorials> tutorials = std::make_shared<Tutorials>();
    std::shared_ptr<UnionsTest::UnionManagerDoubleBase> unions =
        std::make_shared<UnionsTest::UnionManagerDoubleBase>();
    int closed = 0;
};

// The first part opens the popup on a tab other than the default of Show(), which tells a chosen
// tab from a fallback. The second part walks through all three tabs.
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
    // The same object and not a copy, because the tutorials are done.
    EXPECT_EQ(model->ActiveScreen()->SelectedStrategy(), manager->strategies[0]);

    struct Case {
        StrategyType tab;
        DeckType screen;
        DeckType tutorial;
    };
    // Three types that do not line up: Exploration edits the PvE deck, as the PvE tab does, but
    // shares its tutorial with PvP. Code that takes one from the other would go wrong on this tab.
    // The strategies here are empty, which qualifies outside the tutorial, so no tab change is
    // refused.
    for (const Case& c : {Case{StrategyType::PvE, DeckType::Pve, DeckType::Pve},
                          Case{StrategyType::Exploration, DeckType::Pve, DeckType::Pvp},
                          Case{StrategyType::PvP, DeckType::Pvp, DeckType::Pvp}}) {
        view->ForceSelectTab(c.tab);
        EXPECT_EQ(model->SelectedTabId(), c.tab);
        EXPECT_EQ(ScreenDeckType(*model), c.screen) << static_cast<int>(c.tab);
        EXPECT_EQ(StrategiesPopupViewModel::TutorialDeckType(c.tab), c.tutorial) << static_cast<int>(c.tab);
    }
    EXPECT_TRUE(tutorials->asked.empty()) << "the tutorials of both deck types are done";
    // Two tabs show the PvE deck; asking by deck type leads to the PvE tab and not to Exploration.
    view->SwitchTo(DeckType::Pve);
    EXPECT_EQ(model->SelectedTabId(), StrategyType::PvE);
}

TEST_F(StrategiesPopupTest, AStrategyThatCannotFightKeepsThePopupOpenAndOnItsTab) {
    CompleteTutorials();
    // A skill with 0 damage makes the strategy filled but unable to fight. An empty one would pass
    // the check and let both the tab and the popup go.
    auto strategy = std::make_shared<BattleStrategyData>(
        "Strategy 1", std::vector<SkillPtr>{Skill("mist", 0)}, DeckType::Pve);
    manager->strategies = {strategy};
    auto* view = Show();
    auto model = view->Target();

    // Despite its name this call still goes through the strategy check and can be refused.
    view->ForceSelectTab(StrategyType::PvP);
    EXPECT_EQ(model->SelectedTabId(), StrategyType::PvE) << "the tab cannot be left";
    EXPECT_EQ(manager->needDamageShown, 1) << "the manager explains";
    // The button itself accepts the press; it is the popup that declines to close.
    EXPECT_TRUE(view->closeButtons[0]->Press());
    Frames(2);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(manager->needDamageShown, 2);

    // Goes straight into the stored strategy. With the tutorials done the screen shows this same
    // object, so the next check sees the attack skill.
    strategy->AddSkill(Skill("fang", 5));
    view->ForceSelectTab(StrategyType::PvP);
    EXPECT_EQ(model->SelectedTabId(), StrategyType::PvP);
    EXPECT_TRUE(view->closeButtons[0]->Press());
    Frames(2);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(closed, 1);
}

// Follows one popup through three stages: the first show, held still to try starting more; a
// replay by the button; and a tab whose tutorial is already done.
TEST_F(StrategiesPopupTest, TheFirstShowPlaysTheIntroAndTheTutorialOnceAndTheButtonReplaysThemForced) {
    // Keeps the first tutorial waiting right after it is asked for, so there is a sequence in
    // progress for the two attempts below to run into.
    tutorials->hold = true;
    auto* view = Show();
    auto model = view->Target();
    EXPECT_TRUE(model->IsTutorialActive());
    EXPECT_EQ(model->TutorialPlayingDeckType(), DeckType::Pve);
    // Started without awaiting it; the button press after it is a second attempt. If either began
    // a sequence, its id would appear in the list of asked tutorials.
    model->PlayFullTutorialSequence(DeckType::Pve, true).Forget();
    view->tutorialButton->Press();
    EXPECT_EQ(tutorials->asked, (std::vector<std::string>{"tutor_strategies_open_intro"}))
        << "one sequence at a time";

    tutorials->release.TrySetResult();
    Frames(2);
    // The second tutorial's tour waits for its panels, so they have to be closed before the
    // sequence can end.
    SkipTours(view);
    EXPECT_FALSE(model->IsTutorialActive());
    EXPECT_EQ(tutorials->asked,
              (std::vector<std::string>{"tutor_strategies_open_intro", "tutor_strategies_open"}));
    // Nothing was skipped or played twice: what was asked for is exactly what ran.
    EXPECT_EQ(tutorials->played, tutorials->asked);
    EXPECT_EQ(model->TutorialPlayingDeckType(), DeckType::Pve) << "kept until a close passes";

    tutorials->asked.clear();
    view->tutorialButton->Press();
    Frames(2);
    // Both ids have been played by now, so without force the replay would be skipped.
    EXPECT_EQ(tutorials->asked, (std::vector<std::string>{"tutor_strategies_open_intro forced",
                                                          "tutor_strategies_open forced"}));
    tutorials->asked.clear();
    // Marks the PvP tutorial as done and leaves the PvE one open, so the silence on the
    // Exploration tab comes from its PvP tutorial type and not from the PvE deck it shows.
    tutorials->variables = {"tutor_made_strategy_pvp"};
    view->ForceSelectTab(StrategyType::Exploration);
    Frames(2);
    EXPECT_TRUE(tutorials->asked.empty()) << "the exploration tab plays the PvP tutorial, which is done";
}

// Goes through the close test in the order of its hurdles: an empty strategy, one without an
// attack, and one that passes. The popup stays open through the first two, so the same model is
// used all along.
TEST_F(StrategiesPopupTest, ATutorialCloseNeedsASkillThatFightsAndThenRecordsTheDeckTypesTutorial) {
    manager->strategies = {
        std::make_shared<BattleStrategyData>("Strategy 1", std::vector<SkillPtr>{}, DeckType::Pve)};
    auto* view = Show();
    auto model = view->Target();
    auto screen = model->ActiveScreen();
    // Drops what the first show asked for, so that the list holds only what the close attempt
    // brings about.
    tutorials->asked.clear();

    EXPECT_TRUE(view->closeButtons[0]->Press());
    Frames(2);
    // Outside the tutorial an empty strategy may be closed; during it the player is expected to
    // have added a skill first.
    EXPECT_TRUE(view->IsVisible()) << "the tutorial's strategy is empty";
    EXPECT_EQ(tutorials->asked, (std::vector<std::string>{"tutor_strategies_open forced"}))
        << "the player is shown again how to add a skill";

    // During the tutorial this changes the screen's own strategy, so the close test sees the skill
    // even though the double's UpdateStrategy does nothing.
    screen->AddSkillToStrategySlot(Skill("mist", 0));
    EXPECT_TRUE(view->closeButtons[0]->Press());
    Frames(2);
    EXPECT_TRUE(view->IsVisible()) << "the strategy does not attack";
    EXPECT_EQ(manager->needDamageShown, 1);
    // A refused close must not record the tutorial as done, or the next show would skip it.
    EXPECT_TRUE(tutorials->variables.empty());

    // The strategy now holds mist and fang; one attack skill is enough.
    screen->AddSkillToStrategySlot(Skill("fang", 5));
    EXPECT_TRUE(view->closeButtons[0]->Press());
    Frames(2);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(closed, 1);
    // The PvE variable alone is set, once; the PvP tutorial remains to be played.
    EXPECT_EQ(tutorials->variables, (std::vector<std::string>{"tutor_made_strategy_pve"}));
    EXPECT_EQ(model->TutorialPlayingDeckType(), std::nullopt);
}

// Repeats show and close on the same alliance manager, so a block that is set but not taken back
// would still be seen after a round.
TEST_F(StrategiesPopupTest, NoBlockerOutlivesTheShowings) {
    CompleteTutorials();
    for (int i = 0; i < 3; ++i) {
        auto* view = Show();
        Frames(1);
        EXPECT_TRUE(unions->IsBlocked()) << "the alliance popups wait while the popup shows";
        // Closes through the model and not through the button, so the strategy check of the close
        // button is not involved.
        view->Target()->ClosePopup();
        Frames(2);
        EXPECT_FALSE(unions->IsBlocked());
    }
    EXPECT_EQ(closed, 3) << "a close without the test still reports";
}

// First tries a configuration with one record missing, then the full one.
TEST_F(StrategiesPopupTest, TheSkillScreensShowThePopupAtTheDeckTypesTabOnlyWithBothDeckTypeRecords) {
    CompleteTutorials();
    auto link = std::make_shared<Gameplay::Lobby::Skills::UI::SkillsManagerLink>();
    link->Bind(manager);
    auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
    auto onlyPve = Config();
    // Takes off the PvP record. The popup is then asked for PvE, whose record is still there, and
    // is refused all the same: both are needed, whichever tab is wanted.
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

// Plays whole tours as a player would, with 0, 2 and 4 listed skills. The add panels number the
// smaller of the listed skills and 3, between the screen's panel at the start and the close panel
// at the end.
TEST_F(StrategiesPopupTest,
       TheFirstTourPlaysTheScreensPanelAnAddPanelPerListedCardUpToThreeAndTheClosePanel) {
    struct Case {
        int listed;
        std::vector<std::string> panels;
    };
    const std::vector<std::string> all = {"SkillsTutorial", "AddSkillTutorial", "AddSecondSkillTutorial",
                                          "AddThirdSkillTutorial", "CloseButtonTutorial"};
    for (const Case& c :
         {Case{0, {"SkillsTutorial", "CloseButtonTutorial"}},
          Case{2, {"SkillsTutorial", "AddSkillTutorial", "AddSecondSkillTutorial", "CloseButtonTutorial"}},
          Case{4, all}}) {
        SCOPED_TRACE(c.listed);
        // A new record makes each case a first show, with no tutorial played and no variable set.
        // It has to be in place before Show(), which hands it to the model.
        tutorials = std::make_shared<Tutorials>();
        closed = 0;
        manager->strategies = {
            std::make_shared<BattleStrategyData>("Strategy 1", std::vector<SkillPtr>{}, DeckType::Pve)};
        manager->inventory.clear();
        std::vector<std::string> listed;
        for (int i = 0; i < c.listed; ++i) {
            listed.push_back("skill" + std::to_string(i));
            // Damage of 5 makes a single added skill enough for the close at the end of the tour.
            manager->inventory.push_back(Listed(Skill(listed.back(), 5)));
        }
        auto* view = Show();
        auto model = view->Target();
        // Held here because the popup lets go of its screen when the tour closes it, and the
        // strategy is still to be read after that.
        auto screen = model->ActiveScreen();
        EXPECT_EQ(PlayThrough(view), c.panels);
        EXPECT_FALSE(model->IsTutorialActive()) << "the close panel's end finishes the tour";
        // Each add panel added the card it pointed at, first listed first.
        std::vector<std::string> added;
        // Read from the screen's strategy and not from the manager: during the tutorial an add
        // does not go through the manager's add call, and the strategy shown is a copy of the
        // stored one.
        for (const auto& skill : screen->SelectedStrategy()->Skills())
            added.push_back(skill->Id().StaticId.Str());
        // Cuts the expectation to what three panels can add. With 4 listed skills it becomes
        // skill0, skill1, skill2; with 2 it stays as it is.
        listed.resize(std::min<std::size_t>(listed.size(), 3));
        EXPECT_EQ(added, listed);
        if (c.listed == 0) {
            EXPECT_TRUE(view->IsVisible())
                << "an empty strategy keeps the popup: the close panel moved on alone";
            EXPECT_TRUE(tutorials->variables.empty());
            // In this case the popup is still open, so it has to be closed before the next case
            // shows it again.
            model->ClosePopup();
        } else {
            EXPECT_FALSE(view->IsVisible());
            EXPECT_EQ(closed, 1);
            EXPECT_EQ(tutorials->variables, (std::vector<std::string>{"tutor_made_strategy_pve"}));
        }
        Frames(2);
    }
}

// The same controls are tried three times: during a replayed tour, after it, and after an add
// panel played by itself.
TEST_F(StrategiesPopupTest, WhileAScreenPanelPlaysTheScreensControlsDoNothingAndAfterItTheyWorkAgain) {
    CompleteTutorials();
    auto first = std::make_shared<BattleStrategyData>("Strategy 1", std::vector<SkillPtr>{Skill("fang", 5)},
                                                      DeckType::Pve);
    // Empty, so it can be selected and left again without the attack check getting in the way.
    auto second = std::make_shared<BattleStrategyData>("Strategy 2", std::vector<SkillPtr>{}, DeckType::Pve);
    manager->strategies = {first, second};
    manager->inventory = {Listed(Skill("strike", 5)), Listed(Skill("claw", 5))};
    auto* view = Show();
    auto screen = view->Target()->ActiveScreen();
    auto* screenView = screen->View();
    // The tutorials are done, so no tour starts by itself and the button has to start it.
    ASSERT_TRUE(view->tutorialButton->Press());
    Frames(1);
    ASSERT_EQ(Playing(view), "SkillsTutorial");

    // Each control is tried and, when it acted, put back.
    struct Check {
        // Each entry returns whether its control had an effect and undoes that effect. One list
        // can thus expect false during the tour and true after it, any number of times and in any
        // order.
        const char* what;
        std::function<bool()> works;
    };
    auto* row = screenView->strategyDrawer.Get();
    const std::vector<Check> controls = {
        {"slot selection",
         [&] {
             screen->Select(screen->StrategySlots().at(1));
             const bool moved = screen->SelectedStrategy() == second;
             // Puts the first slot back, so that the next round starts from Strategy 1 and a move
             // to the second slot can be told from no move.
             if (moved) screen->ForceSelect(screen->StrategySlots()[0]);
             return moved;
         }},
        {"strategy card selection",
         [&] {
             auto* card = row->SlotDrawers().at(0);
             card->selectButton->Press();
             const bool selected = card->IsSelected();
             // Cleared after reading; a card left selected would make the next try look like a
             // success even if the press did nothing.
             card->SetSelected(false);
             return selected;
         }},
        {"drag", [&] { return screenView->dragAndDropView->Enabled(); }},
        {"deck type selection",
         [&] {
             screen->SelectDeckType(DeckType::Pvp);
             const bool moved = screen->SelectedDeckType()->DeckType == DeckType::Pvp;
             // Returns to the PvE deck, since the checks after the tour still work on its
             // strategies and inventory.
             if (moved) screen->ForceSelectDeckType(DeckType::Pve);
             return moved;
         }},
    };
    for (const auto& control : controls) EXPECT_FALSE(control.works()) << control.what << " during the tour";
    ASSERT_EQ(screen->SelectedStrategy()->Name, "Strategy 1");

    // The inventory step offers the details but not the add buttons.
    auto& panel = *screenView->skillsPopupTutorial;
    // Walks the tour up to the step with this name. Whether the panel is active is tested first,
    // so the step index is not used once the panel has ended; the assertion below then tells
    // reaching the step from running out of steps.
    while (panel.IsTutorialActive() &&
           panel.steps[static_cast<std::size_t>(panel.CurrentTutorialStep())].Name != "Inventory")
        Step(view);
    ASSERT_TRUE(panel.IsTutorialActive());
    auto* card = dynamic_cast<Gameplay::Lobby::Skills::UI::InventorySkillDrawer*>(
        screenView->inventorySkillsDrawer->Items().at(0));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->addButtonObject->ActiveSelf());
    EXPECT_TRUE(card->selectButtonObject->ActiveSelf());
    // Plays the remaining steps. A replay after the finished tutorial has neither add panels nor a
    // close panel, so this is the one name expected.
    EXPECT_EQ(PlayThrough(view), std::vector<std::string>{"SkillsTutorial"});
    for (const auto& control : controls) EXPECT_TRUE(control.works()) << control.what << " after the tour";
    EXPECT_TRUE(card->addButtonObject->ActiveSelf());

    // An add panel scrolls the list back to the top and lays its card over the listed one it points at (the
    // first: each add takes its card out of the list); the card's add adds that skill and moves the panel on.
    SkillsPopupTutorial& add = *screenView->addSecondSkillTutorial;
    auto* content = add.skillsScrollContent.Get();
    ASSERT_NE(content, nullptr);
    // Both values are off zero, so the check can tell that the vertical scroll is reset while the
    // horizontal offset stays as it was.
    content->SetAnchoredPosition({7.0f, 40.0f});
    add.Play(nullptr);
    EXPECT_EQ(content->AnchoredPosition().x, 7.0f);
    EXPECT_EQ(content->AnchoredPosition().y, 0.0f);
    // Taken after the panel has started, so that target and position are compared with the card as
    // it is laid out now.
    auto* pointed = dynamic_cast<Gameplay::Lobby::Skills::UI::InventorySkillDrawer*>(
        screenView->inventorySkillsDrawer->Items().at(0));
    auto* highlighted = add.highlightedSkillDrawer.Get();
    EXPECT_TRUE(highlighted->GetGameObject()->ActiveSelf());
    EXPECT_EQ(highlighted->Target(), pointed->Target());
    EXPECT_EQ(highlighted->GetTransform()->Position().x, pointed->GetTransform()->Position().x);
    EXPECT_EQ(highlighted->GetTransform()->Position().y, pointed->GetTransform()->Position().y);
    EXPECT_FALSE(screenView->dragAndDropView->Enabled()) << "every panel holds the controls";
    ASSERT_TRUE(PressLive(highlighted->addButton.Get()));
    // The tutorials are done, so this add goes through the manager, which records it. "strike" is
    // the first listed skill, the one the panel pointed at.
    EXPECT_EQ(manager->added, std::vector<std::string>{"strike"});
    EXPECT_FALSE(add.IsTutorialActive());
    EXPECT_FALSE(highlighted->GetGameObject()->ActiveSelf());
    for (const auto& control : controls) EXPECT_TRUE(control.works()) << control.what << " after the panel";
}

// Two popups one after the other: the first replays a finished tutorial, the second starts a first
// tour and is closed while it plays.
TEST_F(StrategiesPopupTest, TheTutorialButtonReplaysTheScreensPanelAloneAndAHiddenScreenEndsATour) {
    CompleteTutorials();
    manager->strategies = {std::make_shared<BattleStrategyData>(
        "Strategy 1", std::vector<SkillPtr>{Skill("fang", 5)}, DeckType::Pve)};
    manager->inventory = {Listed(Skill("strike", 5))};
    auto* view = Show();
    auto model = view->Target();
    EXPECT_EQ(Playing(view), "") << "a done tour does not play by itself";
    ASSERT_TRUE(view->tutorialButton->Press());
    Frames(1);
    // The tutorial is done, so the replay ends after the screen's panel. No close panel follows,
    // and the popup stays open.
    EXPECT_EQ(PlayThrough(view), std::vector<std::string>{"SkillsTutorial"});
    EXPECT_FALSE(model->IsTutorialActive());
    EXPECT_TRUE(view->IsVisible());

    // A popup closed in the middle of a tour: the tour ends instead of waiting for a screen that is gone.
    tutorials->variables.clear();
    // Both records have to go: the variable marks the deck type's tutorial as done, and the played
    // list makes an unforced tutorial skip.
    tutorials->played.clear();
    model->ClosePopup();
    Frames(2);
    // The second showing gets a new model, so both pointers are replaced; the old model belongs to
    // the closed popup.
    view = Show();
    model = view->Target();
    ASSERT_EQ(Playing(view), "SkillsTutorial");
    model->ClosePopup();
    Frames(2);
    // The test still holds the model after the popup is gone, so it can ask whether the sequence
    // came to its end.
    EXPECT_FALSE(model->IsTutorialActive());
    EXPECT_EQ(tutorials->asked.back(), "tutor_strategies_open");
    // The tour must stop where it was and not move on to its last panel, which belongs to the
    // popup and is still there when the screen is gone.
    EXPECT_FALSE(view->closeButtonTutorial->IsTutorialActive());
}

}  // namespace
}  // namespace StrategiesPopupTests
