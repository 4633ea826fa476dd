#pragma once

// The third story location of the built-in world, the basilica ("location3"): a reliquary whose relics are
// shown as a reward and whose take is reported, a candle stand whose gold is granted with the toast, and
// the altar, whose location-complete screen finishes the location into the lobby.
// Its scene, triggers object and actors are world files (assets/world) under the keys the addressable
// catalogue and the location module configuration name; the actors' places and records come from the
// configuration root.

#include <memory>
#include <string>
#include <vector>

namespace Engine::World {
class WorldFiles;
}

namespace Gameplay::Location::World {

class ThirdStoryLocation {
public:
    static constexpr const char* LocationId = "location3";
    static constexpr const char* MainScene = "location3_main";
    static constexpr const char* TriggersFactory = "location3_triggers";

    // The actors' prefabs.
    static constexpr const char* ReliquaryFactory = "basilica_reliquary";
    static constexpr const char* CandlesFactory = "basilica_candles";
    static constexpr const char* AltarFactory = "basilica_altar";

    // Registers the scene and the prefabs of the files (again: replaced, harmless).
    static void Register(const std::shared_ptr<Engine::World::WorldFiles>& files);
    static std::vector<std::string> SceneNames();
    static std::vector<std::string> PrefabIds();
};

}  // namespace Gameplay::Location::World
