// The location's screen flow: its states, the transition table and the panels each state shows.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/UIElement.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"

namespace LocationTests {
namespace {

using Gameplay::Location::UI::ILocationUiEnvironment;
using Gameplay::Location::UI::LocationUiFlow;
using Gameplay::Location::UI::MainLoopState;
using BattleKind = ILocationUiEnvironment::BattleKind;

// A HUD element that counts how often it was shown and hidden.
class CountingPanel final : public Core::UI::UIElement {
public:
    // Both counts matter more than the final visibility: a hide followed by a show leaves a panel
    // visible, yet raises each count by one.
    int shown = 0;
    int hidden = 0;

protected:
    void OnShow() override { ++shown; }
    void OnHide() override { ++hidden; }
};

// Hands the flow the panels it asks for and logs the three set-up calls, so a test can check their
// order as well as their absence. The HUD panels are made on first request, which lets the size of
// the map tell how many different ids were asked for.
class FakeUiEnvironment final : public ILocationUiEnvironment {
public:
    FakeUiEnvironment() {
        auto* controlsObject = Engine::GameObject::Create("CharacterControllerPanel");
        controls = controlsObject->AddComponent<Gameplay::CharacterControl::CharacterControllerPanel>();
        // The main loop test reads the active state of this object, so it has to exist before the
        // flow runs.
        controls->joystickMove = Engine::GameObject::Create("Move", controlsObject->GetTransform());
        navigation = Engine::GameObject::Create("NavigationPanel")
                         ->AddComponent<Gameplay::Lobby::Navigation::NavigationPanel>();
        // Shown before the flow gets it, so the visibility read later starts from a shown panel.
        navigation->Show();
    }
    Gameplay::CharacterControl::CharacterControllerPanel* InitCharacterControllerPanel() override {
        log.push_back("InitControls");
        controlsStored = true;
        return controls;
    }
    Gameplay::Lobby::Navigation::NavigationPanel* InitNavigationPanel() override {
        log.push_back("InitNavigation");
        return navigation;
    }
    // Gives null until InitCharacterControllerPanel has run. A flow begun in the empty state has
    // not made that call, so it finds no controls here at first.
    Gameplay::CharacterControl::CharacterControllerPanel* CharacterControllerPanel() override {
        return controlsStored ? controls : nullptr;
    }
    Gameplay::Lobby::Navigation::NavigationPanel* NavigationPanel() override { return navigation; }
    void EnableGameplayCamera() override { log.push_back("EnableGameplayCamera"); }
    Core::UI::UIElement* GetUiElement(const std::string& id) override {
        // The reference points into the map, so filling it on the next line stores the panel. An
        // unknown id first inserts a null entry; a known one gives back the same panel, which
        // keeps its counts across state switches.
        auto& panel = panels[id];
        if (!panel) panel = Engine::GameObject::Create(id)->AddComponent<CountingPanel>();
        return panel;
    }
    BattleKind CurrentBattleKind() override { return battle; }

    // The count is asked first because panels[id] would insert a null entry for an unknown id, and
    // the tests that loop over the map call IsVisible on every entry.
    bool Visible(const std::string& id) { return panels.count(id) && panels[id]->IsVisible(); }

    std::vector<std::string> log;
    std::map<std::string, CountingPanel*> panels;
    Gameplay::CharacterControl::CharacterControllerPanel* controls = nullptr;
    Gameplay::Lobby::Navigation::NavigationPanel* navigation = nullptr;
    bool controlsStored = false;
    // What CurrentBattleKind answers. A test sets it before it enters the battle state.
    BattleKind battle = BattleKind::None;
};

// Runs one flow against the fake environment and moves time by hand: the tests call Steps() after
// asking for a switch and before reading the result.
class LocationUiFlowTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetDefaultSinkEnabled(false); }
    void TearDown() override {
        // A test that ends before Start() leaves the flow null. Otherwise it is disposed here,
        // while the environment and the runtime still exist.
        if (flow) flow->Dispose();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }
    // With onEmpty false the flow passes through its start and stands in the main loop when this
    // returns; with true it stands in the empty state and the set-up calls are not made.
    void Start(bool onEmpty = false) {
        flow = std::make_shared<LocationUiFlow>(onEmpty, env, Tasks::CancellationToken());
        flow->Run();
        Steps();
    }
    // Three frames of 0.01 s, 0.03 s in all, are enough for a switch to finish in these tests.
    void Steps(int n = 3) {
        for (int i = 0; i < n; ++i) runtime.Step(0.01f);
    }
    // Names the current state by comparing pointers with the flow's own states, so a test failure
    // prints a word instead of an address. "none" means that the current state is not one of the
    // five.
    std::string Current() const {
        const auto& state = flow->CurrentState();
        if (state == flow->Start()) return "start";
        if (state == flow->MainLoop()) return "main";
        if (state == flow->Battle()) return "battle";
        if (state == flow->Metagame()) return "metagame";
        if (state == flow->Empty()) return "empty";
        return "none";
    }
    // Reaches a state by way of the main loop, since battle, metagame and empty each have a
    // transition back to it. From "battle" to "metagame", for instance, it switches to the main
    // loop, steps, and then runs the metagame key. For a name missing from the keys, such as
    // "start", keys.at throws.
    void MoveTo(const std::string& name) {
        const std::map<std::string, std::string> keys = {
            {"main", LocationUiFlow::ToMainLoopTransitionKey},
            {"battle", LocationUiFlow::ToNewBattleTransitionKey},
            {"metagame", LocationUiFlow::ToMetagameTransitionKey},
            {"empty", LocationUiFlow::ToEmptyTransitionKey}};
        // Returns without a transition if the flow is already there, so no panel is hidden or
        // shown again.
        if (Current() == name) return;
        if (Current() != "main") {
            flow->SwitchToMainLoop();
            Steps();
        }
        if (name != "main") flow->ExecuteTransition(keys.at(name));
        Steps();
        // A failed assertion ends only this helper; the calling test goes on from the wrong state.
        ASSERT_EQ(Current(), name);
    }

