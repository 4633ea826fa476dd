#pragma once

// The device's free storage and its storage settings.

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine::Storage {

// Free space in whole megabytes on the storage that holds the application's persistent data (statvfs),
// or the override when one is set; 0 when the query fails.
std::int64_t FreeSpaceMegabytes();
// Tests: a fixed answer for FreeSpaceMegabytes; nullopt queries the device again.
void SetFreeSpaceOverride(std::optional<std::int64_t> megabytes);

// Opens the device's storage settings through the installed opener; nothing without one.
void OpenStorageSettings();
void SetStorageSettingsOpener(std::function<void()> opener);

}  // namespace Engine::Storage
