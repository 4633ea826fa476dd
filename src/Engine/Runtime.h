#pragma once

// The frame loop. One Runtime at a time owns the engine's world: the loaded scenes and their objects.
//
// One frame (Step):
//   1. Time advances: frame count + 1, delta = dt * TimeScale(), unscaled delta = dt.
//   2. Start pass: Start on every component waiting for it (enabled and active in hierarchy), including
//      components enabled by those Starts.
//   3. Task pass: Tasks::Scheduler::Main().RunUpdatePass with this frame's times; task continuations resume
//      here. Then tweens advance and the physics step runs (trigger enter, stay and exit events).
//   4. Update pass: Update on every started, enabled component active in hierarchy, scene by scene in load
//      order, each scene's components in the order they were enabled. Components enabled during the pass
//      wait for the next frame; components disabled or destroyed during it are skipped.
//   5. LateUpdate pass, in the same way, then the immediate-mode GUI pass (ImmediateModeGui::OnGUI).
//   6. End of frame: objects given to Object::Destroy are destroyed (OnDisable, OnDestroy), then the scene
//      loads and unloads requested during the frame run, then destroyed objects' memory is released.
// Hooks and continuations that throw are logged through Debug::LogException; the frame goes on.
//
// Starting a Runtime marks the calling thread as the main thread, resets Time, loads the "Empty" scene,
// installs the handler for failures of tasks nobody awaits (logged as errors; cancellations are not
// failures) and forwards Application focus, pause and quit to the components. Its destruction destroys
// every scene (running OnDisable and OnDestroy), resets the task scheduler and clears Current().

#include <optional>

#include "Engine/Event.h"

namespace Engine {

class Runtime {
public:
    // std::logic_error when another Runtime exists.
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The running Runtime, or nullptr.
    static Runtime* Current();

    // One frame of dt seconds (deterministic; for tests and for Run). std::invalid_argument for a negative
    // or non-finite dt, std::logic_error when called from inside a frame.
    void Step(float dt);
    // Real-time frames at Application::TargetFrameRate() (30 when it is not positive), sleeping to each frame
    // boundary, with dt measured on the steady clock. Returns when Application::Quit() was called or, when
    // given, after that many seconds.
    void Run(std::optional<double> seconds = std::nullopt);

    // True between the start and the end of a Step.
    bool InFrame() const { return _inFrame; }

private:
    bool _inFrame = false;
    Subscription _focus;
    Subscription _pause;
    Subscription _quit;
};

}  // namespace Engine
