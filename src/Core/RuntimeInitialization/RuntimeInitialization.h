#pragma once

#include <cstddef>

namespace Core::Interfaces {
class IRuntimeInitializable;
}

// Registry of objects whose static state is reset when the engine registers its subsystems at start-up.
// Entries are kept in registration order, each at most once. Main thread.
class RuntimeInitialization {
public:
    // Appends initializable unless it is null or already registered.
    static void Register(Core::Interfaces::IRuntimeInitializable* initializable);
    // Removes it when registered; anything else does nothing.
    static void Unregister(Core::Interfaces::IRuntimeInitializable* initializable);
    // The start-up reset: OnRuntimeInitialization of every registered object in registration order, then the
    // registry is emptied (objects register again when they are next created).
    static void Initialize_SubsystemRegistration();

    static std::size_t Count();
    static bool IsRegistered(const Core::Interfaces::IRuntimeInitializable* initializable);
};
