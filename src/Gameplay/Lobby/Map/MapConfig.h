#pragma once

#include <vector>

namespace Gameplay::Lobby::Map {

// Built out by the lobby and world map.
struct MapActConfig {
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        (void)self;
        (void)visit;
    }
    friend bool operator==(const MapActConfig&, const MapActConfig&) = default;
};

// The client configuration "map".
struct MapConfig {
    std::vector<MapActConfig> Acts;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Acts", self.Acts);
    }
    friend bool operator==(const MapConfig&, const MapConfig&) = default;
};

}  // namespace Gameplay::Lobby::Map
