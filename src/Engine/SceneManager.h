#pragma once

// Loading and unloading scenes. A scene is built by the function registered under its name; the blank
// scene "Empty" is always registered and is the active scene when a Runtime starts. Needs a running
// Engine::Runtime (std::logic_error otherwise), except RegisterScene and IsSceneRegistered.
//
// Loads and unloads run at once when called between frames. Called during a frame (from a hook or a task
// continuation) or while another load is building, they run after it: at the end of the frame, after the
// end-of-frame destroys. Unknown names throw std::invalid_argument at the call, with the name.

#include <cstddef>
#include <functional>
#include <string>

namespace Engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    static constexpr const char* EmptySceneName = "Empty";
    static constexpr const char* DontDestroyOnLoadSceneName = "DontDestroyOnLoad";

    // Registers (or replaces) the builder of a scene. It runs with the new scene already active, so
    // GameObjects it creates land there.
    static void RegisterScene(std::string name, std::function<void(Scene&)> builder);
    static bool IsSceneRegistered(const std::string& name);

    // Single: every other loaded scene except "DontDestroyOnLoad" is unloaded and the new scene becomes
    // the active one. Additive: the new scene joins the loaded ones; the active scene stays. The first
    // load of a Runtime then runs the start-up calls (Engine/StartupCallbacks.h).
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys every GameObject of the first loaded scene with that name. std::invalid_argument when no
    // such scene is loaded, std::logic_error when it is the last loaded scene or "DontDestroyOnLoad".
    static void UnloadScene(const std::string& name);

    static Scene& GetActiveScene();
    // std::invalid_argument for the "DontDestroyOnLoad" scene or a scene that is not loaded.
    static void SetActiveScene(Scene& scene);
    // The first loaded scene with that name, or nullptr.
    static Scene* GetSceneByName(const std::string& name);
    // Loaded scenes in load order, "DontDestroyOnLoad" not counted.
    static std::size_t SceneCount();
    static Scene& GetSceneAt(std::size_t index);
};

}  // namespace Engine
