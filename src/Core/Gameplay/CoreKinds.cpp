/*
 * Tells the scene loader how to build this layer's classes from JSON: under each kind name it
 * records the class, the interface it stands behind and the keys that fill its members.
 * RegisterCoreKinds is the way in and also runs RegisterActorKinds and RegisterInteraction.
 * Registration only records; the reading functions run later, when a value of the kind is read.
 * They take plain values at once but pass lookups of other scene objects to context.Defer along
 * with references to the holder, so a holder must stay at its address until those steps have run.
 */
#include "Core/Gameplay/CoreKinds.h"

#include "Core/Animation/Ragdoll.h"
#include "Core/BuildFlavours/BuildFlavourMarkers.h"
#include "Core/Effects/EffectsController.h"
#include "Core/Effects/FogZones.h"
#include "Core/Effects/VisualEffects.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/Actions/CharacterActions.h"
#include "Core/Gameplay/Actions/Effects/EffectActions.h"
#include "Core/Gameplay/Actions/Effects/InteractionEffectActions.h"
#include "Core/Gameplay/Actions/Effects/SFXFireAction.h"
#include "Core/Gameplay/Actions/Effects/VFXSpawnAction.h"
#include "Core/Gameplay/Actions/ObjectActions.h"
#include "Core/Gameplay/Actions/PlayAnimationAction.h"
#include "Core/Gameplay/Actions/TimeActions.h"
#include "Core/Gameplay/ActorChangers/RandomIdleAnimationBehaviour.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ActorSystem/ActorLocalChanger.h"
#include "Core/Gameplay/Conditions/Conditions.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Core/Gameplay/EventActionSystem/EventHandleRepeater.h"
#include "Core/Gameplay/EventActionSystem/EventHandlerProviders.h"
#include "Core/Gameplay/EventActionSystem/MonoEventHandler.h"
#include "Core/Gameplay/Fields/ActorConfigProviders.h"
#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"
#include "Core/Gameplay/Fields/TargetPointProviders.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Core/Gameplay/GameplaySystem/Actions/Effects/GameplayEffectActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/Effects/TagEffectActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/LocationGameplayActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/MoveToInteractionAction.h"
#include "Core/Gameplay/GameplaySystem/Actions/OnlineRoomActivityAction.h"
#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Core/Gameplay/Impact/Impactable.h"
#include "Core/Gameplay/Impact/Impactor.h"
#include "Core/Gameplay/Impact/RaycastPositioner.h"
#include "Core/Gameplay/InteractionSystem/Actions/ActorInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractableTemplateVisuals.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractionEventActions.h"
#include "Core/Gameplay/InteractionSystem/Actions/TagInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Gameplay/NavmeshTeleportSystem/NavmeshTeleportBehaviour.h"
#include "Core/Gameplay/ObservationSystem/FieldOfView.h"
#include "Core/Gameplay/ObservationSystem/IObserverInteractable.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/ObservationSystem/Observation.h"
#include "Core/Gameplay/ObservationSystem/RaycastField.h"
#include "Core/Gameplay/States/Movement/FlyingForwardMovementStateHandler.h"
#include "Core/Gameplay/States/Movement/FlyingToCameraMovementStateHandler.h"
#include "Core/Gameplay/States/Movement/LookAtPlayerControllerStateHandler.h"
#include "Core/Gameplay/States/Movement/NavMeshMovementStateHandlers.h"
#include "Core/Gameplay/States/State.h"
#include "Core/Gameplay/States/StateHandlers.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Core/Graphics/BenchmarkFramerateTest.h"
#include "Core/Media/AudioManager.h"
#include "Core/Media/PlayerMusicZone.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Core/Transition/AnimatorTransition.h"
#include "Core/Transition/MonoTransition.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Engine/Event.h"
#include "Engine/Renderer.h"
#include "Engine/World/KindFields.h"

