#pragma once

namespace Core::Interfaces {

// An object with static state that must be reset when the engine starts its subsystems, before the first
// scene loads. Registered with RuntimeInitialization when it is created.
class IRuntimeInitializable {
public:
    virtual ~IRuntimeInitializable() = default;
    virtual void OnRuntimeInitialization() = 0;
    // Editor play-mode hooks; the running application never calls them.
    virtual void OnEnteredPlayMode() = 0;
    virtual void OnExitingPlayMode() = 0;
};

}  // namespace Core::Interfaces
