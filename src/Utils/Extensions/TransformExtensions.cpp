#include "Utils/Extensions/TransformExtensions.h"

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"

namespace Utils::Extensions {

Engine::Transform* TransformExtensions::FindRecursively(const Engine::Transform* t, std::string_view n) {
    if (t == nullptr) return nullptr;
    if (Engine::Transform* direct = t->Find(n)) return direct;
    for (std::size_t i = 0; i < t->ChildCount(); ++i) {
        if (Engine::Transform* found = FindRecursively(t->GetChild(i), n)) return found;
    }
    return nullptr;
}

void TransformExtensions::SetLayerRecursively(Engine::Transform* t, int layer) {
    if (t == nullptr) return;
    t->GetGameObject()->SetLayer(layer);
    for (std::size_t i = 0; i < t->ChildCount(); ++i) SetLayerRecursively(t->GetChild(i), layer);
}

void TransformExtensions::ExecuteForChildren(Engine::Transform* t,
                                             const std::function<void(Engine::Transform*)>& action) {
    if (t == nullptr) return;
    // The action may destroy objects of the walk; what is gone is not walked further.
    const Engine::Ref<Engine::Transform> self(t);
    const std::size_t count = t->ChildCount();
    for (std::size_t i = 0; i < count && self; ++i) {
        const Engine::Ref<Engine::Transform> child(t->GetChild(i));
        if (action) action(child.Get());
        if (child) ExecuteForChildren(child.Get(), action);
    }
}

std::string TransformExtensions::GetHierarchyPath(const Engine::Transform* t) {
    if (t == nullptr) return {};
    std::vector<const Engine::Transform*> chain;
    for (const Engine::Transform* node = t; node != nullptr; node = node->Parent()) chain.push_back(node);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

}  // namespace Utils::Extensions
