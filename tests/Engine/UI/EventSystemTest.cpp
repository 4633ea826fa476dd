/*
 * Drives the UI event system with queued mouse and touch input and compares the calls that reach
 * handlers on UI elements. Elements are placed by screen position, and their handler components
 * append "<object> <event>" to one vector shared through the fixture, so its order is the delivery
 * order across objects. Input has to be queued before the frame that should see it. Tests that ask
 * just for the hit query the raycast directly and need no frame, and tests with several phases
 * clear the vector in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace {

using Engine::PointerEventData;
using Engine::Vector2;

// Writes "<object> <event>" for every event it hears and keeps the event data by event name.
class Recorder : public Engine::Component,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IDropHandler {
public:
    // The vector belongs to the fixture and is shared with the other handler components.
    explicit Recorder(std::vector<std::string>* events) : _events(events) {}
    void OnPointerEnter(const PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(const PointerEventData& e) override { Note("exit", e); }
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e); }
    void OnDrop(const PointerEventData& e) override { Note("drop", e); }

    // Holds copies, so a test can still read the data as it was at the time of the call. A later
    // event of the same name replaces the earlier one.
    std::map<std::string, PointerEventData> last;

private:
    void Note(const std::string& what, const PointerEventData& e) {
        _events->push_back(Name() + " " + what);
        last[what] = e;
    }
    std::vector<std::string>* _events;
};

// Takes only clicks.
class ClickTaker : public Engine::Component, public Engine::IPointerClickHandler {
public:
    explicit ClickTaker(std::vector<std::string>* events) : _events(events) {}
    // With no press handler beside it, this shows that a click can be delivered to an object that
    // never hears the press.
    void OnPointerClick(const PointerEventData&) override { _events->push_back(Name() + " click"); }

private:
    std::vector<std::string>* _events;
};

// Takes presses and clicks, no drags.
class PressTaker : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerClickHandler {
public:
    explicit PressTaker(std::vector<std::string>* events) : _events(events) {}
    // Paired with a parent that takes drags, to separate the object that owns the press from the
    // one that owns the drag.
    void OnPointerDown(const PointerEventData&) override { _events->push_back(Name() + " down"); }
    void OnPointerUp(const PointerEventData&) override { _events->push_back(Name() + " up"); }
    void OnPointerClick(const PointerEventData&) override { _events->push_back(Name() + " click"); }

private:
    std::vector<std::string>* _events;
};

// Takes drags only.
class DragTaker : public Engine::Component,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
public:
    explicit DragTaker(std::vector<std::string>* events) : _events(events) {}
    void OnBeginDrag(const PointerEventData&) override { _events->push_back(Name() + " begin"); }
    void OnDrag(const PointerEventData&) override { _events->push_back(Name() + " drag"); }
    void OnEndDrag(const PointerEventData&) override { _events->push_back(Name() + " end"); }

private:
    std::vector<std::string>* _events;
};

// Throws from inside a delivery, to show that the exception is logged and does not keep the event
// from other handlers.
class Thrower : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { throw std::runtime_error("click failed"); }
};

// Switches the event system's object off when pressed.
class SwitchOff : public Engine::Component, public Engine::IPointerDownHandler {
public:
    // Runs in the middle of a delivery, so the system is shut down while it is still going through
    // the handlers of this very event.
    void OnPointerDown(const PointerEventData&) override {
        Engine::EventSystem::Current()->GetGameObject()->SetActive(false);
    }
};

// Sets up one event system and one overlay canvas, and wraps each kind of mouse input together
// with the frame that delivers it. The system and canvas pointers refer to objects that the engine
// owns.
class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Logged exceptions are expected in some tests, so they go to the capturing sink and not
        // to the default output. The switch is static, hence the reset in TearDown.
        Engine::Debug::SetDefaultSinkEnabled(false);
        log = std::make_unique<Engine::CapturingLogSink>();
        system = Engine::GameObject::Create("events")->AddComponent<Engine::EventSystem>();
        canvas = Canvas("canvas");
    }
    void TearDown() override { Engine::Debug::SetDefaultSinkEnabled(true); }

    static Engine::GameObject* Canvas(const std::string& name,
                                      Engine::RenderMode mode = Engine::RenderMode::ScreenSpaceOverlay) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>(name);
        object->AddComponent<Engine::Canvas>()->SetRenderMode(mode);
        return object;
    }
    // A UI element centred on a screen point, with an image that the hit test can stop at.
    static Engine::GameObject* Element(const std::string& name, Engine::GameObject* parent, Vector2 centre,
                                       Vector2 size) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>(name, parent->GetTransform());
        auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
        rect->SetSizeDelta(size);
        // Sets the world position, so a nested element is also given in screen points and not
        // relative to its parent.
        rect->SetPosition({centre.x, centre.y, 0.0f});
        object->AddComponent<Engine::Image>();
        return object;
    }
    Recorder* Record(Engine::GameObject* object) { return object->AddComponent<Recorder>(&events); }
    // The first hit is the topmost one. Returning a name, or "none", lets tables of points compare
    // plain strings.
    static std::string HitAt(Vector2 point) {
        const auto hits = Engine::EventSystem::RaycastAll(point);
        return hits.empty() ? "none" : hits.front().gameObject->Name();
    }
    void Frame() { runtime.Step(0.02f); }
    // The queued press also carries the pointer's position, so a press on a new spot gives enter
    // and down in the same frame.
    void Press(Vector2 at, int button = 0) {
        Engine::Input::QueueMouseButtonDown(button, at);
        Frame();
    }
    void Move(Vector2 to) {
        Engine::Input::QueueMouseMove(to);
        Frame();
    }
    void Release(Vector2 at, int button = 0) {
        Engine::Input::QueueMouseButtonUp(button, at);
        Frame();
    }

    Engine::Runtime runtime;
    std::unique_ptr<Engine::CapturingLogSink> log;
    Engine::EventSystem* system = nullptr;
    Engine::GameObject* canvas = nullptr;
    std::vector<std::string> events;
};

TEST_F(EventSystemTest, TheHitIsTheTopmostActiveRaycastTargetInDrawOrder) {
    // Covers 0 to 400 on both axes, so nearly all the points below fall on it whenever the
    // elements above let them through.
    auto* back = Element("back", canvas, {200, 200}, {400, 400});
    Element("child", back, {100, 100}, {50, 50});
    Element("front", canvas, {300, 300}, {100, 100});
    Element("see-through", canvas, {300, 300}, {100, 100})
        ->GetComponent<Engine::Image>()
        ->SetRaycastTarget(false);
    Element("inactive", canvas, {100, 300}, {60, 60})->SetActive(false);
    Element("disabled", canvas, {300, 100}, {60, 60})->GetComponent<Engine::Image>()->SetEnabled(false);
    auto* group = Element("group", canvas, {350, 50}, {60, 60});
    // Meant for the group's own image and, through the hierarchy, for the "in-group" child as
    // well; at (350,50) both are passed over and "back" is hit.
    group->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
    Element("in-group", group, {350, 50}, {20, 20});
    // A later overlay canvas draws over the first; a canvas drawn by a camera stays under both.
    auto* popups = Canvas("popups");
    Element("popup", popups, {380, 380}, {40, 40});
    auto* world = Canvas("world", Engine::RenderMode::ScreenSpaceCamera);
    world->GetComponent<Engine::Canvas>()->SetWorldCamera(
        Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>());
    // Spans 365 to 405, so it overlaps the popup and the corner of "back" and sticks out past 400,
    // where nothing else covers it.
    Element("behind", world, {385, 385}, {40, 40});
    Element("far", world, {700, 700}, {40, 40});

    const struct {
        Vector2 point;
        const char* hit;
    } cases[] = {
        {{10, 10}, "back"},   {{100, 100}, "child"}, {{300, 300}, "front"}, {{100, 300}, "back"},
        {{300, 100}, "back"}, {{350, 50}, "back"},   {{380, 380}, "popup"}, {{700, 700}, "far"},
        {{500, 500}, "none"}, {{-1, 200}, "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(HitAt(c.point), c.hit) << "at " << c.point.x << "," << c.point.y;

    popups->GetComponent<Engine::Canvas>()->SetEnabled(false);
    // "behind" covers this point too, but the overlay canvas still comes before the one drawn by a
    // camera.
    EXPECT_EQ(HitAt({380, 380}), "back") << "a disabled canvas is not hit";
    // Outside "back", which ends at 400, and inside "behind", which ends at 405.
    EXPECT_EQ(HitAt({402, 402}), "behind");
}

TEST_F(EventSystemTest, AClickNeedsThePressAndTheReleaseOverTheSameHandler) {
    auto* a = Element("a", canvas, {100, 100}, {100, 100});
    auto* b = Element("b", canvas, {300, 100}, {100, 100});
    auto* recorderA = Record(a);
    Record(b);
    auto* clickOnly = Element("clickOnly", canvas, {500, 100}, {100, 100});
    clickOnly->AddComponent<ClickTaker>(&events);
    // Has an image but no handler. It takes the hit, and the click is then passed up to the
    // nearest ancestor that handles it.
    Element("inner", clickOnly, {500, 100}, {20, 20});
    auto* trigger = Element("trigger", canvas, {700, 100}, {100, 100})->AddComponent<Engine::EventTrigger>();
    Engine::EventTrigger::Entry entry;
    entry.eventID = Engine::EventTriggerType::PointerClick;
    // The trigger turns events into callbacks held as data, so it can be heard without a handler
    // class.
    entry.callback.AddListener([this](Engine::BaseEventData&) { events.push_back("trigger click"); });
    trigger->Triggers().push_back(std::move(entry));

    // In the second row the release lies over b: a still gets its up, because it holds the press,
    // but neither element gets a click. In the last row the press hits nothing, so the release
    // over a is merely an enter. The 200 pixels covered together with the release do not start a
    // drag.
    const struct {
        Vector2 press, release;
        int button;
        std::vector<std::string> expected;
    } cases[] = {
        {{100, 100}, {110, 105}, 0, {"a enter", "a down", "a up", "a click"}},
        {{100, 100}, {300, 100}, 0, {"a enter", "a down", "a exit", "b enter", "a up"}},
        {{100, 100}, {100, 100}, 1, {"a enter", "a down", "a up", "a click"}},
        {{500, 100}, {505, 100}, 0, {"clickOnly click"}},  // from the inner image up to its handler
        {{700, 100}, {700, 100}, 0, {"trigger click"}},
        {{900, 100}, {100, 100}, 0, {"a enter"}},
    };
    for (const auto& c : cases) {
        // Moves the pointer off all elements first, so each row starts with nothing entered; the
        // exits this causes are cleared before the row begins.
        Move({-100, -100});
        events.clear();
        Press(c.press, c.button);
        Release(c.release, c.button);
        EXPECT_EQ(events, c.expected) << "press " << c.press.x << " release " << c.release.x;
    }

    Move({-100, -100});
    Press({100, 100}, 1);
    Release({120, 110}, 1);
    const auto& click = recorderA->last.at("click");
    // Mouse buttons use negative ids, -1 for the left and -2 for the right, which keeps them apart
    // from the finger ids of touches.
    EXPECT_EQ(click.pointerId, -2);
    EXPECT_EQ(click.button, PointerEventData::InputButton::Right);
    // The position is that of the release, while pressPosition keeps the point where the button
    // went down.
    EXPECT_FLOAT_EQ(click.position.x, 120.0f);
    EXPECT_FLOAT_EQ(click.pressPosition.x, 100.0f);
    EXPECT_EQ(click.pointerPress.Get(), a);
    EXPECT_TRUE(system->IsPointerOverGameObject(-1));
    Move({900, 900});
    EXPECT_FALSE(system->IsPointerOverGameObject(-1));
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndDropsOnTheElementUnderThePointer) {
    auto* card = Element("card", canvas, {100, 100}, {100, 100});
    auto* bin = Element("bin", canvas, {400, 100}, {100, 100});
    auto* cardEvents = Record(card);
    auto* binEvents = Record(bin);
    Press({100, 100});
    // The distance is measured from the press point: 5 pixels is below the default threshold,
    // while the 12 pixels of the next move are past it.
    Move({105, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"card enter", "card down"})) << "5 pixels is not a drag yet";
    Move({112, 100});
    // The pointer leaves the card, but the drag stays with the object that began it. Exit and
    // enter are delivered before the drag event of the same frame.
    Move({400, 110});
    Release({400, 110});
    EXPECT_EQ(events,
              (std::vector<std::string>{"card enter", "card down", "card begin", "card drag", "card exit",
                                        "bin enter", "card drag", "card up", "bin drop", "card end"}));
    const auto& begin = cardEvents->last.at("begin");
    EXPECT_FLOAT_EQ(begin.position.x, 112.0f);
    // The delta is measured from the previous frame, 112 - 105, and not from the press.
    EXPECT_FLOAT_EQ(begin.delta.x, 7.0f);
    EXPECT_FLOAT_EQ(begin.pressPosition.x, 100.0f);
    EXPECT_EQ(begin.pointerDrag.Get(), card);
    // The begin call is made before the flag is set; the first drag call after it already sees
    // true.
    EXPECT_FALSE(begin.dragging);
    const auto& drag = cardEvents->last.at("drag");
    EXPECT_FLOAT_EQ(drag.delta.x, 288.0f);
    EXPECT_FLOAT_EQ(drag.delta.y, 10.0f);
    EXPECT_TRUE(drag.dragging);
    const auto& drop = binEvents->last.at("drop");
    // A drop names two objects: the one being dragged and, as the current raycast, the one that
    // receives it.
    EXPECT_EQ(drop.pointerDrag.Get(), card);
    EXPECT_EQ(drop.pointerCurrentRaycast.Get(), bin);

    events.clear();
    system->SetPixelDragThreshold(50);
    // The pointer already rests over the bin after the drop, so no enter comes first. The 30
    // pixels of the move stay below the new threshold of 50 and inside the bin.
    Press({400, 100});
    Move({430, 100});
    Release({430, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"bin down", "bin up", "bin click"}))
        << "below a larger threshold it stays a click";
}

TEST_F(EventSystemTest, ADragOfAnotherElementLetsThePressGo) {
    // The item takes presses, its list takes the drag: dragging lets the item's press go, without a click.
    auto* list = Element("list", canvas, {200, 200}, {300, 300});
    list->AddComponent<DragTaker>(&events);
    Element("item", list, {200, 200}, {50, 50})->AddComponent<PressTaker>(&events);
    Press({200, 200});
    Move({260, 200});
    // Each move after the begin adds one "list drag"; the release adds none, although the pointer
    // travels back.
    Move({270, 200});
    // Ends over the item again, where a press that was still held would have turned into a click.
    Release({200, 200});
    EXPECT_EQ(events, (std::vector<std::string>{"item down", "list begin", "item up", "list drag",
                                                "list drag", "list end"}));
}

TEST_F(EventSystemTest, EnterAndExitGoOnlyToTheObjectsBetweenOldAndNewTargets) {
    auto* panel = Element("panel", canvas, {200, 200}, {300, 300});
    Record(panel);
    Record(Element("left", panel, {100, 200}, {50, 50}));
    Record(Element("right", panel, {300, 200}, {50, 50}));
    // Enter goes from the hit element up through its ancestors, so "left" comes before "panel".
    Move({100, 200});
    // The panel contains both the old and the new target, so it stays entered and hears nothing.
    Move({300, 200});
    // Inside the panel but outside both children: "right" is left, and the panel is not entered
    // anew.
    Move({200, 300});
    // Nothing lies here, so the panel, the last object still entered, gets its exit.
    Move({900, 900});
    EXPECT_EQ(events, (std::vector<std::string>{"left enter", "panel enter", "left exit", "right enter",
                                                "right exit", "panel exit"}));
}

TEST_F(EventSystemTest, AFingerEntersOnItsPressDragsAndExitsAfterItsRelease) {
    auto* card = Element("card", canvas, {100, 100}, {100, 100});
    auto* cardEvents = Record(card);
    Record(Element("slot", canvas, {300, 100}, {100, 100}));
    Record(Element("mouse", canvas, {600, 600}, {100, 100}));
    // Queued in the same frame as the touch and expected to go unnoticed until a frame has no
    // touch.
    Engine::Input::QueueMouseMove({600, 600});
    Engine::Input::QueueTouch({4, {100, 100}, Engine::TouchPhase::Began});
    Frame();
    // A touch has to be queued for each frame in which the finger is down. A stationary one
    // produces no event.
    Engine::Input::QueueTouch({4, {100, 100}, Engine::TouchPhase::Stationary});
    Frame();
    Engine::Input::QueueTouch({4, {300, 100}, Engine::TouchPhase::Moved});
    Frame();
    EXPECT_EQ(cardEvents->last.at("drag").pointerId, 4);
    EXPECT_FLOAT_EQ(cardEvents->last.at("drag").delta.x, 200.0f);
    // A lifted finger points at nothing any more, so "slot" gets its exit after the drop and the
    // drag's end, and the pointer id is forgotten.
    Engine::Input::QueueTouch({4, {300, 100}, Engine::TouchPhase::Ended});
    Frame();
    EXPECT_EQ(events,
              (std::vector<std::string>{"card enter", "card down", "card exit", "slot enter", "card begin",
                                        "card drag", "card up", "slot drop", "card end", "slot exit"}))
        << "the mouse is not read while touches are";
    EXPECT_FALSE(system->IsPointerOverGameObject(4));
    events.clear();
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"mouse enter"}) << "without touches the mouse is read again";
}

TEST_F(EventSystemTest, DisablingEndsADragWithoutADropAndOnlyTheCurrentSystemDelivers) {
    // The system enabled last becomes the current one, so the fixture's own system is idle until
    // this one is disabled.
    auto* second = Engine::GameObject::Create("events2")->AddComponent<Engine::EventSystem>();
    EXPECT_EQ(Engine::EventSystem::Current(), second);
    Record(Element("card", canvas, {100, 100}, {100, 100}));
    Record(Element("bin", canvas, {300, 100}, {100, 100}));
    Press({100, 100});
    // One jump of 200 pixels passes the threshold, so the exit, the enter, the begin and the first
    // drag fall into a single frame.
    Move({300, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"card enter", "card down", "card exit", "bin enter",
                                                "card begin", "card drag"}));
    events.clear();
    // The cancellation runs inside this call, without a frame: the held press gets its up, the
    // entered object its exit and the drag its end. The bin gets no drop although the pointer is
    // over it.
    second->SetEnabled(false);
    EXPECT_EQ(events, (std::vector<std::string>{"card up", "bin exit", "card end"}));
    EXPECT_EQ(Engine::EventSystem::Current(), system);
    events.clear();
    // The first system takes over without any press of its own, so this release just makes it
    // notice what lies under the pointer.
    Release({300, 100});
    EXPECT_EQ(events, std::vector<std::string>{"bin enter"})
        << "the release of a cancelled press does nothing";
}

TEST_F(EventSystemTest, AHandlerThatSwitchesTheSystemOffStopsTheDeliveryAndLeavesNoPress) {
    auto* button = Element("button", canvas, {100, 100}, {100, 100});
    button->AddComponent<SwitchOff>();
    Record(button);
    // Entering in a frame of its own keeps the enter apart from what the press sets off.
    Move({100, 100});
    Press({100, 100});
    // The exit comes before the down because SwitchOff hears the press first and shuts the system
    // down at once, which sends the exit. After that the same press still reaches the recorder on
    // the button.
    EXPECT_EQ(events, (std::vector<std::string>{"button enter", "button exit", "button down"}));
    EXPECT_EQ(Engine::EventSystem::Current(), nullptr);
    events.clear();
    // Done before the system comes back, so that the handler cannot switch it off a second time.
    button->GetComponent<SwitchOff>()->SetEnabled(false);
    system->GetGameObject()->SetActive(true);
    // A press that had survived the shutdown would show up here as an up and a click.
    Release({100, 100});
    EXPECT_EQ(events, std::vector<std::string>{"button enter"}) << "the press did not survive";
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    auto* button = Element("button", canvas, {100, 100}, {100, 100});
    // Added before the recorder, so the exception is thrown before the recorder's turn; its click
    // must arrive all the same.
    button->AddComponent<Thrower>();
    Record(button);
    Press({100, 100});
    Release({100, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"button enter", "button down", "button up", "button click"}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "click failed"));
}

// An element that comes under a resting pointer is met only by the next pointer event: without one no
// hit test runs (the old element under the pointer stays entered).
TEST_F(EventSystemTest, TheHitTestWaitsForAPointerThatMovesPressesOrReleases) {
    // No mouse was ever given: its (0, 0) is no pointer.
    Record(Element("corner", canvas, {0, 0}, {100, 100}));
    // Two frames without mouse input: the default position (0, 0) lies on the element, yet nothing
    // may be entered.
    Frame();
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{}) << "no pointer, no hit test";
    // The same coordinates as the default, but now given by an event, which makes them a real
    // pointer.
    Move({0, 0});
    EXPECT_EQ(events, std::vector<std::string>{"corner enter"});
    Move({-500, -500});
    events.clear();

    const Vector2 at{300, 300};
    using Queue = std::function<void()>;
    // Each row holds the one event sent after the pointer has rested, and what the new element
    // should then hear. The release uses a button that was never pressed, so it causes an enter
    // but no up. The lifted finger enters and exits within one frame.
    const struct {
        const char* name;
        bool finger;
        Queue event;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing", false, [] {}, {}},
        {"a move to where it was", false, [&] { Engine::Input::QueueMouseMove(at); }, {}},
        {"a move of one pixel",
         false,
         [&] {
             Engine::Input::QueueMouseMove({at.x + 1, at.y});
         },
         {"spot enter"}},
        {"a press", false, [&] { Engine::Input::QueueMouseButtonDown(0, at); }, {"spot enter", "spot down"}},
        {"a release", false, [&] { Engine::Input::QueueMouseButtonUp(1, at); }, {"spot enter"}},
        {"a resting finger",
         true,
         [&] {
             Engine::Input::QueueTouch({7, at, Engine::TouchPhase::Stationary});
         },
         {}},
        {"a finger that moves",
         true,
         [&] {
             Engine::Input::QueueTouch({7, {at.x, at.y + 1}, Engine::TouchPhase::Moved});
         },
         {"spot enter"}},
        {"a finger lifted",
         true,
         [&] {
             Engine::Input::QueueTouch({7, at, Engine::TouchPhase::Ended});
         },
         {"spot enter", "spot exit"}},
    };
    for (const auto& c : cases) {
        // The pointer settles over nothing, then the element appears under it.
        if (c.finger)
            Engine::Input::QueueTouch({7, at, Engine::TouchPhase::Began});
        else
            Engine::Input::QueueMouseMove(at);
        // The frame runs while the spot is still empty, so the pointer's last hit test finds
        // nothing and the press of a finger is not tied to the element.
        Frame();
        auto* spot = Element("spot", canvas, at, {100, 100});
        Record(spot);
        for (int i = 0; i < 3; ++i) {
            // A queued touch lasts one frame, so a resting finger has to be sent again each time;
            // the mouse keeps its position by itself.
            if (c.finger) Engine::Input::QueueTouch({7, at, Engine::TouchPhase::Stationary});
            Frame();
        }
        EXPECT_EQ(events, std::vector<std::string>{}) << c.name << ": a resting pointer";
        c.event();
        Frame();
        EXPECT_EQ(events, c.expected) << c.name;

        // Both pointers are taken away from the spot before the next row. The touch keeps the
        // mouse from being read in the first frame, so a second frame without touches follows.
        Engine::Input::QueueMouseButtonUp(0, {-500, -500});
        Engine::Input::QueueTouch({7, {-500, -500}, Engine::TouchPhase::Ended});
        Frame();
        Frame();
        Engine::Object::DestroyImmediate(spot);
        // Cleared last, since taking the pointers away and destroying the element may add events
        // that belong to no row.
        events.clear();
    }
}

// Refuses the points left of a vertical line.
class RightOfFilter : public Engine::Component, public Engine::ICanvasRaycastFilter {
public:
    explicit RightOfFilter(float line) : _line(line) {}
    bool IsRaycastLocationValid(Vector2 point, const Engine::Camera*) const override {
        // A point on the line itself is accepted, as the case at x = 150 shows.
        return point.x >= _line;
    }

private:
    float _line;
};

TEST_F(EventSystemTest, ARaycastFilterLetsTheRefusedPointsThroughToWhatLiesBelow) {
    Record(Element("below", canvas, {200, 200}, {400, 400}));
    // Covers exactly the same area as "below" and is drawn over it, so without a filter it would
    // take all of these points.
    auto* overlay = Element("overlay", canvas, {200, 200}, {400, 400});
    Record(overlay);
    auto* child = Element("overlay child", overlay, {100, 100}, {50, 50});
    auto* filter = overlay->AddComponent<RightOfFilter>(150.0f);

    struct Case {
        Vector2 point;
        const char* hit;
    };
    const std::vector<Case> cases = {
        {{300, 300}, "overlay"},
        {{100, 300}, "below"},
        {{100, 100}, "below"},  // the filter on a parent refuses for its children too
        {{150, 300}, "overlay"},
    };
    for (const auto& c : cases) EXPECT_EQ(HitAt(c.point), c.hit) << c.point.x << ", " << c.point.y;
    (void)child;

    // A refused point hides the overlay from events as well as from the query: the press and click
    // go to "below", and the overlay hears nothing.
    Press({100, 300});
    Release({100, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"below enter", "below down", "below up", "below click"}));

    filter->SetEnabled(false);
    EXPECT_EQ(HitAt({100, 100}), "overlay child") << "a disabled filter refuses nothing";
}

}  // namespace
