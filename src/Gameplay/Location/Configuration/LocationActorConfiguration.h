#pragma once

// The actor configurations of a location: those built from the server's static record of the location
// (BackendLocationActorConfiguration) and those authored in groups of a location configuration asset
// (LocationActorConfiguration), with the id rules and the editor checks of the groups.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/States/StateNames.h"
#include "Engine/Math.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Gameplay::Location {
struct LocationActorPlacement;
}

namespace Gameplay::Location::Configuration {

using StateNames = Core::Gameplay::States::StateNames;

// An actor of the server's static record of a location; the values are set once.
class BackendLocationActorConfiguration final : public Gameplay::Configuration::Actors::IActorConfiguration {
public:
    BackendLocationActorConfiguration(std::string id, bool spawn, std::string staticId,
                                      Engine::Vector3 position, Engine::Vector3 rotation, StateNames state);

    // From a placed actor of the static record: spawned when its status is Spawned, the state of its
    // enabled status for its kind. std::out_of_range "BackendLocationActorConfiguration Create for unknown
    // entity type {0}" for a group outside the five.
    static std::shared_ptr<BackendLocationActorConfiguration> Create(const LocationActorPlacement& entity);

    const std::string& Id() const override { return _id; }
    bool Spawn() const override { return _spawn; }
    const std::string& StaticId() const override { return _staticId; }
    Engine::Vector3 Position() const override { return _position; }
    Engine::Vector3 Rotation() const override { return _rotation; }
    StateNames State() const override { return _state; }

private:
    std::string _id;
    bool _spawn;
    std::string _staticId;
    Engine::Vector3 _position;
    Engine::Vector3 _rotation;
    StateNames _state;
};

// An actor authored in a group; its run-time id is the full id (a sub-group's actors carry the group's
// sub-group prefix).
class LocationActorConfiguration final : public Gameplay::Configuration::Actors::IActorConfiguration {
public:
    LocationActorConfiguration() = default;
    LocationActorConfiguration(std::string id, bool spawn, std::string staticId, Engine::Vector3 position,
                               Engine::Vector3 rotation, StateNames state);

    const std::string& Id() const override { return _fullId; }
    bool Spawn() const override { return _spawn; }
    const std::string& StaticId() const override { return _staticId; }
    Engine::Vector3 Position() const override { return _position; }
    Engine::Vector3 Rotation() const override { return _rotation; }
    StateNames State() const override { return _state; }

    // The id as authored.
    const std::string& AuthoredId() const { return _id; }
    bool toDespawnedGroup() const { return _toDespawnedGroup; }

    void SetSpawn(bool spawn) { _spawn = spawn; }
    void SetMarkedToDespawnedGroup(bool marked) { _toDespawnedGroup = marked; }
    // The full id becomes prefix + the authored id.
    void SetIdPrefix(const std::string& prefix) { _fullId = prefix + _id; }
    // The authored id itself gains the prefix (an editor operation).
    void AddSubGroupsPrefix(const std::string& prefix) { _id = prefix + _id; }
    void Refresh() {}

    std::string _id;
    std::string _fullId;
    bool _spawn = true;
    std::string _staticId;
    StateNames _state = StateNames::Main;
    Engine::Vector3 _position;
    Engine::Vector3 _rotation;
    bool _toDespawnedGroup = false;
};

using ActorPtr = std::shared_ptr<LocationActorConfiguration>;

struct LocationActorsSubGroup {
    std::string m_name;
    std::vector<ActorPtr> m_actors;

    void SetActors(std::vector<ActorPtr> actors) { m_actors = std::move(actors); }
};

class LocationActorsGroupSO;

// A group of authored actors: its own actors, named sub-groups and nested group assets.
class LocationActorsGroup {
public:
    using ActorAction =
        std::function<void(const std::string& subGroupName, LocationActorConfiguration& actor)>;

    std::string m_name;
    std::string m_subGroupsPrefix;
    std::vector<std::shared_ptr<LocationActorsGroupSO>> m_actorGroups;
    std::vector<LocationActorsSubGroup> m_subGroups;
    std::vector<ActorPtr> m_actors;
    std::vector<std::shared_ptr<LocationActorsGroupSO>> m_despawnActorGroups;

    // The group's own actors (sub-group name empty), then each sub-group's, then each nested group
    // asset's, recursively. The despawn groups are not walked.
    void ExecuteForActors(const ActorAction& action) const;
    // The first actor whose full id is id (exact), in the walk order above; nullptr when none.
    ActorPtr TryFindActorById(const std::string& id) const;
    void SetActors(std::vector<ActorPtr> actors) { m_actors = std::move(actors); }

    // Sets the full ids: the own actors keep their authored id, the sub-groups' gain m_subGroupsPrefix.
    void OnBeforeSerialize();
    void OnAfterDeserialize() { OnBeforeSerialize(); }

    // True when no chain of nested group assets leads back to an asset on its own path; otherwise false
    // with "Cyclic reference detected: <path> leads back to <asset>!".
    bool HasCyclicReferences(std::string& message) const;
    static bool ValidateActorGroups(const std::vector<std::shared_ptr<LocationActorsGroupSO>>& groups,
                                    std::string& message);
    static bool ValidateDespawnActorGroups(const std::vector<std::shared_ptr<LocationActorsGroupSO>>& groups,
                                           std::string& message);
};

// A configuration asset holding one group.
class LocationActorsGroupSO {
public:
    std::string name;
    std::string m_subGroupsPrefix;
    std::shared_ptr<LocationActorsGroup> m_group = std::make_shared<LocationActorsGroup>();

    LocationActorsGroup* Group() const { return m_group.get(); }
    void OnBeforeSerialize() {
        if (m_group) m_group->OnBeforeSerialize();
    }
    void OnAfterDeserialize() {
        if (m_group) m_group->OnAfterDeserialize();
    }
};

// The authored actors of a location, in groups.
class LocationConfiguration {
public:
    static constexpr const char* ActorIdPattern = "^[a-zA-Z0-9_]+$";

    std::vector<LocationActorsGroup> m_groups;

    // The first group in order that holds an actor of that full id; nullptr when none.
    ActorPtr ActorById(const std::string& id) const;
    // Adds an error for an empty id, an id outside ActorIdPattern (except in the "despawned_objects"
    // group), an empty static id and a full id already seen in any group.
    void Validate(Utils::Extensions::ValidationReport& result) const;
    void Refresh() {}
};

class LocationConfigurationSO {
public:
    static constexpr const char* DespawnedGroupId = "despawned_objects";

    LocationConfiguration locationConfiguration;
};

}  // namespace Gameplay::Location::Configuration
