#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Lobby/Map/IMapService.h"

namespace Gameplay::Lobby::Map {

// Registered by the gameplay initializer; the lobby subsystem fills it (until then the map has no
// destination).
class MapService : public IMapService, public ::Core::Placeholder {
public:
    MapService() : Placeholder(typeid(MapService), "the lobby is not built") {}
    const std::vector<std::shared_ptr<IMapDestination>>& Destinations() const override {
        return _destinations;
    }
    std::optional<std::int32_t> LastShownAnimationStage() const override { return std::nullopt; }
    void Initialize() override {}
    std::shared_ptr<IMapDestination> MapDestinationById(const std::string&) override { return nullptr; }
    std::shared_ptr<IMapDestination> MapDestinationByLocationId(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<StoryAct> GetCurrentStoryAct() override { return nullptr; }
    Tasks::Task<EventLocations> GetCurrentEventLocations() override { co_return EventLocations{}; }
    std::shared_ptr<MapLocations::PinnedMapLocation> GetPinnedMapLocation(PinnedLocationType) override {
        return nullptr;
    }
    std::shared_ptr<MapLocations::DungeonsMapLocation> GetDungeonsMapLocation() override { return nullptr; }
    bool IsPinnedLocationBlockedByLevel(PinnedLocationType) override { return true; }
    DestinationState GetPinnedLocationStatus(PinnedLocationType) override { return DestinationState::LOCKED; }
    void TryOpenPinnedLocation(PinnedLocationType) override {}
    Tasks::Task<void> TryShowMapTutorials(bool, Tasks::CancellationToken) override { co_return; }
    Tasks::Task<void> TryShowLocationProgressAnimation(IMapProgressAnimations&,
                                                       Tasks::CancellationToken) override {
        co_return;
    }
    std::string GetLocationNameById(const std::string&) override { return {}; }
    void Dispose() override {}

private:
    std::vector<std::shared_ptr<IMapDestination>> _destinations;
};

}  // namespace Gameplay::Lobby::Map
