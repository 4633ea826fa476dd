#pragma once

// Free space of the device's storage, as the not-enough-storage checks ask for it. Thread-safe.

#include <cstdint>
#include <optional>

namespace Engine {

class StorageInfo {
public:
    // Megabytes (1024 * 1024 bytes, rounded down) free for this user on the file system of
    // Application::PersistentDataPath(); 0 when it cannot be asked. The override, when set, is returned
    // instead.
    static std::int64_t FreeMegabytes();
    // Tests: a fixed answer; nullopt: ask the file system again.
    static void SetFreeMegabytesOverride(std::optional<std::int64_t> megabytes);
};

}  // namespace Engine
