/*
 * Checks the interaction actions one at a time in a small world where a wolf is the target and a
 * player is the interactor, both backed by recording doubles. SetUp puts the actor, pursuit and
 * location managers into the gameplay services before an action runs, because the actions take no
 * manager as an argument. A test then drives an action through Run, which turns a thrown failure
 * into a returned exception pointer. Results are read back from requested states, executed
 * interactions, cancel counts, raised location events and log lines. The services are reached
 * through one static instance, so TearDown has to release them between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/Actions/Effects/SFXFireAction.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Core/Gameplay/EventActionSystem/EventHandlerProviders.h"
#include "Core/Gameplay/InteractionSystem/Actions/ActorInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractionEventActions.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionsSequence.h"
#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Pursuing/PursuingManager.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::InteractionSystem;
using namespace Core::Gameplay::InteractionSystem::Actions;
using ActorDoubles::FakeActor;
using ActorDoubles::FakeActorManager;
using Core::Gameplay::EventActionSystem::EventActionsHandler;
using Core::Gameplay::States::StateNames;
using Gameplay::GameplayFlow::GameplayServices;
using InteractionDoubles::FakeInteractable;
using InteractionDoubles::FakeInteractor;
using Category = EventActionsHandler::EventCategory;

// Opens the protected checks to the tests and counts OnValidate.
class ProbeInteractionAction final : public InteractionActionBase {
public:
    // Completes at once and ignores its arguments, since the tests use this class for its
    // validation side alone.
    Tasks::Task<void> Execute(InteractEventArgs, Tasks::CancellationToken) override { co_return; }
    using InteractionActionBase::ValidateReferenceForConsole;
    using InteractionActionBase::ValidateSceneObject;
    using InteractionActionBase::ValidateStringForConsole;
    int validations = 0;

protected:
    void OnValidate(Engine::GameObject*) override { ++validations; }
};

// Keeps the ids of received sound messages in order of arrival, so a test can tell that an SFX
// entry was really executed and not just looked up. The fixture subscribes it by address, so it
// has to be unsubscribed while it still exists.
class SoundListener final : public Core::MessageSystem::IMessageListener<Core::Media::PlaySoundMessage> {
public:
    void OnMessage(const Core::Media::PlaySoundMessage& message) override {
        sounds.push_back(message.SoundIdValue());
    }
    std::vector<Core::Media::SoundId> sounds;
};

// A player model with health left, so that pursuit is allowed whenever there is a target.
std::shared_ptr<Gameplay::Player::PlayerInfo> LivingPlayer() {
    auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
    // The limit and the maximum are raised before the current health, so 50 already lies inside
    // both bounds when it is set.
    player->SetHealthLimit(100);
    player->SetMaxHealth(100);
    player->SetCurrentHealth(50);
    return player;
}

// A wolf (actor and interactable) and the player (actor and interactor) in the gameplay services.
class InteractionActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Creates the instance that the next line reads, so it has to come before any
        // registration.
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        // Registered under the interface type, so code that asks for IActorManager receives the
        // fake.
        services.Register<Core::Gameplay::ActorSystem::IActorManager>(actors);
        services.Register<Gameplay::Pursuing::PursuingManager>(pursuit);
        services.Register<Gameplay::Location::LocationManager>(locations);

        wolfObject = Engine::GameObject::Create("Wolf");
        wolf = wolfObject->AddComponent<FakeActor>("wolf");
        interactable = wolfObject->AddComponent<FakeInteractable>();
        // The doubles do not search their object for an actor. The link is made by hand, and some
        // tests clear it again to get a point or an interactor without one.
        interactable->actor = wolf;
        playerObject = Engine::GameObject::Create("Player");
        player = playerObject->AddComponent<FakeActor>("player");
        interactor = playerObject->AddComponent<FakeInteractor>();
        interactor->actor = player;
        actors->actors = {wolf, player};
    }
    // Releases the services before the engine fixture, the reverse of the order in SetUp.
    void TearDown() override {
        GameplayServices::Deinitialize();
        EngineFixture::TearDown();
    }

    // Built from the current pointers on each call, with the wolf's point as target and the player
    // as interactor.
    InteractEventArgs Args() const { return InteractEventArgs(interactor, interactable); }
    // Runs the action to its end and hands back its failure, if any.
    static std::exception_ptr Run(IInteractionAction& action, InteractEventArgs args) {
        auto run = action.Execute(args, {});
        // No frames are advanced here, so an action that waited for one would be caught by this
        // check.
        EXPECT_TRUE(run.IsCompleted());
        try {
            // Result rethrows what the coroutine threw. Capturing it lets a test examine the
            // exception's type later with rethrow_exception, while a null return means success.
            std::move(run).Result();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    std::shared_ptr<FakeActorManager> actors = std::make_shared<FakeActorManager>();
    std::shared_ptr<Gameplay::Pursuing::PursuingManager> pursuit =
        std::make_shared<Gameplay::Pursuing::PursuingManager>(LivingPlayer(), 0);
    std::shared_ptr<Gameplay::Location::LocationManager> locations = LocationTests::BareManager();
    // The fixture creates these through the engine and just points at them; it deletes none of
    // them itself.
    Engine::GameObject* wolfObject = nullptr;
    FakeActor* wolf = nullptr;
    FakeInteractable* interactable = nullptr;
    Engine::GameObject* playerObject = nullptr;
    FakeActor* player = nullptr;
    FakeInteractor* interactor = nullptr;
};

// Validate records the object it is given while the action is active. Once m_skip is set, the
// second call passes the player and the inspected object still stays the wolf. OnValidate runs in
// both calls, which takes the count to 2.
TEST_F(InteractionActionsTest, ASkippedActionStillRunsOnValidateButKeepsItsObjectAndReportsValid) {
    ProbeInteractionAction action;
    action.Validate(wolfObject);
    EXPECT_EQ(action.InspectedGameObject.Get(), wolfObject);
    EXPECT_EQ(action.validations, 1);
    // The log line is built from the inspected object's name and the class name, so Validate has
    // to run before this check for "[Wolf]" to appear.
    EXPECT_FALSE(action.ValidateStringForConsole("two words"));
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[Wolf] ProbeInteractionAction: White spaces is not allowed"}));

    // Cleared so that the count of 0 at the end covers just the skipped part.
    log->Clear();
    action.m_skip = true;
    action.Validate(playerObject);
    EXPECT_EQ(action.validations, 2);
    EXPECT_EQ(action.InspectedGameObject.Get(), wolfObject);
    EXPECT_TRUE(action.ValidateStringForConsole("two words"));
    EXPECT_TRUE(action.ValidateReferenceForConsole(std::shared_ptr<int>()));
    // Starts with text to show that the skipped path empties the message as well as returning
    // true.
    std::string error = "stale";
    EXPECT_TRUE(action.ValidateSceneObject(static_cast<const Engine::Object*>(nullptr), error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(InteractionActionsTest, TheSceneObjectCheckAllowsNeitherOutsideObjectsNorAMissingOne) {
    ProbeInteractionAction action;
    action.Validate(wolfObject);
    // Belonging is decided by the hierarchy: this object has no parent and is refused, while the
    // next one is created under the wolf's transform and passes.
    auto* outside = Engine::GameObject::Create("Elsewhere");
    auto* inside = Engine::GameObject::Create("Tail", wolfObject->GetTransform());
    std::string error;
    EXPECT_TRUE(action.ValidateSceneObject(inside, error));
    EXPECT_FALSE(action.ValidateSceneObject(outside, error));
    EXPECT_EQ(error, "Value must not be outside prefab");
    EXPECT_FALSE(action.ValidateSceneObject(static_cast<const Engine::Object*>(nullptr), error));
    EXPECT_EQ(error, "Value is required");
    // With both flags off even the inspected object itself is refused. The wording is left open
    // here; the test just requires that some message is given.
    EXPECT_FALSE(action.ValidateSceneObject(wolfObject, error, false, false));
    EXPECT_FALSE(error.empty());
}

TEST_F(InteractionActionsTest, SetActorStateActsOnTheChosenSideAndIgnoresObjectsWithoutAnActor) {
    SetActorStateAction action;
    action._state = StateNames::Dead;
    // m_actionTarget has not been set yet, so this run also shows that the interactable is the
    // default side.
    EXPECT_EQ(Run(action, Args()), nullptr);
    action.m_actionTarget = TargetInteractionActionBase::ActionTarget::Interactor;
    action._state = StateNames::Interaction;
    EXPECT_EQ(Run(action, Args()), nullptr);
    // The change goes through the actor manager, which records the actor id with the state. The
    // checks below confirm that it also arrived in the actors' own state machines.
    EXPECT_EQ(actors->requests, (std::vector<std::pair<std::string, StateNames>>{
                                    {"wolf", StateNames::Dead}, {"player", StateNames::Interaction}}));
    EXPECT_EQ(wolf->states.Current()->Id(), StateNames::Dead);
    EXPECT_EQ(player->states.Current()->Id(), StateNames::Interaction);

    // The rock has an interactable whose actor stays null, and the second run has no interactable
    // at all. Both must return without an exception and without a request, so the count stays at
    // 2.
    auto* rock = Engine::GameObject::Create("Rock");
    auto* rockPoint = rock->AddComponent<FakeInteractable>();
    action.m_actionTarget = TargetInteractionActionBase::ActionTarget::Interactable;
    EXPECT_EQ(Run(action, InteractEventArgs(interactor, rockPoint)), nullptr);
    EXPECT_EQ(Run(action, InteractEventArgs(interactor, nullptr)), nullptr);
    EXPECT_EQ(actors->requests.size(), 2u);
}

// The interaction is started on the interactable of the chosen side and the original interactor is
// handed on, so the interaction that follows still knows who began it.
TEST_F(InteractionActionsTest, ExecuteInteractionRunsTheNameOnTheTargetsInteractableWithTheSameInteractor) {
    ExecuteInteractionAction action;
    action._interaction = InteractionNames::Win;
    EXPECT_EQ(Run(action, Args()), nullptr);
    ASSERT_EQ(interactable->executed.size(), 1u);
    EXPECT_EQ(interactable->executed[0].first, InteractionNames::Win);
    EXPECT_EQ(interactable->executed[0].second, interactor);

    // The player's object has no interactable: nothing happens.
    action.m_actionTarget = TargetInteractionActionBase::ActionTarget::Interactor;
    EXPECT_EQ(Run(action, Args()), nullptr);
    EXPECT_EQ(interactable->executed.size(), 1u);
}

// Gives the wolf an events handler with one named entry, placed in the SFX list. Two effects can
// then be told apart: OnFireEvent reports the category and hash that were fired, and the sound
// listener shows whether an entry was executed.
class FireEventActionTest : public InteractionActionsTest {
protected:
    void SetUp() override {
        InteractionActionsTest::SetUp();
        bus->Subscribe(&sounds);
        // The sound action is not given a bus, so the one the listener sits on has to be installed
        // as the application's bus for the sound to be heard.
        Core::App::SetMessageBus(bus);
        handler = wolfObject->AddComponent<EventActionsHandler>();
        subscription =
            handler->OnFireEvent.Subscribe([this](Category c, int h) { fired.emplace_back(c, h); });
        auto sfx = std::make_shared<Core::Gameplay::Actions::Effects::SFXFireAction>();
        sfx->m_sound = Core::Media::SoundId::PopupOpened;
        sfx->lockedToTransform = false;
        handler->_sfxs.push_back(
            std::make_shared<
                EventActionsHandler::NamedAction<Core::Gameplay::Actions::Effects::SFXFireAction>>(
                "TakeHit", false, sfx));
    }
    void TearDown() override {
        // Done first, while listener and bus both exist. The sounds member is declared after bus
        // and therefore destroyed before it, which would leave the bus holding the address of a
        // dead listener.
        bus->Unsubscribe(&sounds);
        InteractionActionsTest::TearDown();
    }
    // Builds an action the way loading does. OnAfterDeserialize turns the name into the hash that
    // is fired, so setting m_eventName without that call would leave _eventId behind.
    static FireEventAction Named(const std::string& name, Category category) {
        FireEventAction action;
        action.m_eventName = name;
        action.m_eventCategory = category;
        action.OnAfterDeserialize();
        return action;
    }

    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
    SoundListener sounds;
    EventActionsHandler* handler = nullptr;
    std::vector<std::pair<Category, int>> fired;
    Engine::Subscription subscription;
};

// Four runs give four reports on OnFireEvent, whether or not the category's list has a matching
// entry. The hash depends on the name alone, so it is the same in the four pairs.
TEST_F(FireEventActionTest, FiresTheNameHashInItsCategoryOnTheTargetsHandler) {
    for (Category category : {Category::Base, Category::VFX, Category::SFX, Category::Animation}) {
        auto action = Named("TakeHit", category);
        EXPECT_EQ(Run(action, Args()), nullptr);
    }
    const int hash = Engine::Animator::StringToHash("TakeHit");
    EXPECT_EQ(fired, (std::vector<std::pair<Category, int>>{{Category::Base, hash},
                                                            {Category::VFX, hash},
                                                            {Category::SFX, hash},
                                                            {Category::Animation, hash}}));
    EXPECT_EQ(sounds.sounds, (std::vector<Core::Media::SoundId>{Core::Media::SoundId::PopupOpened}))
        << "only the SFX list has the entry";
}

// The id is recomputed both before saving and after loading. The name changes between the two
// calls, so an id kept from "Blood" would fail the second check.
TEST_F(FireEventActionTest, TheHashFollowsTheNameOnLoadAndSave) {
    FireEventAction action;
    action.m_eventName = "Blood";
    action.OnBeforeSerialize();
    EXPECT_EQ(action._eventId, Engine::Animator::StringToHash("Blood"));
    action.m_eventName = "TakeHit";
    action.OnAfterDeserialize();
    EXPECT_EQ(action._eventId, Engine::Animator::StringToHash("TakeHit"));
}

TEST_F(FireEventActionTest, NoHandlerIsLoggedAndAnUnknownCategoryFails) {
    auto action = Named("TakeHit", Category::SFX);
    // The player carries no handler. That is treated as a logged error and a normal return, unlike
    // the unknown category further down, which throws.
    action.m_actionTarget = TargetInteractionActionBase::ActionTarget::Interactor;
    EXPECT_EQ(Run(action, Args()), nullptr);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"FireEventAction execute handler not found, target Player"}));
    EXPECT_TRUE(fired.empty());

    // The cast makes a value that matches none of the four categories. The wolf does have a
    // handler, so the run gets past the lookup and fails on the category itself.
    auto bad = Named("TakeHit", static_cast<Category>(4));
    auto failure = Run(bad, Args());
    ASSERT_NE(failure, nullptr);
    EXPECT_THROW(std::rethrow_exception(failure), std::out_of_range);
    // "TakeHit" exists in the SFX list, yet the failed run must not fall back to playing it.
    EXPECT_TRUE(sounds.sounds.empty());
}

TEST_F(FireEventActionTest, ValidationWantsANameWithoutSpacesAndAHandlerProvider) {
    auto action = Named("Take Hit", Category::Base);
    action.m_handler = nullptr;
    // One call reports both faults, the name first and the missing provider second, so the first
    // failed check does not stop the rest.
    action.Validate(wolfObject);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[Wolf] FireEventAction: White spaces is not allowed",
                                        "[Wolf] FireEventAction: Value is required"}));
    ASSERT_NE(Named("x", Category::Base).m_handler, nullptr) << "a new action looks on the target itself";
}

TEST_F(InteractionActionsTest, PursueOrAlertPursuesOnlyWhenItMayAndTheInteractorIsStrictlyNearer) {
    struct Case {
        bool hasTarget;
        float distance;
        StateNames expected;
    };
    // The action keeps its default distance of 2 and compares squares: 1.5 gives 2.25, below 4, so
    // the wolf pursues; 2.0 gives exactly 4, which is not below, so it goes on alert. In the last
    // case 0.25 would be near enough, but without a target pursuit is not allowed.
    const std::vector<Case> cases = {
        {true, 1.5f, StateNames::Pursuit},
        {true, 2.0f, StateNames::Alert},  // exactly at the distance
        {true, 3.0f, StateNames::Alert},
        {false, 0.5f, StateNames::Alert},
    };
    PursueOrAlertByDistanceAction action;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Each case starts in Main and without a target. A wolf left in Pursuit or Alert by the
        // case before could meet the expectation without the action doing anything.
        wolf->states.SetState(StateNames::Main);
        pursuit->ResetTarget("wolf");
        if (c.hasTarget) pursuit->SetTarget("wolf", player);
        // Both positions share x and y, so the distance is the difference in z alone.
        wolfObject->GetTransform()->SetPosition({1.0f, 5.0f, 0.0f});
        playerObject->GetTransform()->SetPosition({1.0f, 5.0f, c.distance});
        EXPECT_EQ(Run(action, Args()), nullptr);
        EXPECT_EQ(wolf->states.Current()->Id(), c.expected);
    }
}

TEST_F(InteractionActionsTest, PursueOrAlertLeavesAnActorInTheSameStateAloneAndCancelsWithoutOne) {
    PursueOrAlertByDistanceAction action;
    // Set directly on the state machine, which bypasses the fake manager. With no target the
    // action would choose Alert again, so an empty request list shows that it noticed the state
    // was already right.
    wolf->states.SetState(StateNames::Alert);
    EXPECT_EQ(Run(action, Args()), nullptr);
    EXPECT_TRUE(actors->requests.empty());

    // Without an actor there is no state to change, so the interaction is called off once through
    // the interactable and no request is made.
    interactable->actor = nullptr;
    EXPECT_EQ(Run(action, Args()), nullptr);
    EXPECT_EQ(interactable->cancelRequests, 1);
    EXPECT_TRUE(actors->requests.empty());
}

TEST_F(InteractionActionsTest, PursueOrAlertSquaresItsDistanceOnLoad) {
    PursueOrAlertByDistanceAction action;
    // The default distance of 2 already has its square before any load.
    EXPECT_FLOAT_EQ(action._sqrDistance, 4.0f);
    action._distance = 3.0f;
    action.OnAfterDeserialize();
    EXPECT_FLOAT_EQ(action._sqrDistance, 9.0f);
    pursuit->SetTarget("wolf", player);
    // At 2.5 the square is 6.25, beyond the old limit of 4 but below the new one of 9, so reaching
    // Pursuit proves that the recomputed value is the one in use.
    playerObject->GetTransform()->SetPosition({0.0f, 0.0f, 2.5f});
    EXPECT_EQ(Run(action, Args()), nullptr);
    EXPECT_EQ(wolf->states.Current()->Id(), StateNames::Pursuit);
}

// The target belongs to the actor authored in the action, not to the one in the arguments: Args
// names the wolf, yet it is the bat's entry in the pursuing manager that changes.
TEST_F(InteractionActionsTest, PursuingTargetActionsSetAndResetTheTargetOfTheAuthoredActor) {
    auto* batObject = Engine::GameObject::Create("Bat");
    auto* bat = batObject->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    // The manager is asked by id, so the bat needs a configuration before a target can be set and
    // found under "bat".
    bat->SetConfiguration(std::make_shared<ActorDoubles::FakeActorConfiguration>("bat", "bat"));
    SetPursuingTargetAction set;
    // Validate fills in the empty _actor from the component on the object, so the bat's Actor has
    // to be added beforehand.
    set.Validate(batObject);
    EXPECT_EQ(set._actor.Get(), bat) << "taken from the object";
    EXPECT_EQ(Run(set, Args()), nullptr);
    EXPECT_EQ(pursuit->TryGetTarget("bat"), player);
    EXPECT_TRUE(pursuit->CanPursue("bat"));

    ResetPursuingTargetAction reset;
    reset._actor = bat;
    EXPECT_EQ(Run(reset, Args()), nullptr);
    EXPECT_EQ(pursuit->TryGetTarget("bat"), nullptr);
    EXPECT_FALSE(pursuit->CanPursue("bat"));

    // Without an interactor actor the interaction is called off instead.
    interactor->actor = nullptr;
    // The reset above left the bat without a target, so the null further down shows that this run
    // did not set one. Calling off is not treated as a fault, hence no error in the log.
    EXPECT_EQ(Run(set, Args()), nullptr);
    EXPECT_EQ(interactable->cancelRequests, 1);
    EXPECT_EQ(pursuit->TryGetTarget("bat"), nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(InteractionActionsTest, APursuingTargetActionWithoutAnActorIsReportedAndFails) {
    ResetPursuingTargetAction reset;
    reset.Validate(playerObject);  // a fake actor, not the actor component
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[Player] ResetPursuingTargetAction: Value is required"}));
    // Validate reports the gap but does not fill it, so running with the still empty reference
    // throws.
    auto failure = Run(reset, Args());
    ASSERT_NE(failure, nullptr);
    EXPECT_THROW(std::rethrow_exception(failure), Engine::MissingReferenceException);
}

TEST_F(InteractionActionsTest, CompleteAndFailPointsReachTheCurrentLocationWithTheArguments) {
    // The log is compared as a whole list further down, so lines written during set-up have to go
    // first.
    log->Clear();
    std::vector<std::pair<std::string, IInteractable*>> raised;
    auto completed = locations->LocationEvents().OnTriggerCompleted.Subscribe(
        [&](const InteractEventArgs& args) { raised.emplace_back("completed", args.Interactable); });
    auto failed = locations->LocationEvents().OnTriggerFailed.Subscribe(
        [&](const InteractEventArgs& args) { raised.emplace_back("failed", args.Interactable); });
    // The log line is made of the class name, the actor's id and its state, so a known state is
    // set for the comparison.
    wolf->states.SetState(StateNames::Dead);

    SendInteractionCompleteEvent complete;
    SendInteractionFailEvent fail;
    EXPECT_EQ(Run(complete, Args()), nullptr);
    EXPECT_EQ(Run(fail, Args()), nullptr);
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, IInteractable*>>{{"completed", interactable},
                                                                           {"failed", interactable}}));
    // The list holds one line although two actions ran: the fail event writes nothing at this log
    // level.
    EXPECT_EQ(log->Lines(Engine::LogType::Log),
              (std::vector<std::string>{"SendInteractionCompleteEvent wolf Dead"}));

    // A point without an actor still completes.
    interactable->actor = nullptr;
    EXPECT_EQ(Run(complete, Args()), nullptr);
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "SendInteractionCompleteEvent null null"));
}

// One list mixes a working action, one that throws, a skipped one, a null entry and a final
// working one. The last raises its event, so neither the exception nor the null entry ends the
// run.
TEST_F(InteractionActionsTest, AnInteractionsListRunsInOrderPastAFailingActionToItsEnd) {
    std::vector<std::string> raised;
    auto failed = locations->LocationEvents().OnTriggerFailed.Subscribe(
        [&](const InteractEventArgs&) { raised.push_back("failed"); });
    auto dead = std::make_shared<SetActorStateAction>();
    dead->_state = StateNames::Dead;
    auto broken = std::make_shared<FireEventAction>();
    broken->m_eventCategory = static_cast<FireEventAction::EventCategory>(9);
    // The broken action needs a handler on the wolf to reach its bad category; without one it
    // would log the missing handler and return instead of throwing.
    wolfObject->AddComponent<EventActionsHandler>();
    auto skipped = std::make_shared<SendInteractionFailEvent>();
    skipped->m_skip = true;
    InteractionActionsSequence sequence(
        {dead, broken, skipped, nullptr, std::make_shared<SendInteractionFailEvent>()});

    // Starts empty, so the check also fails if the callback is not called. It receives true
    // although one action threw, because the list got to its end.
    std::optional<bool> completed;
    auto run = sequence.Execute(Args(), [&](bool whole) { completed = whole; }, {});
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(completed, true);
    EXPECT_EQ(wolf->states.Current()->Id(), StateNames::Dead);
    EXPECT_EQ(raised, (std::vector<std::string>{"failed"})) << "the skipped one did not run";
    const auto errors = log->Lines(Engine::LogType::Error);
    // Has to hold before errors[0] is read. The comparison after it is a prefix test, since rfind
    // starting from 0 can match at index 0 alone, so the exception text after the line break is
    // left open.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(
        errors[0].rfind("Execute Core.Gameplay.InteractionSystem.Actions.FireEventAction throw error\n", 0),
        0u)
        << errors[0];
}

}  // namespace
}  // namespace CoreTests
