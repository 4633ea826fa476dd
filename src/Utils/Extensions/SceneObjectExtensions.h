#pragma once

// Shorthands over scene objects, their components and their particle systems. A missing object (nullptr,
// or a destroyed entry of a list) is skipped or gives the empty result.

#include <string>
#include <string_view>

#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Utils/Extensions/IReadOnlyListExtension.h"
#include "Utils/Extensions/LiveObject.h"

namespace Utils::Extensions {

class SceneObjectExtensions {
public:
    // The largest start lifetime of the particle systems on the object and below it (active objects only);
    // 0 when there is none.
    static float MaxLifetimeParticles(const Engine::GameObject* obj);

    // Points the shape of every particle system on obj and below it (active objects only) that emits from no
    // mesh at the skinned mesh renderer of target (or below it) tagged preferredTag, or, logging an error
    // when none has the tag, at the first of them (none when there are none).
    static void AssignSkinedMeshToParticles(const Engine::GameObject* obj, const Engine::GameObject* target,
                                            const std::string& preferredTag);

    // The first T below the object's direct children (each child's own subtree in child order), never the
    // object's own.
    template <class T>
    static T* GetComponentInChildrenOnly(const Engine::GameObject* obj, bool includeInactive) {
        if (obj == nullptr) return nullptr;
        const Engine::Transform* transform = obj->GetTransform();
        for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
            if (T* found =
                    transform->GetChild(i)->GetGameObject()->GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }

    // The first T on the parent or above it, never the object's own; nullptr for a root object.
    template <class T>
    static T* GetComponentInParentOnly(const Engine::GameObject* obj, bool includeInactive) {
        if (obj == nullptr) return nullptr;
        const Engine::Transform* parent = obj->GetTransform()->Parent();
        return parent ? parent->GetGameObject()->GetComponentInParent<T>(includeInactive) : nullptr;
    }

    // The object's own T, or a new one; nullptr for a missing object.
    template <class T>
    static T* GetOrAddComponent(Engine::GameObject* obj) {
        if (obj == nullptr) return nullptr;
        if (T* own = obj->GetComponent<T>()) return own;
        return obj->AddComponent<T>();
    }

    // A base template: the name ends with "_Base" (case-sensitive).
    static bool IsBasePrafab(const Engine::GameObject* obj);

    // Activates or deactivates each present object, from index 0 while the index is below the list's
    // current count.
    template <ReadOnlyIndexedList L>
    static void SetActive(const L& list, bool isActive) {
        for (std::size_t i = 0; i < Detail::CountOf(list); ++i) {
            if (Engine::GameObject* obj = Detail::LiveObject(list[i])) obj->SetActive(isActive);
        }
    }

    // "Root/Child/Object"; the empty text for a missing object.
    static std::string GetHierarchyPath(const Engine::GameObject* obj);
};

}  // namespace Utils::Extensions
