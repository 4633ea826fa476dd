#pragma once

// The third story location of the built-in world, the basilica ("location3"): a reliquary whose relics are
// shown as a reward and whose take is reported, a candle stand whose gold is granted with the toast, and
// the altar, whose location-complete screen finishes the location into the lobby.
// Its scene and triggers object, and the actors' visuals with their interactions, as prefab factories under
// the keys the addressable catalogue and the location module configuration name; the actors' places and
// records come from the configuration root.

#include <string>
#include <vector>

namespace Gameplay::Location::World {

struct LocationActionEnvironments;

class ThirdStoryLocation {
public:
    static constexpr const char* LocationId = "location3";
    static constexpr const char* MainScene = "location3_main";
    static constexpr const char* TriggersFactory = "location3_triggers";

    // The actors' prefab factories.
    static constexpr const char* ReliquaryFactory = "basilica_reliquary";
    static constexpr const char* CandlesFactory = "basilica_candles";
    static constexpr const char* AltarFactory = "basilica_altar";

    // Registers the scene and the prefab factories (again: replaced, harmless).
    static void Register(const LocationActionEnvironments& environments);
    static std::vector<std::string> SceneNames();
};

}  // namespace Gameplay::Location::World
