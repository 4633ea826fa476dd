#include "Gameplay/LocationWorld/LocationWorld.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Effects/EffectsController.h"
#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Core/Gameplay/Impact/Impactor.h"
#include "Core/Gameplay/Impact/RaycastPositioner.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Collider.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Impostors.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/Customization/CharacterModelPrefabs.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/LocationWorld/ActorPrefabs.h"
#include "Gameplay/LocationWorld/LeaderboardStand.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/LocationWorld/SecondStoryLocation.h"
#include "Gameplay/LocationWorld/StoryEffects.h"
#include "Gameplay/LocationWorld/ThirdStoryLocation.h"
#include "Gameplay/LocationWorld/WorldKinds.h"
#include "Rendering/GlobalManager.h"
#include "Rendering/ImpostorComponents.h"

namespace Gameplay::Location::World {

namespace {

// The far-scenery impostors' manager, handed to the impostor set-up.
void BuildImpostors() {
    auto* root = Engine::GameObject::Create("Impostors");
    root->SetActive(false);
    auto* manager = Engine::GameObject::Create("ImpostorsManager", root->GetTransform());
    auto* impostors = manager->AddComponent<Engine::CameraImpostorsManager>();
    impostors->SetEnabled(false);
    manager->AddComponent<Rendering::SetImpostorsCameraManager>()->val = impostors;
    // Handed in now: the object it sits on waits for the device to be allowed impostors.
    Rendering::GlobalManager::RuntimeSetup::SetCameraManager(impostors);
}

// The ground, the sun and the village's shading settings are a world file; the impostors' manager is handed
// to the impostor set-up here.
void BuildStoryMain(Engine::World::WorldFiles& files) {
    files.LoadScene(LocationWorld::StoryMainScene);
    BuildImpostors();
}

// The village's scenery, trash piles, music zone and misty hollow are a world file; the leaderboard stand
// (which reads the leaderboards) and the effects around the player's start are added to its props.
void BuildStoryProps(Engine::World::WorldFiles& files) {
    const auto made = files.LoadScene(LocationWorld::StoryPropsScene);
    Engine::Transform* props = nullptr;
    for (auto* object : made)
        if (object->Name() == "Props") props = object->GetTransform();
    if (!props) throw std::logic_error("scenes/location1_props.json holds no \"Props\"");
    LeaderboardStand::Build(props, GameplayFlow::TryGameplayService<Leaderboards::ILeaderboardsManager>());
    StoryEffects::Build(props);
}

// A patch of sunlight off the road that burns a vampire standing in it (the "sun" impact of the impact
// configuration), with its glare dropped onto the ground beneath.
void AddSunPatch(Engine::Transform* parent) {
    auto* patch = Engine::GameObject::Create(LocationWorld::SunPatchName, parent);
    patch->SetActive(false);
    patch->GetTransform()->SetPosition(LocationWorld::SunPatchPosition);
    auto* volume = patch->AddComponent<Engine::BoxCollider>();
    volume->SetCenter({0.0f, 1.0f, 0.0f});
    volume->SetSize({4.0f, 2.0f, 4.0f});
    volume->SetIsTrigger(true);
    auto* sun = patch->AddComponent<Core::Gameplay::Impact::Impactor>();
    sun->_impactId = LocationWorld::SunImpactId;
    sun->_tense = Core::Gameplay::Impact::ImpactTense::Update;
    // The patch's own glare shows the sun; no burn is drawn on the body (the character models have no body
    // mesh tagged for it).
    sun->_vfxId.clear();
    auto* glare = Engine::GameObject::Create("Glare", patch->GetTransform());
    glare->GetTransform()->SetLocalPosition({0.0f, 3.0f, 0.0f});
    glare->AddComponent<Engine::ParticleSystem>();
    auto* drop = patch->AddComponent<Core::Gameplay::Impact::RaycastPositioner>();
    drop->_targetTransform = glare->GetTransform();
    drop->_drawDebugRay = false;
    patch->SetActive(true);
}

// Where the location's battles are staged: by the hunter's ground and on the square.
void AddBattlePositions(Engine::Transform* parent) {
    auto* root = Engine::GameObject::Create("BattlePositions", parent);
    root->SetActive(false);
    auto* container = root->AddComponent<Core::Gameplay::Fields::LocationBattlePositionContainer>();
    int index = 0;
    for (const Engine::Vector3 at : {Engine::Vector3{5.0f, 0.0f, 8.0f}, Engine::Vector3{-2.0f, 0.0f, 4.0f}}) {
        auto* position = Engine::GameObject::Create(
            Engine::Format(Core::Gameplay::Fields::LocationBattlePositionContainer::BattlePositionNameFormat,
                           index++),
            root->GetTransform());
        position->GetTransform()->SetPosition(at);
        auto battle = std::make_shared<Core::Gameplay::Fields::BattlePositionContainer>();
        battle->battleTransform = position->GetTransform();
        container->positions.push_back(std::move(battle));
    }
    root->SetActive(true);
}

Engine::GameObject* MakeStoryTriggers(Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(LocationWorld::StoryTriggersFactory, parent);
    object->AddComponent<LocationTriggers>()->locationId = "location1";
    auto effects = std::make_shared<Core::Effects::EffectsController>();
    effects->_fogSettings = {Engine::Color{0.32f, 0.35f, 0.42f, 1.0f}, 0.02f};
    object->AddComponent<LocationController>()->SetEffectsController(std::move(effects));
    Engine::GameObject::Create("ExitTrigger", object->GetTransform());
    // Under the location's object: the location's set-up hands the hazards their managers.
    AddSunPatch(object->GetTransform());
    AddBattlePositions(object->GetTransform());
    return object;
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
    Engine::Addressables::AddressableAssets::RegisterPrefab(StoryTriggersFactory, MakeStoryTriggers);
    // The rooms' scenes and triggers are world files.
    for (const char* scene : {ArenaMainScene, KovenMainScene})
        Engine::World::WorldFiles::RegisterScene(files, scene);
    for (const char* triggers : {ArenaTriggersFactory, KovenTriggersFactory})
        Engine::World::WorldFiles::RegisterPrefab(files, triggers);
    Engine::Addressables::AddressableAssets::RegisterPrefab(PlayerCharacterFactory,
                                                            ActorPrefabs::MakePlayerCharacter);
    // The battle looks of the player's clan entities.
    Customization::CharacterModelPrefabs::RegisterBattleVisuals();
    Engine::Addressables::AddressableAssets::RegisterPrefab(PeasantFactory, [](Engine::Transform* parent) {
        return ActorPrefabs::MakeVictim(PeasantFactory, parent);
    });
    Engine::Addressables::AddressableAssets::RegisterPrefab(AltarFactory, [](Engine::Transform* parent) {
        return ActorPrefabs::MakeActor(AltarFactory, parent);
    });
    // The battle looks of the hunter and of the dungeon's enemies: the item storages' character visuals
    // name them; the default battle music.
    for (const char* visual : {HunterFactory, "enemy_ghoul", "enemy_wraith"})
        Engine::Addressables::AddressableAssets::RegisterAsset(
            std::string("CharacterVisualConfig/") + visual,
            [] { return std::make_shared<Battle::CharacterVisualConfig>(); }, "CharacterVisualConfig");
    // The village elder, who talks before the hunt.
    Engine::Addressables::AddressableAssets::RegisterPrefab(ElderFactory, [](Engine::Transform* parent) {
        return ActorPrefabs::MakeTalker(ElderFactory, parent, "loc1", "elder");
    });
    // The lair's coffin: not built, then built.
    Engine::Addressables::AddressableAssets::RegisterPrefab(LairCoffinFactory, [](Engine::Transform* parent) {
        return ActorPrefabs::MakeLairFacility(LairCoffinFactory, parent, LairCoffinFacilityId, 2);
    });
    Engine::Addressables::AddressableAssets::RegisterPrefab(
        HunterFactory, [environment = environments.locationActions](Engine::Transform* parent) {
            return ActorPrefabs::MakeEnemy(HunterFactory, parent, environment);
        });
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
