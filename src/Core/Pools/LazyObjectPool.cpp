/*
 * Hands out instances of one asset and takes them back for reuse. Get takes from the back of the
 * waiting list and turns to the assets manager only when no live object is left there; Release
 * appends to the same end. The list holds Refs, which read as null once their object is destroyed,
 * so stale entries can stay in it until Get or Clear meets them.
 */
#include "Core/Pools/LazyObjectPool.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"

namespace Core::Pools {

LazyObjectPool::LazyObjectPool(std::string id, Engine::Transform* parent)
    : _id(std::move(id)), _parent(parent) {
    _inactive.reserve(DefaultCapacity);
}

// Can be lower than the list's size: with three entries of which one was destroyed while waiting,
// this gives 2.
std::size_t LazyObjectPool::CountInactive() const {
    return static_cast<std::size_t>(std::count_if(_inactive.begin(), _inactive.end(),
                                                  [](const auto& ref) { return static_cast<bool>(ref); }));
}

Engine::GameObject* LazyObjectPool::Get() {
    Engine::GameObject* object = nullptr;
    // Objects destroyed while waiting (with their scene, say) are dropped.
    while (object == nullptr && !_inactive.empty()) {
        object = _inactive.back().Get();
        _inactive.pop_back();
    }
    if (object == nullptr) {
        object = App::RequireAssetsManager()->CreateObject(_id, _parent.Get());
        if (object == nullptr)
            throw std::runtime_error("LazyObjectPool " + _id + ": the asset made no instance");
    }
    object->SetActive(true);
    return object;
}

LazyObjectPool::PooledObject LazyObjectPool::Get(Engine::GameObject*& object) {
    object = Get();
    return PooledObject(*this, object);
}

LazyObjectPool::PooledObject::PooledObject(PooledObject&& other) noexcept
    : _pool(std::exchange(other._pool, nullptr)), _object(std::exchange(other._object, {})) {}

LazyObjectPool::PooledObject& LazyObjectPool::PooledObject::operator=(PooledObject&& other) noexcept {
    if (this != &other) {
        // Returns the object held so far to its pool first; overwriting the members would lose
        // track of it.
        Dispose();
        _pool = std::exchange(other._pool, nullptr);
        _object = std::exchange(other._object, {});
    }
    return *this;
}

void LazyObjectPool::PooledObject::Dispose() {
    // Both members are emptied before the release, so a second call, or the destructor after an
    // explicit Dispose, finds no pool and does nothing.
    LazyObjectPool* pool = std::exchange(_pool, nullptr);
    Engine::GameObject* object = std::exchange(_object, {}).Get();
    if (pool && object) pool->Release(object);
}

void LazyObjectPool::Release(Engine::GameObject* object) {
    const Engine::Ref<Engine::GameObject> ref(object);
    if (!ref) return;
    object->GetTransform()->SetParent(_parent.Get());
    object->SetActive(false);
    if (_inactive.size() < MaxSize) {
        _inactive.push_back(ref);
    } else {
        Destroy(object);
    }
}

void LazyObjectPool::Clear() {
    // The list is moved out first, so the loop walks a local copy that no release during the
    // destruction can change.
    auto waiting = std::move(_inactive);
    _inactive.clear();
    for (const auto& ref : waiting) {
        if (Engine::GameObject* object = ref.Get()) Destroy(object);
    }
}

void LazyObjectPool::Destroy(Engine::GameObject* object) const {
    App::RequireAssetsManager()->DestroyObject(object);
}

}  // namespace Core::Pools