    // Declared first, so it exists before env, whose constructor creates game objects, and is
    // destroyed after both env and the flow.
    Engine::Runtime runtime;
    Engine::CapturingLogSink logSink;
    std::shared_ptr<FakeUiEnvironment> env = std::make_shared<FakeUiEnvironment>();
    std::shared_ptr<LocationUiFlow> flow;
};

TEST_F(LocationUiFlowTest, TheStatesHoldExactlyTheTransitionTableInItsOrder) {
    Start(true);
    using Row = std::vector<std::pair<std::string, std::string>>;
    // The keys are written out instead of taken from the flow's constants, so a changed key text
    // fails here. The rows are vectors because the order of the transitions is checked too.
    const std::vector<std::pair<std::shared_ptr<Core::Flow::FlowState>, Row>> table = {
        {flow->Start(), {{"ToMainLoop", "main"}}},
        {flow->MainLoop(),
         {{"ToMainLoop", "main"}, {"ToNewBattle", "battle"}, {"ToMetagame", "metagame"}, {"Empty", "empty"}}},
        {flow->Battle(), {{"ToMainLoop", "main"}, {"Empty", "empty"}}},
        {flow->Metagame(), {{"ToMainLoop", "main"}, {"Empty", "empty"}}},
        {flow->Empty(), {{"ToNewBattle", "battle"}, {"ToMainLoop", "main"}, {"Empty", "empty"}}},
    };
    // Turns a target back into its name. A target that is none of the five states makes names.at
    // throw.
    const std::map<std::shared_ptr<Core::Flow::FlowState>, std::string> names = {
        {flow->Start(), "start"},
        {flow->MainLoop(), "main"},
        {flow->Battle(), "battle"},
        {flow->Metagame(), "metagame"},
        {flow->Empty(), "empty"}};
    // Asserted before the first and last elements are read by index.
    ASSERT_EQ(flow->AllStates().size(), 5u);
    EXPECT_EQ(flow->AllStates()[0], flow->Start());
    EXPECT_EQ(flow->AllStates()[4], flow->Empty());
    for (const auto& [state, row] : table) {
        Row actual;
        // The transition holds its target weakly, so it is locked to get a pointer that can be
        // looked up.
        for (const auto& transition : state->Transitions())
            actual.emplace_back(transition.key, names.at(transition.target.lock()));
        EXPECT_EQ(actual, row) << names.at(state);
    }
}

TEST_F(LocationUiFlowTest, EverySwitchFromEveryReachableStateLandsWhereTheTableSays) {
    Start();
    // The target of each key from each state; empty: the key fails and the flow stays.
    const std::vector<std::string> keys = {"ToMainLoop", "ToNewBattle", "ToMetagame", "Empty"};
    // Each row lists its targets in the order of the keys above: "battle" with "ToNewBattle" is
    // column 1, an empty string, so the switch must fail there. The start has no row, because no
    // transition leads back to it.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"main", {"main", "battle", "metagame", "empty"}},
        {"battle", {"main", "", "", "empty"}},
        {"metagame", {"main", "", "", "empty"}},
        {"empty", {"main", "battle", "", "empty"}},
    };
    for (const auto& [from, targets] : expected) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            SCOPED_TRACE(from + " --" + keys[k] + "-->");
            // Repeated for every key, since the switch before may have left the state under test.
            MoveTo(from);
            auto task = flow->ExecuteTransitionAsync(keys[k]);
            Steps();
            // A failed switch completes its task too; the error comes out only when Result() is
            // called.
            ASSERT_TRUE(task.IsCompleted());
            if (targets[k].empty()) {
                EXPECT_THROW(task.Result(), std::exception);
                EXPECT_EQ(Current(), from);
            } else {
                EXPECT_NO_THROW(task.Result());
                EXPECT_EQ(Current(), targets[k]);
            }
        }
    }
}

