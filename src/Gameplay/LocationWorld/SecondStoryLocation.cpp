/*
 * Passes the location's scene names and prefab ids to the world files' registration: two scenes
 * and thirteen prefabs, each under its own name.
 */
#include "Gameplay/LocationWorld/SecondStoryLocation.h"

#include "Engine/World/WorldFiles.h"

namespace Gameplay::Location::World {

void SecondStoryLocation::Register(const std::shared_ptr<Engine::World::WorldFiles>& files) {
    for (const auto& scene : SceneNames()) Engine::World::WorldFiles::RegisterScene(files, scene);
    for (const auto& prefab : PrefabIds()) Engine::World::WorldFiles::RegisterPrefab(files, prefab);
}

std::vector<std::string> SecondStoryLocation::SceneNames() {
    return {FirstPartMainScene, SecondPartMainScene};
}

std::vector<std::string> SecondStoryLocation::PrefabIds() {
    // Register takes its prefabs from this list alone, so a new factory constant is not registered
    // there until it is added here too.
    return {FirstPartTriggersFactory,
            SecondPartTriggersFactory,
            ChestFactory,
            SatchelFactory,
            GateFactory,
            MastFactory,
            SignpostFactory,
            FerryFactory,
            LootboxStandFactory,
            TavernFactory,
            LighthouseFactory,
            BoatFactory,
            CinematicFactory};
}

}  // namespace Gameplay::Location::World
