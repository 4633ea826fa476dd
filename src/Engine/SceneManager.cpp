/*
 * Keeps a process-wide table of scene builders and turns load and unload requests into work on the
 * current world. Each request is checked when it is made, so errors reach the caller, and then
 * runs at once or joins the world's deferred queue. Because the world can change while work waits,
 * a load carries its own copy of the builder and an unload carries a handle that is looked up
 * again. The queries read the world's scene list directly and pass over scenes whose unloading has
 * begun.
 */
#include "Engine/SceneManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Engine/ObjectLifecycle.h"
#include "Engine/Scene.h"
#include "Engine/StartupCallbacks.h"

namespace Engine {

namespace {

using Builder = std::function<void(Scene&)>;

// Built on first use, so a registration made during static initialisation finds it ready. It
// belongs to no world, hence builders outlive a Runtime.
std::map<std::string, Builder, std::less<>>& Registry() {
    static std::map<std::string, Builder, std::less<>> registry{
        {SceneManager::EmptySceneName, [](Scene&) {}}};
    return registry;
}

// The reference points into the registry and shows a later replacement of that builder; LoadScene
// therefore copies it before deferring.
const Builder& BuilderOf(const std::string& name, const char* operation) {
    const auto& registry = Registry();
    const auto it = registry.find(name);
    if (it == registry.end())
        throw std::invalid_argument(std::string("Engine::SceneManager::") + operation + ": scene '" + name +
                                    "' is not registered");
    return it->second;
}

// Keeping "DontDestroyOnLoad" out of the registry also makes LoadScene reject it, as a name that
// is not registered.
bool IsReserved(const std::string& name) {
    return name == SceneManager::EmptySceneName || name == SceneManager::DontDestroyOnLoadSceneName;
}

// Between frames and outside other engine calls the work runs now; otherwise it waits its turn.
void RunOrDefer(Detail::World& world, std::function<void()> work) {
    // Work requested by deferred work is queued too, so it does not nest inside the item now
    // running.
    if (world.busy > 0 || world.inFrame || world.runningDeferred) {
        world.deferred.push_back(std::move(work));
    } else {
        work();
    }
}

// Scenes may share a name; the first in list order wins. "DontDestroyOnLoad" is not filtered out
// here, unlike in SceneCount and GetSceneAt.
Scene* FindLoaded(Detail::World& world, const std::string& name) {
    for (const auto& s : world.scenes)
        if (s->IsLoaded() && s->Name() == name) return s.get();
    return nullptr;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, std::function<void(Scene&)> builder) {
    if (name.empty()) throw std::invalid_argument("Engine::SceneManager::RegisterScene: empty scene name");
    if (IsReserved(name))
        throw std::invalid_argument("Engine::SceneManager::RegisterScene: scene '" + name + "' is built in");
    if (!builder)
        throw std::invalid_argument("Engine::SceneManager::RegisterScene: no builder for scene '" + name +
                                    "'");
    // Replacing a builder affects later LoadScene calls only; loads already queued hold the
    // earlier one.
    Registry()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsSceneRegistered(const std::string& name) {
    return Registry().contains(name);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Detail::World& world = Detail::RequireWorld("SceneManager::LoadScene");
    Builder builder = BuilderOf(name, "LoadScene");
    RunOrDefer(world, [&world, name, builder = std::move(builder), mode] {
        Detail::Lifecycle::LoadSceneNow(world, name, builder, mode);
        // Building the scene may run while the world is being torn down, in which case the
        // start-up calls are skipped.
        if (!world.tearingDown) StartupCallbacks::RunAfterSceneLoad();
    });
}

void SceneManager::UnloadScene(const std::string& name) {
    Detail::World& world = Detail::RequireWorld("SceneManager::UnloadScene");
    if (name == DontDestroyOnLoadSceneName)
        throw std::logic_error(
            "Engine::SceneManager::UnloadScene: the 'DontDestroyOnLoad' scene is never unloaded");
    Scene* scene = FindLoaded(world, name);
    if (!scene)
        throw std::invalid_argument("Engine::SceneManager::UnloadScene: scene '" + name + "' is not loaded");
    if (SceneCount() <= 1)
        throw std::logic_error("Engine::SceneManager::UnloadScene: '" + name + "' is the last loaded scene");
    // The handle is captured rather than the pointer, since the scene may be gone when the work
    // runs. With two scenes loaded, two unloads requested in one frame both pass the count check
    // above; once the first has run, the second finds a count of 1 and does nothing.
    RunOrDefer(world, [&world, handle = scene->Handle()] {
        for (const auto& s : world.scenes)
            if (s->Handle() == handle) {
                // Still loaded when its turn comes; never the last one.
                if (s->IsLoaded() && SceneCount() > 1) Detail::Lifecycle::UnloadSceneNow(world, *s);
                // Leaving right after the match means the loop does not touch the scene list again
                // after an unload.
                return;
            }
    });
}

Scene& SceneManager::GetActiveScene() {
    Detail::World& world = Detail::RequireWorld("SceneManager::GetActiveScene");
    if (!world.activeScene)
        throw std::logic_error("Engine::SceneManager::GetActiveScene: the Runtime is shutting down");
    return *world.activeScene;
}

void SceneManager::SetActiveScene(Scene& scene) {
    Detail::World& world = Detail::RequireWorld("SceneManager::SetActiveScene");
    // Compared by address, since a name could match another loaded scene.
    const bool loaded = std::any_of(world.scenes.begin(), world.scenes.end(),
                                    [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    if (!loaded || !scene.IsLoaded())
        throw std::invalid_argument("Engine::SceneManager::SetActiveScene: scene '" + scene.Name() +
                                    "' is not loaded");
    if (&scene == world.dontDestroyOnLoad)
        throw std::invalid_argument(
            "Engine::SceneManager::SetActiveScene: the 'DontDestroyOnLoad' scene cannot be active");
    world.activeScene = &scene;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    return FindLoaded(Detail::RequireWorld("SceneManager::GetSceneByName"), name);
}

std::size_t SceneManager::SceneCount() {
    Detail::World& world = Detail::RequireWorld("SceneManager::SceneCount");
    return static_cast<std::size_t>(
        std::count_if(world.scenes.begin(), world.scenes.end(),
                      [&](const auto& s) { return s.get() != world.dontDestroyOnLoad && s->IsLoaded(); }));
}

Scene& SceneManager::GetSceneAt(std::size_t index) {
    Detail::World& world = Detail::RequireWorld("SceneManager::GetSceneAt");
    std::size_t i = 0;
    for (const auto& s : world.scenes) {
        if (s.get() == world.dontDestroyOnLoad || !s->IsLoaded()) continue;
        // The index counts only the scenes that pass the filter. With A, "DontDestroyOnLoad" and B
        // in the list, index 1 gives B, and index 2 ends the loop with i at 2, reported as "index
        // 2 of 2".
        if (i++ == index) return *s;
    }
    throw std::out_of_range("Engine::SceneManager::GetSceneAt: index " + std::to_string(index) + " of " +
                            std::to_string(i) + " loaded scenes");
}

}  // namespace Engine
