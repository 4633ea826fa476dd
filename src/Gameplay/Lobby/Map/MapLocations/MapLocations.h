#pragma once

// The models behind the tappable points of the world map screen: the story slots of an act, the pinned
// places, the dungeon point and the event points, with the passes that open the last two early. The
// world map service makes and keeps them. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Gameplay/Lobby/Map/DestinationState.h"
#include "Gameplay/Lobby/Map/MapLocations/IMapPassEnvironment.h"
#include "Gameplay/Lobby/Map/PinnedLocationType.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Lobby::Map {
class IMapDestination;
class IMapService;
}  // namespace Gameplay::Lobby::Map

namespace Gameplay::Lobby::Map::Destinations {
class DungeonDestination;
class EventLocationDestination;
}  // namespace Gameplay::Lobby::Map::Destinations

namespace Gameplay::Lobby::Map::MapLocations {

class IMapLocation {
public:
    virtual ~IMapLocation() = default;
    virtual Map::DestinationState DestinationState() const = 0;
};

// A slot of a story act, with or without a destination.
class StoryMapLocation : public IMapLocation {
public:
    explicit StoryMapLocation(std::int32_t storyIndex);
    StoryMapLocation(std::int32_t storyIndex, std::shared_ptr<IMapDestination> destination);

    std::int32_t StoryIndex() const { return _storyIndex; }
    const std::shared_ptr<IMapDestination>& LocationDestination() const { return _destination; }
    // LOCKED without a destination.
    Map::DestinationState DestinationState() const override;
    bool IsVisited() const;
    // Starts the destination's TryOpen (not awaited); nothing without a destination.
    void TryOpen(Tasks::CancellationToken token);

private:
    std::int32_t _storyIndex;
    std::shared_ptr<IMapDestination> _destination;
};

// The arena, the coven, the basilica or the lair: its state is the world map service's.
class PinnedMapLocation : public IMapLocation {
public:
    PinnedMapLocation(PinnedLocationType type, std::shared_ptr<IMapService> mapService);

    PinnedLocationType Type() const { return _type; }
    Map::DestinationState DestinationState() const override;
    Map::DestinationState LastShownAnimationState() const { return _lastShownAnimationState; }
    void SetLastShownAnimationState(Map::DestinationState state) { _lastShownAnimationState = state; }

private:
    PinnedLocationType _type;
    std::shared_ptr<IMapService> _mapService;
    Map::DestinationState _lastShownAnimationState = Map::DestinationState::NONE;
};

// Asks the map point's view to draw again (the view gives it with its unlock click and keeps it safe to
// call after the view is gone, by throwing).
using UpdateViewCallback = std::function<void()>;

// The pass flow of one point: use an owned pass, else offer the starter pack or the pass's purchase
// popup, and spend a pass bought meanwhile at once.
class MapLocationPass : public std::enable_shared_from_this<MapLocationPass> {
public:
    static constexpr const char* PassButtonId = "Pass";
    static constexpr const char* StarterPackPurchaseId = "recipe_chase_depths";

    MapLocationPass(MapPassKind kind, std::string windowId, std::string errorLog,
                    std::shared_ptr<IMapPassEnvironment> environment);

    void ProcessUnlockClick(UpdateViewCallback updateView);
    void ShowUsePopup();
    void ShowBuyPopup();
    void OnClosePurchasePopup();
    // Spends one pass, then updates the remembered view; a failure is logged as the error log followed by
    // its message. The popups' callbacks hold the pass weakly: a map gone meanwhile spends nothing.
    Tasks::Task<void> SpendAsync();

private:
    MapPassKind _kind;
    std::string _windowId;
    std::string _errorLog;
    std::shared_ptr<IMapPassEnvironment> _environment;
    UpdateViewCallback _view;
};

// The dungeon point.
class DungeonsMapLocation : public IMapLocation {
public:
    static constexpr const char* PassButtonId = "Pass";
    static constexpr const char* PassWindowId = "DungeonsLocation";

    DungeonsMapLocation(std::shared_ptr<Destinations::DungeonDestination> destination,
                        std::shared_ptr<IMapPassEnvironment> environment);

    const std::shared_ptr<Destinations::DungeonDestination>& DungeonDestination() const {
        return _destination;
    }
    Map::DestinationState DestinationState() const override;
    bool ShowUnlockButton() const { return DestinationState() == Map::DestinationState::LOCKED; }
    Map::DestinationState LastShownAnimationState() const { return _lastShownAnimationState; }
    void SetLastShownAnimationState(Map::DestinationState state) { _lastShownAnimationState = state; }

    void ProcessUnlockClick(UpdateViewCallback updateView) {
        _pass->ProcessUnlockClick(std::move(updateView));
    }
    Tasks::Task<void> DungeonPassAsync() { return _pass->SpendAsync(); }
    void ShowDungeonPassUsePopup() { _pass->ShowUsePopup(); }
    void ShowDungeonPassBuyPopup() { _pass->ShowBuyPopup(); }
    void OnCloseDungeonPassPurchasePopup() { _pass->OnClosePurchasePopup(); }

private:
    std::shared_ptr<Destinations::DungeonDestination> _destination;
    std::shared_ptr<MapLocationPass> _pass;
    Map::DestinationState _lastShownAnimationState = Map::DestinationState::NONE;
};

// An event point.
class EventMapLocation : public IMapLocation {
public:
    static constexpr const char* PassButtonId = "Pass";
    static constexpr const char* PassWindowId = "EventLocation";

    EventMapLocation(std::shared_ptr<Destinations::EventLocationDestination> destination,
                     std::shared_ptr<IMapPassEnvironment> environment);

    const std::shared_ptr<Destinations::EventLocationDestination>& EventLocationDestination() const {
        return _destination;
    }
    Map::DestinationState DestinationState() const override;
    // Set by the world map popup for every event point alike.
    bool ShowUnlockButton() const { return _showUnlockButton; }
    void SetShowUnlockButton(bool value) { _showUnlockButton = value; }
    Map::DestinationState LastShownAnimationState() const { return _lastShownAnimationState; }
    void SetLastShownAnimationState(Map::DestinationState state) { _lastShownAnimationState = state; }

    void ProcessUnlockClick(UpdateViewCallback updateView) {
        _pass->ProcessUnlockClick(std::move(updateView));
    }
    Tasks::Task<void> ScenarioPassAsync() { return _pass->SpendAsync(); }
    void ShowScenarioPassUsePopup() { _pass->ShowUsePopup(); }
    void ShowScenarioPassBuyPopup() { _pass->ShowBuyPopup(); }
    void OnCloseScenarioPassPurchasePopup() { _pass->OnClosePurchasePopup(); }

private:
    std::shared_ptr<Destinations::EventLocationDestination> _destination;
    std::shared_ptr<MapLocationPass> _pass;
    bool _showUnlockButton = false;
    Map::DestinationState _lastShownAnimationState = Map::DestinationState::NONE;
};

}  // namespace Gameplay::Lobby::Map::MapLocations
