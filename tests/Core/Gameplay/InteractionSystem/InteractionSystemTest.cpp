/*
 * Exercises the interaction point and the interactor together with their filters, active
 * conditions, target tracking and the link to observation. The entries under test carry actions
 * that write to a shared journal, so order, waiting and cancellation can be read from a list of
 * strings while Frames moves waiting actions on. One fixture builds points and calls them
 * directly. The other adds a player with a user interface and a location manager and drives it by
 * calling the trigger handlers, writing events into the same journal. That player is wired while
 * inactive and activated last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/ObservationSystem/Observation.h"
#include "Core/Gameplay/ObservationSystem/ObservationManager.h"
#include "Core/Gameplay/ObservationSystem/RaycastField.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Engine/Transform.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Gameplay/Taggable/ITaggable.h"
#include "Tasks/Waits.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/UIManager.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::InteractionSystem;
using Core::Gameplay::States::StateNames;
using CoreTests::ActorDoubles::FakeActor;
using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes its name when it starts and "<name> done" after waiting `frames` frames on the run's token.
class JournalInteraction final : public InteractionActionBase {
public:
    // With the default of 0 frames the action finishes inside Execute, so both of its lines appear
    // without advancing a frame.
    JournalInteraction(std::string name, Journal journal, int frames = 0)
        : _name(std::move(name)), _journal(std::move(journal)), _frames(frames) {}
    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override {
        _journal->push_back(_name + (data.Interactable ? "" : " without interactable"));
        // The wait ends early when the token is cancelled, and the "done" line below is then not
        // written. That missing line is how the tests recognise a stopped run.
        for (int i = 0; i < _frames; ++i) co_await Tasks::NextFrame(token);
        _journal->push_back(_name + " done");
    }

protected:
    void OnValidate(Engine::GameObject*) override {}

private:
    std::string _name;
    Journal _journal;
    int _frames;
};

// Ignores both sides and answers as it was told, so a test can decide the outcome of filtering
// without building actors or states.
class FixedFilter final : public IInteractionFilter {
public:
    explicit FixedFilter(bool pass) : pass(pass) {}
    bool Filter(IInteractable*, IInteractor*) override { return pass; }
    bool pass;
};

class InteractionSystemTest : public EngineFixture {
protected:
    std::shared_ptr<Interactable::Action> Entry(
        InteractionNames id, const std::string& name, int frames = 0,
        std::vector<std::shared_ptr<IInteractionFilter>> filters = {}) {
        auto entry = std::make_shared<Interactable::Action>();
        entry->_id = id;
        // A new entry already owns its sequence, so the action is just appended to it.
        entry->_sequence->_actions.push_back(std::make_shared<JournalInteraction>(name, journal, frames));
        entry->_filters = std::move(filters);
        return entry;
    }

    Interactable* MakeInteractable(const std::string& name,
                                   std::vector<std::shared_ptr<Interactable::Action>> entries,
                                   Engine::Vector3 position = {}) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* interactable = object->AddComponent<Interactable>();
        // Assigned after the component has been added, so whatever runs during AddComponent sees
        // no entries. Null entries are let through here, and one test relies on that.
        interactable->_interactionActions = std::move(entries);
        return interactable;
    }

    // The actions hold their own reference, so a run that is still waiting can write here for as
    // long as it lives.
    Journal journal = std::make_shared<std::vector<std::string>>();
};

// Of the five entries, "glow" has another name, "filtered" is refused and one is null, which
// leaves "open" and "loot". Both start in the same call, so "loot" does not wait for "open" to
// finish.
TEST_F(InteractionSystemTest, EveryPassingEntryOfTheNameStartsInOrderAndRunsUntilItCompletes) {
    auto* interactable = MakeInteractable(
        "Chest", {Entry(InteractionNames::Interact, "open", 1), Entry(InteractionNames::Select, "glow"),
                  Entry(InteractionNames::Interact, "filtered", 0, {std::make_shared<FixedFilter>(false)}),
                  nullptr, Entry(InteractionNames::Interact, "loot", 3)});
    interactable->ExecuteInteraction(InteractionNames::Interact, nullptr);
    EXPECT_EQ(*journal, (std::vector<std::string>{"open", "loot"}));
    EXPECT_TRUE(interactable->OnInteraction());
    // Two frames cover the one that "open" waits for but not the three of "loot"; three more then
    // finish "loot" as well. The point counts as busy until its last running entry is done.
    Frames(2);
    EXPECT_EQ(journal->back(), "open done");
    EXPECT_TRUE(interactable->OnInteraction());  // "loot" still runs
    Frames(3);
    EXPECT_EQ(journal->back(), "loot done");
    EXPECT_FALSE(interactable->OnInteraction());
}

// One passing entry of the asked name is enough. The same table is used for ExecuteInteraction, so
// the answer about availability and what really runs have to agree.
TEST_F(InteractionSystemTest, AnInteractionIsAvailableWhenSomeEntryOfItsNamePassesItsFilters) {
    struct Case {
        const char* name;
        std::vector<std::pair<InteractionNames, bool>> entries;  // id, its filter passes
        bool available;
    };
    const Case cases[] = {
        {"no entries", {}, false},
        {"other name", {{InteractionNames::Select, true}}, false},
        {"filtered out", {{InteractionNames::Interact, false}}, false},
        {"one passes", {{InteractionNames::Interact, false}, {InteractionNames::Interact, true}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Interactable::Action>> entries;
        for (const auto& [id, pass] : c.entries)
            entries.push_back(Entry(id, "entry", 0, {std::make_shared<FixedFilter>(pass)}));
        auto* interactable = MakeInteractable("Point", entries);
        EXPECT_EQ(interactable->IsAvailableInteraction(InteractionNames::Interact, nullptr), c.available);
        journal->clear();
        interactable->ExecuteInteraction(InteractionNames::Interact, nullptr);
        // Counts the start line alone, because "entry done" is a different string. In the last
        // case two entries match by name but one is refused, so the count is 1 and not 2.
        EXPECT_EQ(std::count(journal->begin(), journal->end(), "entry"), c.available ? 1 : 0);
    }
}

TEST_F(InteractionSystemTest, CancellingStopsEveryRunningEntryAndADestroyedPointIgnoresExecutions) {
    // Both actions wait five frames, so they are still running when the cancel request comes.
    auto* interactable = MakeInteractable("Victim", {Entry(InteractionNames::Interact, "bite", 5),
                                                     Entry(InteractionNames::Interact, "drain", 5)});
    interactable->ExecuteInteraction(InteractionNames::Interact, nullptr);
    ASSERT_TRUE(interactable->OnInteraction());
    interactable->RequestToCancelInteractions();
    // Gives the cancelled runs time to end. Their "done" lines must be missing, and the point must
    // no longer count as busy.
    Frames(2);
    EXPECT_FALSE(interactable->OnInteraction());
    EXPECT_EQ(*journal, (std::vector<std::string>{"bite", "drain"}));
    EXPECT_TRUE(log->Contains("Victim RequestToCancelInteraction Interact"));

    // Destroying the point cancels what runs; its memory is kept until the next pass, and the executions
    // it gets meanwhile do nothing.
    journal->clear();
    interactable->ExecuteInteraction(InteractionNames::Interact, nullptr);
    Engine::Object::DestroyImmediate(interactable->GetGameObject());
    interactable->ExecuteInteraction(InteractionNames::Interact, nullptr);
    EXPECT_EQ(*journal, (std::vector<std::string>{"bite", "drain"}));
    // Seven frames are more than the five each action waits for, so a run that had survived the
    // destruction would have written its "done" line by now.
    Frames(7);
    EXPECT_EQ(*journal, (std::vector<std::string>{"bite", "drain"}));
}

// The price is the sum over the blood pairs: 2 + 3 gives 5, with the gold left out. A price
// without blood gives 0, while a missing price or container gives no value, so the two cases stay
// distinct.
TEST_F(InteractionSystemTest, TheBloodPriceIsReadOnceFromTheActorsInteractionPrice) {
    using Gameplay::Configuration::Actors::ActorInteractionPriceConfigContainer;
    using GameShared::Config::ItemPair;
    using GameShared::Config::PriceConfig;
    struct Case {
        const char* name;
        std::optional<PriceConfig> price;
        bool container;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {"no container", std::nullopt, false, std::nullopt},
        {"no price", std::nullopt, true, std::nullopt},
        {"blood in two pairs",
         PriceConfig(
             {ItemPair("currency_blooddrop", 2), ItemPair("gold", 7), ItemPair("currency_blooddrop", 3)}),
         true, 5},
        {"other items only", PriceConfig({ItemPair("gold", 7)}), true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = Engine::GameObject::Create("Npc");
        // The actor is added before the interactable, which then reports it without being told.
        auto* actor = object->AddComponent<FakeActor>("npc");
        if (c.container)
            actor->ConfigContainer().AddConfigContainer(
                std::make_shared<ActorInteractionPriceConfigContainer>(std::nullopt, c.price));
        auto* interactable = object->AddComponent<Interactable>();
        EXPECT_EQ(interactable->Actor(), actor);
        EXPECT_EQ(interactable->BloodPrice(), c.expected);
        // A later change of the configuration is not seen.
        std::shared_ptr<ActorInteractionPriceConfigContainer> held;
        // The first answer is kept even when it was empty. For the case without a container one
        // with a price of 99 is added now, for the others the held one is changed, and the second
        // read must still match the first.
        if (actor->ConfigContainer().TryGetConfigContainer(held))
            held->PriceConfig = PriceConfig({ItemPair("currency_blooddrop", 99)});
        else
            actor->ConfigContainer().AddConfigContainer(
                std::make_shared<ActorInteractionPriceConfigContainer>(
                    std::nullopt, PriceConfig({ItemPair("currency_blooddrop", 99)})));
        EXPECT_EQ(interactable->BloodPrice(), c.expected);
    }
}

TEST_F(InteractionSystemTest, StateAndTagFiltersPassAsTheirFieldsSay) {
    // Has no actor on its object, which makes it the target for the cases about allowWithoutActor.
    auto* orphan = MakeInteractable("Orphan", {});
    enum class Target { Actor, Orphan, None };
    struct StateCase {
        const char* name;
        Target target;
        std::optional<StateNames> current;
        std::vector<StateNames> states;
        bool allowWithoutActor;
        bool expected;
    };
    // The flag concerns a target without an actor and nothing else. An actor with no current state
    // is still refused with the flag set, and so is a missing interactable. An empty list of
    // states matches nothing.
    const StateCase stateCases[] = {
        {"in a listed state",
         Target::Actor,
         StateNames::Main,
         {StateNames::Alert, StateNames::Main},
         false,
         true},
        {"in another state", Target::Actor, StateNames::Alert, {StateNames::Main}, false, false},
        {"no current state", Target::Actor, std::nullopt, {StateNames::Main}, true, false},
        {"empty list", Target::Actor, StateNames::Main, {}, false, false},
        {"no actor, allowed", Target::Orphan, std::nullopt, {}, true, true},
        {"no actor, not allowed", Target::Orphan, std::nullopt, {StateNames::Main}, false, false},
        {"no interactable", Target::None, StateNames::Main, {StateNames::Main}, true, false},
    };
    for (const auto& c : stateCases) {
        SCOPED_TRACE(c.name);
        auto* object = Engine::GameObject::Create("Guard");
        auto* actor = object->AddComponent<FakeActor>("guard");
        auto* interactable = object->AddComponent<Interactable>();
        // When the case gives no state the machine is left as created, which is how "no current
        // state" comes about.
        if (c.current) actor->states.SetState(*c.current);
        ActorStateInteractionFilter filter;
        filter._allowWithoutActor = c.allowWithoutActor;
        filter._states = c.states;
        IInteractable* target = c.target == Target::Actor    ? interactable
                                : c.target == Target::Orphan ? orphan
                                                             : nullptr;
        EXPECT_EQ(filter.Filter(target, nullptr), c.expected);
    }

    // One taggable serves the four cases, so each case adds or removes the tag itself and does not
    // depend on what the one before left behind.
    Gameplay::Taggable::VirtualTaggable taggable;
    struct TagCase {
        bool present, reverse, expected;
    };
    // The filter passes when presence and reverse differ: present without reverse passes, present
    // with reverse fails, and absent with reverse passes.
    for (const auto& c : {TagCase{true, false, true}, TagCase{false, false, false},
                          TagCase{true, true, false}, TagCase{false, true, true}}) {
        if (c.present)
            taggable.AddTag(Gameplay::Taggable::TagNames::Dialog);
        else
            taggable.RemoveTag(Gameplay::Taggable::TagNames::Dialog);
        ActorTagInteractionFilter filter;
        filter._taggable = &taggable;
        filter._tag = Gameplay::Taggable::TagNames::Dialog;
        filter._reverseCondition = c.reverse;
        // Both arguments are null because the filter reads its own _taggable and needs neither
        // side.
        EXPECT_EQ(filter.Filter(nullptr, nullptr), c.expected) << c.present << c.reverse;
    }
}

TEST_F(InteractionSystemTest, TheActiveConditionsReadTheInteractorsStateAndThePlayersHealth) {
    auto* playerObject = Engine::GameObject::Create("Player");
    auto* actor = playerObject->AddComponent<FakeActor>("player");
    // Not given an actor by hand; the checks below depend on it finding the one on the same
    // object.
    auto* interactor = playerObject->AddComponent<Interactor>();
    IsActorOnMainState onMain;
    actor->states.SetState(StateNames::Main);
    EXPECT_TRUE(onMain.Check(interactor));
    actor->states.SetState(StateNames::Interaction);
    EXPECT_FALSE(onMain.Check(interactor));
    InteractorStateInteractionFilter interactorState;
    interactorState._states = {StateNames::Interaction};
    auto* point = MakeInteractable("Point", {});
    EXPECT_TRUE(interactorState.Filter(point, interactor));
    // The filter looks at the interactor's state, yet it still refuses a missing interactable.
    EXPECT_FALSE(interactorState.Filter(nullptr, interactor));

    IsPlayerAllive alive;
    // The condition answers false at each missing step, first without services and then without a
    // player model, instead of failing.
    EXPECT_FALSE(alive.Check(interactor));  // no play session
    Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
    EXPECT_FALSE(alive.Check(interactor));  // no player model
    auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
    Gameplay::GameplayFlow::GameplayServices::Instance()->Services().Register<Gameplay::Player::PlayerInfo>(
        player);
    // The border lies between 0 and 1: no health counts as not alive, and a single point is
    // enough.
    player->CurrentHealthObservable.SetValue(0);
    EXPECT_FALSE(alive.Check(interactor));
    player->CurrentHealthObservable.SetValue(1);
    EXPECT_TRUE(alive.Check(interactor));
    EXPECT_FALSE(IsGameOnMainUiFlow().Check(interactor));  // no location manager
    // The services live in a static instance, so what this test created is released here and does
    // not reach the tests after it.
    Gameplay::GameplayFlow::GameplayServices::Deinitialize();
}

// A view point at a fixed place.
// Writes its name and the name of the interactor's object ("nobody" without one).
class WhoInteraction final : public InteractionActionBase {
public:
    WhoInteraction(std::string name, Journal journal)
        : _name(std::move(name)), _journal(std::move(journal)) {}
    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken) override {
        // The interactor may be null, so it is tested before its object is asked for a name.
        _journal->push_back(
            _name + " " + (data.Interactor ? data.Interactor->SceneObject()->Name() : std::string("nobody")));
        co_return;
    }

protected:
    void OnValidate(Engine::GameObject*) override {}

private:
    std::string _name;
    Journal _journal;
};

// A watcher's interaction point is its observer's: what comes into its view, stays and leaves runs In, Stay
// and Out, with the interactor next to the seen object's observed interactor, or nobody.
TEST_F(InteractionSystemTest, AWatchersPointRunsInStayAndOutWithTheSeenObjectsInteractor) {
    namespace OS = Core::Gameplay::ObservationSystem;
    std::vector<std::shared_ptr<Interactable::Action>> entries;
    for (const auto& [id, name] :
         {std::pair{InteractionNames::In, "in"}, std::pair{InteractionNames::Stay, "stay"},
          std::pair{InteractionNames::Out, "out"}}) {
        auto entry = std::make_shared<Interactable::Action>();
        entry->_id = id;
        entry->_sequence->_actions.push_back(std::make_shared<WhoInteraction>(name, journal));
        entries.push_back(entry);
    }
    auto* watcher = MakeInteractable("Watcher", entries);
    OS::ObservationManager manager;
    auto* observer = watcher->GetGameObject()->AddComponent<OS::Observer>();
    // With a reach of 5, objects placed at a distance of 3 are in view and those moved to 9 are
    // not.
    observer->m_fieldOfView =
        std::make_shared<OS::FieldOfView>(std::make_shared<OS::TransformViewPoint>(watcher->GetTransform()),
                                          5.0f, 360.0f, std::make_shared<OS::MockRaycastField>(true));
    observer->m_interactable = watcher;
    // The field of view and the interactable are in place before the observer is handed to the
    // manager.
    observer->Initialize(manager);
    const auto seen = [&](const char* name, bool withInteractor) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform()->SetPosition({0.0f, 0.0f, 3.0f});
        object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
        // The player gets both the interactor and the component that makes it known to observers.
        // The deer gets neither, which is why its lines say "nobody".
        if (withInteractor) {
            object->AddComponent<InteractionDoubles::FakeInteractor>();
            object->AddComponent<OS::ObservedInteractor>();
        }
        // Comes last, so the object is placed and has its other components when the manager learns
        // of it.
        object->AddComponent<OS::Observable>()->Initialize(manager);
        return object;
    };
    auto* player = seen("Player", true);
    auto* deer = seen("Deer", false);
    // The first pass finds both objects in view, the second finds them still there, and once both
    // have been moved away the third finds them gone.
    manager.Refresh(1.0f);
    manager.Refresh(1.0f);
    player->GetTransform()->SetPosition({0.0f, 0.0f, 9.0f});
    deer->GetTransform()->SetPosition({0.0f, 0.0f, 9.0f});
    manager.Refresh(1.0f);
    // Sorting drops the order of the lines, so the test fixes which ones are written and how
    // often, but not the sequence in which the two objects are handled.
    std::sort(journal->begin(), journal->end());
    EXPECT_EQ(*journal, (std::vector<std::string>{"in Player", "in nobody", "out Player", "out nobody",
                                                  "stay Player", "stay Player"}))
        << "Stay carries the interactor of the last newcomer that had one";
}

// Looks along +z from the place it is given, so a target in front of the player at the origin has
// a positive z.
class FixedViewPoint final : public Core::Gameplay::ObservationSystem::IViewPoint {
public:
    explicit FixedViewPoint(Engine::Vector3 position) : position(position) {}
    Engine::Vector3 Position() const override { return position; }
    Engine::Vector3 Direction() const override { return {0, 0, 1}; }
    Engine::Vector3 position;
};

// Tests call the trigger handlers directly, so entering and leaving a target needs no physics
// step. The events of the interactor and of the location share the journal with the actions, which
// makes their order relative to each other visible.
class InteractorTest : public InteractionSystemTest {
protected:
    void TearDown() override {
        // The subscriptions go first, while the interactor and the location they belong to still
        // exist. The UI manager goes before the canvas that was made ahead of it, and the engine
        // comes last.
        subscriptions.clear();
        ui.reset();
        canvas.reset();
        InteractionSystemTest::TearDown();
    }

    void SetUp() override {
        InteractionSystemTest::SetUp();
        canvas = std::make_unique<UITests::UITestCanvas>();
        ui = std::make_shared<UI::uGUIManager::UIManager>();
        auto* object = Engine::GameObject::Create("Player");
        // Kept inactive while the actor, the location and the UI manager are set, so code that
        // runs on activation finds its references. Activating before the fields are filled would
        // let that code see them empty.
        object->SetActive(false);
        playerActor = object->AddComponent<FakeActor>("player");
        playerActor->viewPoint = &playerEyes;
        interactor = object->AddComponent<Interactor>();
        interactor->_locationManager = location;
        interactor->_uiManager = ui;
        object->SetActive(true);
        subscriptions.push_back(
            interactor->OnTargetIn.Subscribe([this](const InteractEventArgs&) { journal->push_back("in"); }));
        subscriptions.push_back(interactor->OnTargetOut.Subscribe(
            [this](const InteractEventArgs&) { journal->push_back("out"); }));
        subscriptions.push_back(location->LocationEvents().OnTriggerEntered.Subscribe(
            [this](const InteractEventArgs&) { journal->push_back("enter point"); }));
        subscriptions.push_back(location->LocationEvents().OnTriggerExited.Subscribe(
            [this](const InteractEventArgs&) { journal->push_back("exit point"); }));
    }

    // An interactable actor with a box collider on a child object.
    Engine::Collider* MakeTarget(const std::string& name, Engine::Vector3 position,
                                 InteractionType type = InteractionType::General) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* actor = object->AddComponent<FakeActor>(name);
        // The actor holds a plain pointer, so the view point lives in its own allocation: when the
        // vector grows the unique_ptr moves, but the address stays the same.
        auto& eyes = views.emplace_back(std::make_unique<FixedViewPoint>(position));
        actor->viewPoint = eyes.get();
        auto* interactable = object->AddComponent<Interactable>();
        interactable->_type = type;
        interactable->_interactionActions = {Entry(InteractionNames::Select, name + " select"),
                                             Entry(InteractionNames::Deselect, name + " deselect")};
        actor->interactable = interactable;
        // The collider sits below the object that carries the actor and the interactable, so
        // finding the interactable for a collider has to lead from child to parent.
        auto* child = Engine::GameObject::Create(name + " body", object->GetTransform());
        auto* box = child->AddComponent<Engine::BoxCollider>();
        box->SetSize({1, 1, 1});
        return box;
    }

    Engine::Collider* MakeWall(Engine::Vector3 position) {
        auto* box = Engine::GameObject::Create("Wall")->AddComponent<Engine::BoxCollider>();
        box->GetTransform()->SetPosition(position);
        // Wide and high enough to cross the line of sight but thin: placed at z = 2 it reaches
        // from 1.9 to 2.1, well clear of a target at z = 4.
        box->SetSize({4, 4, 0.2f});
        return box;
    }

    FixedViewPoint playerEyes{{0, 0, 0}};
    std::vector<std::unique_ptr<FixedViewPoint>> views;
    std::shared_ptr<ProgressionTests::FakeLocationManager> location =
        std::make_shared<ProgressionTests::FakeLocationManager>(nullptr);
    std::unique_ptr<UITests::UITestCanvas> canvas;
    std::shared_ptr<UI::uGUIManager::UIManager> ui;
    FakeActor* playerActor = nullptr;
    Interactor* interactor = nullptr;
    std::vector<Engine::Subscription> subscriptions;
};

// The stay call after entering and the second exit change nothing, so each line appears once. On
// both ways the point's own interaction comes first, then the interactor's event, then the
// location's.
TEST_F(InteractorTest, ATargetIsSelectedOnceAndDeselectedWhenItLeaves) {
    auto* crate = MakeTarget("crate", {0, 0, 2});
    interactor->OnTriggerEnter(crate);
    interactor->OnTriggerStay(crate);
    EXPECT_EQ(interactor->TargetsCount(), 1);
    EXPECT_TRUE(interactor->Targets().contains(FindInteractable(crate)));
    interactor->OnTriggerExit(crate);
    interactor->OnTriggerExit(crate);
    EXPECT_EQ(interactor->TargetsCount(), 0);
    EXPECT_EQ(*journal,
              (std::vector<std::string>{"crate select", "crate select done", "in", "enter point",
                                        "crate deselect", "crate deselect done", "out", "exit point"}));
}

// A block stops targets from being added or tested again, but not from being removed. The count
// stays at 1 through the barrel's entry and the crate's stay, and falls to 0 when the crate
// leaves.
TEST_F(InteractorTest, ABlockingInterfaceFreezesTheTargetsButLeavingStillDropsThem) {
    auto* crate = MakeTarget("crate", {0, 0, 2});
    auto* barrel = MakeTarget("barrel", {1, 0, 2});
    interactor->OnTriggerEnter(crate);
    ui->SetIsInputBlockedByUI(true);
    EXPECT_FALSE(interactor->CanInteract());
    interactor->OnTriggerEnter(barrel);
    interactor->_filters = {std::make_shared<FixedFilter>(false)};
    interactor->OnTriggerStay(crate);  // would drop it, but nothing is tested while blocked
    EXPECT_EQ(interactor->TargetsCount(), 1);
    interactor->OnTriggerExit(crate);
    EXPECT_EQ(interactor->TargetsCount(), 0);

    ui->SetIsInputBlockedByUI(false);
    interactor->_filters.clear();
    // The barrel's first entry came during the block and was not kept for later, so it has to
    // enter again.
    interactor->OnTriggerEnter(barrel);
    EXPECT_EQ(interactor->TargetsCount(), 1);
    interactor->_filters = {std::make_shared<FixedFilter>(false)};
    interactor->OnTriggerStay(barrel);  // a failing filter drops a target
    EXPECT_EQ(interactor->TargetsCount(), 0);
}

TEST_F(InteractorTest, AnActiveConditionSwitchesTheInteractorOff) {
    interactor->_activeConditions = {std::make_shared<IsActorOnMainState>()};
    playerActor->states.SetState(StateNames::Alert);
    EXPECT_FALSE(interactor->CanInteract());
    auto* crate = MakeTarget("crate", {0, 0, 2});
    // The trigger is ignored while the condition fails, since the actor is in Alert and not in
    // Main.
    interactor->OnTriggerEnter(crate);
    EXPECT_EQ(interactor->TargetsCount(), 0);
    playerActor->states.SetState(StateNames::Main);
    // The crate does not have to leave and enter again: a stay call tests it anew and makes up for
    // the entry that was refused.
    interactor->OnTriggerStay(crate);
    EXPECT_EQ(interactor->TargetsCount(), 1);
}

TEST_F(InteractorTest, ATargetWhoseActorIsDestroyedIsDroppedWithoutDeselect) {
    auto* crate = MakeTarget("crate", {0, 0, 2});
    interactor->OnTriggerEnter(crate);
    journal->clear();
    // The collider is on the child object, so the actor is looked for among its parents.
    auto* actor = crate->GetGameObject()->GetComponentInParent<FakeActor>();
    // Raised by hand while the actor still exists, so the announcement alone makes the interactor
    // let go of the target.
    location->LocationEvents().BeforeActorDestroyed(ActorEventArgs(actor));
    EXPECT_EQ(interactor->TargetsCount(), 0);
    // Unlike an ordinary exit, neither the point's deselect entry nor the location's exit event is
    // expected, just the interactor's own event.
    EXPECT_EQ(*journal, std::vector<std::string>{"out"});
}

// The crate has not entered as a target, so Interact works on the point it is handed and does not
// ask for it to be selected first.
TEST_F(InteractorTest, InteractRaisesTheEventAndRunsTheInteractEntry) {
    auto* crate = MakeTarget("crate", {0, 0, 2});
    // MakeTarget puts an Interactable on the object, which is what makes this downcast valid.
    auto* interactable = static_cast<Interactable*>(FindInteractable(crate));
    interactable->_interactionActions.push_back(Entry(InteractionNames::Interact, "open"));
    int raised = 0;
    auto subscription = interactor->OnInteract.Subscribe([&](const InteractEventArgs& args) {
        ++raised;
        EXPECT_EQ(args.Interactable, interactable);
        EXPECT_EQ(args.Interactor, interactor);
    });
    // A null point is ignored without raising the event, so the count below is 1 after two calls.
    interactor->Interact(nullptr);
    interactor->Interact(interactable);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(*journal, (std::vector<std::string>{"open", "open done"}));
}

TEST_F(InteractorTest, AnObstacleHidesOnlyTheTypesThatAreChecked) {
    struct Case {
        const char* name;
        bool wall;
        bool checkObstacles;
        InteractionType type;
        bool selected;
    };
    // The eyes are at the origin, the wall at z = 2 and the target at z = 4. Item is not in the
    // list of types to check, so the wall does not matter for it, and with checks off it does not
    // matter for a Victim either.
    const Case cases[] = {
        {"behind a wall, checked type", true, true, InteractionType::Victim, false},
        {"behind a wall, unchecked type", true, true, InteractionType::Item, true},
        {"behind a wall, checks off", true, false, InteractionType::Victim, true},
        {"open line, checked type", false, true, InteractionType::Victim, true},  // hits its own collider
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Collider* wall = c.wall ? MakeWall({0, 0, 2}) : nullptr;
        auto* victim = MakeTarget(std::string("victim ") + c.name, {0, 0, 4}, c.type);
        // The obstacle check works on the physics scene, so the new positions have to be carried
        // over before the target enters.
        Engine::Physics::SyncTransforms();
        interactor->_checkObstacles = c.checkObstacles;
        interactor->_interactionTypesToCheck = {InteractionType::Victim, InteractionType::Animal};
        interactor->OnTriggerEnter(victim);
        EXPECT_EQ(interactor->TargetsCount(), c.selected ? 1 : 0);
        // The interactor is shared by the cases, so the target leaves again to start the next
        // count from 0.
        interactor->OnTriggerExit(victim);
        if (wall) Engine::Object::Destroy(wall->GetGameObject());
        // The collider belongs to the child, so its parent is destroyed to remove the whole target
        // and not just the body.
        Engine::Object::Destroy(victim->GetGameObject()->GetTransform()->Parent()->GetGameObject());
        // Destroy does not take effect at once. Without a frame in between, the wall from the
        // third case could still stand in the open line of the fourth.
        Frames(1);
    }
}

}  // namespace
}  // namespace CoreTests
