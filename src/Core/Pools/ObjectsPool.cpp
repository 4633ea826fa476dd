/*
 * Routes each request by asset id to that id's own pool, which PoolOf creates when it is missing.
 * Get and Release both go through PoolOf, so either can be the first use of an id, while
 * TryGetPool only looks.
 */
#include "Core/Pools/ObjectsPool.h"

#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace Core::Pools {

void ObjectsPool::Init() {
    _root = Engine::GameObject::Create("[Pools]")->GetTransform();
}

Engine::GameObject* ObjectsPool::Get(const std::string& key) {
    return PoolOf(key).Get();
}

void ObjectsPool::Release(const std::string& key, Engine::GameObject* object) {
    PoolOf(key).Release(object);
}

void ObjectsPool::Clear() {
    // Must come before the map is emptied: destroying a pool drops its references but leaves the
    // waiting objects in the scene.
    for (auto& [key, pool] : _pools) pool->Clear();
    _pools.clear();
}

const LazyObjectPool* ObjectsPool::TryGetPool(const std::string& key) const {
    const auto it = _pools.find(key);
    return it != _pools.end() ? it->second.get() : nullptr;
}

LazyObjectPool& ObjectsPool::PoolOf(const std::string& key) {
    if (const auto it = _pools.find(key); it != _pools.end()) return *it->second;
    // A destroyed root counts as none: the holder goes to the top level.
    auto* holder = Engine::GameObject::Create("[" + key + "]", _root.Get());
    auto& pool = _pools[key];
    pool = std::make_unique<LazyObjectPool>(key, holder->GetTransform());
    return *pool;
}

}  // namespace Core::Pools
