#include "Gameplay/LocationWorld/LocationWorld.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/Impostors.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/Customization/CharacterModelPrefabs.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Gameplay/LocationWorld/ActorPrefabs.h"
#include "Gameplay/LocationWorld/LeaderboardStand.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/LocationWorld/SecondStoryLocation.h"
#include "Gameplay/LocationWorld/ThirdStoryLocation.h"
#include "Gameplay/LocationWorld/WorldKinds.h"
#include "Rendering/GlobalManager.h"

namespace Gameplay::Location::World {

namespace {

// The ground, the sun, the village's shading settings and the impostors' manager are a world file; the
// manager's object waits inactive for the device to be allowed impostors, so the manager is handed to the
// impostor set-up here.
void BuildStoryMain(Engine::World::WorldFiles& files) {
    for (auto* object : files.LoadScene(LocationWorld::StoryMainScene))
        if (object->Name() == "Impostors")
            if (auto* impostors = object->GetComponentInChildren<Engine::CameraImpostorsManager>(true))
                Rendering::GlobalManager::RuntimeSetup::SetCameraManager(impostors);
}

// The village's scenery, trash piles, music zone, misty hollow and the effects around the player's start are
// a world file; the leaderboard stand (which reads the leaderboards) is added to its props.
void BuildStoryProps(Engine::World::WorldFiles& files) {
    const auto made = files.LoadScene(LocationWorld::StoryPropsScene);
    Engine::Transform* props = nullptr;
    for (auto* object : made)
        if (object->Name() == "Props") props = object->GetTransform();
    if (!props) throw std::logic_error("scenes/location1_props.json holds no \"Props\"");
    LeaderboardStand::Build(files, props,
                            GameplayFlow::TryGameplayService<Leaderboards::ILeaderboardsManager>());
}

}  // namespace

void LocationGround::Build(float halfSize, float topOffset) {
    const float top = GetTransform()->Position().y + topOffset;
    const Engine::Vector3 centre = GetTransform()->Position();
    Engine::NavMeshBuildSource source;
    source.vertices = {{centre.x - halfSize, top, centre.z - halfSize},
                       {centre.x + halfSize, top, centre.z - halfSize},
                       {centre.x + halfSize, top, centre.z + halfSize},
                       {centre.x - halfSize, top, centre.z + halfSize}};
    // Wound so that the face looks up.
    source.indices = {0, 3, 2, 0, 2, 1};
    Engine::NavMeshBuildSettings settings;
    settings.agentTypeID = Core::Gameplay::InteractionSystem::GlobalConstants::PlayerAgentTypeID;
    settings.voxelSize = 0.25f;
    settings.voxelHeight = 0.1f;
    _navMesh = Engine::NavMesh::AddNavMeshData(source, settings);
    // The same floor for the villagers and the other actors that walk.
    settings.agentTypeID = Core::Gameplay::InteractionSystem::GlobalConstants::NPCNavMeshFilter().agentTypeID;
    _npcNavMesh = Engine::NavMesh::AddNavMeshData(source, settings);
}

void LocationWorld::Register() {
    // Every action of the world works in the play session running at the time.
    const auto environments = LocationActionEnvironments::MakeApp(GameplayFlow::CurrentSessionServices());
    const auto files = std::make_shared<Engine::World::WorldFiles>(MakeWorldKinds(environments));
    Engine::SceneManager::RegisterScene(StoryMainScene, [files](Engine::Scene&) { BuildStoryMain(*files); });
    Engine::SceneManager::RegisterScene(StoryPropsScene,
                                        [files](Engine::Scene&) { BuildStoryProps(*files); });
    // The rooms' scenes and the locations' triggers are world files.
    for (const char* scene : {ArenaMainScene, KovenMainScene})
        Engine::World::WorldFiles::RegisterScene(files, scene);
    for (const char* triggers : {StoryTriggersFactory, ArenaTriggersFactory, KovenTriggersFactory})
        Engine::World::WorldFiles::RegisterPrefab(files, triggers);
    Engine::Addressables::AddressableAssets::RegisterPrefab(
        PlayerCharacterFactory,
        [files](Engine::Transform* parent) { return ActorPrefabs::MakePlayerCharacter(*files, parent); });
    // The battle looks of the player's clan entities.
    Customization::CharacterModelPrefabs::RegisterBattleVisuals();
    // The battle looks of the hunter and of the dungeon's enemies: the item storages' character visuals
    // name them; the default battle music.
    for (const char* visual : {HunterFactory, "enemy_ghoul", "enemy_wraith"})
        Engine::Addressables::AddressableAssets::RegisterAsset(
            std::string("CharacterVisualConfig/") + visual,
            [] { return std::make_shared<Battle::CharacterVisualConfig>(); }, "CharacterVisualConfig");
    // The villagers, the altar and the lair's coffin (not built, then built).
    for (const char* actor : {PeasantFactory, AltarFactory, ElderFactory, LairCoffinFactory, HunterFactory})
        Engine::World::WorldFiles::RegisterPrefab(files, actor);
    SecondStoryLocation::Register(files);
    ThirdStoryLocation::Register(files);
}

std::vector<std::string> LocationWorld::SceneNames() {
    std::vector<std::string> names{StoryMainScene, StoryPropsScene, ArenaMainScene, KovenMainScene};
    for (auto& name : SecondStoryLocation::SceneNames()) names.push_back(std::move(name));
    for (auto& name : ThirdStoryLocation::SceneNames()) names.push_back(std::move(name));
    return names;
}

}  // namespace Gameplay::Location::World
