/*
 * Implements the base of engine objects: identity, name, and the static entry points that destroy
 * objects, keep them across scene loads or search for them. The entry points check their argument
 * and the running world here, then leave the work to Lifecycle or, for a delayed destroy, to the
 * world's pending list. The liveness block made in the constructor is what these checks read.
 */
#include "Engine/Object.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/ObjectLifecycle.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {
// Counts up before returning, so the first id is 1 and 0 is never given out. The counter is not
// atomic and relies on objects being made on one thread.
std::int64_t NextInstanceId() {
    static std::int64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object(std::string name)
    : _name(std::move(name)),
      _instanceId(NextInstanceId()),
      _liveness(std::make_shared<Detail::LivenessBlock>()) {}

Object::~Object() {
    _liveness->alive = false;
}

const std::string& Object::Name() const {
    return _name;
}

void Object::SetName(std::string name) {
    _name = std::move(name);
}

void Object::Destroy(Object* obj) {
    if (!obj) return;
    Detail::World& world = Detail::RequireWorld("Object::Destroy");
    if (dynamic_cast<Transform*>(obj))
        throw std::invalid_argument(
            "Engine::Object::Destroy: a Transform cannot be destroyed; destroy its GameObject");
    // The flag drops only on actual destruction, so an object destroyed twice within a frame
    // passes here both times and is queued twice.
    if (!obj->_liveness->alive) return;
    world.pendingDestroy.emplace_back(obj);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    Detail::World& world = Detail::RequireWorld("Object::DestroyImmediate");
    if (dynamic_cast<Transform*>(obj))
        throw std::invalid_argument(
            "Engine::Object::DestroyImmediate: a Transform cannot be destroyed; destroy its GameObject");
    if (!obj->_liveness->alive) return;
    // Holds back deferred world work until the destroy hooks have finished.
    Detail::BusyScope busy(world);
    Detail::Lifecycle::DestroyNow(*obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    Detail::World& world = Detail::RequireWorld("Object::DontDestroyOnLoad");
    if (!obj->_liveness->alive) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* component = dynamic_cast<Component*>(obj)) go = component->GetGameObject();
    }
    if (!go) return;
    if (go->GetTransform()->Parent()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Detail::BusyScope busy(world);
    Detail::Lifecycle::MoveRootToDontDestroyOnLoad(world, *go);
}

void Object::VisitLoadedGameObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    Detail::World& world = Detail::RequireWorld("Object::FindObjectsOfType");
    Detail::Lifecycle::VisitLoaded(world, includeInactive, visit);
}

void Object::VisitLoadedComponents(bool includeInactive, const std::function<bool(Component&)>& visit) {
    Detail::World& world = Detail::RequireWorld("Object::FindObjectsOfType");
    Detail::Lifecycle::VisitLoaded(world, includeInactive, [&](GameObject& go) {
        // The count is read again on each step, so a visitor that changes the component list does
        // not run the index past its end.
        for (std::size_t i = 0; i < go.ComponentCount(); ++i)
            if (visit(Detail::Lifecycle::ComponentAt(go, i))) return true;
        return false;
    });
}

}  // namespace Engine
