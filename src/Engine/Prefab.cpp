#include "Engine/Prefab.h"

#include <stdexcept>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"

namespace Engine {

GameObject* Prefab::Build(const Builder& builder, Transform* parent) {
    if (!builder) throw std::logic_error("Prefab::Build: no builder");
    auto* object = builder(parent);
    if (object == nullptr) return nullptr;
    auto* prefab = object->GetComponent<Prefab>();
    if (prefab == nullptr) prefab = object->AddComponent<Prefab>();
    if (prefab != nullptr) prefab->SetBuilder(builder);
    return object;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    auto* prefab = original.GetComponent<Prefab>();
    if (prefab == nullptr || !prefab->GetBuilder())
        throw std::logic_error("Instantiate: " + original.Name() + " was not built as a prefab");
    // The copy is built under an inactive holder and then moved under parent, so that its components are
    // enabled once the builder has filled their fields, as a copy of an editor prefab is; built straight
    // under an active parent, each would be enabled before the builder set what it listens to.
    auto* holder = GameObject::Create("Instantiate", parent);
    holder->SetActive(false);
    GameObject* object = nullptr;
    try {
        object = Prefab::Build(prefab->GetBuilder(), holder->GetTransform());
    } catch (...) {
        Object::DestroyImmediate(holder);
        throw;
    }
    if (object) object->GetTransform()->SetParent(parent, false);
    Object::DestroyImmediate(holder);
    return object;
}

GameObject* FindByPath(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    const auto rootName = path.substr(0, slash);
    const auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto findIn = [&](Scene& scene) -> GameObject* {
        for (auto* root : scene.GetRootGameObjects()) {
            if (root->Name() != rootName) continue;
            if (rest.empty()) return root;
            if (auto* found = root->GetTransform()->Find(rest)) return found->GetGameObject();
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < SceneManager::SceneCount(); ++i)
        if (auto* found = findIn(SceneManager::GetSceneAt(i))) return found;
    // Objects kept across scene loads (the application root) are found too.
    if (auto* kept = SceneManager::GetSceneByName(SceneManager::DontDestroyOnLoadSceneName))
        return findIn(*kept);
    return nullptr;
}

}  // namespace Engine