TEST_F(LocationUiFlowTest, TheStartSetsTheControlsUpAndMovesOnToTheMainLoopWithItsPanels) {
    Start();
    EXPECT_TRUE(logSink.Contains("LocationUiFlow Build"));
    // Comparing the whole log checks the order and also that each call was made once.
    EXPECT_EQ(env->log, (std::vector<std::string>{"InitControls", "InitNavigation", "EnableGameplayCamera"}));
    EXPECT_EQ(Current(), "main");
    EXPECT_TRUE(flow->IsInMainLoop());
    for (const auto& id : MainLoopState::PanelIds()) EXPECT_TRUE(env->Visible(id)) << id;
    // The one element beyond the panel ids is the controls panel, which comes last.
    ASSERT_EQ(flow->MainLoop()->UiElements().size(), MainLoopState::PanelIds().size() + 1);
    EXPECT_EQ(flow->MainLoop()->UiElements().back().Get(), env->controls);
    EXPECT_TRUE(env->controls->IsVisible());
    EXPECT_TRUE(env->controls->joystickMove->ActiveSelf()) << "the main loop moves and looks";
    EXPECT_TRUE(env->navigation->IsVisible());
}

TEST_F(LocationUiFlowTest, AMissingKeyFailsInItsTaskAndTheFlowStays) {
    Start();
    MoveTo("battle");
    auto task = flow->ExecuteTransitionAsync(LocationUiFlow::ToMetagameTransitionKey);
    Steps();
    ASSERT_TRUE(task.IsCompleted());
    // Caught by hand instead of with EXPECT_THROW, because the message is checked as well.
    try {
        task.Result();
        FAIL() << "the battle state has no way to the metagame";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("has no transition with key ToMetagame"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(Current(), "battle");
    EXPECT_FALSE(flow->IsInMainLoop());
}

TEST_F(LocationUiFlowTest, EnteringTheMainLoopAgainHidesAndShowsTheSamePanels) {
    Start();
    auto* interact = env->panels.at("InteractPanel");
    // Start() has already shown the panel, so the counts are compared with these values and not
    // with zero.
    const int shown = interact->shown;
    const int hidden = interact->hidden;
    // The main loop has a transition to itself, which leaves and enters the state again.
    // MoveTo("main") would not do here, as it returns at once when the flow is already there.
    flow->SwitchToMainLoop();
    Steps();
    EXPECT_EQ(interact->shown, shown + 1);
    EXPECT_EQ(interact->hidden, hidden + 1);
    EXPECT_TRUE(interact->IsVisible());
    EXPECT_EQ(env->panels.size(), MainLoopState::PanelIds().size()) << "each panel is made once";
}

TEST_F(LocationUiFlowTest, TheBattleStateShowsTheHudOfTheBattleKind) {
    const std::vector<std::pair<BattleKind, std::string>> cases = {
        {BattleKind::Pvp, "PvpNewBattleUI"},
        {BattleKind::Dungeon, "DungeonsNewBattleUI"},
        {BattleKind::Regular, "NewBattleUI"},
        {BattleKind::None, ""}};
    Start();
    for (const auto& [kind, id] : cases) {
        SCOPED_TRACE(id.empty() ? "no battle" : id);
        // Set while the flow is in the main loop, so that entering the battle state finds the new
        // kind.
        env->battle = kind;
        MoveTo("battle");
        EXPECT_FALSE(env->navigation->IsVisible());
        // Collects whatever is visible, so a main loop panel left on fails the test just as a
        // wrong battle HUD does.
        std::vector<std::string> visible;
        for (const auto& [name, panel] : env->panels)
            if (panel->IsVisible()) visible.push_back(name);
        EXPECT_EQ(visible, id.empty() ? std::vector<std::string>{} : std::vector<std::string>{id});
        // Leaving also prepares the next case: without it MoveTo("battle") would find the flow
        // already there and do nothing.
        MoveTo("main");
        EXPECT_TRUE(env->navigation->IsVisible());
        if (!id.empty()) EXPECT_FALSE(env->Visible(id));
    }
}

TEST_F(LocationUiFlowTest, TheEmptyAndMetagameStatesShowNothingAndOnlyHideTheHud) {
    Start();
    for (const std::string state : {"empty", "metagame"}) {
        // Brings the HUD back for the second state, so each one has visible panels to hide.
        MoveTo("main");
        MoveTo(state);
        for (const auto& [name, panel] : env->panels)
            EXPECT_FALSE(panel->IsVisible()) << state << " " << name;
        EXPECT_FALSE(env->controls->IsVisible());
        EXPECT_FALSE(flow->IsInMainLoop());
    }
}

TEST_F(LocationUiFlowTest, AFlowSetUpForABattleStartsEmptyAndSkipsTheStart) {
    Start(true);
    EXPECT_EQ(Current(), "empty");
    // No set-up call and no panel request: neither the start nor the main loop was entered.
    EXPECT_TRUE(env->log.empty());
    EXPECT_TRUE(env->panels.empty());
    // The empty state has no such key. The failed switch does not throw here, and the flow can
    // still be switched afterwards.
    flow->SwitchToMetagame();
    Steps();
    EXPECT_EQ(Current(), "empty") << "only the main loop leads to the metagame";
    flow->SwitchToMainLoop();
    Steps();
    EXPECT_TRUE(flow->IsInMainLoop());
}

}  // namespace
}  // namespace LocationTests
