/*
 * Opens the map popup against a map and an environment that record what is asked of them, and
 * checks what one opening does and in which order. An opening draws the act and the points, plays
 * the progress animation, runs the tutorials and then offers the next story destination or, if
 * that was visited, the thank-you. The order is read from the call logs, and Frames moves the
 * waiting steps forward. Tests that care only about drawing mark the destinations visited, which
 * keeps the last step from opening one. Redraws, stage waits, hiding, the buttons and the lobby's
 * alarm mark follow the same pattern.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/ApplicationMessages.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Lobby/Map/UI/MapLayouts.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Lobby/Map/UI/MapViewsFixture.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace MapUITests {
namespace {

using namespace Gameplay::Lobby::Map::UI;
using Gameplay::Lobby::Map::MapLocations::IMapLocation;
constexpr auto A = DestinationState::AVAILABLE;
constexpr auto C = DestinationState::COMPLETE;
constexpr auto L = DestinationState::LOCKED;
constexpr auto H = DestinationState::HIDDEN;

// Adds two readers to the fixture: which points are on screen, and how often the map was drawn.
class MapPopupTest : public MapViewsFixture {
protected:
    // The drawn points, as the drawer shows them.
    std::vector<const void*> Drawn(MapPopupView& view) {
        // Compares by address, so a test proves that these very points are drawn and in this
        // order, not merely points that look alike.
        std::vector<const void*> drawn;
        for (auto* item : view.EventLocationsDrawer()->Items()) drawn.push_back(item->Target().Identity());
        return drawn;
    }
    // A draw asks the map for its events once, and that request is logged as "events". The number
    // is a running total, so tests compare it with an earlier value, and clearing the log would
    // reset it.
    int Draws() const { return static_cast<int>(std::count(map->calls.begin(), map->calls.end(), "events")); }
};

// One open popup is redrawn for each row, so decorations switched on by one act must go off again
// for the next.
TEST_F(MapPopupTest, DrawsTheActsProgressTitleAndDecorations) {
    struct Case {
        std::array<DestinationState, 6> slots;
        float progress;
        bool lastAvailable;
        bool comingSoon;
    };
    // The bar counts in fifths: three complete slots before the available one give 3/5 = 0.6, and
    // five give 1.0. An act with all six complete expects 0, not a full bar. Coming soon belongs
    // to the act that is locked throughout, not to the finished one.
    const std::vector<Case> cases{
        {{L, L, L, L, L, L}, 0.0f, false, true},  {{C, C, C, A, L, L}, 0.6f, false, false},
        {{C, C, C, C, C, A}, 1.0f, true, false},  {{A, L, L, L, L, L}, 0.0f, false, false},
        {{C, C, C, C, C, C}, 0.0f, false, false},
    };
    auto* view = Open();
    for (const auto& c : cases) {
        auto act = MakeAct(c.slots, "act/title");
        // A visited destination is not opened by the popup, so the frames below only draw.
        for (auto& destination : act.destinations) destination->visited = true;
        map->act = act.act;
        view->Redraw();
        Frames(2);
        SCOPED_TRACE(testing::Message() << "progress " << c.progress);
        EXPECT_FLOAT_EQ(view->actProgressBar->CurrentProgress(), c.progress);
        EXPECT_EQ(view->lastLocationAvailableObjects.front()->ActiveSelf(), c.lastAvailable);
        EXPECT_EQ(view->comingSoonObjects.front()->ActiveSelf(), c.comingSoon);
        EXPECT_EQ(view->actTitle->Term(), "act/title");
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(view->storyMapLocationViews[i]->Target(), act.act->Locations()[i]) << "slot " << i;
    }
}

// The log is checked at two moments: while the progress animation is still waiting, and after it
// has let the tutorials and the destination follow.
TEST_F(MapPopupTest, RunsTheStepsInOrderAndOpensTheNextStoryDestinationOncePerOpening) {
    auto act = MakeAct({C, C, A, L, L, L});
    map->act = act.act;
    // Slot 2 is the available one, which makes the stage 3. The same number ends the name of the
    // awaited state, "StageShown_3".
    map->progressStage = 3;
    auto* view = Open();
    Frames(2);
    // The progress animation waits for its stage's end state before the tutorials.
    EXPECT_EQ(map->calls, (std::vector<std::string>{"events", "progress"}));
    EXPECT_EQ(view->AnimationsView()->AwaitedState(), "StageShown_3");
    // Still unopened at this point, because the offer comes after the tutorials and those wait for
    // the animation.
    EXPECT_EQ(act.destinations[2]->opens, 0);
    Frames(5);
    EXPECT_EQ(map->calls, (std::vector<std::string>{"events", "progress", "progress done", "tutorials"}));
    EXPECT_EQ(act.destinations[2]->opens, 1);
    // A redraw of the same opening does not offer it again; a new opening does.
    view->Redraw();
    Frames(8);
    EXPECT_EQ(act.destinations[2]->opens, 1);
    // Two draws prove that the redraw really took place, so the single open above is not just the
    // result of nothing having happened.
    EXPECT_EQ(Draws(), 2);
    // Opens again without hiding first, and that alone counts as a new opening.
    Open();
    Frames(8);
    EXPECT_EQ(act.destinations[2]->opens, 2);
}

// The environment is asked about a finishing location first. If there is one, the log ends at
// "autocomplete"; otherwise "thanks" follows.
TEST_F(MapPopupTest, WithTheStoryDestinationVisitedOffersTheThankYouUnlessALocationIsFinishing) {
    struct Case {
        bool autocomplete;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{
        {true, {"autocomplete"}},
        {false, {"autocomplete", "thanks"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autocomplete);
        // The environment is shared by both rows, so its log is emptied to compare the exact list
        // of each.
        environment->calls.clear();
        environment->locationAutocomplete = c.autocomplete;
        auto act = MakeAct({C, A, L, L, L, L});
        act.destinations[1]->visited = true;
        map->act = act.act;
        // Not one of the travel kinds: it does not count as something left to do.
        map->destinations = {act.destinations[1]};
        Open();
        Frames(3);
        EXPECT_EQ(act.destinations[1]->opens, 0);
        EXPECT_EQ(environment->calls, c.calls);
    }
}

// The order has three keys: available before the rest, then events before dungeons, then the order
// of the input.
TEST_F(MapPopupTest, SortsThePointsAvailableFirstStablyWithTheDungeonsAfterTheEvents) {
    auto e1 = std::make_shared<EventPoint>(L);
    auto e2 = std::make_shared<EventPoint>(A);
    auto e3 = std::make_shared<EventPoint>(A);
    auto e4 = std::make_shared<EventPoint>(L);
    auto dA = std::make_shared<DungeonsPoint>(A);
    auto dL = std::make_shared<DungeonsPoint>(L);
    using List = std::vector<std::shared_ptr<IMapLocation>>;
    struct Case {
        List in;
        List out;
    };
    // In {dA, e4, e3, e1, e2} the available ones are e3, e2 and dA, with the dungeons point last
    // among them; e4 and e1 follow in their given order. That e3 stays ahead of e2 is the
    // stability being checked.
    const std::vector<Case> cases{
        {{e1, e2, dA}, {e2, dA, e1}},
        {{e2, e3}, {e2, e3}},
        {{e3, e2}, {e3, e2}},
        {{e1, e4, dL}, {e1, e4, dL}},
        {{dL, e1, e2}, {e2, e1, dL}},
        {{dA, e4, e3, e1, e2}, {e3, e2, dA, e4, e1}},
        {{}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(SortMapLocations(cases[i].in), cases[i].out) << "case " << i;
    // Many equal points: a comparison that is not a strict weak ordering scrambles (or breaks) std::sort.
    List many;
    // Every third point is available, so 14 of the 40 are and 26 are not, which gives long runs of
    // equal points.
    for (int i = 0; i < 40; ++i) many.push_back(std::make_shared<EventPoint>(i % 3 == 0 ? A : L));
    auto sorted = SortMapLocations(many);
    // Built by two filtering passes that keep the input order, so the expected list does not
    // depend on any sort.
    List expected;
    std::copy_if(many.begin(), many.end(), std::back_inserter(expected),
                 [](const auto& p) { return p->DestinationState() == A; });
    std::copy_if(many.begin(), many.end(), std::back_inserter(expected),
                 [](const auto& p) { return p->DestinationState() != A; });
    EXPECT_EQ(sorted, expected);
}

// Covers the whole path from the map's lists to the drawer, where the test before it called the
// sorting function alone.
TEST_F(MapPopupTest, DrawsTheSortedPointsAndTheUnlockButtonsOnlyWhileNoEventIsOpen) {
    auto e1 = std::make_shared<EventPoint>(L);
    auto e2 = std::make_shared<EventPoint>(L);
    map->act = MakeAct({A, L, L, L, L, L}).act;
    map->events = {e1, e2};
    map->dungeons = std::make_shared<DungeonsPoint>(A);
    auto* view = Open();
    Frames(3);
    // Points without destinations count as not open: both wait for their unlock.
    EXPECT_TRUE(e1->ShowUnlockButton());
    EXPECT_TRUE(e2->ShowUnlockButton());
    // The dungeons point leads because it is available and both events are locked; e1 and e2 keep
    // their order.
    EXPECT_EQ(Drawn(*view), (std::vector<const void*>{map->dungeons.get(), e1.get(), e2.get()}));
    // A hidden dungeons point is not drawn; no points at all draws an empty list.
    static_cast<DungeonsPoint&>(*map->dungeons).state = H;
    map->events.clear();
    view->Redraw();
    Frames(3);
    EXPECT_TRUE(Drawn(*view).empty());
}

// Passes the drawer a point that is neither an event nor a dungeons point. It has to log the
// failure and draw nothing for it, without stopping the test by an exception.
TEST_F(MapPopupTest, AnotherKindOfPointFailsToDrawWithItsMessage) {
    class Stranger final : public IMapLocation {
    public:
        // Inside this class the plain name DestinationState finds the method, so the enum has to
        // be written with its full path.
        Gameplay::Lobby::Map::DestinationState DestinationState() const override {
            return Gameplay::Lobby::Map::DestinationState::AVAILABLE;
        }
    };
    auto* view = Open();
    Frames(2);
    // Bound straight to the drawer, past the map's own lists.
    auto list = std::make_shared<Core::UI::Drawers::ObjectList>();
    list->push_back(std::shared_ptr<IMapLocation>(std::make_shared<Stranger>()));
    view->EventLocationsDrawer()->Bind(list);
    EXPECT_TRUE(log->Contains("Failed to find drawer for event"));
    EXPECT_TRUE(view->EventLocationsDrawer()->Items().empty());
}

// The two messages carry opposite meanings: focus true is a return to the game, pause true is
// leaving it. A redraw is due for focus true and pause false only.
TEST_F(MapPopupTest, RedrawsOnceAHundredMillisecondsAfterFocusOrResume) {
    struct Case {
        const char* name;
        bool focus;
        bool value;
        int redraws;
    };
    const std::vector<Case> cases{
        {"focus gained", true, true, 1},
        {"focus lost", true, false, 0},
        {"resumed", false, false, 1},
        {"paused", false, true, 0},
    };
    auto act = MakeAct({C, A, L, L, L, L});
    act.destinations[1]->visited = true;
    map->act = act.act;
    Open();
    Frames(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew per row because the total keeps growing. A redraw that came late from the row
        // before would show up here as one too many.
        const int before = Draws();
        if (c.focus)
            Core::App::MessageBus()->SendMessage(Core::ApplicationFocusMessage(c.value));
        else
            Core::App::MessageBus()->SendMessage(Core::ApplicationPauseMessage(c.value));
        Frames(3);  // 60 ms
        EXPECT_EQ(Draws(), before);
        // Brings the total to 13 frames or 260 ms, well past the delay, so a second redraw would
        // be counted too.
        Frames(10);
        EXPECT_EQ(Draws(), before + c.redraws);
    }
}

// The stage reached equals the stage last shown, so there is no change to animate: the stage is
// set with ForceShown and nothing is awaited.
TEST_F(MapPopupTest, ReopeningForceShowsTheReachedStageAtOnce) {
    auto act = MakeAct({C, C, C, A, L, L});
    act.destinations[3]->visited = true;
    map->act = act.act;
    // Slot 3 is the first available one and stands for stage 4, the value stored here.
    map->lastShownStage = 4;
    auto* view = Open();
    Frames(1);
    auto* animator = view->AnimationsView()->animator.Get();
    EXPECT_EQ(animator->GetInteger("StageShow"), 4);
    EXPECT_TRUE(animator->GetBool("ForceShown"));
    EXPECT_TRUE(view->AnimationsView()->AwaitedState().empty());
    // An act not yet open shows its coming-soon look instead.
    map->act = MakeAct({L, L, L, L, L, L}).act;
    view->Redraw();
    Frames(1);
    EXPECT_EQ(animator->GetInteger("StageShow"), 0);
    EXPECT_TRUE(animator->GetBool("ComingSoon"));
}

// Only one stage state can be awaited at a time. A new call takes the place of the old wait, and
// the caller of the old one must be let go, or it would hang for good.
TEST_F(MapPopupTest, AStageWaitEndsAtItsStateOrWhenAnotherCallReplacesIt) {
    auto* view = Open();
    Frames(2);
    auto* animations = view->AnimationsView();
    bool first = false;
    bool second = false;
    // Sets the flag only once ShowStage has returned, so the flag tells whether the wait is over.
    // Nothing is captured; the pointers are copied into the coroutine's frame.
    auto wait = [](MapPopupAnimationsView* a, int stage, bool force, bool* done) -> Tasks::Task<void> {
        co_await a->ShowStage(stage, force, true);
        *done = true;
    };
    wait(animations, 2, false, &first).Forget();
    EXPECT_FALSE(first);
    wait(animations, 5, false, &second).Forget();
    Frames(1);
    EXPECT_TRUE(first);  // replaced: its caller goes on
    EXPECT_FALSE(second);
    Frames(5);  // the clip of stage 5 reaches "StageShown_5"
    EXPECT_TRUE(second);
    bool forced = false;
    // A forced stage has no clip to wait for, so one frame is enough and no awaited state is left
    // behind.
    wait(animations, 6, true, &forced).Forget();
    Frames(1);
    EXPECT_TRUE(forced);
    EXPECT_TRUE(animations->AwaitedState().empty());
}

// The button's work has two parts in a fixed order, and holding the tutorials open makes the gap
// between them visible.
TEST_F(MapPopupTest, TheTutorialButtonReplaysTheTutorialsThenShowsTheCurrentStage) {
    auto act = MakeAct({C, C, A, L, L, L});
    act.destinations[2]->visited = true;
    map->act = act.act;
    auto* view = Open();
    Frames(3);
    map->calls.clear();
    // Stays uncompleted until the test sets its result, which keeps the tutorials running for as
    // long as needed.
    map->tutorialsHeld = std::make_shared<Tasks::TaskCompletionSource<void>>();
    view->tutorialButton->Press();
    auto* animator = view->AnimationsView()->animator.Get();
    // A marker different from the real stage: while it reads 7 the popup has not written the
    // stage, and once the tutorials end it must become 3, for the available slot 2.
    animator->SetInteger("StageShow", 7);
    Frames(1);
    EXPECT_EQ(map->calls, (std::vector<std::string>{"tutorials forced"}));
    EXPECT_EQ(animator->GetInteger("StageShow"), 7);
    map->tutorialsHeld->TrySetResult();
    Frames(1);
    EXPECT_EQ(animator->GetInteger("StageShow"), 3);
    EXPECT_TRUE(animator->GetBool("ForceShown"));
}

// The tutorial system being off refuses the tutorial steps; the map itself is drawn whole and the
// opening's next step still runs.
TEST_F(MapPopupTest, RefusedTutorialsLeaveTheMapDrawnWhole) {
    auto act = MakeAct({C, A, L, L, L, L});
    map->act = act.act;
    map->events = {std::make_shared<EventPoint>(L)};
    auto* view = Open();
    Frames(3);
    EXPECT_EQ(view->actTitle->Term(), "act/one");
    // One complete slot before the available one gives 1/5 = 0.2.
    EXPECT_FLOAT_EQ(view->actProgressBar->CurrentProgress(), 0.2f);
    EXPECT_EQ(view->EventLocationsDrawer()->Items().size(), 1u);
    EXPECT_EQ(view->storyMapLocationViews[1]->Target(), act.act->Locations()[1]);
    EXPECT_EQ(act.destinations[1]->opens, 1);
}

TEST_F(MapPopupTest, HidingStopsTheShowAndClosesTheTutorialPanels) {
    auto act = MakeAct({C, A, L, L, L, L});
    map->act = act.act;
    // Holds the show at its tutorial step, so that it is hidden before it can offer slot 1, which
    // is unvisited and would otherwise be opened.
    map->tutorialsHeld = std::make_shared<Tasks::TaskCompletionSource<void>>();
    auto* view = Open();
    Frames(3);
    auto* panel = view->LairTutorial();
    bool played = false;
    // The closure is gone after this statement although the coroutine is still waiting, so the
    // panel and the flag are parameters and not captures.
    [](Gameplay::Lobby::Map::Tutorials::MapTutorialPanel* p, bool* done) -> Tasks::Task<void> {
        co_await p->PlayAsync(nullptr);
        *done = true;
    }(panel, &played)
                                                                                .Forget();
    EXPECT_TRUE(panel->IsTutorialActive());
    shipped->ui->ViewHide(view);
    // Released after the hide on purpose: a show that was still alive would now go on and open the
    // destination.
    map->tutorialsHeld->TrySetResult();
    Frames(3);
    // Hiding ends the panel's play for its caller instead of leaving it waiting.
    EXPECT_TRUE(played);
    EXPECT_FALSE(panel->IsTutorialActive());
    // The show was stopped before its last step.
    EXPECT_EQ(act.destinations[1]->opens, 0);
}

// The shipped map's button opens the act's first available slot again at each tap, and nothing when no
// slot is available.
TEST_F(MapPopupTest, TheOpenCurrentDestinationButtonOpensTheFirstAvailableSlot) {
    // The expected total includes the open made by the opening itself: in the first row one by the
    // popup and one by the tap make 2. In the second row slot 0 is merely the one watched.
    struct Case {
        std::array<DestinationState, 6> states;
        std::size_t slot;
        int opensAfterTap;
    };
    const Case cases[] = {
        {{C, C, A, A, L, L}, 2, 2},
        {{L, L, L, L, L, L}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        auto act = MakeAct(c.states);
        map->act = act.act;
        auto* view = Open();
        // Lets the opening finish its own offer first, so that the difference taken below belongs
        // to the tap alone.
        Frames(8);
        const int before = act.destinations[c.slot]->opens;
        auto* button = view->openCurrentDestinationButton.Get();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->button->Press());
        EXPECT_EQ(act.destinations[c.slot]->opens - before, c.opensAfterTap > 0 ? 1 : 0);
        EXPECT_EQ(act.destinations[c.slot]->opens, c.opensAfterTap);
        // Slot 3 is available too in the first row, and must stay closed because slot 2 comes
        // before it.
        for (std::size_t i = 0; i < 6; ++i)
            if (i != c.slot) EXPECT_EQ(act.destinations[i]->opens, 0) << i;
        shipped->ui->ViewHide<MapPopupView, MapPopupViewModel>(MapPopupViewModel::ViewId);
        Frames(2);
    }
}

// The lobby's alarm mark: on only while the player stands nowhere and the act's first available slot is
// unvisited; it follows the player's location and lets go of it when disabled.
TEST_F(MapPopupTest, TheAlarmMarkShowsAnUnvisitedNextDestinationOnlyOutsideALocation) {
    struct Case {
        const char* location;
        std::array<DestinationState, 6> states;
        bool visited;
        bool shown;
    };
    const Case cases[] = {
        {"", {C, A, L, L, L, L}, false, true},
        {"", {C, A, L, L, L, L}, true, false},
        {"location2", {C, A, L, L, L, L}, false, false},
        {"", {C, C, C, C, C, C}, false, false},
    };
    // Set once before any mark is initialised, since Init receives the environment and follows
    // this player's location.
    environment->player = std::make_shared<Gameplay::Player::PlayerInfo>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.location) + (c.visited ? " visited" : ""));
        auto act = MakeAct(c.states);
        for (auto& destination : act.destinations) destination->visited = c.visited;
        map->act = act.act;
        auto* object = Engine::GameObject::Create("AlarmMark");
        auto* mark = object->AddComponent<MapAlarmMark>();
        mark->openMapNeeded = Engine::GameObject::Create("OpenMapNeeded", object->GetTransform());
        // The mark starts out while the player is at a location, so it has to be off after Init,
        // and the value set next is a real change for it to react to.
        environment->player->CurrentLocationObservable.SetValue("somewhere");
        mark->Init(environment);
        EXPECT_FALSE(mark->openMapNeeded->ActiveSelf());
        environment->player->CurrentLocationObservable.SetValue(c.location);
        EXPECT_EQ(mark->openMapNeeded->ActiveSelf(), c.shown);
        object->SetActive(false);
        // For the row that shows the mark, this location would switch it off if the mark were
        // still following, so its staying on proves that the subscription ended.
        environment->player->CurrentLocationObservable.SetValue("somewhere");
        EXPECT_EQ(mark->openMapNeeded->ActiveSelf(), c.shown) << "disabled, it no longer follows";
        Engine::Object::Destroy(object);
    }
}

}  // namespace
}  // namespace MapUITests
