/*
 * Drives the life of components, GameObjects and scenes inside one World: activation hooks,
 * per-scene update lists, destruction and scene loading. User hooks can re-enter nearly all of it,
 * so state flags are set before a hook is called and lists are copied, often as Refs, before hooks
 * run over them. Destroyed objects and scenes are not freed at once but moved to the world's
 * graveyard, which FreeBuried empties by task-pass stamps. BusyScope counts nested operations, and
 * when the outermost one ends outside a frame, the deferred actions run.
 */
#include "Engine/ObjectLifecycle.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Destruction.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"

namespace Engine::Detail {

World& RequireWorld(const char* operation) {
    World* world = CurrentWorld();
    if (!world)
        throw std::logic_error(std::string("Engine::") + operation + ": no Engine::Runtime is running");
    return *world;
}

// Only the outermost scope gets past the count: a single-mode load holds one scope and each unload
// inside it a second, so the end of an unload runs nothing. The runningDeferred test keeps a scope
// opened by a deferred action from starting a nested run.
BusyScope::~BusyScope() {
    if (--_world.busy == 0 && !_world.inFrame && !_world.runningDeferred) Lifecycle::RunDeferred(_world);
}

// ---- hooks ----

void Lifecycle::Invoke(Component& component, void (Component::*hook)()) {
    // A throwing hook is logged and swallowed, so the state change around it always completes and
    // the remaining components still get their hooks.
    try {
        (component.*hook)();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

// Awake runs once in a component's life, on the first activation, even if the component is
// disabled. The flag is set before the call so that a hook that activates the component again
// cannot run it twice.
void Lifecycle::Activate(Component& c) {
    if (c._state != Component::State::Alive || !c._gameObject->_activeInHierarchy) return;
    if (!c._awoken) {
        c._awoken = true;
        Invoke(c, &Component::Awake);
    }
    EnableIfDue(c);
}

// Tests everything afresh, because the Awake that ran just before may have disabled, deactivated
// or destroyed the component.
void Lifecycle::EnableIfDue(Component& c) {
    if (c._state != Component::State::Alive || !c._enabled || c._activeAndEnabled ||
        !c._gameObject->_activeInHierarchy)
        return;
    // Set before the hook so that disabling from within OnEnable reaches Deactivate as an enabled
    // component and gets its matching OnDisable.
    c._activeAndEnabled = true;
    NoteRendering(c, true);
    Invoke(c, &Component::OnEnable);
    // OnEnable may have disabled or destroyed it again.
    if (c._state != Component::State::Alive || !c._activeAndEnabled) return;
    // A component that has had its Start goes straight back into the update lists; one that has
    // not waits in pendingStart first.
    if (c._started)
        RegisterUpdates(c);
    else
        QueueStart(c);
}

// Deliberately does not look at _state: the destroy paths call it when the component is already
// marked Destroying and still need OnDisable. Clearing the flag first makes a nested call return
// at once.
void Lifecycle::Deactivate(Component& c) {
    if (!c._activeAndEnabled) return;
    c._activeAndEnabled = false;
    NoteRendering(c, false);
    UnregisterUpdates(c);
    Invoke(c, &Component::OnDisable);
}

// Marks and records parents before children, and stops where the effective state stays the same.
// When a root is activated over a child whose _activeSelf is false, the child computes false,
// equal to what it had, and its whole branch is skipped.
void Lifecycle::CollectActivityChanges(GameObject& go, bool parentActive,
                                       std::vector<Ref<GameObject>>& changed) {
    const bool active = go._activeSelf && parentActive;
    if (active == go._activeInHierarchy) return;
    go._activeInHierarchy = active;
    changed.emplace_back(&go);
    for (Transform* child : go._transform->_children)
        CollectActivityChanges(*child->GetGameObject(), active, changed);
}

void Lifecycle::UpdateActivity(GameObject& gameObject) {
    if (gameObject._state != GameObject::State::Alive) return;
    const Transform* parent = gameObject._transform->_parent;
    // A GameObject without a parent counts as being under an active one.
    const bool parentActive = parent ? parent->GetGameObject()->_activeInHierarchy : true;

    std::vector<Ref<GameObject>> changed;
    CollectActivityChanges(gameObject, parentActive, changed);
    if (changed.empty()) return;
    // One value stands for the whole list: a node is recorded only if it changed, and below a node
    // turned on or off a change can only go the same way.
    const bool nowActive = changed.front()->_activeInHierarchy;

    // The whole subtree is marked first, then the hooks run, so they see a settled hierarchy.
    std::vector<Ref<Component>> components;
    for (const auto& ref : changed) {
        GameObject* go = ref.Get();
        // An earlier hook may have switched this object back; that nested call has run the hooks
        // for the newer state, so the outdated ones are skipped here.
        if (!go || go->_state != GameObject::State::Alive || go->_activeInHierarchy != nowActive) continue;
        components.clear();
        // Copied as Refs because the hooks may add or remove components on this very object.
        for (const auto& c : go->_components) components.emplace_back(c.get());
        for (const auto& cref : components) {
            Component* c = cref.Get();
            if (!c) continue;
            if (nowActive)
                Activate(*c);
            else
                Deactivate(*c);
        }
    }
}

// ---- frame lists ----

void Lifecycle::RegisterUpdates(Component& c) {
    Scene& scene = *c._gameObject->_scene;
    // A slot is the component's index in its scene's list, and -1 means not listed. The test keeps
    // a component from being listed twice.
    if (c._wantsUpdate && c._updateSlot < 0) {
        c._updateSlot = static_cast<int>(scene._updateList.size());
        scene._updateList.push_back(&c);
    }
    if (c._wantsLateUpdate && c._lateUpdateSlot < 0) {
        c._lateUpdateSlot = static_cast<int>(scene._lateUpdateList.size());
        scene._lateUpdateList.push_back(&c);
    }
}

void Lifecycle::UnregisterUpdate(Component& c) {
    if (c._updateSlot < 0) return;
    Scene& scene = *c._gameObject->_scene;
    // The entry is blanked, not erased, so the slots stored in the components behind it stay
    // right. Compact closes the hole later.
    scene._updateList[static_cast<std::size_t>(c._updateSlot)] = nullptr;
    scene._listsHaveHoles = true;
    c._updateSlot = -1;
}

void Lifecycle::UnregisterLateUpdate(Component& c) {
    if (c._lateUpdateSlot < 0) return;
    Scene& scene = *c._gameObject->_scene;
    scene._lateUpdateList[static_cast<std::size_t>(c._lateUpdateSlot)] = nullptr;
    scene._listsHaveHoles = true;
    c._lateUpdateSlot = -1;
}

void Lifecycle::UnregisterUpdates(Component& c) {
    UnregisterUpdate(c);
    UnregisterLateUpdate(c);
}

// Deactivate leaves _startQueued set, so turning a component off and on again before its Start
// does not queue it a second time.
void Lifecycle::QueueStart(Component& c) {
    if (c._startQueued) return;
    c._startQueued = true;
    RequireWorld("Component start").pendingStart.emplace_back(&c);
}

// Closes holes in place and keeps the order: {A, null, B} becomes {A, B}, with B's slot going from
// 2 to 1. The write index never overtakes the read position, so no unread entry is overwritten.
void Lifecycle::CompactList(std::vector<Component*>& list, int Component::*slot) {
    std::size_t kept = 0;
    for (Component* c : list) {
        if (!c) continue;
        c->*slot = static_cast<int>(kept);
        list[kept++] = c;
    }
    list.resize(kept);
}

void Lifecycle::Compact(Scene& scene) {
    if (!scene._listsHaveHoles) return;
    CompactList(scene._updateList, &Component::_updateSlot);
    CompactList(scene._lateUpdateList, &Component::_lateUpdateSlot);
    scene._listsHaveHoles = false;
}

// Goes by the flags passed in rather than by what the component wants, so one that was not listed
// before a move, such as a disabled one, stays unlisted after it.
void Lifecycle::ListIn(Component& c, bool update, bool lateUpdate) {
    Scene& scene = *c._gameObject->_scene;
    if (update) {
        c._updateSlot = static_cast<int>(scene._updateList.size());
        scene._updateList.push_back(&c);
    }
    if (lateUpdate) {
        c._lateUpdateSlot = static_cast<int>(scene._lateUpdateList.size());
        scene._lateUpdateList.push_back(&c);
    }
}

void Lifecycle::MoveSubtreeToScene(GameObject& root, Scene& target) {
    if (Scene* from = root._scene; from != &target) {
        for (const auto& c : root._components) {
            const bool update = c->_updateSlot >= 0;
            const bool lateUpdate = c->_lateUpdateSlot >= 0;
            // UnregisterUpdates and ListIn find their lists through the GameObject's _scene, so it
            // is pointed at the old scene for the removal and at the new one for the insertion.
            // With one fixed value, a slot of one scene would index the other's list.
            root._scene = from;
            UnregisterUpdates(*c);
            root._scene = &target;
            ListIn(*c, update, lateUpdate);
        }
        // Needed for a GameObject without components, where the loop never sets the scene.
        root._scene = &target;
    }
    for (Transform* child : root._transform->_children) MoveSubtreeToScene(*child->GetGameObject(), target);
}

// ---- destruction ----

bool Lifecycle::IsBeingDestroyed(const GameObject& gameObject) {
    return gameObject._state != GameObject::State::Alive;
}

// The object is one or the other; an Object of any further kind is left untouched.
void Lifecycle::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object))
        DestroyGameObjectNow(*go);
    else if (auto* c = dynamic_cast<Component*>(&object))
        DestroyComponentNow(*c);
}

