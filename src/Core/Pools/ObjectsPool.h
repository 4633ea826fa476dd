#pragma once

// Short-lived visual objects by asset id (App::ObjectsPool()): one LazyObjectPool per id, made on the first
// Get or Release of that id, with its holder object "[<id>]" under the root "[Pools]" of the latest Init
// (at the scene's top level before the first Init). Main-thread only.

#include <memory>
#include <string>
#include <unordered_map>

#include "Core/Pools/LazyObjectPool.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Core::Pools {

class ObjectsPool {
public:
    ObjectsPool() = default;

    // Makes a new root object "[Pools]" for the pools made from now on.
    void Init();
    // An active instance of the asset key (see LazyObjectPool::Get for failures; the pool stays registered).
    Engine::GameObject* Get(const std::string& key);
    // Gives an instance back to the pool of key. Any object is taken; users give an object back under the
    // key it was taken with.
    void Release(const std::string& key, Engine::GameObject* object);
    // Destroys every waiting instance and forgets every pool. The holders and the root stay in their scene;
    // instances out of the pool are left alone.
    void Clear();

    // The pool of key, or nullptr before its first use.
    const LazyObjectPool* TryGetPool(const std::string& key) const;

private:
    LazyObjectPool& PoolOf(const std::string& key);

    Engine::Ref<Engine::Transform> _root;
    std::unordered_map<std::string, std::unique_ptr<LazyObjectPool>> _pools;
};

}  // namespace Core::Pools
