/*
 * Builds actor configurations from server placements and walks, searches and checks the authored
 * groups. Authored groups form a graph through shared group assets, and the walk and the search
 * recurse through it without tracking where they have been, so they need it free of cycles; the
 * cycle check is a separate walk that does track its path. Search and validation both work on full
 * ids, which the serialization hooks derive from the authored id and the sub-group prefix.
 */
#include "Gameplay/Location/Configuration/LocationActorConfiguration.h"

#include <regex>
#include <set>
#include <stdexcept>

#include "Engine/Format.h"
#include "Gameplay/Location/LocationActorsWalk.h"
#include "Utils/ActorBackendStateUtils.h"

namespace Gameplay::Location::Configuration {

namespace {

using SharedActorType = GameShared::Config::ActorType;

// Compiled once, on first use, since building a regex for each actor would be costly.
const std::regex& ActorIdRegex() {
    static const std::regex regex(LocationConfiguration::ActorIdPattern);
    return regex;
}

using GroupAssets = std::vector<std::shared_ptr<LocationActorsGroupSO>>;

// Depth-first walk in which path holds only the assets on the current chain. If A nests B and B
// nests A, the walk reaches "A -> B -> A" and reports that it leads back to A. Null assets and
// assets without a group are skipped.
bool WalkGroups(const GroupAssets& groups, const std::string& parentPath,
                std::set<const LocationActorsGroupSO*>& path, std::string& message) {
    for (const auto& asset : groups) {
        if (!asset || !asset->Group()) continue;
        const std::string pathName = parentPath.empty() ? asset->name : parentPath + " -> " + asset->name;
        // Compares assets by address, so two different assets with the same name don't count as a
        // cycle.
        if (path.count(asset.get())) {
            message = "Cyclic reference detected: " + pathName + " leads back to " + asset->name + "!";
            return false;
        }
        path.insert(asset.get());
        const auto& nested = asset->Group()->m_actorGroups;
        if (!nested.empty() && !WalkGroups(nested, pathName, path, message)) return false;
        // Leaving the chain removes the asset, so one nested by two siblings is accepted. Without
        // this, the second sibling would be reported as a cycle.
        path.erase(asset.get());
    }
    return true;
}

}  // namespace

BackendLocationActorConfiguration::BackendLocationActorConfiguration(std::string id, bool spawn,
                                                                     std::string staticId,
                                                                     Engine::Vector3 position,
                                                                     Engine::Vector3 rotation,
                                                                     StateNames state)
    : _id(std::move(id)),
      _spawn(spawn),
      _staticId(std::move(staticId)),
      _position(position),
      _rotation(rotation),
      _state(state) {}

std::shared_ptr<BackendLocationActorConfiguration> BackendLocationActorConfiguration::Create(
    const LocationActorPlacement& entity) {
    // Every case below sets the kind or throws, so this initial value never reaches the state
    // conversion.
    SharedActorType kind{};
    switch (entity.Group) {
        case LocationActorGroup::Enemies:
            kind = SharedActorType::Enemy;
            break;
        case LocationActorGroup::ActionPoints:
            kind = SharedActorType::ActionPoint;
            break;
        case LocationActorGroup::Victims:
            kind = SharedActorType::Victim;
            break;
        case LocationActorGroup::LocationItems:
            kind = SharedActorType::LocationItem;
            break;
        case LocationActorGroup::InteractiveObjects:
            kind = SharedActorType::InteractiveObject;
            break;
        default:
            throw std::out_of_range(
                Engine::Format("BackendLocationActorConfiguration Create for unknown entity type {0}",
                               static_cast<int>(entity.Group)));
    }
    return std::make_shared<BackendLocationActorConfiguration>(
        entity.Id, entity.Spawned == GameShared::Config::SpawnedStatus::Spawned, entity.StaticId,
        entity.Position, entity.Rotation, Utils::ActorBackendStateUtils::ToClientState(entity.Enabled, kind));
}

// The id is copied into _id and then moved into _fullId. Members initialize in declaration order,
// so _id must stay declared before _fullId, or it would copy from a moved-from string. Until a
// prefix is set, both ids are equal.
LocationActorConfiguration::LocationActorConfiguration(std::string id, bool spawn, std::string staticId,
                                                       Engine::Vector3 position, Engine::Vector3 rotation,
                                                       StateNames state)
    : _id(id),
      _fullId(std::move(id)),
      _spawn(spawn),
      _staticId(std::move(staticId)),
      _state(state),
      _position(position),
      _rotation(rotation) {}

// Actors are held by shared pointer, so the action can modify them although this method is const.
// Nested assets pass their own sub-group names, and their direct actors arrive with an empty name,
// just like this group's.
void LocationActorsGroup::ExecuteForActors(const ActorAction& action) const {
    for (const auto& actor : m_actors)
        if (actor) action("", *actor);
    for (const auto& subGroup : m_subGroups)
        for (const auto& actor : subGroup.m_actors)
            if (actor) action(subGroup.m_name, *actor);
    for (const auto& asset : m_actorGroups)
        if (asset && asset->Group()) asset->Group()->ExecuteForActors(action);
}

// Compares full ids, so an actor in a sub-group with the prefix "cave_" and the authored id "door"
// is found as "cave_door", not as "door".
ActorPtr LocationActorsGroup::TryFindActorById(const std::string& id) const {
    for (const auto& actor : m_actors)
        if (actor && actor->_fullId == id) return actor;
    for (const auto& subGroup : m_subGroups)
        for (const auto& actor : subGroup.m_actors)
            if (actor && actor->_fullId == id) return actor;
    for (const auto& asset : m_actorGroups)
        if (asset && asset->Group())
            if (auto found = asset->Group()->TryFindActorById(id)) return found;
    return nullptr;
}

// Rebuilds each full id from the authored one, so repeated calls don't stack prefixes. Nested
// assets aren't touched here; their own hooks handle their groups.
void LocationActorsGroup::OnBeforeSerialize() {
    for (const auto& actor : m_actors)
        if (actor) actor->SetIdPrefix("");
    for (const auto& subGroup : m_subGroups)
        for (const auto& actor : subGroup.m_actors)
            if (actor) actor->SetIdPrefix(m_subGroupsPrefix);
}

// The walk begins at the nested assets, as a group doesn't know the asset that holds it. A cycle
// through that asset is still found: if X nests Y and Y nests X, the path reads "Y -> X -> Y".
bool LocationActorsGroup::HasCyclicReferences(std::string& message) const {
    message.clear();
    return ValidateActorGroups(m_actorGroups, message);
}

bool LocationActorsGroup::ValidateActorGroups(const GroupAssets& groups, std::string& message) {
    std::set<const LocationActorsGroupSO*> path;
    return WalkGroups(groups, "", path, message);
}

// Only the starting list differs: below it the walk follows m_actorGroups, not the nested groups'
// own despawn lists.
bool LocationActorsGroup::ValidateDespawnActorGroups(const GroupAssets& groups, std::string& message) {
    return ValidateActorGroups(groups, message);
}

ActorPtr LocationConfiguration::ActorById(const std::string& id) const {
    for (const auto& group : m_groups)
        if (auto found = group.TryFindActorById(id)) return found;
    return nullptr;
}

void LocationConfiguration::Validate(Utils::Extensions::ValidationReport& result) const {
    using Utils::Extensions::ValidationResultType;
    // Shared by all groups, so an id repeated in two different groups is also reported.
    std::set<std::string> seen;
    const auto error = [&result](std::string message) {
        result.items.push_back({std::move(message), ValidationResultType::Error, ""});
    };
    for (const auto& group : m_groups) {
        const std::string& groupName = group.m_name;
        // Messages name the top-level group even for actors found in sub-groups or nested assets.
        group.ExecuteForActors([&](const std::string&, LocationActorConfiguration& actor) {
            const std::string& fullId = actor._fullId;
            // No check stops the later ones, so one actor can add several errors. An empty id
            // outside the despawned group also fails the pattern, which needs at least one
            // character.
            if (fullId.empty()) error("empty id actor by ID " + fullId + " group " + groupName);
            if (groupName != LocationConfigurationSO::DespawnedGroupId &&
                !std::regex_match(fullId, ActorIdRegex()))
                error(Engine::Format("id don't match {0} actor by ID {1} group {2}", ActorIdPattern, fullId,
                                     groupName));
            if (actor._staticId.empty())
                error("empty staticId actor by ID " + fullId + " group " + groupName);
            // The first actor with an id passes and each later one is reported, so three actors
            // sharing an id give two errors.
            if (!seen.insert(fullId).second) error("duplicate actor by ID " + fullId + " group " + groupName);
        });
    }
}

}  // namespace Gameplay::Location::Configuration
