#pragma once

// The pool of one asset id. Waiting objects are inactive, under the holder, in a last-in-first-out list.
// Instances are made and destroyed through App::AssetsManager():
//   create   CreateObject(id, holder)
//   get      activate the object
//   release  move it under the holder, then deactivate it
//   destroy  DestroyObject(object)
// Release keeps at most MaxSize waiting objects and destroys any further one. Released twice, an object is
// kept twice: users release each object once. Main-thread only.

#include <cstddef>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Core::Pools {

class LazyObjectPool {
public:
    // Gives its object back to the pool when disposed or destroyed (once). Move-only; must not outlive the
    // pool.
    class PooledObject : public IDisposable {
    public:
        PooledObject() = default;
        PooledObject(LazyObjectPool& pool, Engine::GameObject* object) : _pool(&pool), _object(object) {}
        PooledObject(PooledObject&& other) noexcept;
        PooledObject& operator=(PooledObject&& other) noexcept;
        ~PooledObject() override { Dispose(); }
        void Dispose() override;

    private:
        LazyObjectPool* _pool = nullptr;
        Engine::Ref<Engine::GameObject> _object;
    };

    static constexpr std::size_t DefaultCapacity = 10;
    static constexpr std::size_t MaxSize = 10000;

    // parent: the holder under which released objects wait (nullptr: the scene root).
    LazyObjectPool(std::string id, Engine::Transform* parent);

    const std::string& Id() const { return _id; }
    // The waiting objects that still exist.
    std::size_t CountInactive() const;

    // The most recently released object that still exists, or a new instance; active either way. Fails
    // (std::logic_error) without an assets manager, or with the assets manager's error for an id it does not
    // hold.
    Engine::GameObject* Get();
    // The same, with a handle that releases the object when disposed.
    [[nodiscard]] PooledObject Get(Engine::GameObject*& object);
    // Takes any object (nullptr or a destroyed one: nothing).
    void Release(Engine::GameObject* object);
    // Destroys every waiting object through the assets manager.
    void Clear();

private:
    void Destroy(Engine::GameObject* object) const;

    std::string _id;
    Engine::Ref<Engine::Transform> _parent;
    std::vector<Engine::Ref<Engine::GameObject>> _inactive;
};

}  // namespace Core::Pools
