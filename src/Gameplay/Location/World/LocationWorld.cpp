#include "Gameplay/Location/World/LocationWorld.h"

#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"
#include "Gameplay/Location/LocationController.h"

namespace Gameplay::Location::World {

namespace {

void BuildStoryMain(Engine::Scene& /*scene*/) {
    auto* ground = Engine::GameObject::Create("Ground");
    ground->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
    Engine::GameObject::Create("Sun");
}

void BuildStoryProps(Engine::Scene& /*scene*/) {
    auto* props = Engine::GameObject::Create("Props");
    for (const char* name : {"Well", "Cart", "Fence"})
        Engine::GameObject::Create(name, props->GetTransform());
}

Engine::GameObject* MakeStoryTriggers(Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(LocationWorld::StoryTriggersFactory, parent);
    object->AddComponent<LocationTriggers>()->locationId = "location1";
    object->AddComponent<LocationController>();
    Engine::GameObject::Create("ExitTrigger", object->GetTransform());
    return object;
}

}  // namespace

void LocationWorld::Register() {
    Engine::SceneManager::RegisterScene(StoryMainScene, BuildStoryMain);
    Engine::SceneManager::RegisterScene(StoryPropsScene, BuildStoryProps);
    Engine::Addressables::AddressableAssets::RegisterPrefab(StoryTriggersFactory, MakeStoryTriggers);
}

std::vector<std::string> LocationWorld::SceneNames() {
    return {StoryMainScene, StoryPropsScene};
}

}  // namespace Gameplay::Location::World
