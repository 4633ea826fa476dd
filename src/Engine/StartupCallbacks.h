#pragma once

// Calls that the engine makes once per start, after the first scene has loaded: SceneManager runs them
// when the first LoadScene of a Runtime has built its scene, in the order they were registered. A
// subsystem registers its call from a static registrar in its own .cpp. A call that throws is logged
// and the others still run.

#include <functional>
#include <string>

namespace Engine {

class StartupCallbacks {
public:
    // Registers (or, under a name already used, replaces) a call.
    static void AfterFirstSceneLoad(std::string name, std::function<void()> callback);
    static bool IsRegistered(const std::string& name);
    static void Unregister(const std::string& name);

    // Runs the calls unless they ran since the running Runtime started (SceneManager).
    static void RunAfterSceneLoad();
    // Whether they ran since the running Runtime started.
    static bool HaveRun();
    // A new start: the next scene load runs them again (Runtime).
    static void Rearm();
};

}  // namespace Engine
