/*
 * Tests how an ObservationManager shares its observers out over frames, and how an Observer turns
 * what it sees into In, Stay and Out. The first fixture drives the manager with doubles that write
 * into one shared log, so the log of a frame is the list of observers refreshed, in order. The
 * second puts real components on scene objects: Guard and Target register them, Look runs one
 * frame, and the recorded interactions are taken and compared. The log or the recording is emptied
 * between steps, so a comparison covers one stretch of frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/Actions/ActionDoubles.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ObservationSystem/FieldOfView.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/ObservationSystem/Observation.h"
#include "Core/Gameplay/ObservationSystem/ObservationChangeEventActionHandler.h"
#include "Core/Gameplay/ObservationSystem/ObservationManager.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"

namespace {

namespace OS = Core::Gameplay::ObservationSystem;
using Engine::GameObject;
using Engine::Vector3;

// An observer that only logs who it was asked to look at.
class LoggingObserver final : public OS::IObserver {
public:
    // The log is held by reference and must outlive the observer, whose Dispose still writes to
    // it.
    LoggingObserver(std::string name, std::vector<std::string>& log) : name(std::move(name)), _log(log) {}
    // Like the components, it leaves the manager when it goes.
    ~LoggingObserver() override {
        // Null before Initialize and again after Dispose, so a disposed observer does not call a
        // manager that may be gone by now.
        if (_manager) _manager->Unregister(*this);
    }
    OS::IFieldOfView& fieldOfView() override { return _field; }
    void Enable() override {}
    void Disable() override {}
    void Initialize(OS::IObservationManager& manager) override {
        _manager = &manager;
        manager.Register(*this);
    }
    void Observe(OS::IObservable&, Vector3 position) override {
        // One entry per observable looked at: with two visible observables a refreshed observer
        // appears twice in a row.
        _log.push_back(name);
        positions.push_back(position);
    }
    Engine::GameObject* SceneObject() const override { return nullptr; }
    Tasks::CancellationToken LifetimeToken() override { return {}; }
    void Dispose() override {
        _log.push_back("dispose " + name);
        // Calls back into the manager while that is disposing its observers, so the manager's
        // Clear has to bear changes to its lists as it works.
        if (_manager) _manager->Unregister(*this);
        _manager = nullptr;
    }

    std::string name;
    std::vector<Vector3> positions;

private:
    std::vector<std::string>& _log;
    OS::FieldOfView _field;
    OS::IObservationManager* _manager = nullptr;
};

// Eyes at a fixed point that count how often they are read.
class CountingViewPoint final : public OS::IViewPoint {
public:
    explicit CountingViewPoint(Vector3 position) : _position(position) {}
    Vector3 Position() const override {
        ++reads;
        return _position;
    }
    Vector3 Direction() const override { return Vector3::Forward(); }
    // Mutable because the const Position() counts its own calls.
    mutable int reads = 0;

private:
    Vector3 _position;
};

class PointObservable final : public OS::IObservable {
public:
    // Without an argument the eyes are at the origin; std::nullopt gives an observable with no
    // view point at all.
    PointObservable(std::vector<std::string>& log, std::optional<Vector3> position = Vector3{})
        : _log(log), _eyes(position ? std::make_unique<CountingViewPoint>(*position) : nullptr) {}
    ~PointObservable() override {
        for (auto* manager : _managers) manager->Unregister(*this);
    }
    OS::IViewPoint* ViewPoint() const override { return _eyes.get(); }
    // Valid only when the observable was built with a position; there is no null check.
    CountingViewPoint& Eyes() const { return *_eyes; }
    void Initialize(OS::IObservationManager& manager) override {
        // Keeps one entry per call, so initialising twice with one manager also unregisters twice.
        // The manager must accept the second call for something it no longer holds.
        _managers.push_back(&manager);
        manager.Register(*this);
    }
    void StartObservation(const OS::ObserveEventArgs&) override {}
    void CompleteObservation(const OS::ObserveEventArgs&) override {}
    Engine::GameObject* SceneObject() const override { return nullptr; }
    void Dispose() override {
        _log.push_back("dispose observable");
        // The list is swapped out before the loop, so the destructor finds it empty and does not
        // call a disposed manager again.
        for (auto* manager : std::exchange(_managers, {})) manager->Unregister(*this);
    }

private:
    std::vector<std::string>& _log;
    std::unique_ptr<CountingViewPoint> _eyes;
    std::vector<OS::IObservationManager*> _managers;
};

// Members are destroyed in reverse order of declaration: target and observers go first and can
// still unregister from the live manager, and the log they write to goes last.
class ObservationBudgetTest : public ::testing::Test {
protected:
    void MakeObservers(int count) {
        for (int i = 0; i < count; ++i) {
            // The name is the registration index, so the expected lists below can be read as
            // indexes into the manager's observers.
            observers.push_back(std::make_unique<LoggingObserver>(std::to_string(i), log));
            observers.back()->Initialize(manager);
        }
    }
    // The observers refreshed in one frame.
    std::vector<std::string> Frame(float deltaTime) {
        // Also drops "dispose" lines left by an earlier Clear; the result holds this frame alone.
        log.clear();
        manager.Refresh(deltaTime);
        return log;
    }

    std::vector<std::string> log;
    OS::ObservationManager manager;
    std::vector<std::unique_ptr<LoggingObserver>> observers;
    PointObservable target{log};
};

// The round starts one past index 0, which is why "1" comes before "0" in the table. With three
// observers and one per frame the order is 1, 2, 0, 1. The share grows with the frame time but is
// capped at one turn per observer: a frame of a whole second gives 1, 2, 0 and not a second round.
TEST_F(ObservationBudgetTest, EachFrameRefreshesTheNextShareOfObserversRoundRobin) {
    using Frames = std::vector<std::vector<std::string>>;
    struct Case {
        const char* name;
        int observers;
        float deltaTime;
        Frames frames;
    };
    const Case cases[] = {
        {"two at ten frames a second: both, every frame", 2, 0.1f, {{"1", "0"}, {"1", "0"}}},
        {"two at sixty: one a frame, alternating", 2, 1.0f / 60, {{"1"}, {"0"}, {"1"}}},
        {"three at sixty", 3, 1.0f / 60, {{"1"}, {"2"}, {"0"}, {"1"}}},
        {"ten at sixty: 1.83 rounds up to two", 10, 1.0f / 60, {{"1", "2"}, {"3", "4"}}},
        {"the only one, every frame", 1, 1.0f / 60, {{"0"}, {"0"}}},
        {"a long frame refreshes each once", 3, 1.0f, {{"1", "2", "0"}, {"1", "2", "0"}}},
        {"a frame of no time refreshes none", 2, 0.0f, {{}, {}}},
        {"no observers", 0, 0.1f, {{}}},
    };
    for (const Case& c : cases) {
        OS::ObservationManager fresh;
        // Observers log only when there is something to look at. One observable gives exactly one
        // entry per refreshed observer.
        PointObservable seen(log);
        for (int i = 0; i < c.observers; ++i) {
            observers.push_back(std::make_unique<LoggingObserver>(std::to_string(i), log));
            observers.back()->Initialize(fresh);
        }
        seen.Initialize(fresh);
        Frames refreshed;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // The previous frame and the disposals of the previous case wrote into the same log.
            log.clear();
            fresh.Refresh(c.deltaTime);
            refreshed.push_back(log);
        }
        EXPECT_EQ(refreshed, c.frames) << c.name;
        // The observers belong to the fixture and would outlive this local manager, so they are
        // made to let go of it before the iteration ends.
        fresh.Clear();
        observers.clear();
    }
}

TEST_F(ObservationBudgetTest, PositionsAreReadOnceAFrameAndAnObservableWithoutEyesIsSkipped) {
    MakeObservers(3);
    PointObservable seen(log, Vector3{1, 2, 3});
    PointObservable blind(log, std::nullopt);
    seen.Initialize(manager);
    blind.Initialize(manager);
    target.Initialize(manager);

    // With no time passed no observer gets a turn, but the positions are still collected, as the
    // count of one read shows.
    EXPECT_EQ(Frame(0.0f), std::vector<std::string>{});
    EXPECT_EQ(seen.Eyes().reads, 1);  // read even when nobody looks
    // Three observers times two observables with eyes: each observer goes through the observables
    // before the next one starts. The blind one adds no entry.
    EXPECT_EQ(Frame(1.0f), (std::vector<std::string>{"1", "1", "2", "2", "0", "0"}));
    // One more read for this frame, although three observers used the position.
    EXPECT_EQ(seen.Eyes().reads, 2);
    // Positions arrive in the order the observables were registered: seen first, then target at
    // the origin.
    EXPECT_EQ(observers[1]->positions, (std::vector<Vector3>{{1, 2, 3}, {0, 0, 0}}));
}

TEST_F(ObservationBudgetTest, RegistrationChangesReachTheNextFrame) {
    MakeObservers(2);
    target.Initialize(manager);
    target.Initialize(manager);       // once only
    manager.Register(*observers[0]);  // once only
    // A double registration would show as a repeated name here. A full round of two also brings
    // the index back to 0, so the next frame starts at "1" again.
    EXPECT_EQ(Frame(1.0f), (std::vector<std::string>{"1", "0"}));

    PointObservable stranger(log);
    // Must leave the registered ones alone, which the following frame confirms.
    manager.Unregister(stranger);  // never registered
    EXPECT_EQ(Frame(1.0f), (std::vector<std::string>{"1", "0"}));

    manager.Unregister(static_cast<OS::IObservable&>(target));
    EXPECT_EQ(Frame(1.0f), std::vector<std::string>{});
    target.Initialize(manager);
    manager.Unregister(*observers[1]);
    // With a single observer left, the step past the end comes back to index 0.
    EXPECT_EQ(Frame(1.0f), std::vector<std::string>{"0"});
}

TEST_F(ObservationBudgetTest, AShrunkSnapshotWrapsAtTheNextStep) {
    MakeObservers(3);
    target.Initialize(manager);
    EXPECT_EQ(Frame(1.0f / 60), std::vector<std::string>{"1"});
    EXPECT_EQ(Frame(1.0f / 60), std::vector<std::string>{"2"});
    manager.Unregister(*observers[0]);  // two left: "1", "2"; the last index was 2
    // The index steps from 2 to 3, past the end of the two that are left, and goes back to 0,
    // which is "1". Taking 3 modulo 2 would give index 1 and pick "2" instead.
    EXPECT_EQ(Frame(1.0f / 60), std::vector<std::string>{"1"});
    EXPECT_EQ(Frame(1.0f / 60), std::vector<std::string>{"2"});
}

TEST_F(ObservationBudgetTest, ClearDisposesObserversThenObservablesAndForgetsThem) {
    MakeObservers(2);
    target.Initialize(manager);
    // One frame runs first, so the manager has already worked with its lists when Clear comes, and
    // the empty frame below shows that nothing from it is kept.
    manager.Refresh(1.0f);
    log.clear();
    // Disposes without destroying: the observers still belong to the fixture, so one of them can
    // be initialised again below.
    manager.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"dispose 0", "dispose 1", "dispose observable"}));
    EXPECT_EQ(Frame(1.0f), std::vector<std::string>{});
    // Usable again after it.
    observers[0]->Initialize(manager);
    target.Initialize(manager);
    // Only the observer that was initialised again is back; "1" stays out.
    EXPECT_EQ(Frame(1.0f), std::vector<std::string>{"0"});
}

// Records the interactions an observer runs on its interactable.
class RecordingInteractable final : public OS::IObserverInteractable {
public:
    void ExecuteIn(OS::ObservedInteractor* interactor) override { Add("In", interactor); }
    void ExecuteStay(OS::ObservedInteractor* interactor) override { Add("Stay", interactor); }
    void ExecuteOut(OS::ObservedInteractor* interactor) override { Add("Out", interactor); }
    // Hands over the lines and empties the log, so a later call returns just what came after this
    // one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

private:
    void Add(const char* name, OS::ObservedInteractor* interactor) {
        // The name is copied at the time of the call, so the line stays readable after the
        // interactor is destroyed. A null interactor is written as "none".
        log.push_back(std::string(name) + " " + (interactor ? interactor->GetGameObject()->Name() : "none"));
    }
    std::vector<std::string> log;
};

// Runs real Observer and Observable components against one manager. The runtime is declared first,
// so it exists before the manager and outlives it.
class ObserverTest : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    // A guard at position looking along direction, seeing 5 m across 90 degrees.
    OS::Observer* Guard(const char* name, Vector3 position, Vector3 direction,
                        RecordingInteractable* interactions) {
        auto* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetRotation(Engine::Quaternion::LookRotation(direction));
        auto* observer = object->AddComponent<OS::Observer>();
        // The field looks from the object's own transform, so moving or turning the object moves
        // the view. The raycast is a double; range and angle decide here, and the wall test uses
        // the real one.
        observer->m_fieldOfView = std::make_shared<OS::FieldOfView>(
            std::make_shared<OS::TransformViewPoint>(object->GetTransform()), 5.0f, 90.0f,
            std::make_shared<OS::MockRaycastField>(true));
        observer->m_interactable = interactions;
        // Comes last, when field and interactable are set. It also comes before a test can
        // subscribe, and the order of events checked below depends on that.
        observer->Initialize(manager);
        return observer;
    }
    // A seen actor, with the interactor of the player when withInteractor.
    OS::Observable* Target(const char* name, Vector3 position, bool withInteractor) {
        auto* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        // Added before the observable is initialised: without an actor, Initialize logs an error
        // and the target is never seen.
        object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
        if (withInteractor) object->AddComponent<OS::ObservedInteractor>();
        auto* observable = object->AddComponent<OS::Observable>();
        observable->Initialize(manager);
        return observable;
    }
    // A frame of one second is long enough to give every observer in these tests its turn, so a
    // single call is one complete look.
    void Look() { manager.Refresh(1.0f); }

    Engine::Runtime runtime;
    OS::ObservationManager manager;
    RecordingInteractable interactions;
};

TEST_F(ObserverTest, ATargetComesInStaysAndGoesOutWithEventsOnBothSides) {
    OS::Observer* guard = Guard("guard", {0, 0, 0}, {0, 0, 1}, &interactions);
    OS::Observable* player = Target("player", {0, 0, 3}, true);
    Lines events;
    auto record = [&](const char* what) {
        // The inner function keeps its own copies of the text and the two pointers, because it
        // runs long after record has returned. Only events is shared by reference.
        return [&events, what, guard, player](const OS::ObserveEventArgs& args) {
            const bool right = args.Observer == guard && args.Observable == player;
            // Wrong arguments become part of the text, so the list comparisons below check them as
            // well.
            events.push_back(std::string(what) + (right ? "" : " with wrong arguments"));
        };
    };
    auto s1 = guard->OnIn.Subscribe(record("observer in"));
    auto s2 = guard->OnOut.Subscribe(record("observer out"));
    auto s3 = player->OnIn.Subscribe(record("observable in"));
    auto s4 = player->OnOut.Subscribe(record("observable out"));
    auto s5 = manager.OnIn.Subscribe(record("manager in"));
    auto s6 = manager.OnOut.Subscribe(record("manager out"));

    Look();
    EXPECT_EQ(interactions.Take(), Lines{"In player"});
    // The manager subscribed first, when the guard was initialised.
    EXPECT_EQ(events, (Lines{"manager in", "observer in", "observable in"}));
    EXPECT_TRUE(guard->IsInView(*player));
    events.clear();
    Look();
    Look();
    EXPECT_EQ(interactions.Take(), (Lines{"Stay player", "Stay player"}));
    // Staying in view reaches the interactable on each look but raises no event.
    EXPECT_TRUE(events.empty());

    player->GetTransform()->SetPosition({0, 0, 5.5f});  // out of range
    Look();
    EXPECT_EQ(interactions.Take(), Lines{"Out player"});
    EXPECT_EQ(events, (Lines{"manager out", "observer out", "observable out"}));
    EXPECT_EQ(guard->ObservablesCount(), 0);
    Look();
    EXPECT_TRUE(interactions.Take().empty());

    // In view again: about 2.24 m away and 26.6 degrees off the axis, inside the 5 m and the 45
    // degrees to either side.
    player->GetTransform()->SetPosition({1, 0, 2});
    Look();
    EXPECT_EQ(interactions.Take(), Lines{"In player"});
}

// Three targets share one remembered interactor per observer. The expected lines depend on the
// order of registration and on the first case having run before the second.
TEST_F(ObserverTest, ATargetLeavingTheViewLeavesTheOthersInIt) {
    OS::Observer* guard = Guard("guard", {0, 0, 0}, {0, 0, 1}, &interactions);
    OS::Observable* first = Target("first", {0, 0, 1}, true);
    OS::Observable* second = Target("second", {0, 0, 2}, true);
    OS::Observable* third = Target("third", {0, 0, 3}, true);
    Look();
    EXPECT_EQ(interactions.Take(), (Lines{"In first", "In second", "In third"}));

    // An Out forgets the remembered interactor; the target coming back is remembered again.
    struct Case {
        OS::Observable* leaving;
        Lines seen;
        Lines back;
    };
    // When first leaves, its Out clears the memory before the other two Stays, so both carry none;
    // its return sets it again ahead of them. When third leaves, the two Stays run earlier and
    // still carry first, and the Out comes after them.
    const Case cases[] = {
        {first, {"Out first", "Stay none", "Stay none"}, {"In first", "Stay first", "Stay first"}},
        {third, {"Stay first", "Stay first", "Out third"}, {"Stay none", "Stay none", "In third"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaving->GetGameObject()->Name());
        c.leaving->GetTransform()->SetPosition({0, 0, 9});
        Look();
        EXPECT_EQ(interactions.Take(), c.seen);
        EXPECT_FALSE(guard->IsInView(*c.leaving));
        // Removing one target in the middle of a pass must not skip or drop its neighbours.
        EXPECT_TRUE(guard->IsInView(*second));
        EXPECT_EQ(guard->ObservablesCount(), 2);
        c.leaving->GetTransform()->SetPosition({0, 0, 1});
        Look();
        EXPECT_EQ(interactions.Take(), c.back);
        EXPECT_EQ(guard->ObservablesCount(), 3);
    }
    for (OS::Observable* target : {first, second, third}) EXPECT_TRUE(guard->IsInView(*target));
}

TEST_F(ObserverTest, EachObserverKeepsItsOwnViewAndDisablingTakesTargetsOut) {
    RecordingInteractable other;
    // Both guards stand on the same spot and look opposite ways, each with its own interactable,
    // so a line in the wrong recording would show a mixed-up view.
    OS::Observer* front = Guard("front", {0, 0, 0}, {0, 0, 1}, &interactions);
    OS::Observer* back = Guard("back", {0, 0, 0}, {0, 0, -1}, &other);
    OS::Observable* player = Target("player", {0, 0, 3}, false);
    Look();
    EXPECT_EQ(interactions.Take(), Lines{"In none"});
    EXPECT_TRUE(other.Take().empty());
    EXPECT_FALSE(back->IsInView(*player));

    // The player has not moved; switching the observer off is what brings the Out, and switching
    // it on brings a fresh In.
    front->Disable();
    Look();
    EXPECT_EQ(interactions.Take(), Lines{"Out none"});
    front->Enable();
    Look();
    EXPECT_EQ(interactions.Take(), Lines{"In none"});
    front->SetEnabled(false);  // the component's switch does the same
    Look();
    EXPECT_EQ(interactions.Take(), Lines{"Out none"});
    front->SetEnabled(true);
    // Now behind front and ahead of back. The front guard stays silent, since its Out was already
    // recorded while it was disabled.
    player->GetTransform()->SetPosition({0, 0, -3});
    Look();
    EXPECT_TRUE(interactions.Take().empty());
    EXPECT_EQ(other.Take(), Lines{"In none"});
}

TEST_F(ObserverTest, AWallOnThePhysicsWorldHidesTheTargetFromTheActorsEyes) {
    auto* object = GameObject::Create("ghoul");
    auto* ghoul = object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    auto* observer = object->AddComponent<OS::Observer>();
    // The 8 m range and the 120 degrees contain the player at 6 m straight ahead, so only the wall
    // can hide it.
    observer->m_fieldOfView = std::make_shared<OS::FieldOfView>(
        std::make_shared<OS::ActorViewPoint>(ghoul), 8.0f, 120.0f, std::make_shared<OS::RaycastField>());
    observer->m_interactable = &interactions;
    observer->Initialize(manager);
    Target("player", {0, 0, 6}, true);
    auto* wall = GameObject::Create("wall");
    wall->GetTransform()->SetPosition({0, 0, 3});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 0.2f});

    Look();
    EXPECT_TRUE(interactions.Take().empty());
    // The box is 4 wide, so at x = 10 it is clear of the line along x = 0. No runtime step lies
    // between the move and the look, so the raycast has to notice the new place at once.
    wall->GetTransform()->SetPosition({10, 0, 3});  // out of the way
    Look();
    EXPECT_EQ(interactions.Take(), Lines{"In player"});
    wall->GetTransform()->SetPosition({0, 0, 3});
    Look();
    // The player has not moved: a blocked line of sight ends the view just as leaving the range
    // does.
    EXPECT_EQ(interactions.Take(), Lines{"Out player"});
}

TEST_F(ObserverTest, StayCarriesTheLastRememberedInteractorUntilItIsDestroyed) {
    Guard("guard", {0, 0, 0}, {0, 0, 1}, &interactions);
    OS::Observable* player = Target("player", {0, 0, 3}, true);
    Look();
    // An In without an interactor does not overwrite the remembered one, which is why both later
    // Stays still name the player.
    Target("deer", {1, 0, 3}, false);
    Look();
    // The deer has no interactor of its own; its Stay runs with the player's.
    EXPECT_EQ(interactions.Take(), (Lines{"In player", "Stay player", "In none"}));
    Look();
    EXPECT_EQ(interactions.Take(), (Lines{"Stay player", "Stay player"}));

    // The component goes while its object stays in view. The observer must then pass null rather
    // than a dangling pointer.
    Engine::Object::DestroyImmediate(player->GetComponent<OS::ObservedInteractor>());
    Look();
    EXPECT_EQ(interactions.Take(), (Lines{"Stay none", "Stay none"}));
}

TEST_F(ObserverTest, ADestroyedObserverIsUnregisteredSilently) {
    OS::Observer* guard = Guard("guard", {0, 0, 0}, {0, 0, 1}, &interactions);
    OS::Observable* player = Target("player", {0, 0, 3}, true);
    int outs = 0;
    auto subscription = player->OnOut.Subscribe([&](const OS::ObserveEventArgs&) { ++outs; });
    // Brings the player into view first; otherwise there would be no Out to hold back and the
    // checks below would prove nothing.
    Look();
    interactions.Take();
    Engine::Object::DestroyImmediate(guard->GetGameObject());
    Look();
    EXPECT_TRUE(interactions.Take().empty());
    EXPECT_EQ(outs, 0);

    // A destroyed observable is no longer looked at either.
    OS::Observer* second = Guard("second", {0, 0, 0}, {0, 0, 1}, &interactions);
    // The second guard has not looked yet, so its empty view shows that the manager itself dropped
    // the observable.
    Engine::Object::DestroyImmediate(player->GetGameObject());
    Look();
    EXPECT_TRUE(interactions.Take().empty());
    EXPECT_EQ(second->ObservablesCount(), 0);
}

TEST_F(ObserverTest, AManagerGoneFirstDisposesItsComponents) {
    auto other = std::make_unique<OS::ObservationManager>();
    auto* object = GameObject::Create("guard");
    auto* observer = object->AddComponent<OS::Observer>();
    observer->m_interactable = &interactions;
    auto* seen = GameObject::Create("player");
    seen->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    seen->AddComponent<OS::Observable>()->Initialize(*other);
    observer->Initialize(*other);
    other->Refresh(1.0f);
    EXPECT_EQ(interactions.Take(), Lines{"In none"});
    // The components outlive their manager here. No check follows: a component that kept its
    // pointer would fail by using freed memory in its own destruction.
    other.reset();
    // Destroying them now touches no gone manager.
    Engine::Object::DestroyImmediate(object);
    Engine::Object::DestroyImmediate(seen);
}

TEST_F(ObserverTest, AChangeHandlerStartsItsSequencesOnTheObserverWithoutWaiting) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto enter = std::make_shared<CoreTests::ActionsDoubles::JournalAction>("enter", journal);
    // Makes the enter action take one frame, so the test can see that OnIn returned while the
    // sequence was still running.
    enter->frames = 1;
    auto exit = std::make_shared<CoreTests::ActionsDoubles::JournalAction>("exit", journal);
    OS::ObservationChangeEventActionHandler handler;
    handler.m_enterSequence.AddAction(enter);
    handler.m_exitSequence.AddAction(exit);
    OS::Observer* guard = Guard("guard", {0, 0, 0}, {0, 0, 1}, &interactions);
    auto in = guard->OnIn.Subscribe([&](const OS::ObserveEventArgs& args) { handler.OnIn(args); });
    auto out = guard->OnOut.Subscribe([&](const OS::ObserveEventArgs& args) { handler.OnOut(args); });
    OS::Observable* player = Target("player", {0, 0, 3}, false);

    Look();
    EXPECT_EQ(*journal, Lines{"enter"});  // still running
    // The sequence receives the observer's object as its data, not the object of the player who
    // was seen.
    EXPECT_EQ(enter->lastData, guard->GetGameObject());
    runtime.Step(0.02f);
    EXPECT_EQ(*journal, (Lines{"enter", "enter done"}));
    player->GetTransform()->SetPosition({0, 0, 9});
    Look();
    // The exit action has no frames to wait for, so it is finished by the time Look returns.
    EXPECT_EQ(*journal, (Lines{"enter", "enter done", "exit", "exit done"}));
    EXPECT_EQ(exit->lastData, guard->GetGameObject());
    EXPECT_FALSE(exit->lastToken.IsCancellationRequested());
    Engine::Object::DestroyImmediate(guard->GetGameObject());
    EXPECT_TRUE(exit->lastToken.IsCancellationRequested());  // the observer's lifetime
}

TEST_F(ObserverTest, AnObservableWithoutAnActorIsReportedAndNeverSeen) {
    Engine::CapturingLogSink logSink;
    Guard("guard", {0, 0, 0}, {0, 0, 1}, &interactions);
    auto* object = GameObject::Create("rock");
    // Straight ahead at 1 m, well inside the view, so the missing actor is what keeps it from
    // being seen.
    object->GetTransform()->SetPosition({0, 0, 1});
    object->AddComponent<OS::Observable>()->Initialize(manager);
    EXPECT_EQ(logSink.Lines(Engine::LogType::Error), Lines{"Not found actor on Observable rock"});
    Look();
    EXPECT_TRUE(interactions.Take().empty());
}

}  // namespace