namespace Core::Gameplay {

namespace {

using Engine::World::KindRegistry;
using InteractionSystem::InteractionNames;
using InteractionSystem::InteractionType;

// The actions of a sequence its holder owns, written as the holder's own "_actions" list.
template <class T>
void ReadSequence(T& holder, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
    // The JSON list goes straight into the sequence the holder already has, so authored data does
    // not name an ActionsSequence of its own. The pointer is followed as it is, so T must have
    // created its _sequence before its fields are read.
    Engine::World::ReadValue(holder._sequence->_actions, value, context);
}

// A fog look written in place, as the FogSettings kind.
template <class T>
void ReadFog(T& holder, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
    // The look is read through a temporary shared pointer, the form in which registered kinds are
    // read, although the holder stores its FogSettings by value. The kind itself is registered
    // near the top of RegisterCoreKinds.
    std::shared_ptr<Core::Effects::FogSettings> fog;
    Engine::World::ReadValue(fog, value, context);
    // The look is copied, so holders do not share one: changing the fog of one CameraFogZone
    // leaves the others alone. If reading leaves the pointer null, the holder gets a default-made
    // FogSettings, which also replaces whatever look it was constructed with.
    holder._fogSettings = fog ? *fog : Core::Effects::FogSettings{};
}

// The actor states by their names.
std::vector<std::pair<std::string, States::StateNames>> StateNamesTable() {
    // The enum is walked by number from 0 up to and including Ready, here and in ReadStateList.
    // Ready therefore has to stay the highest state: one numbered above it would be absent from
    // this table and would be reported as unknown in a list. The table is built anew for each
    // registration that asks for it, and its order is the numeric order of the states.
    std::vector<std::pair<std::string, States::StateNames>> names;
    for (int state = 0; state <= static_cast<int>(States::StateNames::Ready); ++state)
        names.emplace_back(States::ToString(static_cast<States::StateNames>(state)),
                           static_cast<States::StateNames>(state));
    return names;
}

// A list of actor states by their names.
void ReadStateList(std::vector<States::StateNames>& out, const Engine::JsonNode& value,
                   Engine::World::LoadContext&) {
    // Reading replaces the list instead of extending it, so states set by a constructor do not
    // survive next to the authored ones. An empty JSON list therefore leaves an empty vector.
    out.clear();
    for (const auto& element : value.Elements()) {
        const auto name = element.template As<std::string>();
        bool known = false;
        // Searches the same range as StateNamesTable, comparing the spelling that States::ToString
        // gives, so the match is exact, letter case included. The known flag ends the search at
        // the first hit, which keeps one authored name to one stored state. A name written twice
        // in the JSON is still stored twice, as nothing here removes duplicates.
        for (int state = 0; state <= static_cast<int>(States::StateNames::Ready) && !known; ++state)
            if (States::ToString(static_cast<States::StateNames>(state)) == name) {
                out.push_back(static_cast<States::StateNames>(state));
                known = true;
            }
        // Raised on the element, not on the whole list, so the report belongs to the one entry
        // that is wrong. States read before it are already in the vector at this point.
        if (!known) element.Fail("unknown state '" + name + "'");
    }
}

// Fits ReadStateList to the setter signature for classes whose list is called _states; the two
// state filters use it. State keeps its list in _lockTransitions, so it calls ReadStateList from a
// lambda of its own.
template <class T>
void ReadStates(T& holder, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
    ReadStateList(holder._states, value, context);
}

// An editor-wired event: each entry calls a method of its target, {"target": ref, "method": name} (and
// "argument" for GameObject.SetActive). The calls stay wired for the event's life.
void ReadCalls(Engine::Event<>& event, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
    // Each entry is handled in two stages: the method name, and the argument where there is one,
    // are read in this loop, while the target is looked up in a deferred step. The subscriptions
    // are thus made when the deferred steps run, and until then the event has none of these calls
    // wired.
    for (const auto& call : value.Elements()) {
        const auto method = call["method"].As<std::string>();
        // A copy of the node, which the deferred lambdas capture by value. The call variable
        // belongs to one pass of the loop and is gone by the time a deferred step runs, so a
        // reference to it must not be captured.
        const auto target = call["target"];
        if (method == "GameObject.SetActive") {
            // Read here and not in the deferred step, so a missing or mistyped argument shows up
            // while the entry itself is being read. The subscription then keeps the plain bool and
            // no longer needs the JSON.
            const bool active = call["argument"].As<bool>();
            // The event and the context are captured by reference. The event is a member of the
            // component being loaded, so that component must neither move nor be destroyed before
            // this step has run, and the context must live as long.
            context.Defer([&event, &context, target, active] {
                const Engine::Ref<Engine::GameObject> object(context.Resolve(target));
                event
                    .Subscribe([object, active] {
                        // The subscription outlives the loading, so it holds a Ref and asks it
                        // again at each firing. When Get gives null the call is skipped and the
                        // event's other subscribers are unaffected; a raw pointer kept here could
                        // outlive its object.
                        if (auto* o = object.Get()) o->SetActive(active);
                    })
                    .Release();
            });
        } else if (method == "RollingSkullsFX.Activate" || method == "RollingSkullsFX.Deactivate") {
            // One flag serves both names. ends_with is case-sensitive, and Deactivate ends in a
            // small-letter activate, so RollingSkullsFX.Deactivate gives false and
            // RollingSkullsFX.Activate gives true. Only these two full names reach the branch.
            const bool activate = method.ends_with("Activate") && !method.ends_with("Deactivate");
            context.Defer([&event, &context, target, activate] {
                // The JSON refers to a scene object, but the call needs the RollingSkullsFX on it,
                // so the resolved object is narrowed once, in the deferred step. The subscription
                // then keeps a Ref to the component and not to its object.
                const Engine::Ref<Core::Effects::RollingSkullsFX> fx(
                    Engine::World::AsReferenced<Core::Effects::RollingSkullsFX>(context.Resolve(target),
                                                                                target));
                event
                    .Subscribe([fx, activate] {
                        if (auto* row = fx.Get()) activate ? row->Activate() : row->Deactivate();
                    })
                    .Release();
            });
        } else {
            // The methods that can be called are just the ones named in the branches above; there
            // is no lookup by name at run time. Wiring another method takes a new branch, and
            // until it exists the name is refused here, before anything is deferred for that
            // entry.
            call["method"].Fail("no method '" + method + "' to call");
        }
    }
}

// A behaviour of a referenced object by its kind: {"ref": ..., "component": kind}.
template <class T>
auto ReadBehaviour(const KindRegistry& registry) {
    // Builds a setter that remembers the registry by reference. The setter is itself stored in
    // that registry, so the registry has to stay where it is for as long as kinds are read from
    // it.
    return [&registry](T& action, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
        // The component's kind is looked up when a value is read, not when the action is
        // registered. That lets an action name a kind that is registered after it:
        // DisableBehaviourAction can refer to AudioManager, which RegisterCoreKinds adds much
        // later. Only a pointer to the registry's entry is kept, so the entry must still be in
        // place when the deferred step runs.
        const auto* kind = &registry.Find(value["component"].As<std::string>());
        // The object and its components are looked up in a deferred step, as the scene may still
        // be under construction while the action is read. The action is captured by reference and
        // must be alive at the same address then; value and kind are captured by copy.
        context.Defer([&action, &context, value, kind] {
            auto* object = context.Resolve(value);
            // typeid on the dereferenced component gives its run-time class, and the comparison is
            // for that exact class. A component derived from the named kind does not match, which
            // a dynamic_cast would have let through. If the object carries several of the same
            // kind, the first one in GetComponents order is taken.
            for (auto* component : object->GetComponents<Engine::Component>())
                if (typeid(*component) == *kind->type) {
                    action.m_behaviour = component;
                    return;
                }
            // Reached only when no component matched, since a match returns from the lambda. The
            // message uses the object's name and the kind's registered name, which is the spelling
            // the author wrote.
            value.Fail("object '" + object->Name() + "' has no " + kind->name);
        });
    };
}

// The material of the renderer on the referenced object.
template <class T>
void ReadRendererMaterial(T& holder, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
    // Authored data points at an object with a renderer, not at a material, so the material can be
    // fetched only once that object can be resolved. It is taken a single time: if the renderer is
    // given another material afterwards, the holder goes on with the one found here. T must have a
    // _bloodMat member.
    context.Defer([&holder, &context, value] {
        holder._bloodMat =
            Engine::World::AsReferenced<Engine::Renderer>(context.Resolve(value), value)->SharedMaterial();
    });
}

// The actors and what they are made of: their states and handlers, eyes, pursuit, battles and ragdolls.
void RegisterActorKinds(KindRegistry& registry) {
    using ActorSystem::Actor;
    using Engine::World::ReferenceAs;
    using InteractionSystem::Interactable;
    // Starts a chain of nested kinds: the actor holds a states controller, the controller holds
    // State entries, and each State holds handlers. The kinds for those levels follow in that
    // order, with the second template argument naming the interface that a concrete class is
    // registered under.
    registry.Component<Actor>("Actor")
        .Field("_states", &Actor::_states)
        .Field("_viewPoint", &Actor::_viewPoint);
    registry.Object<States::StatesController, States::IStatesController>("StatesController")
        .Enum("_default", &States::StatesController::_default, StateNamesTable())
        .Field("_states", &States::StatesController::_states);
    // Two of its keys use state names, but by different routes: _name is a single value and can go
    // through the shared table, while _lockTransitions is a list and needs ReadStateList. Both
    // cover the same range of states, so a name accepted by one is accepted by the other.
    registry.Object<States::State, States::IState>("State")
        .Enum("_name", &States::State::_name, StateNamesTable())
        .Setter("_lockTransitions",
                [](States::State& state, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
                    ReadStateList(state._lockTransitions, value, context);
                })
        .Field("_handlers", &States::State::_handlers);
    // This handler owns two sequences, _enterSequence and _exitSequence, so ReadSequence, which
    // expects one member called _sequence, cannot be used. Each setter fills the list inside the
    // sequence that the handler already has, and both sequences must exist before the fields are
    // read.
    registry
        .Object<States::StateChangeEventActionHandler, States::IStateHandler>("StateChangeEventActionHandler")
        .Setter("_enterSequence",
                [](States::StateChangeEventActionHandler& handler, const Engine::JsonNode& value,
                   Engine::World::LoadContext& context) {
                    Engine::World::ReadValue(handler._enterSequence->_actions, value, context);
                })
        .Setter("_exitSequence", [](States::StateChangeEventActionHandler& handler,
                                    const Engine::JsonNode& value, Engine::World::LoadContext& context) {
            Engine::World::ReadValue(handler._exitSequence->_actions, value, context);
        });
    using States::Movement::BaseAsyncMovementStateHandler;
    // Adds the keys that the movement handlers below inherit from BaseAsyncMovementStateHandler.
    // The parameter is auto because each handler has its own builder type, and the members are
    // named through the base class, so one lambda serves all three uses. A key added here appears
    // on each of these handlers at once.
    const auto movement = [](auto kind) {
        kind.Setter("_interactable", ReferenceAs<Interactable>(&BaseAsyncMovementStateHandler::_interactable))
            .Field("_animator", &BaseAsyncMovementStateHandler::_animator)
            .Field("_pauseOnGamePause", &BaseAsyncMovementStateHandler::_pauseOnGamePause);
        // The builder is handed back so that the caller can go on chaining the keys that belong to
        // its own class.
        return kind;
    };
    using States::Movement::NavMeshMovementStateHandler;
    // Keys repeat the member names of each class letter by letter, and the classes differ: the
    // agent is m_navMeshAgent here but _navMeshAgent in NavMeshPursueStateHandler, and the target
    // point differs in the same way. Data copied from one handler to the other needs its keys
    // changed.
    movement(
        registry.Object<NavMeshMovementStateHandler, States::IStateHandler>("NavMeshMovementStateHandler"))
        .Field("m_navMeshAgent", &NavMeshMovementStateHandler::m_navMeshAgent)
        .Field("m_targetPoint", &NavMeshMovementStateHandler::m_targetPoint);
    using States::Movement::LookAtPlayerControllerStateHandler;
    movement(registry.Object<LookAtPlayerControllerStateHandler, States::IStateHandler>(
                 "LookAtPlayerControllerStateHandler"))
        .Field("m_rotationSpeed", &LookAtPlayerControllerStateHandler::m_rotationSpeed)
        .Field("m_lookTransform", &LookAtPlayerControllerStateHandler::m_lookTransform);
    using States::Movement::NavMeshPursueStateHandler;
    movement(registry.Object<NavMeshPursueStateHandler, States::IStateHandler>("NavMeshPursueStateHandler"))
        .Setter("_actor", ReferenceAs<Actor>(&NavMeshPursueStateHandler::_actor))
        .Field("_navMeshAgent", &NavMeshPursueStateHandler::_navMeshAgent)
        .Field("_selectTargetDelay", &NavMeshPursueStateHandler::_selectTargetDelay)
        .Field("_targetPoint", &NavMeshPursueStateHandler::_targetPoint);
    // One of two target point providers, both registered under ITargetPoint. This one is given
    // only a pair of distances, stored as written, while the pursuit one that follows needs a
    // reference to its actor.
    registry.Object<Fields::RandomTargetPointProvider, Fields::ITargetPoint>("RandomTargetPointProvider")
        .Field("m_minDistance", &Fields::RandomTargetPointProvider::m_minDistance)
        .Field("m_maxDistance", &Fields::RandomTargetPointProvider::m_maxDistance);
    registry.Object<Fields::PursuitTargetPointProvider, Fields::ITargetPoint>("PursuitTargetPointProvider")
        .Setter("_actor", ReferenceAs<Actor>(&Fields::PursuitTargetPointProvider::_actor));
    registry.Object<Fields::ActorConfigRewardProvider, Fields::IItemsValue>("ActorConfigRewardProvider")
        .Setter("actor", ReferenceAs<Actor>(&Fields::ActorConfigRewardProvider::actor));
    // Items by their ids: [{"id": "gold", "count": 10}].
    registry.Object<Fields::ItemsValue, Fields::IItemsValue>("ItemsValue")
        .Setter("m_items", [](Fields::ItemsValue& items, const Engine::JsonNode& value,
                              Engine::World::LoadContext& context) {
            // The authored list replaces any earlier items. Entries are appended without merging
            // equal ids: gold with count 10 followed by gold with count 5 gives two entries, not
            // one of 15. Both keys are read with the indexing form, unlike optional keys elsewhere
            // in these readers, which use Optional or Get with a default.
            items.m_items.clear();
            for (const auto& element : value.Elements()) {
                std::int32_t count = 0;
                Engine::World::ReadValue(count, element["count"], context);
                items.m_items.emplace_back(element["id"].As<std::string>(), count);
            }
        });
    registry
        .Object<Fields::ActorConfigCharacterStatsProvider, Fields::ICharacterStatsValue>(
            "ActorConfigCharacterStatsProvider")
        .Setter("m_actor", ReferenceAs<Actor>(&Fields::ActorConfigCharacterStatsProvider::m_actor));
    registry
        .Object<Fields::PredefinedBattlePositionValue, Fields::IBattlePositionValue>(
            "PredefinedBattlePositionValue")
        .Field("_positionContainer", &Fields::PredefinedBattlePositionValue::_positionContainer);
    namespace Observation = ObservationSystem;
    registry.Component<Observation::Observer>("Observer")
        .Field("m_fieldOfView", &Observation::Observer::m_fieldOfView)
        .Setter("m_interactable", ReferenceAs<Interactable>(&Observation::Observer::m_interactable));
    // Distance and angle go through SetDistance and SetAngle, whereas the view point and the
    // raycast are written straight into their members. Turning the two properties into plain
    // fields would bypass whatever the setters do with the value.
    registry.Object<Observation::FieldOfView, Observation::IFieldOfView>("FieldOfView")
        .Field("m_viewPoint", &Observation::FieldOfView::m_viewPoint)
        .Field("m_raycast", &Observation::FieldOfView::m_raycast)
        .Property("m_distance", &Observation::FieldOfView::SetDistance)
        .Property("m_angle", &Observation::FieldOfView::SetAngle);
    registry.Object<Observation::TransformViewPoint, Observation::IViewPoint>("TransformViewPoint")
        .Field("m_transform", &Observation::TransformViewPoint::m_transform)
        .Field("_offset", &Observation::TransformViewPoint::_offset);
    registry.Object<Observation::RaycastField, Observation::IRaycastField>("RaycastField");
    namespace Actions = InteractionSystem::Actions;
    // This class, an interaction action, takes the short name SetActorStateAction. A second class
    // of that name, an IAction, is registered in RegisterCoreKinds under its full dotted name, so
    // the short one in authored data means this class.
    registry
        .Object<Actions::SetActorStateAction, InteractionSystem::IInteractionAction>("SetActorStateAction")
        .Enum("_state", &Actions::SetActorStateAction::_state, StateNamesTable());
    // The squared distance follows the distance, as after an editor load.
    registry
        .Object<Actions::PursueOrAlertByDistanceAction, InteractionSystem::IInteractionAction>(
            "PursueOrAlertByDistanceAction")
        .Setter("_distance", [](Actions::PursueOrAlertByDistanceAction& action, const Engine::JsonNode& value,
                                Engine::World::LoadContext&) {
            // The order matters: OnAfterDeserialize works from the member, so the new distance has
            // to be stored first. With an authored 5 the squared value becomes 25; with the two
            // lines swapped it would still come from the previous distance. A plain Field would
            // leave out the second step altogether.
            action._distance = value.As<float>();
            action.OnAfterDeserialize();
        });
    // This action and SetPursuingTargetAction take their actor through a member of their common
    // base, PursuingTargetActionBase. The key is therefore the same for both, and a rename in the
    // base has to be followed in both registrations.
    registry
        .Object<Actions::ResetPursuingTargetAction, InteractionSystem::IInteractionAction>(
            "ResetPursuingTargetAction")
        .Field("_actor", &Actions::PursuingTargetActionBase::_actor);
    registry
        .Object<Actions::SetPursuingTargetAction, InteractionSystem::IInteractionAction>(
            "SetPursuingTargetAction")
        .Field("_actor", &Actions::PursuingTargetActionBase::_actor);
    registry.Component<Core::Animation::Ragdoll>("Ragdoll")
        .Field("_rigidbodies", &Core::Animation::Ragdoll::_rigidbodies)
        .Field("_colliders", &Core::Animation::Ragdoll::_colliders)
        .Field("_animator", &Core::Animation::Ragdoll::_animator);
    // The namespace is written out in full because Actions, inside this function, is an alias for
    // InteractionSystem::Actions. A bare Actions::PlayRagdollAction would be looked up among the
    // interaction actions. Outside this function the bare name means Core::Gameplay::Actions, as
    // in the EventActionsHandler registration.
    registry
        .Object<Core::Gameplay::Actions::PlayRagdollAction, Core::Gameplay::Actions::IAction>(
            "PlayRagdollAction")
        .Field("m_ragdoll", &Core::Gameplay::Actions::PlayRagdollAction::m_ragdoll)
        .Field("m_lifetime", &Core::Gameplay::Actions::PlayRagdollAction::m_lifetime)
        .Field("m_awaitCompletion", &Core::Gameplay::Actions::PlayRagdollAction::m_awaitCompletion);
    using ActorChangers::RandomIdleAnimationBehaviour;
    registry.Component<RandomIdleAnimationBehaviour>("RandomIdleAnimationBehaviour")
        .Field("animator", &RandomIdleAnimationBehaviour::animator)
        .Field("randomIdleAnimsCount", &RandomIdleAnimationBehaviour::randomIdleAnimsCount)
        .Field("minIdleSwitchTime", &RandomIdleAnimationBehaviour::minIdleSwitchTime)
        .Field("maxIdleSwitchTime", &RandomIdleAnimationBehaviour::maxIdleSwitchTime);
}

// The named entries of an event handler's list: each {"_id": name, "_single": flag, body: ...}.
std::vector<Engine::JsonNode> NamedEntries(const Engine::JsonNode& value, const std::string& body) {
    // Entries of an event handler's lists are read by hand and not as a registered kind, so their
    // keys are checked here. The body parameter is the one extra key allowed: with _action, an
    // entry that holds _actions is refused, and the other way round. All entries are checked
    // before the caller reads the first. Only surplus keys are caught; a missing _id shows up when
    // the caller asks for it.
    const auto entries = value.Elements();
    for (const auto& entry : entries)
        for (const auto& [key, field] : entry.Members())
            if (key != "_id" && key != "_single" && key != body) field.Fail("unknown field '" + key + "'");
    // Hands back the very list that was checked, so callers loop over it directly and need not
    // call Elements again.
    return entries;
}

// A handler's list of named single actions ({"_action": {"kind": ...}}, a new one of its type when left out).
template <class Action, auto List>
void ReadNamedActions(EventActionSystem::EventActionsHandler& handler, const Engine::JsonNode& value,
                      Engine::World::LoadContext& context) {
    using Entry = EventActionSystem::EventActionsHandler::NamedAction<Action>;
    // List is a pointer to one of the handler's members, given as a template argument. That makes
    // each instantiation an ordinary function with the setter signature, so its address can be
    // registered for _vfxs, _sfxs and _animations without a wrapping lambda. Action has to be the
    // type held by the entries of that same list.
    auto& list = handler.*List;
    // Cleared before the entries are checked, so the authored list replaces the earlier one
    // completely, and an empty JSON list leaves the handler with none.
    list.clear();
    for (const auto& entry : NamedEntries(value, "_action")) {
        // The action is made before the JSON is looked at, so an entry without _action still gets
        // a default-made one and not a null pointer. When the key is present, ReadValue is given
        // that same pointer to fill or replace.
        auto action = std::make_shared<Action>();
        if (auto authored = entry.Optional("_action")) Engine::World::ReadValue(action, *authored, context);
        // The _id is demanded, while _single falls back to false when left out. The pointer is
        // moved into the new entry, so action is empty afterwards and must not be used again in
        // this pass.
        list.push_back(std::make_shared<Entry>(entry["_id"].As<std::string>(), entry.Get("_single", false),
                                               std::move(action)));
    }
}

// Covers the interactable itself and the entries of its action list. RegisterCoreKinds calls it
// last, after kinds that already refer to Interactable; that works because those registrations use
// the C++ class and not its registered name.
void RegisterInteraction(KindRegistry& registry) {
    // The type is authored as one of the names in this table, so a new InteractionType cannot be
    // written in scene data until it has a row here. The names stand apart from the numbers, and
    // renumbering the enum leaves authored data readable.
    registry.Component<InteractionSystem::Interactable>("Interactable")
        .Enum("_type", &InteractionSystem::Interactable::_type,
              {{"General", InteractionType::General},
               {"Item", InteractionType::Item},
               {"Battle", InteractionType::Battle},
               {"Victim", InteractionType::Victim},
               {"Animal", InteractionType::Animal},
               {"Leaves", InteractionType::Leaves},
               {"Destroyable", InteractionType::Destroyable}})
        .Field("_interactionActions", &InteractionSystem::Interactable::_interactionActions)
        .Field("_visual", &InteractionSystem::Interactable::_visual)
        .Setter("_actor",
                Engine::World::ReferenceAs<ActorSystem::Actor>(&InteractionSystem::Interactable::_actor));
    // One entry of an interactable: its interaction, filters and action list.
    using Entry = InteractionSystem::Interactable::Action;
    // The class is the nested Interactable::Action, but its registered name is InteractableAction,
    // and that is the name authored data has to use. No interface is given, since the entry is
    // used as its own class. As with _type, an interaction becomes available to authors only
    // through a row in the table.
    registry.Object<Entry>("InteractableAction")
        .Enum("_id", &Entry::_id,
              {{"Select", InteractionNames::Select},
               {"Interact", InteractionNames::Interact},
               {"Deselect", InteractionNames::Deselect},
               {"Break", InteractionNames::Break},
               {"Win", InteractionNames::Win},
               {"Lose", InteractionNames::Lose},
               {"In", InteractionNames::In},
               {"Stay", InteractionNames::Stay},
               {"Out", InteractionNames::Out},
               {"OnTarget", InteractionNames::OnTarget},
               {"Manual", InteractionNames::Manual},
               {"Battle", InteractionNames::Battle}})
        .Field("_filters", &Entry::_filters)
        .Setter("_actions",
                [](Entry& entry, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
                    // The authored _actions key has no member of the same name on the entry: it
                    // fills the list inside the sequence the entry owns. The entry must therefore
                    // have its sequence from construction on.
                    Engine::World::ReadValue(entry._sequence->_actions, value, context);
                });
}

}  // namespace

// Registers the kinds in one pass and needs to run before any of them is read. The services
// argument is used only during the call: each factory that needs one copies the member it wants
// into its lambda. What those members refer to must still be usable whenever an action is made
// later, which can be long after this function has returned.
void RegisterCoreKinds(KindRegistry& registry, const CoreKindServices& services) {
    // A kind with no chained calls, like the three here, is known by its name alone and has no
    // authored members. Exposing a member means chaining it at the registration, under the key
    // that the scene data is to use.
    registry.Component<Core::BuildFlavours::DestroyOnAwake>("DestroyOnAwake");
    registry.Component<Core::BuildFlavours::DestroyOnDevelopment>("DestroyOnDevelopment");
    registry.Component<Core::BuildFlavours::DestroyOnProduction>("DestroyOnProduction");
    // Registered without an interface because the fog holders use the class itself. ReadFog reads
    // this kind for the effects controller, the camera effect and the fog zone, so a key added
    // here becomes available in all of those places.
    registry.Object<Core::Effects::FogSettings>("FogSettings")
        .Field("fogColor", &Core::Effects::FogSettings::fogColor)
        .Field("fogDensity", &Core::Effects::FogSettings::fogDensity);
    // A location's own effects: the fog it puts back when a fog zone lets go.
    registry.Object<Core::Effects::EffectsController, Core::Effects::IEffectsController>("EffectsController")
        .Setter("_fogSettings", ReadFog<Core::Effects::EffectsController>);
    registry.Component<Core::Effects::CameraFogEffect>("CameraFogEffect")
        .Setter("_fogSettings", ReadFog<Core::Effects::CameraFogEffect>)
        .Field("_camera", &Core::Effects::CameraFogEffect::_camera);
    registry.Component<Core::Effects::CameraFogZone>("CameraFogZone")
        .Setter("_fogSettings", ReadFog<Core::Effects::CameraFogZone>)
        .Field("_transitionTime", &Core::Effects::CameraFogZone::_transitionTime)
        .Field("_abortOnExit", &Core::Effects::CameraFogZone::_abortOnExit);
    // Unlike the camera effect and the zone above, the timeline takes colour and density as two
    // separate keys of its own, with no nested fog look. ReadFog is not involved, so its fallback
    // to a default look does not apply here.
    registry.Component<Core::Effects::FogTimeline>("FogTimeline")
        .Field("_fogColor", &Core::Effects::FogTimeline::_fogColor)
        .Field("_fogDensity", &Core::Effects::FogTimeline::_fogDensity)
        .Field("_abortOnExit", &Core::Effects::FogTimeline::_abortOnExit);
    // The class lives among the effects but is registered as an interaction action, not as an
    // IAction. These are two separate interfaces, and a class that implements one cannot stand
    // where the other is asked for.
    registry
        .Object<Core::Effects::ActivateFXAction, Core::Gameplay::InteractionSystem::IInteractionAction>(
            "ActivateFXAction")
        .Field("_fx", &Core::Effects::ActivateFXAction::_fx)
        .Field("_activate", &Core::Effects::ActivateFXAction::_activate);
    // The value of _bloodMat is a reference to an object with a Renderer; the material is taken
    // from that renderer in a deferred step. Until then the component does not have its material
    // from the scene data.
    registry.Component<Core::Effects::BloodSpread>("BloodSpread")
        .Setter("_bloodMat", ReadRendererMaterial<Core::Effects::BloodSpread>);
    registry.Component<Core::Effects::LookAtCamera>("LookAtCamera")
        .Field("rotateOnlyY", &Core::Effects::LookAtCamera::rotateOnlyY);
    // ReadCalls takes an event and not a holder, so each key needs a lambda that picks the right
    // event of the trigger. The deferred steps keep references to these two members, which ties
    // them to this very trigger object until loading has finished.
    registry.Component<Core::Effects::PlayerTrigger>("PlayerTrigger")
        .Setter(
            "_onPlayerEnter",
            [](Core::Effects::PlayerTrigger& trigger, const Engine::JsonNode& value,
               Engine::World::LoadContext& context) { ReadCalls(trigger._onPlayerEnter, value, context); })
        .Setter("_onPlayerExit", [](Core::Effects::PlayerTrigger& trigger, const Engine::JsonNode& value,
                                    Engine::World::LoadContext& context) {
            ReadCalls(trigger._onPlayerExit, value, context);
        });
    // This is the component that PlayerTrigger's events can switch on and off by name. The method
    // strings are compared in ReadCalls, so renaming the class or its two methods does not change
    // them, and both places have to be kept in step by hand.
    registry.Component<Core::Effects::RollingSkullsFX>("RollingSkullsFX")
        .Field("_vfxs", &Core::Effects::RollingSkullsFX::_vfxs)
        .Field("_vfxDelay", &Core::Effects::RollingSkullsFX::_vfxDelay)
        .Field("_playOnAwake", &Core::Effects::RollingSkullsFX::_playOnAwake);
    registry.Component<Core::Effects::TargetTransformSmoothFollow>("TargetTransformSmoothFollow")
        .Field("_target", &Core::Effects::TargetTransformSmoothFollow::_target)
        .Field("_targetOffset", &Core::Effects::TargetTransformSmoothFollow::_targetOffset)
        .Field("_smoothTime", &Core::Effects::TargetTransformSmoothFollow::_smoothTime)
        .Field("_rotationSpeed", &Core::Effects::TargetTransformSmoothFollow::_rotationSpeed)
        .Field("_freezeRotation", &Core::Effects::TargetTransformSmoothFollow::_freezeRotation);
    registry.Object<Core::Gameplay::Actions::ActionsSequence, Core::Gameplay::Actions::IAction>(
        "ActionsSequence");
    registry.Object<Core::Gameplay::Actions::SetAnimatorSpeedAction, Core::Gameplay::Actions::IAction>(
        "SetAnimatorSpeedAction");
    registry.Object<Core::Gameplay::Actions::StopNavMeshAgentAction, Core::Gameplay::Actions::IAction>(
        "StopNavMeshAgentAction");
    registry.Object<Core::Gameplay::Actions::Effects::SFXPlayMusicAction, Core::Gameplay::Actions::IAction>(
        "SFXPlayMusicAction");
    registry.Object<Core::Gameplay::Actions::Effects::SFXStopMusicAction, Core::Gameplay::Actions::IAction>(
        "SFXStopMusicAction");
    // The look is registered as a plain field here and not through ReadFog, so the step that puts
    // a default FogSettings in place of a null one is not part of this registration.
    registry
        .Object<Core::Gameplay::Actions::Effects::SetFogAction, Core::Gameplay::Actions::IAction>(
            "SetFogAction")
        .Field("m_fogSettings", &Core::Gameplay::Actions::Effects::SetFogAction::m_fogSettings);
    registry
        .Object<Core::Gameplay::Actions::Effects::SetParticlesEmissionAction,
                Core::Gameplay::Actions::IAction>("SetParticlesEmissionAction")
        .Field("m_particles", &Core::Gameplay::Actions::Effects::SetParticlesEmissionAction::m_particles)
        .Field("m_emission", &Core::Gameplay::Actions::Effects::SetParticlesEmissionAction::m_emission);
    registry.Object<Core::Gameplay::Actions::Effects::TransitionAction, Core::Gameplay::Actions::IAction>(
        "TransitionAction");
    // Two classes are called PlayBreakAnimationAction. This one, an interaction action, has the
    // short name, and the IAction registered next goes by its full dotted name. Exchanging the
    // strings would make authored data build the class with the wrong interface.
    registry.Object<Core::Gameplay::Actions::Effects::PlayBreakAnimationAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("PlayBreakAnimationAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::Effects::PlayBreakAnimationAction,
                    Core::Gameplay::Actions::IAction>(
        "Core.Gameplay.GameplaySystem.Actions.Effects.PlayBreakAnimationAction");
    registry.Object<Core::Gameplay::Actions::Effects::RestoreFullHealthAnimationAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "RestoreFullHealthAnimationAction");
    // The same class is also used for the entries of an event handler's _sfxs list, through
    // ReadNamedActions. An entry's _action value is read as this kind, so the keys registered here
    // are the ones to write there too.
    registry
        .Object<Core::Gameplay::Actions::Effects::SFXFireAction, Core::Gameplay::Actions::IAction>(
            "SFXFireAction")
        .Field("m_sound", &Core::Gameplay::Actions::Effects::SFXFireAction::m_sound)
        .Field("lockedToTransform", &Core::Gameplay::Actions::Effects::SFXFireAction::lockedToTransform)
        .Field("m_source", &Core::Gameplay::Actions::Effects::SFXFireAction::m_source);
    registry.Object<Core::Gameplay::Actions::Effects::VFXSpawnAction, Core::Gameplay::Actions::IAction>(
        "VFXSpawnAction");
    registry.Object<Core::Gameplay::Actions::ConditionalObjectStatesAction, Core::Gameplay::Actions::IAction>(
        "ConditionalObjectStatesAction");
    registry.Object<Core::Gameplay::Actions::DestroyGameObjectAction, Core::Gameplay::Actions::IAction>(
        "DestroyGameObjectAction");
    // The value has to name both the object and the kind of component on it, as an object can
    // carry several. The registry is passed along because that kind name is looked up when the
    // value is read. EnableBehaviourAction below uses the same reader, so both actions share one
    // authored form.
    registry
        .Object<Core::Gameplay::Actions::DisableBehaviourAction, Core::Gameplay::Actions::IAction>(
            "DisableBehaviourAction")
        .Setter("m_behaviour", ReadBehaviour<Core::Gameplay::Actions::DisableBehaviourAction>(registry));
    registry
        .Object<Core::Gameplay::Actions::DisableGameObjectAction, Core::Gameplay::Actions::IAction>(
            "DisableGameObjectAction")
        .Field("m_gameObject", &Core::Gameplay::Actions::DisableGameObjectAction::m_gameObject);
    registry.Object<Core::Gameplay::Actions::EditorEventAction, Core::Gameplay::Actions::IAction>(
        "EditorEventAction");
    registry
        .Object<Core::Gameplay::Actions::EnableBehaviourAction, Core::Gameplay::Actions::IAction>(
            "EnableBehaviourAction")
        .Setter("m_behaviour", ReadBehaviour<Core::Gameplay::Actions::EnableBehaviourAction>(registry));
    registry
        .Object<Core::Gameplay::Actions::EnableGameObjectAction, Core::Gameplay::Actions::IAction>(
            "EnableGameObjectAction")
        .Field("m_gameObject", &Core::Gameplay::Actions::EnableGameObjectAction::m_gameObject);
    registry
        .Object<Core::Gameplay::Actions::ExecuteChildrenTransitionAction, Core::Gameplay::Actions::IAction>(
            "ExecuteChildrenTransitionAction");
    registry.Object<Core::Gameplay::Actions::GameObjectsSetActiveAction, Core::Gameplay::Actions::IAction>(
        "GameObjectsSetActiveAction");
    registry.Object<Core::Gameplay::Actions::LogAction, Core::Gameplay::Actions::IAction>("LogAction");
    registry.Object<Core::Gameplay::Actions::SetLayerAction, Core::Gameplay::Actions::IAction>(
        "SetLayerAction");
    registry.Object<Core::Gameplay::Actions::SetTransformPositionAction, Core::Gameplay::Actions::IAction>(
        "SetTransformPositionAction");
    registry.Object<Core::Gameplay::Actions::ShowBlackoutAction, Core::Gameplay::Actions::IAction>(
        "ShowBlackoutAction");
    registry.Object<Core::Gameplay::Actions::PlayAnimationAction, Core::Gameplay::Actions::IAction>(
        "PlayAnimationAction");
    registry.Object<Core::Gameplay::Actions::TimeRandomDelayAction, Core::Gameplay::Actions::IAction>(
        "TimeRandomDelayAction");
    // The key _actions is not a direct member, as the list sits inside the changer's sequence,
    // hence ReadSequence and not a field. The OnEnable variant that follows reads its list the
    // same way but has no _actionRate.
    registry.Component<Core::Gameplay::ActorSystem::ActorLocalChanger>("ActorLocalChanger")
        .Setter("_actions", ReadSequence<Core::Gameplay::ActorSystem::ActorLocalChanger>)
        .Field("_actionRate", &Core::Gameplay::ActorSystem::ActorLocalChanger::_actionRate);
    registry.Component<Core::Gameplay::ActorSystem::ActorLocalChangerOnEnable>("ActorLocalChangerOnEnable")
        .Setter("_actions", ReadSequence<Core::Gameplay::ActorSystem::ActorLocalChangerOnEnable>);
    registry.Object<Core::Gameplay::Conditions::ActorStateCondition, Core::Gameplay::Conditions::ICondition>(
        "ActorStateCondition");
    registry.Object<Core::Gameplay::Conditions::MultiCondition, Core::Gameplay::Conditions::ICondition>(
        "MultiCondition");
    registry.Object<Core::Gameplay::Conditions::PlayerSectCondition, Core::Gameplay::Conditions::ICondition>(
        "PlayerSectCondition");
    using Handler = Core::Gameplay::EventActionSystem::EventActionsHandler;
    // Its four lists are each read as named entries: _actions gives every name a whole sequence,
    // while the other three give it a single action of a fixed class. Setters are needed because
    // an entry's _id and _single are passed to a constructor and not written into members
    // afterwards.
    registry.Component<Handler>("EventActionsHandler")
        .Field("_animator", &Handler::_animator)
        .Field("_logEvents", &Handler::_logEvents)
        .Setter(
            "_actions",
            [](Handler& handler, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
                // As in ReadNamedActions, the authored list replaces what was there. The list is
                // emptied before its entries are checked.
                handler._actions.clear();
                for (const auto& entry : NamedEntries(value, "_actions")) {
                    // The sequence is created whether or not the entry has _actions, so an entry
                    // with only an _id stands for a named sequence with nothing in it, not for a
                    // null pointer. A new one is made in each pass; sharing it would merge the
                    // actions of different names.
                    auto sequence = std::make_shared<Actions::ActionsSequence>();
                    if (auto actions = entry.Optional("_actions"))
                        Engine::World::ReadValue(sequence->_actions, *actions, context);
                    // The name is demanded, and _single is false unless written. The sequence is
                    // moved in, leaving the entry as its holder once this pass ends.
                    handler._actions.push_back(std::make_shared<Handler::NamedActionsSequence>(
                        entry["_id"].As<std::string>(), entry.Get("_single", false), std::move(sequence)));
                }
            })
        .Setter("_vfxs", &ReadNamedActions<Actions::Effects::VFXSpawnAction, &Handler::_vfxs>)
        .Setter("_sfxs", &ReadNamedActions<Actions::Effects::SFXFireAction, &Handler::_sfxs>)
        .Setter("_animations", &ReadNamedActions<Actions::PlayAnimationAction, &Handler::_animations>);
    // Its character creator (a customization class) is handed in by the code that makes the model.
    registry.Component<Core::Gameplay::EventActionSystem::EventHandleRepeater>("EventHandleRepeater")
        .Field("m_handler", &Core::Gameplay::EventActionSystem::EventHandleRepeater::m_handler)
        .Field("logEvents", &Core::Gameplay::EventActionSystem::EventHandleRepeater::logEvents);
    registry.Object<Core::Gameplay::EventActionSystem::ChildEventHandlerProvider,
                    Core::Gameplay::EventActionSystem::IEventHandlerProvider>("ChildEventHandlerProvider");
    // A factory is given because the object is made through a constructor that takes an argument.
    // At that moment no scene reference has been read yet.
    registry
        .Object<Core::Gameplay::EventActionSystem::MonoEventHandlerReference,
                Core::Gameplay::EventActionSystem::IEventHandlerProvider>(
            "MonoEventHandlerReference",
            [] {
                // The reference starts out empty and gets its handler from the m_handler key
                // registered below. Until that key has been read and resolved, the object holds
                // the null it was made with.
                return std::make_shared<Core::Gameplay::EventActionSystem::MonoEventHandlerReference>(
                    nullptr);
            })
        .Field("m_handler", &Core::Gameplay::EventActionSystem::MonoEventHandlerReference::m_handler);
    registry.Object<Core::Gameplay::EventActionSystem::ParentEventHandlerProvider,
                    Core::Gameplay::EventActionSystem::IEventHandlerProvider>("ParentEventHandlerProvider");
    registry.Object<Core::Gameplay::EventActionSystem::TargetEventHandlerProvider,
                    Core::Gameplay::EventActionSystem::IEventHandlerProvider>("TargetEventHandlerProvider");
    registry.Object<Core::Gameplay::Fields::BattlePositionContainer>("BattlePositionContainer")
        .Field("battleTransform", &Core::Gameplay::Fields::BattlePositionContainer::battleTransform);
    registry
        .Component<Core::Gameplay::Fields::LocationBattlePositionContainer>("LocationBattlePositionContainer")
        .Field("positions", &Core::Gameplay::Fields::LocationBattlePositionContainer::positions);
    registry.Object<Core::Gameplay::GameplaySystem::Actions::Effects::BattleSkillVFXSpawnAction,
                    Core::Gameplay::Actions::IAction>("BattleSkillVFXSpawnAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::Effects::VFXDespawnAction,
                    Core::Gameplay::Actions::IAction>("VFXDespawnAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::Effects::InteractiveColorBasedOnTagAction,
                    Core::Gameplay::Actions::IAction>("InteractiveColorBasedOnTagAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::Effects::VFXSpawnBasedOnTagAction,
                    Core::Gameplay::Actions::IAction>("VFXSpawnBasedOnTagAction");
    // The first of the kinds made with a service. The factory copies services.locationActions into
    // its lambda, so it does not depend on the services struct after registration. Each authored
    // BattleAction gets its own object, and all of them are given the same copied value. The four
    // keys are filled in only after construction, so the constructor cannot rely on them.
    registry
        .Object<Core::Gameplay::GameplaySystem::Actions::BattleAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "BattleAction",
            [e = services.locationActions] {
                return std::make_shared<Core::Gameplay::GameplaySystem::Actions::BattleAction>(e);
            })
        .Field("_expandSkills", &Core::Gameplay::GameplaySystem::Actions::BattleAction::_expandSkills)
        .Field("_rewards", &Core::Gameplay::GameplaySystem::Actions::BattleAction::_rewards)
        .Field("_characterStats", &Core::Gameplay::GameplaySystem::Actions::BattleAction::_characterStats)
        .Field("_battlePosition", &Core::Gameplay::GameplaySystem::Actions::BattleAction::_battlePosition);
    registry
        .Object<Core::Gameplay::GameplaySystem::Actions::ConfirmActionActivationAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "ConfirmActionActivationAction",
            [e = services.locationActions] {
                return std::make_shared<
                    Core::Gameplay::GameplaySystem::Actions::ConfirmActionActivationAction>(e);
            })
        .Field("m_actor", &Core::Gameplay::GameplaySystem::Actions::ConfirmActionActivationAction::m_actor);
    registry.Object<Core::Gameplay::GameplaySystem::Actions::ImpactAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("ImpactAction");
    // The _state key uses the same table of state names as the actor kinds, and it is a separate
    // key from the _changeState flag. Neither registration line looks at the other, so writing a
    // state does not set the flag.
    registry
        .Object<Core::Gameplay::GameplaySystem::Actions::SendInteractionCommandAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "SendInteractionCommandAction",
            [e = services.locationActions] {
                return std::make_shared<
                    Core::Gameplay::GameplaySystem::Actions::SendInteractionCommandAction>(e);
            })
        .Field("_actor", &Core::Gameplay::GameplaySystem::Actions::SendInteractionCommandAction::_actor)
        .Field("_changeState",
               &Core::Gameplay::GameplaySystem::Actions::SendInteractionCommandAction::_changeState)
        .Enum("_state", &Core::Gameplay::GameplaySystem::Actions::SendInteractionCommandAction::_state,
              StateNamesTable());
    registry.Object<Core::Gameplay::GameplaySystem::Actions::SetPlayerControllerEnableAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "SetPlayerControllerEnableAction", [e = services.locationActions] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::SetPlayerControllerEnableAction>(
                e);
        });
    registry
        .Object<Core::Gameplay::GameplaySystem::Actions::UseSkillAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "UseSkillAction",
            [e = services.locationActions] {
                return std::make_shared<Core::Gameplay::GameplaySystem::Actions::UseSkillAction>(e);
            })
        .Field("_skillId", &Core::Gameplay::GameplaySystem::Actions::UseSkillAction::_skillId)
        .Field("_actor", &Core::Gameplay::GameplaySystem::Actions::UseSkillAction::_actor);
    registry.Object<Core::Gameplay::GameplaySystem::Actions::MoveToInteractionAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("MoveToInteractionAction");
    // The service passed in changes here: this popup action and the next take roomActivities,
    // where the kinds above that need a service take locationActions. The four kinds after them
    // take rewards. A new action has to capture the member that its constructor expects.
    registry.Object<Core::Gameplay::GameplaySystem::Actions::ShowRecustomizePopupAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ShowRecustomizePopupAction", [e = services.roomActivities] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::ShowRecustomizePopupAction>(e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::ShowUniqShopPopupAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ShowUniqShopPopupAction", [e = services.roomActivities] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::ShowUniqShopPopupAction>(e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::ShowAmuletPurchaseAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ShowAmuletPurchaseAction", [e = services.rewards] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::ShowAmuletPurchaseAction>(e);
        });
    // Besides the rewards service from its factory, this kind has two authored keys, while the
    // amulet purchase above has none. The items are read into the action after it has been
    // constructed.
    registry
        .Object<Core::Gameplay::GameplaySystem::Actions::ShowLootboxPurchaseAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "ShowLootboxPurchaseAction",
            [e = services.rewards] {
                return std::make_shared<Core::Gameplay::GameplaySystem::Actions::ShowLootboxPurchaseAction>(
                    e);
            })
        .Field("m_items", &Core::Gameplay::GameplaySystem::Actions::ShowLootboxPurchaseAction::m_items)
        .Field("m_openForPurchase",
               &Core::Gameplay::GameplaySystem::Actions::ShowLootboxPurchaseAction::m_openForPurchase);
    registry
        .Object<Core::Gameplay::GameplaySystem::Actions::ShowRewardAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "ShowRewardAction",
            [e = services.rewards] {
                return std::make_shared<Core::Gameplay::GameplaySystem::Actions::ShowRewardAction>(e);
            })
        .Field("m_items", &Core::Gameplay::GameplaySystem::Actions::ShowRewardAction::m_items);
    registry
        .Object<Core::Gameplay::GameplaySystem::Actions::TakeRewardAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "TakeRewardAction",
            [e = services.rewards] {
                return std::make_shared<Core::Gameplay::GameplaySystem::Actions::TakeRewardAction>(e);
            })
        .Field("m_items", &Core::Gameplay::GameplaySystem::Actions::TakeRewardAction::m_items)
        .Field("m_notify", &Core::Gameplay::GameplaySystem::Actions::TakeRewardAction::m_notify);
    registry.Component<Core::Gameplay::Impact::Impactable>("Impactable")
        .Setter("_actor", Engine::World::ReferenceAs<Core::Gameplay::ActorSystem::Actor>(
                              &Core::Gameplay::Impact::Impactable::_actor));
    registry.Component<Core::Gameplay::Impact::ImpactableCollider>("ImpactableCollider")
        .Field("impactable", &Core::Gameplay::Impact::ImpactableCollider::impactable);
    // The tense is written as a name from this table, so renumbering ImpactTense does not disturb
    // authored data, whereas a new value needs a row before it can be written.
    registry.Component<Core::Gameplay::Impact::Impactor>("Impactor")
        .Field("_impactId", &Core::Gameplay::Impact::Impactor::_impactId)
        .Enum("_tense", &Core::Gameplay::Impact::Impactor::_tense,
              {{"Add", Core::Gameplay::Impact::ImpactTense::Add},
               {"Remove", Core::Gameplay::Impact::ImpactTense::Remove},
               {"Update", Core::Gameplay::Impact::ImpactTense::Update}})
        .Field("_vfxId", &Core::Gameplay::Impact::Impactor::_vfxId)
        .Field("_vfxTargetTag", &Core::Gameplay::Impact::Impactor::_vfxTargetTag);
    registry.Component<Core::Gameplay::Impact::RaycastPositioner>("RaycastPositioner")
        .Field("_targetTransform", &Core::Gameplay::Impact::RaycastPositioner::_targetTransform)
        .Field("_maxRayDistance", &Core::Gameplay::Impact::RaycastPositioner::_maxRayDistance)
        .Field("_alignObjectToSurface", &Core::Gameplay::Impact::RaycastPositioner::_alignObjectToSurface)
        .Field("_drawDebugRay", &Core::Gameplay::Impact::RaycastPositioner::_drawDebugRay);
    // Goes by its full dotted name because the short SetActorStateAction belongs to the
    // interaction action registered in RegisterActorKinds. This one is an IAction, so the two are
    // not interchangeable.
    registry.Object<Core::Gameplay::Actions::SetActorStateAction, Core::Gameplay::Actions::IAction>(
        "Core.Gameplay.Actions.SetActorStateAction");
    registry
        .Object<Core::Gameplay::InteractionSystem::InteractableTemplateVisual,
                Core::Gameplay::InteractionSystem::IInteractableVisual>("InteractableTemplateVisual")
        .Field("m_template", &Core::Gameplay::InteractionSystem::InteractableTemplateVisual::m_template);
    using PriceVisual = Core::Gameplay::InteractionSystem::InteractionPriceTemplateVisual;
    // The alias only shortens the member pointers; the registered name is the string below it.
    // Three templates are stored side by side, and which one is shown is decided by the class, not
    // by this registration.
    registry
        .Object<PriceVisual, Core::Gameplay::InteractionSystem::IInteractableVisual>(
            "InteractionPriceTemplateVisual")
        .Field("m_defaultTemplate", &PriceVisual::m_defaultTemplate)
        .Field("m_skillPriceTemplate", &PriceVisual::m_skillPriceTemplate)
        .Field("m_bloodPriceTemplate", &PriceVisual::m_bloodPriceTemplate)
        .Setter("m_actor",
                Engine::World::ReferenceAs<Core::Gameplay::ActorSystem::Actor>(&PriceVisual::m_actor));
    registry.Object<Core::Gameplay::InteractionSystem::Actions::ExecuteInteractionAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("ExecuteInteractionAction");
    registry.Object<Core::Gameplay::InteractionSystem::Actions::FireEventAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("FireEventAction");
    registry.Object<Core::Gameplay::InteractionSystem::Actions::SendInteractionCompleteEvent,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("SendInteractionCompleteEvent");
    registry.Object<Core::Gameplay::InteractionSystem::Actions::SendInteractionFailEvent,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("SendInteractionFailEvent");
    // The authored _states list goes through ReadStates, so it is written as state names and
    // replaces any states set by the constructor. InteractorStateInteractionFilter below uses the
    // same reader but has no _allowWithoutActor key.
    registry
        .Object<Core::Gameplay::InteractionSystem::ActorStateInteractionFilter,
                Core::Gameplay::InteractionSystem::IInteractionFilter>("ActorStateInteractionFilter")
        .Field("_allowWithoutActor",
               &Core::Gameplay::InteractionSystem::ActorStateInteractionFilter::_allowWithoutActor)
        .Setter("_states", ReadStates<Core::Gameplay::InteractionSystem::ActorStateInteractionFilter>);
    registry
        .Object<Core::Gameplay::InteractionSystem::ActorTagInteractionFilter,
                Core::Gameplay::InteractionSystem::IInteractionFilter>("ActorTagInteractionFilter")
        .Field("_reverseCondition",
               &Core::Gameplay::InteractionSystem::ActorTagInteractionFilter::_reverseCondition)
        .Field("_taggable", &Core::Gameplay::InteractionSystem::ActorTagInteractionFilter::_taggable)
        .Field("_tag", &Core::Gameplay::InteractionSystem::ActorTagInteractionFilter::_tag);
    registry.Object<Core::Gameplay::InteractionSystem::FeatureUnlockedInteractionFilter,
                    Core::Gameplay::InteractionSystem::IInteractionFilter>(
        "FeatureUnlockedInteractionFilter");
    registry
        .Object<Core::Gameplay::InteractionSystem::InteractorStateInteractionFilter,
                Core::Gameplay::InteractionSystem::IInteractionFilter>("InteractorStateInteractionFilter")
        .Setter("_states", ReadStates<Core::Gameplay::InteractionSystem::InteractorStateInteractionFilter>);
    registry.Object<Core::Gameplay::InteractionSystem::IsActorOnMainState,
                    Core::Gameplay::InteractionSystem::IInteractorActiveCondition>("IsActorOnMainState");
    registry.Object<Core::Gameplay::InteractionSystem::IsGameOnMainUiFlow,
                    Core::Gameplay::InteractionSystem::IInteractorActiveCondition>("IsGameOnMainUiFlow");
    // The registered string is what scene data has to spell, double l included. It is independent
    // of the class name, so renaming the class would not require new data, but changing the string
    // would.
    registry.Object<Core::Gameplay::InteractionSystem::IsPlayerAllive,
                    Core::Gameplay::InteractionSystem::IInteractorActiveCondition>("IsPlayerAllive");
    // The interactor's _filters and _activeConditions are two separate lists. The kinds registered
    // as IInteractorActiveCondition just above are distinct from the IInteractionFilter kinds, so
    // a filter cannot be put in the place of an active condition.
    registry.Component<Core::Gameplay::InteractionSystem::Interactor>("Interactor")
        .Field("_filters", &Core::Gameplay::InteractionSystem::Interactor::_filters)
        .Field("_activeConditions", &Core::Gameplay::InteractionSystem::Interactor::_activeConditions)
        .Field("_checkObstacles", &Core::Gameplay::InteractionSystem::Interactor::_checkObstacles)
        .Field("_trigger", &Core::Gameplay::InteractionSystem::Interactor::_trigger)
        .Setter("_actor", Engine::World::ReferenceAs<Core::Gameplay::ActorSystem::Actor>(
                              &Core::Gameplay::InteractionSystem::Interactor::_actor));
    // Runs before RegisterInteraction although several actor kinds refer to an Interactable. Their
    // setters name the C++ class, which is known at compile time, so they do not look for a
    // registered kind at this point.
    RegisterActorKinds(registry);
    registry
        .Component<Core::Gameplay::NavmeshTeleportSystem::NavmeshTeleportBehaviour>(
            "NavmeshTeleportBehaviour")
        .Field("transformToTeleport",
               &Core::Gameplay::NavmeshTeleportSystem::NavmeshTeleportBehaviour::transformToTeleport);
    registry.Component<Core::Gameplay::ObservationSystem::ObservedInteractor>("ObservedInteractor");
    registry.Component<Core::Gameplay::ObservationSystem::Observable>("Observable");
    registry.Object<Core::Gameplay::States::Movement::FlyingForwardMovementStateHandler,
                    Core::Gameplay::States::IStateHandler>("FlyingForwardMovementStateHandler");
    registry.Object<Core::Gameplay::States::Movement::FlyingToCameraMovementStateHandler,
                    Core::Gameplay::States::IStateHandler>("FlyingToCameraMovementStateHandler");
    registry.Object<Core::Gameplay::States::StateChangeEditorEventActionHandler,
                    Core::Gameplay::States::IStateHandler>("StateChangeEditorEventActionHandler");
    registry.Component<Core::Graphics::BenchmarkFramerateTest>("BenchmarkFramerateTest");
    registry.Component<Core::Media::AudioManager>("AudioManager");
    registry.Component<Core::Media::PlayerMusicZone>("PlayerMusicZone")
        .Field("_musicId", &Core::Media::PlayerMusicZone::_musicId);
    registry.Component<Core::Pools::PooledBehaviour>("PooledBehaviour");
    registry.Component<Core::Transition::AnimatorTransition>("AnimatorTransition");
    registry.Component<Core::Transition::MonoTransition>("MonoTransition");
    registry.Component<Core::Transition::TransitionsGroup>("TransitionsGroup");
    // Classes whose names other classes share, by their full names.
    using TagAction = Core::Gameplay::InteractionSystem::Actions::TagInteractionActionBase;
    // Both tag actions take their keys from the common base through the TagAction alias, so add
    // and remove are authored alike. The tag's key is _tagName here, while
    // ActorTagInteractionFilter calls its own _tag.
    registry
        .Object<Core::Gameplay::InteractionSystem::Actions::TagAddAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>("TagAddAction")
        .Field("_taggable", &TagAction::_taggable)
        .Field("_tagName", &TagAction::_tagName);
    registry
        .Object<Core::Gameplay::InteractionSystem::Actions::TagRemoveAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>("TagRemoveAction")
        .Field("_taggable", &TagAction::_taggable)
        .Field("_tagName", &TagAction::_tagName);
    // Registered by its full name, dots included. The registry is given the whole string as the
    // kind name, so authored data has to write it in full and not as TimeDelayAction.
    registry.Object<Core::Gameplay::Actions::TimeDelayAction, Core::Gameplay::Actions::IAction>(
        "Core.Gameplay.Actions.TimeDelayAction");
    // Adds the interactable and its entries last. The actions, filters and visuals that such
    // entries are made of have been registered above by then.
    RegisterInteraction(registry);
}

}  // namespace Core::Gameplay
