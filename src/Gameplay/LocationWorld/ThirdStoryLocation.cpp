/*
 * Registers the location's scene and prefabs with the world files. Register walks PrefabIds, so a
 * prefab added there is registered too, whereas a scene added to SceneNames also needs its own
 * RegisterScene call.
 */
#include "Gameplay/LocationWorld/ThirdStoryLocation.h"

#include "Engine/World/WorldFiles.h"

namespace Gameplay::Location::World {

void ThirdStoryLocation::Register(const std::shared_ptr<Engine::World::WorldFiles>& files) {
    Engine::World::WorldFiles::RegisterScene(files, MainScene);
    for (const auto& prefab : PrefabIds()) Engine::World::WorldFiles::RegisterPrefab(files, prefab);
}

std::vector<std::string> ThirdStoryLocation::SceneNames() {
    return {MainScene};
}

std::vector<std::string> ThirdStoryLocation::PrefabIds() {
    return {TriggersFactory, ReliquaryFactory, CandlesFactory, AltarFactory};
}

}  // namespace Gameplay::Location::World
