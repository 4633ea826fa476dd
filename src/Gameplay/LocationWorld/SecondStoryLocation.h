#pragma once

// The second story location of the built-in world, the harbour, in its two parts: "location2_00" (the
// quay: a chest, a satchel to pick up, a chained gate to pay for, a fallen mast that needs a skill, a
// signpost's controls help, the ferry that finishes the part and crosses to the pier) and "location2_01"
// (the pier: a lootbox stand, the tavern's unique goods, the lighthouse's look over the bay, the boat that
// finishes the part and goes back to the lobby).
// Their scenes, triggers objects and actors are world files (assets/world) under the keys the addressable
// catalogue and the location module configuration name; the actors' places and records come from the
// configuration root.

#include <memory>
#include <string>
#include <vector>

namespace Engine::World {
class WorldFiles;
}

namespace Gameplay::Location::World {

class SecondStoryLocation {
public:
    static constexpr const char* FirstPartId = "location2_00";
    static constexpr const char* SecondPartId = "location2_01";
    static constexpr const char* FirstPartMainScene = "location2_00_main";
    static constexpr const char* SecondPartMainScene = "location2_01_main";
    static constexpr const char* FirstPartTriggersFactory = "location2_00_triggers";
    static constexpr const char* SecondPartTriggersFactory = "location2_01_triggers";

    // The actors' prefabs.
    static constexpr const char* ChestFactory = "harbour_chest";
    static constexpr const char* SatchelFactory = "harbour_satchel";
    static constexpr const char* GateFactory = "harbour_gate";
    static constexpr const char* MastFactory = "harbour_mast";
    static constexpr const char* SignpostFactory = "harbour_signpost";
    static constexpr const char* FerryFactory = "harbour_ferry";
    static constexpr const char* LootboxStandFactory = "harbour_lootbox_stand";
    static constexpr const char* TavernFactory = "harbour_tavern";
    static constexpr const char* LighthouseFactory = "harbour_lighthouse";
    static constexpr const char* BoatFactory = "harbour_boat";
    // The lighthouse's cinematic, made from its asset reference.
    static constexpr const char* CinematicFactory = "harbour_bay_cinematic";

    // What the actors ask for.
    static constexpr const char* MastSkillId = "fang";
    static constexpr const char* ControlsTutorialId = "tutor_harbour_controls";

    // Registers the scenes and the prefabs of the files (again: replaced, harmless).
    static void Register(const std::shared_ptr<Engine::World::WorldFiles>& files);
    static std::vector<std::string> SceneNames();
    static std::vector<std::string> PrefabIds();
};

}  // namespace Gameplay::Location::World
