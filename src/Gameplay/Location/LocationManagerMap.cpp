// The world-map markers of a location's actors.

#include <stdexcept>

#include "Gameplay/Lobby/Map/MapItem.h"
#include "Gameplay/Location/Configuration/LocationActorConfiguration.h"
#include "Gameplay/Location/LocationActorsWalk.h"
#include "Gameplay/Location/LocationManager.h"
#include "Utils/ActorBackendStateUtils.h"

namespace Gameplay::Location {

// Walks the placements of the location, drops those that should not show and merges the rest into
// markers of the requested type. It works for locations other than the loaded one, and an unknown
// id throws.
std::vector<std::shared_ptr<Lobby::Map::MapItem>> LocationManager::GetMapActors(
    const std::string& location, Gameplay::Configuration::Actors::ActorConfigType type) const {
    using States = ::Utils::ActorBackendStateUtils;
    const auto config = LocationConfigById(location, true);
    if (!config) throw std::invalid_argument("Could not find location config with id: " + location);
    const auto locationStatic = _configuration->LocationStatic(config->id);
    if (!locationStatic)
        throw std::invalid_argument("LocationManager GetMapActors: no static record of location " +
                                    config->id);
    std::vector<std::shared_ptr<Lobby::Map::MapItem>> result;
    const auto stored = TryGetLocationProgress(config->id);
    const bool fromProgress = stored.has_value();
    // Without stored progress an empty record stands in, so the walk still visits the static
    // placements.
    const std::optional<LocationProgressDto> progress = fromProgress ? *stored : LocationProgressDto{};
    ExecuteForLocation(
        *locationStatic, progress,
        [&](const LocationActorPlacement& placement,
            const std::optional<GameShared::Location::Data::LocationEntityDto>& entity) {
            // A missing entity excludes an actor only when progress is stored; without progress
            // the actor stays and counts as alive.
            if (fromProgress && !entity) return;
            const auto configuration = Configuration::BackendLocationActorConfiguration::Create(placement);
            if (!IsAvailableActor(configuration->Spawn(), configuration->Position(), entity, *config)) return;
            const auto actorType = ModuleConfig().ActorTypeById(configuration->StaticId());
            if (!actorType || actorType->ActorConfigType() != type) return;
            const std::string mapVisualId = actorType->MapVisualId();
            if (mapVisualId.empty()) return;
            std::int32_t alive = 1;
            if (entity) {
                const auto kind = actorType->ActorConfigType();
                const auto state =
                    States::ToClientState(kind, entity->Enabled, entity->Interacted, entity->ExistStatus);
                // Hidden actors return before the count, so they do not raise the total either.
                if (state == Core::Gameplay::States::StateNames::Hidden) return;
                alive = state != States::GetInteractedStatus(kind) ? 1 : 0;
            }
            std::shared_ptr<Lobby::Map::MapItem> marker;
            // Unique actors each get their own marker. Others share one per visual id, and the
            // uniqueness test on the item keeps them from joining a unique actor's marker with the
            // same visual.
            if (!actorType->IsUnique())
                for (const auto& item : result)
                    if (!item->IsUnique() && item->Config()->id == mapVisualId) {
                        marker = item;
                        break;
                    }
            if (!marker) {
                auto markerConfig = _configuration->MapItemConfigById(mapVisualId);
                // A marker without its configuration could not be drawn (the miss is logged by the lookup).
                if (!markerConfig) return;
                marker =
                    std::make_shared<Lobby::Map::MapItem>(std::move(markerConfig), actorType->IsUnique());
                result.push_back(marker);
            }
            // An interacted actor raises only the total: from 1 of 1 it makes 1 of 2, and a
            // further alive one makes 2 of 3.
            marker->SetCount(marker->Current() + alive, marker->Total() + 1);
        });
    return result;
}

}  // namespace Gameplay::Location
