/*
 * Checks how the map's points look and react: a destination or point in a chosen state is bound to
 * a view, and the test reads back animator flags, texts, active objects or recorded calls. A view
 * comes either from Build, which makes it alone under a shared root, or from opening the whole map
 * through the fixture. Several tests run a table of cases through one reused view, so a value left
 * over from an earlier row makes a later row fail. Work that spans frames is read back only after
 * Frames has run. The last tests follow the tutorial actions from their start to the moment their
 * awaiting caller goes on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Dungeons/DungeonTimer.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Lobby/Map/MapItem.h"
#include "Gameplay/Lobby/Map/Tutorials/MapTutorials.h"
#include "Gameplay/Lobby/Map/UI/MapLayouts.h"
#include "Gameplay/Lobby/Map/UI/MapLocationViews.h"
#include "Gameplay/Lobby/Map/UI/MapViewsFixture.h"
#include "Gameplay/Tutorial/TutorialDoubles.h"

namespace MapUITests {
namespace {

using namespace Gameplay::Lobby::Map::UI;
using Gameplay::Lobby::Map::DestinationStateName;
using Gameplay::Lobby::Map::MapItem;
using Gameplay::Lobby::Map::MapItemConfig;
// One-letter names let the six slots of an act be read as a row: {C, C, A, L, L, L} has two
// complete slots, one available and three locked.
constexpr auto A = DestinationState::AVAILABLE;
constexpr auto C = DestinationState::COMPLETE;
constexpr auto L = DestinationState::LOCKED;
constexpr auto H = DestinationState::HIDDEN;
// Used by the animation table alone, where this state must leave all four state flags off.
constexpr auto N = DestinationState::NONE;

// A destination that keeps the token of every open.
class TokenDestination final : public Destination {
public:
    // Holds one token per open, so its size is also the number of opens. A token kept here can
    // still be asked about cancellation after its open has returned.
    std::vector<Tasks::CancellationToken> tokens;
    // Finishes without suspending, so the token is stored by the time the first run of the
    // coroutine ends. It accepts any state, which leaves the decision not to open entirely to the
    // view under test.
    Tasks::Task<void> TryOpen(Tasks::CancellationToken token) override {
        tokens.push_back(token);
        co_return;
    }
};

// The field order is the order of every braced row below: {false, false, false, true, true} is
// locked with force. The defaulted comparison covers all five flags, so a flag left on by mistake
// fails as surely as a missing one.
struct Bools {
    bool available, complete, hidden, locked, force;
    bool operator==(const Bools&) const = default;
};

// Asks the animator itself, by parameter name, instead of any state kept by the view. The order of
// the values must match the fields of Bools, since they are filled by position.
Bools Read(const MapLocationAnimationsView& view) {
    auto* a = view.animator.Get();
    return {a->GetBool("IsAvailable"), a->GetBool("IsComplete"), a->GetBool("IsHidden"),
            a->GetBool("IsLocked"), a->GetBool("Force")};
}

class MapLocationViewsTest : public MapViewsFixture {
protected:
    // T has to be named by the caller because the builder's type does not mention it. The
    // component is looked up on the object the builder returns. A lambda can be passed as the
    // builder only if it captures nothing, as it must convert to a plain function pointer.
    template <class T>
    T* Build(Engine::GameObject* (*builder)(Engine::Transform*)) {
        // The root is made at the first build and shared by later ones, so tests that open the
        // whole map instead never create it.
        if (_root == nullptr) _root = Engine::GameObject::Create<Engine::RectTransform>("Root");
        return Engine::Prefab::Build(builder, _root->GetTransform())->template GetComponent<T>();
    }

    // Null until the first Build. The test framework makes a new fixture object for each test, so
    // no root is carried over from one test to the next.
    Engine::GameObject* _root = nullptr;
};

// The rows share one view, so they check clearing as well as setting: after {A, true}, the row {C,
// false} must turn both IsAvailable and Force off again.
TEST_F(MapLocationViewsTest, TheAnimationStateSetsOneBoolPerStateAndTheForceFlag) {
    struct Case {
        DestinationState state;
        bool force;
        Bools bools;
    };
    // At most one state flag is on in a row, and Force follows the second argument whatever the
    // state is: it is on for A and L here and off for the other three.
    const std::vector<Case> cases{
        {A, true, {true, false, false, false, true}},    {C, false, {false, true, false, false, false}},
        {H, false, {false, false, true, false, false}},  {L, true, {false, false, false, true, true}},
        {N, false, {false, false, false, false, false}},
    };
    auto* view = Build<EventMapLocationView>(&MapLayouts::EventPoint);
    for (const auto& c : cases) {
        view->AnimationsView()->UpdateVisibleState(c.state, c.force);
        EXPECT_EQ(Read(*view->AnimationsView()), c.bools) << DestinationStateName(c.state);
    }
}

// The state given at position i of MakeAct is the state of slot i. The force flag is expected on
// all six slots, because a freshly opened map draws them in place instead of playing a change.
TEST_F(MapLocationViewsTest, StorySlotsShowTheirRomanNumeralAndTheirStateWithoutTransition) {
    auto act = MakeAct({C, C, A, L, L, L});
    map->act = act.act;
    auto* view = Open();
    Frames(2);
    const std::vector<std::string> numerals{"I", "II", "III", "IV", "V", "VI"};
    for (std::size_t i = 0; i < 6; ++i) {
        auto* slot = view->storyMapLocationViews[i].Get();
        EXPECT_EQ(slot->indexTexts.front()->GetText(), numerals[i]);
        EXPECT_TRUE(Read(*slot->AnimationsView()).force) << i;
    }
    // Slot 2 is the A and slot 0 a C in the act above, so one slot of each kind shows that the
    // states are not mixed up between slots.
    EXPECT_TRUE(Read(*view->storyMapLocationViews[2]->AnimationsView()).available);
    EXPECT_TRUE(Read(*view->storyMapLocationViews[0]->AnimationsView()).complete);
}

// A locked slot still passes the tap on to its destination; a complete one alone swallows it. Two
// presses therefore give 0 opens for C and 2 for L and A.
TEST_F(MapLocationViewsTest, AStoryTapOpensTheSlotUnlessCompleteAndANewTapCancelsThePendingOne) {
    struct Case {
        DestinationState state;
        int opens;
    };
    // Builds a slot with nothing but a button, which is all that binding and tapping need here.
    // The lambda captures nothing, so it converts to the function pointer Build takes.
    auto* view = Build<StoryMapLocationView>([](Engine::Transform* parent) {
        Engine::GameObject* object = nullptr;
        auto* root = Engine::GameObject::Create<Engine::RectTransform>("Story", parent);
        object = root;
        auto* slot = object->AddComponent<StoryMapLocationView>();
        slot->button = Engine::GameObject::Create<Engine::RectTransform>("Button", root->GetTransform())
                           ->AddComponent<Engine::Button>();
        return object;
    });
    // One view serves the three cases while each gets a new destination, so the token count starts
    // at zero even though the view has been tapped before.
    for (const auto& c : std::vector<Case>{{C, 0}, {L, 2}, {A, 2}}) {
        auto destination = std::make_shared<TokenDestination>();
        destination->state = c.state;
        view->Bind(std::make_shared<Locations::StoryMapLocation>(0, destination));
        view->button->Press();
        view->button->Press();
        // Stops the test on a wrong count, because the tokens are read by index just below.
        ASSERT_EQ(static_cast<int>(destination->tokens.size()), c.opens) << DestinationStateName(c.state);
        if (c.opens == 2) {
            // The second press cancels the token handed out by the first and gets a live one of
            // its own. Without this a slow earlier open could still finish after the newer one.
            EXPECT_TRUE(destination->tokens[0].IsCancellationRequested());
            EXPECT_FALSE(destination->tokens[1].IsCancellationRequested());
        }
    }
}

// Two things are recorded per tap: the popups in the environment and the open requests in the map.
// The popup depends on the case, the request does not.
TEST_F(MapLocationViewsTest, APinnedTapExplainsABlockedOrClosedPlaceAndAlwaysAsksTheServiceToOpenIt) {
    struct Case {
        bool blocked;
        DestinationState status;
        std::vector<std::string> popups;
    };
    // The level block is looked at before the status: {true, A} still gives the unavailable text
    // although the place itself is open. The condition text needs an unblocked place that is
    // locked, and an unblocked open place shows no popup.
    const std::vector<Case> cases{
        {true, L, {"info map/pinned_unavailable_title map/pinned_unavailable_text map/pinned_ok"}},
        {true, A, {"info map/pinned_unavailable_title map/pinned_unavailable_text map/pinned_ok"}},
        {false, L, {"info map/pinned_condition_title map/pinned_condition_text map/pinned_ok"}},
        {false, A, {}},
    };
    map->act = MakeAct({A, L, L, L, L, L}).act;
    auto* view = Open();
    Frames(2);
    auto* coven = view->pinnedMapLocationViews[1].Get();
    // The cases below set the block and the status under the Coven key, so they would test nothing
    // if the view at index 1 were another place.
    ASSERT_EQ(coven->PinnedLocationType(), PinnedLocationType::Coven);
    for (const auto& c : cases) {
        // Both logs are emptied before each press. Opening the map writes to its log too, and the
        // comparisons below are for the exact list.
        environment->calls.clear();
        map->calls.clear();
        map->blockedByLevel[PinnedLocationType::Coven] = c.blocked;
        map->pinnedStatus[PinnedLocationType::Coven] = c.status;
        coven->button->Press();
        EXPECT_EQ(environment->calls, c.popups);
        EXPECT_EQ(map->calls, (std::vector<std::string>{"open pinned 1"}));
    }
}

// A point remembers the state it was last shown in. PlayAnimations compares it with the present
// state, plays the change if they differ, and then stores the present state as shown.
TEST_F(MapLocationViewsTest, PointsPlayTheTransitionSinceTheLastOpening) {
    struct Case {
        bool dungeons;
        DestinationState last;
        DestinationState now;
        std::optional<Bools> played;  // none: the drawn state stays
    };
    // The two kinds differ on A to L: the dungeons point plays its complete look, the event point
    // its locked one. Equal states, such as L to L, play nothing.
    const std::vector<Case> cases{
        {true, A, L, Bools{false, true, false, false, false}},
        {true, L, A, Bools{true, false, false, false, false}},
        {true, A, A, std::nullopt},
        {false, A, L, Bools{false, false, false, true, false}},
        {false, L, L, std::nullopt},
    };
    auto* event = Build<EventMapLocationView>(&MapLayouts::EventPoint);
    auto* dungeons = Build<DungeonsMapLocationView>(&MapLayouts::DungeonsPoint);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dungeons << " " << DestinationStateName(c.last) << " to "
                                        << DestinationStateName(c.now));
        MapLocationAnimationsView* animations = nullptr;
        if (c.dungeons) {
            auto point = std::make_shared<DungeonsPoint>(c.now);
            // Has to be set before PlayAnimations, which reads this value and then replaces it.
            point->SetLastShownAnimationState(c.last);
            dungeons->Bind(std::shared_ptr<Locations::DungeonsMapLocation>(point));
            dungeons->PlayAnimations();
            // Holds for rows that play nothing as well, so the same change is not played a second
            // time at the next opening.
            EXPECT_EQ(point->LastShownAnimationState(), c.now);
            animations = dungeons->AnimationsView();
        } else {
            auto point = std::make_shared<EventPoint>(c.now);
            point->SetLastShownAnimationState(c.last);
            event->Bind(std::shared_ptr<Locations::EventMapLocation>(point));
            event->PlayAnimations();
            EXPECT_EQ(point->LastShownAnimationState(), c.now);
            animations = event->AnimationsView();
        }
        // Binding draws with Force on and a played change turns it off. Force still being on is
        // therefore the sign that nothing was played, while a played row must match all five
        // flags.
        const auto bools = Read(*animations);
        if (c.played) {
            EXPECT_EQ(bools, *c.played);
        } else {
            EXPECT_TRUE(bools.force);  // still the forced draw
        }
    }
}

// The event point's countdown: an open scenario counts its remaining time with the bar and notifies when
// it enters its expire-soon window; a locked point waiting for its next scenario counts without the bar
// and notifies once, at zero; a locked point with nothing announced counts nothing.
TEST_F(MapLocationViewsTest, TheEventCountdownNotifiesAtTheExpireSoonWindowOrWhenTheWaitEnds) {
    using std::chrono::seconds;
    // The two counts are running totals taken at 2 s and 5 s, so 0 then 1 means exactly one notice
    // between the samples and no repeat afterwards.
    struct Case {
        const char* name;
        bool open;  // a scenario of 4 s runs; else the next one is announced in 3 s
        bool announced;
        bool counting, bar;
        int notifiedAfter2s, notifiedAfter5s;
    };
    const Case cases[] = {
        {"open", true, false, true, true, 0, 1},
        {"waiting", false, true, true, false, 0, 1},
        {"nothing announced", false, false, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto destinations = std::make_shared<GameplayTests::MapDestinationsEnvironmentDouble>();
        destinations->enabled = {"event"};
        if (c.open) destinations->GiveScenario("event", seconds(0), seconds(4));
        if (c.announced)
            destinations->nextScenario = Gameplay::Lobby::Map::Destinations::NextScenario{
                "event", destinations->clock.CurrentServerTime() + seconds(3)};
        // With a window of 1.5 s the 4 s scenario enters it at 2.5 s, after the first sample and
        // before the second. The scenario's own end at 4 s must not add another notice.
        environment->expireSoon = seconds(1) + std::chrono::milliseconds(500);
        auto point = std::make_shared<Locations::EventMapLocation>(EventDestination(destinations, "event"),
                                                                   std::make_shared<NoPasses>());
        // Proves the setup before the view is judged: a running scenario makes the point
        // available, while an announced one and none at all both leave it locked.
        ASSERT_EQ(point->DestinationState(), c.open ? A : L);
        auto* view = Build<EventMapLocationView>(&MapLayouts::EventPoint);
        std::vector<std::string> notified;
        // Init comes before Bind, because Bind already starts the countdown that uses this
        // callback and the environment. The callback refers to a vector of this loop pass, so the
        // view must not go on counting after the case.
        view->Init([&notified](const auto& destination) { notified.push_back(destination->Id()); },
                   environment);
        view->Bind(std::shared_ptr<Locations::EventMapLocation>(point));
        EXPECT_EQ(view->timer->IsCounting(), c.counting);
        EXPECT_EQ(view->timer->progress->GetGameObject()->ActiveSelf(), c.bar);
        // 20 frames of 0.1 s make 2 s, and the 30 further down bring the total to 5 s.
        Frames(20, 0.1f);
        EXPECT_EQ(static_cast<int>(notified.size()), c.notifiedAfter2s);
        Frames(30, 0.1f);
        EXPECT_EQ(static_cast<int>(notified.size()), c.notifiedAfter5s);
        for (const auto& id : notified) EXPECT_EQ(id, "event");
        Engine::Object::Destroy(view->GetGameObject());
    }
}

// No frame is run in this test, so each change of text or button has to come straight from the
// timer's or the service's own notification, not from polling.
TEST_F(MapLocationViewsTest, TheDungeonPointWritesTheDungeonTimerAndRedrawsOnAStateChange) {
    environment->dungeonService = std::make_shared<Gameplay::Dungeons::DungeonService>();
    auto timer = environment->dungeonService->Timer();
    timer->SetRemainingTime(std::chrono::seconds(59));
    auto* view = Build<DungeonsMapLocationView>(&MapLayouts::DungeonsPoint);
    int notified = 0;
    view->Init([&notified](const auto&) { ++notified; }, environment);
    auto point = std::make_shared<DungeonsPoint>(L);
    view->Bind(std::shared_ptr<Locations::DungeonsMapLocation>(point));
    EXPECT_EQ(view->timerTexts.front()->GetText(), "00:00:59");
    EXPECT_TRUE(view->_unlockButton->GetGameObject()->ActiveSelf());
    timer->SetRemainingTime(std::chrono::hours(1) + std::chrono::minutes(2) + std::chrono::seconds(3));
    EXPECT_EQ(view->timerTexts.front()->GetText(), "01:02:03");
    // The point's state is changed first and the service's event raised second, since the redraw
    // reads the state at that moment. The unlock button goes off and the callback runs once.
    point->state = A;
    environment->dungeonService->OnStateChanged.Invoke();
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(view->_unlockButton->GetGameObject()->ActiveSelf());
    // Disabled, it stops listening.
    view->GetGameObject()->SetActive(false);
    // Both sources fire again after the view is disabled. The text staying at 01:02:03 and the
    // count at 1 show that it let go of each of them.
    timer->SetRemainingTime(std::chrono::seconds(5));
    environment->dungeonService->OnStateChanged.Invoke();
    EXPECT_EQ(view->timerTexts.front()->GetText(), "01:02:03");
    EXPECT_EQ(notified, 1);
}

// Calls the formatter directly and needs no view. An empty text is expected for zero, for negative
// times and for anything below one full second.
TEST(DungeonTimerTest, FormatsHoursMinutesAndSecondsAndNothingForZero) {
    using namespace std::chrono;
    struct Case {
        Utils::TimeSpan time;
        const char* text;
    };
    // 400 ms holds no whole second and gives an empty text, not 00:00:00. 123 hours are 5 days and
    // 3 hours, which leaves 03:00:00.
    const std::vector<Case> cases{
        {Utils::TimeSpan::zero(), ""},
        {-duration_cast<Utils::TimeSpan>(seconds(3)), ""},
        {duration_cast<Utils::TimeSpan>(milliseconds(400)), ""},
        {duration_cast<Utils::TimeSpan>(seconds(59)), "00:00:59"},
        {duration_cast<Utils::TimeSpan>(hours(5) + minutes(3) + seconds(9)), "05:03:09"},
        // Whole days are not shown.
        {duration_cast<Utils::TimeSpan>(hours(24 + 2) + minutes(3) + seconds(4)), "02:03:04"},
        {duration_cast<Utils::TimeSpan>(hours(123)), "03:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Gameplay::Dungeons::DungeonTimer::GetTimeFormatted(c.time), c.text);
}

// The view is assembled by hand and bound to a new item per row, so a mark switched on by one row
// must be switched off by the next that does not want it.
TEST_F(MapLocationViewsTest, AMarkerShowsItsCountTheUnknownMarkOrTheCollectedMark) {
    struct Case {
        bool unique;
        bool unknown;
        int current;
        const char* text;
        bool counter;
        bool collected;
        bool unknownIcon;
    };
    // A unique item hides its counter, yet the text is still written, as "x1" in the last row
    // shows. An unknown item with a count of 2 shows "x?" and the unknown sprite; the unknown one
    // at count 0 shows the collected mark and its own icon instead.
    const std::vector<Case> cases{
        {false, true, 2, "x?", true, false, true},   {false, false, 0, "0", true, true, false},
        {false, false, 3, "x3", true, false, false}, {true, true, 0, "0", false, true, false},
        {true, false, 1, "x1", false, false, false},
    };
    auto* root = Engine::GameObject::Create<Engine::RectTransform>("Marker");
    auto* view = root->AddComponent<MapItemView>();
    view->image = Engine::GameObject::Create<Engine::RectTransform>("Icon", root->GetTransform())
                      ->AddComponent<Engine::Image>();
    view->counter = Engine::GameObject::Create<Engine::RectTransform>("Counter", root->GetTransform());
    view->counterText = Engine::GameObject::Create<Engine::RectTransform>("Text", root->GetTransform())
                            ->AddComponent<Engine::Text>();
    view->collectedMark =
        Engine::GameObject::Create<Engine::RectTransform>("Collected", root->GetTransform());
    view->unknownIcon = Gameplay::Items::View::NamedSprite("unknown");
    auto config = std::make_shared<MapItemConfig>();
    config->id = "ghoul";
    config->icon = "icon_ghoul";
    for (const auto& c : cases) {
        auto item = std::make_shared<MapItem>(config, c.unique);
        item->SetUnknown(c.unknown);
        // The second argument is 5 throughout, so the differences between rows come from the first
        // number and the two flags.
        item->SetCount(c.current, 5);
        view->Bind(item);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(view->counterText->GetText(), c.text);
        EXPECT_EQ(view->counter->ActiveSelf(), c.counter);
        EXPECT_EQ(view->collectedMark->ActiveSelf(), c.collected);
        EXPECT_EQ(view->image->GetSprite()->Name(), c.unknownIcon ? "unknown" : "icon_ghoul");
    }
}

TEST_F(MapLocationViewsTest, APanelActionEndsAtOnceWithoutTheMapAndPlaysThePanelWithIt) {
    using namespace Gameplay::Lobby::Map::Tutorials;
    bool ended = false;
    // Captures nothing and takes the action as a shared pointer by value, so the coroutine's own
    // frame keeps it alive while it waits. The flag is passed as a pointer and must outlive the
    // wait.
    auto play = [](std::shared_ptr<ShowMapTutorialAction> action, bool* done) -> Tasks::Task<void> {
        co_await action->PlayTutorial({});
        *done = true;
    };
    // The map has not been opened, so the action has no panel to play and must complete without
    // waiting: the flag is already set with no frame in between.
    play(std::make_shared<ShowLairUnlockedTutorialAction>(shipped->ui), &ended).Forget();
    EXPECT_TRUE(ended);
    EXPECT_EQ(shipped->ui->GetUiElement<MapPopupView>("MapWindow", false), nullptr);

    auto* view = Open();
    Frames(2);
    ended = false;
    // With the map open the same action starts the lair panel at once and stays pending until that
    // panel is closed.
    play(std::make_shared<ShowLairUnlockedTutorialAction>(shipped->ui), &ended).Forget();
    ASSERT_TRUE(view->LairTutorial()->IsTutorialActive());
    EXPECT_FALSE(view->ArenaTutorial()->IsTutorialActive());
    EXPECT_FALSE(ended);
    auto& shown =
        view->LairTutorial()->steps.at(static_cast<std::size_t>(view->LairTutorial()->CurrentTutorialStep()));
    // Closing the tooltip of the current step is what ends the action. The waiting coroutine is
    // given one frame to go on.
    ASSERT_TRUE(shown.TutorialTooltip->closeButton->Press());
    Frames(1);
    EXPECT_TRUE(ended);
}

TEST_F(MapLocationViewsTest, TheDialogActionEndsWhenItsDialogEnds) {
    auto dialogs = std::make_shared<TutorialTests::DialogManagerDouble>();
    Gameplay::Lobby::Map::Tutorials::ShowMapPopupDialogTutorialAction action(dialogs);
    bool ended = false;
    // The lambda object is a temporary that is gone once this statement ends, while the coroutine
    // is still suspended. Its state therefore comes in as parameters, which the coroutine frame
    // copies, and not as captures.
    [](auto* a, bool* done) -> Tasks::Task<void> {
        co_await a->PlayTutorial({});
        *done = true;
    }(&action, &ended)
                                   .Forget();
    ASSERT_EQ(dialogs->dialogs.size(), 1u);
    EXPECT_EQ(dialogs->dialogs[0], (std::pair<std::string, std::string>{"tutor", "map_popup"}));
    // Passing time must not end the action; the completion source of the dialog does, a few lines
    // below.
    Frames(2);
    EXPECT_FALSE(ended);
    ASSERT_TRUE(dialogs->lastDialogComplete);
    dialogs->lastDialogComplete->TrySetResult(true);
    Frames(1);
    EXPECT_TRUE(ended);
}

// The panel finds the drawn dungeons point, binds its own copy of the view to the same point and
// moves to where the point stands.
TEST_F(MapLocationViewsTest, TheDungeonsPanelPointsAtTheAvailableDungeonsPoint) {
    map->act = MakeAct({A, L, L, L, L, L}).act;
    map->events = {std::make_shared<EventPoint>(L)};
    map->dungeons = std::make_shared<DungeonsPoint>(A);
    auto* view = Open();
    Frames(3);
    auto* panel = view->DungeonsTutorial();
    auto& step = panel->steps.front();
    // The drawer also holds an event point and orders its items itself, so the dungeons view is
    // found by type and not by index.
    DungeonsMapLocationView* drawn = nullptr;
    for (auto* item : view->EventLocationsDrawer()->Items())
        if (auto* d = dynamic_cast<DungeonsMapLocationView*>(item)) drawn = d;
    ASSERT_NE(drawn, nullptr);
    // Moved after drawing to a place no layout would give by chance, so that 40 and 12 can only
    // have been taken from this view.
    drawn->GetTransform()->SetPosition({40.0f, 12.0f, 0.0f});
    panel->PlayAsync(nullptr).Forget();
    EXPECT_EQ(step.dungeonsViewToBind->Target(), nullptr);  // one frame later
    Frames(1);
    EXPECT_EQ(step.dungeonsViewToBind->Target(), map->dungeons);
    EXPECT_EQ(step.TutorialTooltip->GetTransform()->Position().x, 40.0f);
    EXPECT_EQ(step.dungeonsViewToBind->GetTransform()->Position().y, 12.0f);
    EXPECT_EQ(Read(*step.dungeonsViewToBind->AnimationsView()), (Bools{true, false, false, false, false}));
    // Without an available dungeons point the tooltip stays where it was put.
    panel->ForceCloseTutorial();
    Frames(1);
    // The unchecked cast holds because this test stored a DungeonsPoint there itself.
    static_cast<DungeonsPoint&>(*map->dungeons).state = L;
    // The earlier play put the tooltip at 40. It is set to 1 by hand, and still being 1 after two
    // frames shows that a locked point no longer moves it.
    step.TutorialTooltip->GetTransform()->SetPosition({1.0f, 1.0f, 0.0f});
    panel->PlayAsync(nullptr).Forget();
    Frames(2);
    EXPECT_EQ(step.TutorialTooltip->GetTransform()->Position().x, 1.0f);
}

}  // namespace
}  // namespace MapUITests
