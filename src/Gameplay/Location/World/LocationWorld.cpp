/*
 * Supplies the story location's content by name: two scenes, the prefabs for its triggers and
 * actors, and one visual config asset. Register hands builder functions to the scene manager and
 * to the addressables, and the objects are made when those builders run. The main scene's builder
 * also lays the navigation meshes, through LocationGround, on the floor it has just made.
 * Registration has to come before anything asks for these names.
 */
#include "Gameplay/Location/World/LocationWorld.h"

#include <memory>
#include <string>

#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/GameplayFlow/AppLocationActionsEnvironment.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/Location/PointOfInterest/LocationPointOfInterest.h"
#include "Gameplay/Location/World/ActorPrefabs.h"

namespace Gameplay::Location::World {

namespace {

// Half the side of the square floor: 30 gives a ground of 60 by 60 around the origin. The collider
// and the navigation mesh both derive from it, so they stay the same size.
constexpr float StoryGroundHalfSize = 30.0f;

void BuildStoryMain(Engine::Scene& /*scene*/) {
    auto* ground = Engine::GameObject::Create("Ground");
    // The box is 1.0 high and centred at -0.5, which puts its top face at exactly 0, the height
    // actors stand on.
    ground->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
    auto* floor = ground->AddComponent<Engine::BoxCollider>();
    floor->SetSize({2.0f * StoryGroundHalfSize, 1.0f, 2.0f * StoryGroundHalfSize});
    // The offset of 0.5 is half the box's height: -0.5 + 0.5 puts the navigation mesh at 0, level
    // with the collider's top. It must change together with the floor's height.
    ground->AddComponent<LocationGround>()->Build(StoryGroundHalfSize, 0.5f);
    Engine::GameObject::Create("Sun");
}

void BuildStoryProps(Engine::Scene& /*scene*/) {
    auto* props = Engine::GameObject::Create("Props");
    for (const char* name : {"Well", "Cart", "Fence"})
        Engine::GameObject::Create(name, props->GetTransform());
    // The places the villagers carry their trash to, just above the ground.
    for (const Engine::Vector3 at :
         {Engine::Vector3{6.0f, 0.5f, -4.0f}, Engine::Vector3{-8.0f, 0.5f, 9.0f}}) {
        // The piles are children of Props, which stays at its default place, so these positions
        // are also their offsets from it.
        auto* pile = Engine::GameObject::Create("TrashPile", props->GetTransform());
        pile->GetTransform()->SetPosition(at);
        pile->AddComponent<PointOfInterest::LocationPointOfInterest>();
    }
}

Engine::GameObject* MakeStoryTriggers(Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(LocationWorld::StoryTriggersFactory, parent);
    // The location id is set on the triggers component before the controller is added to the same
    // object.
    object->AddComponent<LocationTriggers>()->locationId = "location1";
    object->AddComponent<LocationController>();
    Engine::GameObject::Create("ExitTrigger", object->GetTransform());
    return object;
}

}  // namespace

// Builds one flat square around the object's own position, so the object must be in place before
// the call; moving it afterwards does not change the source already handed over.
void LocationGround::Build(float halfSize, float topOffset) {
    const float top = GetTransform()->Position().y + topOffset;
    const Engine::Vector3 centre = GetTransform()->Position();
    Engine::NavMeshBuildSource source;
    // The corners run around the square from low x and low z. With the centre at the origin and a
    // half size of 30 they are (-30, -30), (30, -30), (30, 30) and (-30, 30) in x and z, and the
    // two triangles share the diagonal from corner 0 to corner 2.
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
    // Only the agent type differs from the first mesh; the source and the voxel sizes are reused.
    // Each result is kept in its own field, so neither replaces the other.
    _npcNavMesh = Engine::NavMesh::AddNavMeshData(source, settings);
}

void LocationWorld::Register() {
    Engine::SceneManager::RegisterScene(StoryMainScene, BuildStoryMain);
    Engine::SceneManager::RegisterScene(StoryPropsScene, BuildStoryProps);
    Engine::Addressables::AddressableAssets::RegisterPrefab(StoryTriggersFactory, MakeStoryTriggers);
    Engine::Addressables::AddressableAssets::RegisterPrefab(PlayerCharacterFactory,
                                                            ActorPrefabs::MakePlayerCharacter);
    // Each lambda copies the name pointer. A reference to the loop variable would dangle, because
    // the registered factory is used after the loop has ended.
    for (const char* factory : {PeasantFactory, AltarFactory})
        Engine::Addressables::AddressableAssets::RegisterPrefab(
            factory,
            [factory](Engine::Transform* parent) { return ActorPrefabs::MakeActor(factory, parent); });
    // The hunter's battle look: the item storages' character visuals name it; the default battle music.
    Engine::Addressables::AddressableAssets::RegisterAsset(
        std::string("CharacterVisualConfig/") + HunterFactory,
        [] { return std::make_shared<Battle::CharacterVisualConfig>(); }, "CharacterVisualConfig");
    // The village elder, who talks before the hunt.
    Engine::Addressables::AddressableAssets::RegisterPrefab(ElderFactory, [](Engine::Transform* parent) {
        return ActorPrefabs::MakeTalker(ElderFactory, parent, "loc1", "elder");
    });
    // One environment serves every hunter. The factory's lambda holds a shared pointer to it,
    // which keeps it alive after Register returns.
    auto environment = std::make_shared<GameplayFlow::AppLocationActionsEnvironment>();
    Engine::Addressables::AddressableAssets::RegisterPrefab(
        HunterFactory, [environment](Engine::Transform* parent) {
            return ActorPrefabs::MakeEnemy(HunterFactory, parent, environment);
        });
}

// These are the same two names that Register gives the scene manager; a scene added to one belongs
// in the other as well.
std::vector<std::string> LocationWorld::SceneNames() {
    return {StoryMainScene, StoryPropsScene};
}

}  // namespace Gameplay::Location::World
