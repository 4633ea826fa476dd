#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Lobby/Map/DestinationState.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Lobby::Map {

class StoryAct;

// One travel destination of the world map, built from its configuration record by
// MapDestinationsFactory::Create (Lobby/Map/Destinations): tells its state and opens, shows or travels to
// its location. The states are computed on every read from live data. Main thread.
class IMapDestination {
public:
    virtual ~IMapDestination() = default;

    virtual const std::string& Id() const = 0;
    // Localization keys; for a group the current sub-location's name is the SubName.
    virtual const std::string& Name() const = 0;
    virtual const std::string& SubName() const = 0;
    virtual const std::string& DescriptionLocked() const = 0;
    virtual const std::string& DescriptionComplete() const = 0;
    // Sprite id of the destination popup's picture.
    virtual const std::string& Icon() const = 0;
    virtual bool DrawSects() const = 0;
    virtual bool DrawClans() const = 0;
    virtual bool DrawBuildings() const = 0;
    virtual bool IsVisited() const = 0;
    virtual bool IsComplete() const = 0;
    virtual bool IsOpenAvailable() const = 0;
    virtual DestinationState State() const = 0;
    // The id of the location the destination opens (for a group, the current sub-location's).
    virtual const std::string& LocationSceneKey() const = 0;
    // Whether the popup shows the identity of the location's enemies and victims.
    virtual bool IsFullInfoAvailable() const = 0;
    virtual std::vector<Items::InventoryItemPair> FullInfoPrice() const = 0;
    virtual bool IsPurchaseFullInfoAvailable() const = 0;
    // The act that places the destination and the destination before it in story order (both may be
    // empty).
    virtual void Initialize(std::shared_ptr<StoryAct> storyAct,
                            std::shared_ptr<IMapDestination> previousDestination) = 0;
    // What a tap on the map does: nothing, an information popup, the destination popup, the dungeon
    // screen. Throws std::out_of_range in a state it does not handle.
    virtual Tasks::Task<void> TryOpen(Tasks::CancellationToken token) = 0;
    // Shows the destination's popup; completes when it is shown.
    virtual Tasks::Task<void> ShowDestination() = 0;
    // Travels into the location.
    virtual Tasks::Task<void> Visit() = 0;
    // Buys the full scenario information of an event location (not awaited); onComplete (may be empty)
    // runs after the server's answer, accepted or refused. Nothing for other kinds.
    virtual void PurchaseFullInfo(std::function<void()> onComplete) = 0;
};

}  // namespace Gameplay::Lobby::Map
