/*
 * Builds GameObjects, links them into the world and the scene tree, switches their activity and
 * walks the tree for the component searches. CreateWith completes an object's links before it
 * hands it to Lifecycle::UpdateActivity, while Attach adds later components to an object already
 * in place. Creation, attachment and activity changes hold a Detail::BusyScope on the world while
 * lifecycle code runs.
 */
#include "Engine/GameObject.h"

#include <stdexcept>
#include <string>

#include "Engine/ObjectLifecycle.h"
#include "Engine/Scene.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {
// Set only around a component's construction, and separate for each thread.
thread_local GameObject* constructingOwner = nullptr;
}

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Components go before the GameObject, the Transform (first) last.
    while (!_components.empty()) {
        // The component leaves the list before it is destroyed, so its destructor no longer finds
        // itself among the owner's components.
        std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
        last.reset();
    }
}

GameObject* GameObject::ExchangeConstructingOwner(GameObject* owner) {
    GameObject* previous = constructingOwner;
    constructingOwner = owner;
    return previous;
}

GameObject* GameObject::CreateWith(std::string name, Transform* parent, TransformFactory makeTransform) {
    Detail::World& world = Detail::RequireWorld("GameObject::Create");
    if (world.tearingDown || !world.activeScene)
        throw std::logic_error("Engine::GameObject::Create: the Runtime is shutting down");
    if (parent) parent->GetGameObject()->ThrowIfDestroying("Create (as its child)");
    Detail::BusyScope busy(world);

    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    // The old owner is saved because constructions can nest: a component's constructor may create
    // another GameObject. It is put back on success and on an exception alike, or the outer
    // object's construction would go on with the wrong owner.
    GameObject* previous = ExchangeConstructingOwner(go);
    std::unique_ptr<Transform> transform;
    try {
        transform = makeTransform();
    } catch (...) {
        ExchangeConstructingOwner(previous);
        throw;
    }
    ExchangeConstructingOwner(previous);
    go->_transform = transform.get();
    go->_components.push_back(std::move(transform));

    go->_scene = parent ? parent->GetGameObject()->_scene : world.activeScene;
    // The slot is the object's index in world.objects, so it must be read before the push_back.
    go->_worldSlot = world.objects.size();
    world.objects.push_back(std::move(owned));
    if (parent) {
        go->_transform->_parent = parent;
        parent->_children.push_back(go->_transform);
    } else {
        go->_scene->_roots.push_back(go->_transform);
    }
    // Comes last because activation can run code that reads the Transform, scene and parent set
    // above.
    Detail::Lifecycle::UpdateActivity(*go);
    return go;
}

bool GameObject::Attach(std::unique_ptr<Component> component) {
    Detail::World& world = Detail::RequireWorld("GameObject::AddComponent");
    Detail::BusyScope busy(world);
    Component* raw = component.get();
    _components.push_back(std::move(component));
    if (_activeInHierarchy) Detail::Lifecycle::Activate(*raw);
    // Read after the hooks, so the component object must still exist here even if it destroyed
    // itself in them.
    return raw->_state == Component::State::Alive;
}

void GameObject::ThrowIfDestroying(const char* operation) const {
    if (_state != State::Alive)
        throw std::logic_error(std::string("Engine::GameObject::") + operation + ": '" + Name() +
                               "' is being destroyed");
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::invalid_argument("Engine::GameObject::SetLayer: layer " + std::to_string(layer) +
                                    " is outside 0..31");
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // An object being destroyed still takes the new flag, but no activity update follows.
    if (_state != State::Alive) return;
    Detail::World& world = Detail::RequireWorld("GameObject::SetActive");
    Detail::BusyScope busy(world);
    Detail::Lifecycle::UpdateActivity(*this);
}

bool GameObject::VisitSubtree(bool includeInactive,
                              const std::function<bool(const GameObject&)>& visit) const {
    // Children of an inactive GameObject are inactive too, so the whole branch can be skipped.
    if (!includeInactive && !_activeInHierarchy) return false;
    if (visit(*this)) return true;
    // Iterates the live child list, so the visitor must not add or remove children.
    for (Transform* child : _transform->_children)
        if (child->GetGameObject()->VisitSubtree(includeInactive, visit)) return true;
    return false;
}

bool GameObject::VisitParents(bool includeInactive,
                              const std::function<bool(const GameObject&)>& visit) const {
    for (const Transform* t = _transform; t; t = t->_parent) {
        const GameObject& go = *t->GetGameObject();
        // Skips rather than stops, since an inactive object can have an active parent: with only
        // the child switched off, the child is passed over and its parent is still visited.
        if (!includeInactive && !go._activeInHierarchy) continue;
        if (visit(go)) return true;
    }
    return false;
}

}  // namespace Engine