void Lifecycle::CancelDestroyToken(Component& c) {
    if (!c._destroySource) return;
    try {
        c._destroySource->Cancel();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void Lifecycle::DestroyComponentNow(Component& c) {
    if (c._state != Component::State::Alive) return;
    GameObject& go = *c._gameObject;
    // A component of a GameObject being destroyed goes with it.
    if (go._state != GameObject::State::Alive) return;
    // Marked before the hooks, so a hook that destroys its own component again returns at the
    // first check, and EnableIfDue refuses to enable it.
    c._state = Component::State::Destroying;
    Deactivate(c);
    // A component that never became active had no Awake and gets no OnDestroy either.
    if (c._awoken) Invoke(c, &Component::OnDestroy);
    UnregisterUpdates(c);
    c._activeAndEnabled = false;
    c._state = Component::State::Destroyed;
    c._liveness->alive = false;
    // Comes after the liveness flag is cleared, so code resumed by the cancellation already sees
    // Refs to this component as missing.
    CancelDestroyToken(c);

    // Looked up only now, because the hooks above may have added or removed components and shifted
    // its position.
    auto it = std::find_if(go._components.begin(), go._components.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    std::unique_ptr<Component> owned = std::move(*it);
    go._components.erase(it);
    // Ownership goes to the graveyard instead of ending here, since the component's own hook may
    // be what called this function and is still on the stack.
    Bury(RequireWorld("Object::DestroyImmediate"), std::move(owned));
}

// Lists parents before their children. A child already being destroyed is skipped with its whole
// branch, as the call that marked it has it in hand.
void Lifecycle::CollectAliveSubtree(GameObject& go, std::vector<GameObject*>& out) {
    if (go._state != GameObject::State::Alive) return;
    out.push_back(&go);
    for (Transform* child : go._transform->_children) CollectAliveSubtree(*child->GetGameObject(), out);
}

void Lifecycle::DestroyGameObjectNow(GameObject& root) {
    if (root._state != GameObject::State::Alive) return;
    World& world = RequireWorld("Object::DestroyImmediate");

    std::vector<GameObject*> subtree;
    CollectAliveSubtree(root, subtree);
    // Marking first keeps the subtree fixed while the hooks run: no components or children can join it,
    // and nested destroys of its members do nothing. Components already being destroyed by an outer call
    // are finished by that call.
    std::vector<Component*> members;
    for (GameObject* go : subtree) {
        go->_state = GameObject::State::Destroying;
        for (const auto& c : go->_components) {
            if (c->_state != Component::State::Alive) continue;
            c->_state = Component::State::Destroying;
            members.push_back(c.get());
        }
    }

    // Runs in phases over the whole subtree: all OnDisable hooks, then all OnDestroy hooks, then
    // the liveness flags. Hooks can therefore still reach other members through Refs, and
    // OnDisable still sees its GameObject as active in the hierarchy.
    for (Component* c : members) Deactivate(*c);
    for (GameObject* go : subtree) go->_activeInHierarchy = false;
    for (Component* c : members)
        if (c->_awoken) Invoke(*c, &Component::OnDestroy);
    for (Component* c : members) {
        UnregisterUpdates(*c);
        c->_activeAndEnabled = false;
        c->_state = Component::State::Destroyed;
        c->_liveness->alive = false;
        CancelDestroyToken(*c);
    }
    for (GameObject* go : subtree) {
        go->_state = GameObject::State::Destroyed;
        go->_liveness->alive = false;
    }

    // Only the root is unlinked from its siblings; the links inside the subtree are left, as all
    // its members are buried together.
    std::erase(root._transform->SiblingList(), root._transform);
    // Children before parents, so a parent outlives its children's teardown.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* go = *it;
        // Read anew for each object, since a removal earlier in this loop may have moved this one
        // to another slot.
        const std::size_t slot = go->_worldSlot;
        std::unique_ptr<GameObject> owned = std::move(world.objects[slot]);
        // Fills the gap with the last object, so removal costs the same at any size: taking slot 1
        // out of 5 objects moves the one in slot 4 to slot 1 and updates its _worldSlot. The last
        // slot itself needs only the pop.
        if (slot + 1 != world.objects.size()) {
            world.objects[slot] = std::move(world.objects.back());
            world.objects[slot]->_worldSlot = slot;
        }
        world.objects.pop_back();
        Bury(world, std::move(owned));
    }
}

void Lifecycle::Bury(World& world, std::unique_ptr<Object> object) {
    // The stamp decides when memory may go. Something buried at stamp 7 is kept while
    // taskPassesCompleted is 7 or less and is freed once it reaches 8, so a pass already under way
    // at burial does not count.
    world.graveyard.push_back({std::move(object), nullptr, world.taskPassesStarted});
}

void Lifecycle::FreeBuried(World& world, bool all) {
    // Destructors of user components may bury more; keep going until nothing due is left.
    for (;;) {
        std::vector<World::Buried> due;
        // What must stay is moved to the front in its old order. The rest is taken out of the
        // graveyard before any destructor runs, because a destructor that buries something appends
        // to that same vector.
        auto keep = std::stable_partition(
            world.graveyard.begin(), world.graveyard.end(),
            [&](const World::Buried& b) { return !all && b.stamp >= world.taskPassesCompleted; });
        if (keep == world.graveyard.end()) return;
        std::move(keep, world.graveyard.end(), std::back_inserter(due));
        world.graveyard.erase(keep, world.graveyard.end());
        // Objects before scenes: a buried GameObject may still point at its scene.
        for (auto& b : due) b.object.reset();
        due.clear();
    }
}

// ---- scenes ----

Scene& Lifecycle::MakeScene(World& world, std::string name) {
    std::unique_ptr<Scene> scene(new Scene(std::move(name), world.nextSceneHandle++));
    Scene& made = *scene;
    // The "DontDestroyOnLoad" scene stays last.
    auto at = world.scenes.end();
    // While the "DontDestroyOnLoad" scene itself is being made the pointer is still null, so that
    // scene goes to the very end.
    if (world.dontDestroyOnLoad) at = std::prev(at);
    world.scenes.insert(at, std::move(scene));
    return made;
}

void Lifecycle::MoveRootToDontDestroyOnLoad(World& world, GameObject& root) {
    if (root._state != GameObject::State::Alive || world.tearingDown) return;
    if (!world.dontDestroyOnLoad) {
        Scene& made = MakeScene(world, SceneManager::DontDestroyOnLoadSceneName);
        world.dontDestroyOnLoad = &made;
    }
    Scene& target = *world.dontDestroyOnLoad;
    // A repeated call ends here, so the root is not listed twice.
    if (root._scene == &target) return;
    // Must come before the move, which overwrites root._scene and with it the way to the old root
    // list.
    std::erase(root._scene->_roots, root._transform);
    target._roots.push_back(root._transform);
    MoveSubtreeToScene(root, target);
}

void Lifecycle::LoadSceneNow(World& world, const std::string& name,
                             const std::function<void(Scene&)>& builder, LoadSceneMode mode) {
    if (world.tearingDown) return;
    BusyScope busy(world);
    Scene& scene = MakeScene(world, name);
    Scene* restoreActive = world.activeScene;
    // The new scene is active before the others are unloaded and while the builder runs; an
    // additive load gives the place back afterwards.
    world.activeScene = &scene;
    if (mode == LoadSceneMode::Single) {
        restoreActive = &scene;
        // Handles are collected instead of pointers, because hooks run by one unload may unload
        // another scene on the list; its handle is then simply not found.
        std::vector<int> others;
        for (const auto& s : world.scenes)
            if (s.get() != &scene && s.get() != world.dontDestroyOnLoad) others.push_back(s->Handle());
        for (int handle : others) {
            auto it = std::find_if(world.scenes.begin(), world.scenes.end(),
                                   [&](const std::unique_ptr<Scene>& s) { return s->Handle() == handle; });
            if (it != world.scenes.end()) UnloadSceneNow(world, **it);
        }
    }
    // Works through its destructor so that the active scene is also put back when the builder
    // throws. It is declared after the BusyScope and so ends before it, which means deferred
    // actions see the restored scene. If the earlier scene is gone, or there was none, the active
    // scene is left as it is.
    struct RestoreActive {
        World& world;
        Scene* scene;
        ~RestoreActive() {
            const bool loaded =
                std::any_of(world.scenes.begin(), world.scenes.end(),
                            [&](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
            if (loaded) world.activeScene = scene;
        }
    } restore{world, restoreActive};
    if (builder) builder(scene);
}

void Lifecycle::UnloadSceneNow(World& world, Scene& scene) {
    if (!scene._loaded) return;
    BusyScope busy(world);
    // Cleared first, so a nested unload of this scene returns at once and searches made by the
    // hooks skip it.
    scene._loaded = false;
    if (world.activeScene == &scene) {
        // Objects made by the OnDestroy hooks below go to the next scene, not into this one.
        world.activeScene = nullptr;
        for (const auto& s : world.scenes)
            if (s.get() != &scene && s.get() != world.dontDestroyOnLoad) {
                world.activeScene = s.get();
                break;
            }
    }
    // Hooks may parent more objects under these roots; repeat while that makes progress.
    for (std::size_t before = scene._roots.size() + 1;
         !scene._roots.empty() && scene._roots.size() < before;) {
        // With 3 roots the limit starts at 4, so the first pass always runs. If hooks leave 1 new
        // root, 1 is below 3 and another pass follows; if they leave 3, the loop gives up instead
        // of running forever.
        before = scene._roots.size();
        std::vector<Ref<GameObject>> roots;
        // A copy is needed because each destroy takes its root out of scene._roots.
        for (Transform* t : scene._roots) roots.emplace_back(t->GetGameObject());
        for (const auto& ref : roots)
            if (GameObject* go = ref.Get()) DestroyGameObjectNow(*go);
    }

    auto it = std::find_if(world.scenes.begin(), world.scenes.end(),
                           [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> owned = std::move(*it);
    world.scenes.erase(it);
    if (world.dontDestroyOnLoad == &scene) world.dontDestroyOnLoad = nullptr;
    world.graveyard.push_back({nullptr, std::move(owned), world.taskPassesStarted});
}

void Lifecycle::RunDeferred(World& world) {
    if (world.runningDeferred) return;
    world.runningDeferred = true;
    while (!world.deferred.empty() && !world.tearingDown) {
        // Taken off the queue before it runs, since an action may append more and move the queue's
        // storage. Those additions are run by this same loop, in order.
        std::function<void()> next = std::move(world.deferred.front());
        world.deferred.erase(world.deferred.begin());
        try {
            next();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    world.runningDeferred = false;
}

// ---- walks ----

bool Lifecycle::VisitLoaded(World& world, bool includeInactive,
                            const std::function<bool(GameObject&)>& visit) {
    for (const auto& scene : world.scenes) {
        if (!scene->_loaded) continue;
        for (Transform* root : scene->_roots) {
            // A visitor's true ends the walk over all scenes, not just over this subtree.
            if (root->GetGameObject()->VisitSubtree(includeInactive, [&](const GameObject& go) {
                    return visit(const_cast<GameObject&>(go));
                }))
                return true;
        }
    }
    return false;
}

Component& Lifecycle::ComponentAt(GameObject& gameObject, std::size_t index) {
    return *gameObject._components[index];
}

// Appends to the list without clearing it. Refs let the caller run hooks over the result and
// notice components destroyed along the way.
void Lifecycle::CollectActiveEnabled(World& world, std::vector<Ref<Component>>& out) {
    VisitLoaded(world, false, [&](GameObject& go) {
        for (const auto& c : go._components)
            if (c->_activeAndEnabled) out.emplace_back(c.get());
        return false;
    });
}

}  // namespace Engine::Detail

namespace Engine {

bool IsBeingDestroyed(const GameObject& gameObject) {
    return Detail::Lifecycle::IsBeingDestroyed(gameObject);
}

}  // namespace Engine
