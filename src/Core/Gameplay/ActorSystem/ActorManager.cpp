/*
 * Keeps the registry of a location's actors and moves them between two forms, a real one with a
 * scene object and a virtual one without. Creating an actor configures it, initializes it against
 * this manager and then runs the initializer of its kind. A state change takes effect at once, but
 * a change of form is only queued, and RefreshActorsOnScene carries it out later. The switch
 * destroys the old actor and builds a new one from its configuration, placement, state, records
 * and tags, so a pointer to the old actor does not follow it. Raw pointers in the lists do not own
 * anything; virtual actors are owned through two separate lists.
 */
#include "Core/Gameplay/ActorSystem/ActorManager.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetReference.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ActorSystem/ActorVisualsFactory.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Core/Gameplay/InteractionSystem/ActorEventArgs.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Configuration/Actors/ActorConfigInitializers.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/Taggable/ITaggable.h"

namespace Core::Gameplay::ActorSystem {

using ::Gameplay::Configuration::Actors::ActorConfigContainer;
using ::Gameplay::Configuration::Actors::IActorConfiguration;
using ::Gameplay::Configuration::Actors::LocationActorConfigurationContainer;
using ::Gameplay::Configuration::Actors::LocationActorDtoContainer;
using States::StateNames;

namespace {

// True for actors that keep their scene object even in the Hidden state; they are never made
// virtual or queued for a switch. An actor without a configuration counts as false.
bool VisibleOnHidden(const IActor& actor) {
    const auto& configuration = actor.Configuration();
    return configuration && configuration->VisibleOnHidden();
}

// An actor without a current state counts as in Main.
StateNames CurrentState(IActor& actor) {
    const auto* current = actor.States().Current();
    return current ? current->Id() : StateNames::Main;
}

// Reads the location id back from the actor's own records, so that a rebuilt actor can be
// initialized for the same location. The id is empty when the record or its location configuration
// is missing.
std::string LocationIdOf(IActor& actor) {
    std::shared_ptr<LocationActorConfigurationContainer> location;
    actor.ConfigContainer().TryGetConfigContainer(location);
    return location && location->LocationConfiguration ? location->LocationConfiguration->id : std::string{};
}

// Objects go back through the assets manager that made them; the engine's own destroy is the
// fallback when the application has no assets manager. Null is accepted, which lets the failure
// path of CreateActor_Internal call this without a check.
void DestroyObject(Engine::GameObject* object) {
    if (!object) return;
    if (const auto assets = App::AssetsManager())
        assets->DestroyObject(object);
    else
        Engine::Object::Destroy(object);
}

std::string Name(const IActor& actor) {
    const auto& configuration = actor.Configuration();
    return actor.Id() + " (" + (configuration ? configuration->StaticId() : std::string{}) + ")";
}

// The events of the session's location manager; none outside a play session or before its location step.
::Gameplay::Location::LocationEvents* SessionLocationEvents() {
    const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    const auto location =
        services ? services->Services().TryGetService<::Gameplay::Location::ILocationManager>() : nullptr;
    return location ? &location->LocationEvents() : nullptr;
}

// Adds to the tags the target already has and removes none. A null taggable is skipped, since a
// real actor may have none.
void CopyTags(const std::vector<::Gameplay::Taggable::TagNames>& tags,
              ::Gameplay::Taggable::ITaggable* taggable) {
    if (!taggable) return;
    for (const auto tag : tags) taggable->AddTag(tag);
}

}  // namespace

ActorManager::ActorManager() : ActorManager(std::make_shared<ActorVisualsFactory>()) {}

// Members are initialized in the order the class declares them, so the provider reads Statics()
// before the factory pointer is moved into its member. Declaring _actorVisualsFactory first would
// leave visualsFactory null here, and the provider would get no static data.
ActorManager::ActorManager(std::shared_ptr<ActorVisualsFactory> visualsFactory)
    : _actorConfigInitializersProvider(
          std::make_unique<::Gameplay::Configuration::Actors::ActorConfigInitializersProvider>(
              visualsFactory ? visualsFactory->Statics() : nullptr)),
      _actorVisualsFactory(std::move(visualsFactory)) {}

ActorManager::~ActorManager() {
    // Walks a copy, because a disposed actor unregisters itself and that erases from _actorsList
    // during the loop.
    const std::vector<IActor*> actors = _actorsList;
    for (auto* actor : actors) actor->Dispose();
}

// Returns a snapshot that is rebuilt only here, and only after a change. A caller can therefore
// create or destroy actors while walking it, but a nested call to Actors() after such a change
// replaces the contents under the walk. Entries of actors destroyed meanwhile remain in the
// snapshot until then.
const std::vector<IActor*>& ActorManager::Actors() {
    if (_actorsArrayRefresh) {
        _actorsArray = _actorsList;
        _actorsArrayRefresh = false;
    }
    return _actorsArray;
}

IActor* ActorManager::Get(const std::string& id) {
    // The registry itself, so that a lookup never replaces the list a caller may be walking.
    for (auto* actor : _actorsList)
        if (actor->Id() == id) return actor;
    return nullptr;
}

void ActorManager::Register(IActor& actor) {
    // Registering the same actor twice has no effect, so each actor has at most one entry and one
    // erase in Unregister is enough.
    if (std::find(_actorsList.begin(), _actorsList.end(), &actor) != _actorsList.end()) return;
    // IsExistOnScene is tested first because SceneObject throws on a virtual actor. Once a player
    // actor is set, later objects with the same tag are registered as ordinary actors, until the
    // first is unregistered.
    if (!_playerActor && actor.IsExistOnScene() && actor.SceneObject() &&
        actor.SceneObject()->CompareTag("Player")) {
        _playerActor = &actor;
        Engine::Debug::Log(Engine::Format("Register playerActor {0}", Name(actor)));
    }
    _actorsList.push_back(&actor);
    _actorsArrayRefresh = true;
}

void ActorManager::Unregister(IActor& actor) {
    const auto found = std::find(_actorsList.begin(), _actorsList.end(), &actor);
    // An actor that is not registered is ignored, so a repeated call does no harm to the list or
    // the player pointer.
    if (found == _actorsList.end()) return;
    if (_playerActor == &actor) {
        _playerActor = nullptr;
        Engine::Debug::Log(Engine::Format("Unregister playerActor {0}", Name(actor)));
    }
    _actorsList.erase(found);
    _actorsArrayRefresh = true;
    // An actor whose object the engine destroyed must not be switched later.
    std::erase(_actorsForRefreshOnScene, &actor);
}

// Picks the form from the state. Hidden with VisibleOnHidden false gives a virtual actor; Hidden
// with VisibleOnHidden true, or any other state, gives a real one. A null configuration gives
// nullptr, and so does a real actor whose template or object cannot be had.
IActor* ActorManager::CreateActor(std::shared_ptr<const IActorConfiguration> configuration,
                                  const std::string& locationId, Engine::Transform* container,
                                  Engine::Vector3 position, Engine::Vector3 rotation, StateNames state) {
    if (!configuration) return nullptr;
    if (state != StateNames::Hidden || configuration->VisibleOnHidden())
        return CreateActor_Internal(configuration, locationId, container, position, rotation, state);
    return CreateVirtualActor_Internal(configuration, locationId, container, position, rotation,
                                       StateNames::Hidden);
}

IActor* ActorManager::CreateActor_Internal(const std::shared_ptr<const IActorConfiguration>& configuration,
                                           const std::string& locationId, Engine::Transform* container,
                                           Engine::Vector3 position, Engine::Vector3 rotation,
                                           StateNames state) {
    const auto actorTemplate =
        _actorVisualsFactory ? _actorVisualsFactory->FindActorTemplate(*configuration) : nullptr;
    if (!actorTemplate) return nullptr;
    const auto assets = App::AssetsManager();
    Engine::GameObject* object =
        assets ? assets->CreateObjectFromReference(actorTemplate.get(), position,
                                                   Engine::Quaternion::Euler(rotation), container)
               : nullptr;
    const std::string name = configuration->Id() + " (" + configuration->StaticId() + ")";
    // A template without an actor component makes no actor either; its object is not left behind.
    IActor* actor = object ? object->GetComponent<IActor>() : nullptr;
    if (!actor) {
        DestroyObject(object);
        Engine::Debug::LogError("CreateActor error " + name);
        return nullptr;
    }
    object->SetName(name);
    // The configuration has to be set before Initialize, because registration can log its static
    // id, and RunInitializer reads its kind. The initializer comes last and so works on an actor
    // that is already registered and has been given its state.
    actor->SetConfiguration(configuration);
    actor->Initialize(*this, state);
    RunInitializer(*actor, locationId);
    return actor;
}

IActor* ActorManager::CreateVirtualActor_Internal(
    const std::shared_ptr<const IActorConfiguration>& configuration, const std::string& locationId,
    Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 rotation, StateNames state) {
    // The vector holds pointers, so this reference stays valid when the list grows or other
    // entries are erased.
    auto& actor = *_virtualActors.emplace_back(std::make_unique<VirtualActor>(container, position, rotation));
    actor.SetConfiguration(configuration);
    actor.Initialize(*this, state);
    RunInitializer(actor, locationId);
    return &actor;
}

// Needs an actor with a configuration, which is dereferenced without a check. A kind that has no
// initializer is left as it is, without a log entry.
void ActorManager::RunInitializer(IActor& actor, const std::string& locationId) {
    ::Gameplay::Configuration::Actors::IActorConfigInitializer* initializer = nullptr;
    const auto& configuration = actor.Configuration();
    if (_actorConfigInitializersProvider->TryGetConfigInitializer(configuration->ActorConfigType(),
                                                                  initializer))
        initializer->Initialize(actor, configuration->StaticId(), locationId);
}

// Changes the state now and leaves the form for RefreshActorsOnScene, so the reference passed in
// stays usable after the call. For example, a real actor set to Hidden keeps its scene object and
// is queued once, however often the call is repeated.
void ActorManager::SetActorState(IActor& actor, StateNames state) {
    if (actor.States().SetState(state))
        Engine::Debug::Log(
            Engine::Format("SetActorState {0} {1}", actor.Id(), States::ToString(CurrentState(actor))));
    if (VisibleOnHidden(actor)) return;
    // Compares the form with the requested state, even when SetState returned false. A wrong guess
    // costs nothing, because the refresh reads the current state again and drops entries whose
    // form already fits.
    const bool formMismatch =
        actor.IsExistOnScene() ? state == StateNames::Hidden : state != StateNames::Hidden;
    if (formMismatch && std::find(_actorsForRefreshOnScene.begin(), _actorsForRefreshOnScene.end(), &actor) ==
                            _actorsForRefreshOnScene.end())
        _actorsForRefreshOnScene.push_back(&actor);
}

void ActorManager::DestroyActor(IActor& actor) {
    // Listeners run before anything is torn down, so they can still read the actor's state,
    // records and scene object.
    BeforeActorDestroyed.Invoke(actor);
    // Interactors and the other listeners of the location drop what they hold of the actor.
    if (auto* events = SessionLocationEvents())
        events->BeforeActorDestroyed(InteractionSystem::ActorEventArgs(&actor));
    std::erase(_actorsForRefreshOnScene, &actor);
    Release(actor);
}

void ActorManager::Release(IActor& actor) {
    // The object is fetched while the actor is still intact; the actor is a component on it, so
    // destroying the object ends the actor's life too and must come after Dispose.
    Engine::GameObject* object = actor.IsExistOnScene() ? actor.SceneObject() : nullptr;
    actor.Dispose();
    if (object) {
        DestroyObject(object);
        return;
    }
    const auto owned = std::find_if(_virtualActors.begin(), _virtualActors.end(),
                                    [&](const auto& virtualActor) { return virtualActor.get() == &actor; });
    if (owned == _virtualActors.end()) return;
    // Ownership moves to the parking list instead of ending here, because callers such as
    // CreateActorFromVirtualActor still hold a reference to the actor. The empty slot is then
    // erased.
    _releasedVirtualActors.push_back(std::move(*owned));
    _virtualActors.erase(owned);
}

// Releases everything without raising the destruction events. The refresh queue is emptied first
// so that it keeps no pointer to a released actor, and the registry is copied because disposal
// unregisters actors as the loop runs. Virtual actors released here stay parked until the next
// refresh.
void ActorManager::Clear() {
    _actorsForRefreshOnScene.clear();
    const std::vector<IActor*> actors = _actorsList;
    for (auto* actor : actors) Release(*actor);
    _actorsList.clear();
    _actorsArray.clear();
    _actorsArrayRefresh = false;
    _playerActor = nullptr;
}

// Shared by the three setters below: stores one status in the actor's location record, lets the
// record work out the resulting client state, and applies it if it differs. The type of the status
// selects the field. An unknown id logs an error, while an actor without such a record is left
// alone silently.
template <class TStatus>
void ActorManager::SetActorStatus(const char* name, const std::string& actorId, TStatus status) {
    IActor* actor = Get(actorId);
    if (!actor) {
        Engine::Debug::LogError(std::string(name) + " " + actorId + " not found");
        return;
    }
    std::shared_ptr<LocationActorDtoContainer> record;
    if (!actor->ConfigContainer().TryGetConfigContainer(record) || !record) return;
    if constexpr (std::is_same_v<TStatus, GameShared::Config::EnableStatus>)
        record->Enabled = status;
    else if constexpr (std::is_same_v<TStatus, GameShared::Location::Data::ExistStatus>)
        record->ExistStatus = status;
    else
        record->Interacted = status;
    const StateNames clientState = record->ClientState();
    const auto* current = actor->States().Current();
    // The new status is kept in the record even when the state stays the same. An actor with no
    // current state does not stop here, unlike in CurrentState, where it would count as Main.
    if (current && current->Id() == clientState) return;
    SetActorState(*actor, clientState);
    Engine::Debug::Log(
        Engine::Format(std::string(name) + " {0} {1}", actor->Id(), States::ToString(CurrentState(*actor))));
}

void ActorManager::SetActorEnabled(const std::string& actorId, GameShared::Config::EnableStatus status) {
    SetActorStatus("SetActorEnabled", actorId, status);
}

void ActorManager::SetActorExist(const std::string& actorId, GameShared::Location::Data::ExistStatus status) {
    SetActorStatus("SetActorExist", actorId, status);
}

void ActorManager::SetActorInteracted(const std::string& actorId,
                                      GameShared::Location::Data::InteractedStatus status) {
    SetActorStatus("SetActorInteracted", actorId, status);
}

// Carries out the queued changes of form. The flags let a caller hold back either direction:
// initialize allows virtual actors to become real, virtualize allows real ones to become virtual.
// Entries that are held back stay queued for a later call.
void ActorManager::RefreshActorsOnScene(bool initialize, bool virtualize) {
    // Frees only virtual actors released before this call; those replaced in the loop below are
    // parked anew and last until the next one.
    _releasedVirtualActors.clear();
    // The steps below remove entries, so the length is read again at every step.
    for (std::size_t index = 0; index < _actorsForRefreshOnScene.size();) {
        IActor& actor = *_actorsForRefreshOnScene[index];
        const bool hidden = CurrentState(actor) == StateNames::Hidden;
        const bool real = actor.IsExistOnScene();
        // A hidden virtual actor (true, false) and a shown real one (false, true) already have the
        // right form, so differing flags mean nothing is left to do. This happens when an actor
        // was hidden and shown again before the refresh. Equal flags mean a switch: both true
        // calls for a virtual actor, both false for a real one.
        if (hidden != real) {
            _actorsForRefreshOnScene.erase(_actorsForRefreshOnScene.begin() +
                                           static_cast<std::ptrdiff_t>(index));
        } else if (real) {
            const auto* interactable = actor.Interactable();
            // An actor in the middle of an interaction keeps its object and is tried again at the
            // next refresh. Interactable is asked for in this branch only, since it throws on a
            // virtual actor.
            if (virtualize && (!interactable || !interactable->OnInteraction()))
                CreateVirtualActorFromActor(actor);
            else
                ++index;
        } else if (initialize) {
            // The index stays put after a switch, because DestroyActor removes the entry and the
            // next one slides into its place.
            CreateActorFromVirtualActor(actor);
        } else {
            ++index;
        }
    }
}

IActor* ActorManager::CreateActorFromVirtualActor(IActor& actor) {
    // The cast relies on the caller passing only actors for which IsExistOnScene is false.
    // Everything needed for the replacement is then taken into locals, because the old actor is
    // disposed before the new one is made.
    auto& virtualActor = static_cast<VirtualActor&>(actor);
    const auto configuration = virtualActor.Configuration();
    const std::string locationId = LocationIdOf(virtualActor);
    Engine::Transform* container = virtualActor.Container();
    const Engine::Vector3 position = virtualActor.Position();
    const Engine::Vector3 rotation = virtualActor.Rotation();
    const StateNames state = CurrentState(virtualActor);
    const ActorConfigContainer records = virtualActor.ConfigContainer();
    const auto tags = virtualActor.Taggable()->CurrentTags();
    // Destroying first keeps two actors made from the same configuration from being registered
    // together, which would make Get return whichever came first.
    DestroyActor(virtualActor);
    IActor* created = CreateActor_Internal(configuration, locationId, container, position, rotation, state);
    if (!created) return nullptr;
    // The saved records are merged after the initializer has run in CreateActor_Internal, and the
    // gameplay systems see the object only once those records are in place.
    created->ConfigContainer().MergeConfigs(records);
    if (const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession())
        if (const auto gameplay = services->Services().TryGetService<GameplaySystem::IGameplayManager>())
            gameplay->InitializeSystems(created->SceneObject());
    CopyTags(tags, created->Taggable());
    return created;
}

// The reverse switch, for real actors only. Position, rotation and parent are read from the
// transform before DestroyActor, as the object is handed over for destruction there.
IActor* ActorManager::CreateVirtualActorFromActor(IActor& actor) {
    const auto configuration = actor.Configuration();
    const std::string locationId = LocationIdOf(actor);
    Engine::Transform* transform = actor.SceneObject()->GetTransform();
    Engine::Transform* container = transform->Parent();
    const Engine::Vector3 position = transform->Position();
    // Stored as Euler angles because that is the form a virtual actor keeps and
    // CreateActor_Internal turns back into a quaternion.
    const Engine::Vector3 rotation = transform->Rotation().EulerAngles();
    const StateNames state = CurrentState(actor);
    const ActorConfigContainer records = actor.ConfigContainer();
    auto* taggable = actor.Taggable();
    const auto tags = taggable ? taggable->CurrentTags() : std::vector<::Gameplay::Taggable::TagNames>{};
    DestroyActor(actor);
    IActor* created =
        CreateVirtualActor_Internal(configuration, locationId, container, position, rotation, state);
    created->ConfigContainer().MergeConfigs(records);
    CopyTags(tags, created->Taggable());
    return created;
}

}  // namespace Core::Gameplay::ActorSystem
