/*
 * Pairs the actors of a location's static record with their entities from the server progress and
 * hands each pair to a callback. Both entry points loop over the same five group indices;
 * WalkGroupAt turns an index into an actor list and its entity list, and WalkGroup does the
 * matching. Nothing is kept between calls.
 */
#include "Gameplay/Location/LocationActorsWalk.h"

#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Tasks/Waits.h"

namespace Gameplay::Location {

namespace {

using GameShared::Location::Data::LocationEntityDto;
using GameShared::Location::Data::LocationProgressDto;

// The static record decides what is visited: with actors A and B and entities B and C, the
// callback gets A with no entity, then B with its own, and C is never seen.
template <class TActor>
void WalkGroup(LocationActorGroup group, const std::vector<TActor>& actors,
               const Wire::List<LocationEntityDto>* entities, const LocationActorCallback& callback) {
    for (const TActor& actor : actors) {
        LocationActorPlacement placement;
        placement.Group = group;
        placement.Id = actor.Id;
        placement.StaticId = actor.StaticRef.StaticId;
        placement.Enabled = actor.Enabled;
        placement.Spawned = actor.Spawned;
        placement.Position = {actor.Position.X, actor.Position.Y, actor.Position.Z};
        placement.Rotation = {actor.Rotation.X, actor.Rotation.Y, actor.Rotation.Z};
        std::optional<LocationEntityDto> entity;
        if (entities != nullptr)
            for (const auto& candidate : *entities)
                if (candidate.Id == actor.Id) {
                    entity = candidate;
                    break;
                }
        callback(placement, entity);
    }
}

// Walks one group (0 to 4) of the fixed order.
void WalkGroupAt(int index, const GameShared::Static::Location::LocationStatic& location,
                 const std::optional<LocationProgressDto>& progress, const LocationActorCallback& callback) {
    // Stays null without a progress, which makes the entity list null in each case below;
    // WalkGroup then skips the search and passes an empty entity.
    const LocationProgressDto* p = progress ? &*progress : nullptr;
    switch (index) {
        case 0:
            WalkGroup(LocationActorGroup::Enemies, location.Enemies, p ? &p->Enemies : nullptr, callback);
            break;
        case 1:
            WalkGroup(LocationActorGroup::Victims, location.Victims, p ? &p->Victims : nullptr, callback);
            break;
        case 2:
            WalkGroup(LocationActorGroup::LocationItems, location.LocationItems,
                      p ? &p->LocationItems : nullptr, callback);
            break;
        case 3:
            WalkGroup(LocationActorGroup::ActionPoints, location.ActionPoints, p ? &p->ActionPoints : nullptr,
                      callback);
            break;
        // Index 4. Any other index would land here too, so a new group needs its own case as well
        // as a higher bound in both loops below.
        default:
            WalkGroup(LocationActorGroup::InteractiveObjects, location.InteractiveObjects,
                      p ? &p->InteractiveObjects : nullptr, callback);
            break;
    }
}

}  // namespace

void ExecuteForLocation(const GameShared::Static::Location::LocationStatic& locationStatic,
                        const std::optional<LocationProgressDto>& locationProgress,
                        const LocationActorCallback& callback) {
    for (int group = 0; group < 5; ++group) WalkGroupAt(group, locationStatic, locationProgress, callback);
}

Tasks::Task<void> ExecuteForLocationAsync(const GameShared::Static::Location::LocationStatic& locationStatic,
                                          std::optional<LocationProgressDto> locationProgress,
                                          LocationActorCallback callback) {
    // The progress and the callback are held by value in the coroutine, while the static record is
    // a reference read again after each wait. The last group is followed by a wait too, so the
    // task ends a frame after the last callback.
    for (int group = 0; group < 5; ++group) {
        WalkGroupAt(group, locationStatic, locationProgress, callback);
        co_await Tasks::NextFrame();
    }
}

}  // namespace Gameplay::Location
