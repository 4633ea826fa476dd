#pragma once

// The second story location of the built-in world, the harbour, in its two parts: "location2_00" (the
// quay: a chest, a satchel to pick up, a chained gate to pay for, a fallen mast that needs a skill, a
// signpost's controls help, the ferry that finishes the part and crosses to the pier) and "location2_01"
// (the pier: a lootbox stand, the tavern's unique goods, the lighthouse's look over the bay, the boat that
// finishes the part and goes back to the lobby).
// Their scenes and triggers objects, and the actors' visuals with their interactions, as prefab factories
// under the keys the addressable catalogue and the location module configuration name; the actors'
// places and records come from the configuration root.

#include <string>
#include <vector>

namespace Gameplay::Location::World {

struct LocationActionEnvironments;

class SecondStoryLocation {
public:
    static constexpr const char* FirstPartId = "location2_00";
    static constexpr const char* SecondPartId = "location2_01";
    static constexpr const char* FirstPartMainScene = "location2_00_main";
    static constexpr const char* SecondPartMainScene = "location2_01_main";
    static constexpr const char* FirstPartTriggersFactory = "location2_00_triggers";
    static constexpr const char* SecondPartTriggersFactory = "location2_01_triggers";
    // Where the ferry puts the player down on the pier.
    static constexpr const char* SecondPartEnterPointId = "location2_01_player";

    // The actors' prefab factories.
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
    static constexpr const char* CinematicGuid = "6a0f3c9e2b7d4e18a5c1f0d9b8e7a6c5";
    static constexpr const char* CinematicClip = "harbour_bay";
    static constexpr double CinematicLength = 2.0;

    // What the actors ask for.
    static constexpr const char* MastSkillId = "fang";
    static constexpr const char* LootboxItemId = "coffin_common";
    static constexpr const char* ControlsTutorialId = "tutor_harbour_controls";
    // The child names of the lighthouse: the zoom's camera and the cinematic's container.
    static constexpr const char* ZoomCameraName = "ZoomCamera";
    static constexpr const char* CinematicContainerName = "CinematicContainer";

    // Registers the scenes and the prefab factories (again: replaced, harmless).
    static void Register(const LocationActionEnvironments& environments);
    static std::vector<std::string> SceneNames();
};

}  // namespace Gameplay::Location::World
