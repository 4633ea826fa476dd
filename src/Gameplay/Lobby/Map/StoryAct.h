#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Gameplay::Lobby::Map {

namespace MapLocations {
class StoryMapLocation;
}

// One act of the story line: six location slots in slot order. Built once by the map service; every
// state is read live from its slots.
class StoryAct {
public:
    static constexpr std::int32_t ActLocationsCount = 6;
    using Slots = std::array<std::shared_ptr<MapLocations::StoryMapLocation>, ActLocationsCount>;

    StoryAct(std::int32_t index, std::string id, std::string localizationKey, Slots locations,
             std::shared_ptr<const StoryAct> previousAct)
        : _index(index),
          _id(std::move(id)),
          _localizationKey(std::move(localizationKey)),
          _locations(std::move(locations)),
          _previousAct(std::move(previousAct)) {}

    // The act's position in the configured acts, from 0.
    std::int32_t Index() const { return _index; }
    const std::string& Id() const { return _id; }
    // The act title's localization term.
    const std::string& LocalizationKey() const { return _localizationKey; }
    // Slot s holds StoryIndex s; a slot without a destination reports LOCKED.
    const Slots& Locations() const { return _locations; }
    // The act before this one; nullptr for the first.
    const std::shared_ptr<const StoryAct>& PreviousAct() const { return _previousAct; }

    // The first slot, in slot order, whose state is AVAILABLE; nullptr when none is.
    std::shared_ptr<MapLocations::StoryMapLocation> GetFirstAvailableLocation() const;
    std::shared_ptr<MapLocations::StoryMapLocation> FirstAvailableLocation() const {
        return GetFirstAvailableLocation();
    }

private:
    std::int32_t _index;
    std::string _id;
    std::string _localizationKey;
    Slots _locations;
    std::shared_ptr<const StoryAct> _previousAct;
};

}  // namespace Gameplay::Lobby::Map
