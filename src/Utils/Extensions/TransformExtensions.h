#pragma once

// Walks of the transform hierarchy. A missing transform gives nothing (nullptr, no call, the empty text).

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Transform.h"

namespace Utils::Extensions {

class TransformExtensions {
public:
    // The direct-child lookup of the engine first (which also takes a path "a/b"), then each child's
    // subtree in child order, depth first; nullptr when nothing matches.
    static Engine::Transform* FindRecursively(const Engine::Transform* t, std::string_view n);
    // The object first, then its descendants depth first (std::invalid_argument outside 0..31).
    static void SetLayerRecursively(Engine::Transform* t, int layer);
    // Every descendant, parents before their children, never t itself. Each level's child count is read once
    // before its walk (a child removed during it ends the walk with std::out_of_range). An empty action still
    // walks but calls nothing.
    static void ExecuteForChildren(Engine::Transform* t,
                                   const std::function<void(Engine::Transform*)>& action);
    // The names from the root down to t joined with "/".
    static std::string GetHierarchyPath(const Engine::Transform* t);
};

}  // namespace Utils::Extensions
