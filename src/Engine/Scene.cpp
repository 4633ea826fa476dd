/*
 * Hands out a scene's roots as a fresh vector read through their Transforms, so a caller's list
 * does not follow later changes.
 */
#include "Engine/Scene.h"

#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace Engine {

Scene::Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (Transform* t : _roots) roots.push_back(t->GetGameObject());
    return roots;
}

}  // namespace Engine
