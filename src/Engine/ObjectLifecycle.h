#pragma once

// Engine-internal: the world a Runtime owns and the lifecycle machinery shared by Object, GameObject,
// Component, Transform, SceneManager and Runtime. Not for use outside src/Engine.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"

namespace Engine {

class Component;
class GameObject;
class Scene;
class Transform;
enum class LoadSceneMode;

namespace Detail {

struct World {
    // Owner of every live GameObject (GameObject::_worldSlot is the index; removal swaps with the last).
    std::vector<std::unique_ptr<GameObject>> objects;
    // Loaded scenes in load order; the "DontDestroyOnLoad" scene, once made, stays last.
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    Scene* dontDestroyOnLoad = nullptr;

    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Component>> startWork;
    std::vector<Ref<Object>> pendingDestroy;
    std::vector<Ref<Object>> destroyWork;
    // Scene loads and unloads waiting for the end of the frame or of the outermost engine call.
    std::vector<std::function<void()>> deferred;

    // Destroyed objects and unloaded scenes keep their memory until a task pass has run after their
    // destruction: waits cancelled by a destroy token unwind in that pass and may still touch them.
    struct Buried {
        std::unique_ptr<Object> object;
        std::unique_ptr<Scene> scene;
        std::int64_t stamp;
    };
    std::vector<Buried> graveyard;
    std::int64_t taskPassesStarted = 0;
    std::int64_t taskPassesCompleted = 0;

    // Bounds of the update lists at the start of a pass (reused, so passes do not allocate).
    std::vector<std::size_t> passBounds;

    // The enabled cameras and LOD groups active in the hierarchy, in the order they were enabled (added as
    // they are enabled, taken out as they are disabled); the frame's render step walks them.
    std::vector<Component*> cameras;
    std::vector<Component*> lodGroups;
    // This frame's cameras (reused, so the render step does not allocate).
    std::vector<Ref<Component>> renderWork;

    int busy = 0;
    bool inFrame = false;
    bool runningDeferred = false;
    bool tearingDown = false;
    int nextSceneHandle = 1;
};

// nullptr without a Runtime.
World* CurrentWorld();
// Throws std::logic_error naming the operation when no Runtime is running.
World& RequireWorld(const char* operation);
// Keeps the render step's lists of cameras and LOD groups: called as a component becomes active and enabled
// (enabled true) and as it stops being so (Engine/RenderPipeline.cpp).
void NoteRendering(Component& component, bool enabled);

// Marks an engine call that may run hooks; scene loads requested inside wait for the outermost one to end.
class BusyScope {
public:
    explicit BusyScope(World& world) : _world(world) { ++_world.busy; }
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    World& _world;
};

struct Lifecycle {
    // ---- hooks ----
    // Calls the hook; an exception is logged and swallowed.
    static void Invoke(Component& component, void (Component::*hook)());
    // Awake when due, then OnEnable when enabled; the GameObject must be active in hierarchy.
    static void Activate(Component& component);
    static void EnableIfDue(Component& component);
    // OnDisable when it was active and enabled.
    static void Deactivate(Component& component);
    // Recomputes activity in hierarchy for the GameObject's subtree and runs the hooks of the change.
    static void UpdateActivity(GameObject& gameObject);

    // ---- frame lists ----
    static void RegisterUpdates(Component& component);
    static void UnregisterUpdates(Component& component);
    static void UnregisterUpdate(Component& component);
    static void UnregisterLateUpdate(Component& component);
    static void QueueStart(Component& component);
    static void Compact(Scene& scene);
    static void MoveSubtreeToScene(GameObject& root, Scene& target);

    // ---- destruction ----
    static bool IsBeingDestroyed(const GameObject& gameObject);
    static void DestroyNow(Object& object);
    static void DestroyComponentNow(Component& component);
    static void DestroyGameObjectNow(GameObject& gameObject);
    static void Bury(World& world, std::unique_ptr<Object> object);
    // Frees what is due (everything when `all`).
    static void FreeBuried(World& world, bool all);

    // ---- scenes ----
    static Scene& MakeScene(World& world, std::string name);
    static void LoadSceneNow(World& world, const std::string& name,
                             const std::function<void(Scene&)>& builder, LoadSceneMode mode);
    static void UnloadSceneNow(World& world, Scene& scene);
    static void RunDeferred(World& world);

    static void MoveRootToDontDestroyOnLoad(World& world, GameObject& root);

    // ---- hierarchy walks (scene order, then hierarchy order) ----
    // Until the visitor returns true; returns whether it did.
    static bool VisitLoaded(World& world, bool includeInactive,
                            const std::function<bool(GameObject&)>& visit);
    static Component& ComponentAt(GameObject& gameObject, std::size_t index);
    static void CollectActiveEnabled(World& world, std::vector<Ref<Component>>& out);

    // ---- frame passes (Runtime.cpp) ----
    static void StartPass(World& world);
    static void UpdatePass(World& world);
    static void LateUpdatePass(World& world);
    static void EndOfFrame(World& world);
    static void RaiseToComponents(void (Component::*hook)(bool), bool value);
    static void RaiseQuit();
    static void TearDown(World& world);

private:
    template <bool Late>
    static void ListPass(World& world);
    static void CollectActivityChanges(GameObject& gameObject, bool parentActive,
                                       std::vector<Ref<GameObject>>& changed);
    static void CollectAliveSubtree(GameObject& gameObject, std::vector<GameObject*>& out);
    static void ListIn(Component& component, bool update, bool lateUpdate);
    static void CompactList(std::vector<Component*>& list, int Component::*slot);
    static void CancelDestroyToken(Component& component);
};

}  // namespace Detail
}  // namespace Engine
