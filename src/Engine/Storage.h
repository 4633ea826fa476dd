#pragma once

// The device's free storage and its storage settings.

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine::Storage {

// Free space in whole megabytes: StorageInfo::FreeMegabytes.
std::int64_t FreeSpaceMegabytes();
// Tests: StorageInfo::SetFreeMegabytesOverride.
void SetFreeSpaceOverride(std::optional<std::int64_t> megabytes);

// Opens the device's storage settings through the installed opener; nothing without one.
void OpenStorageSettings();
void SetStorageSettingsOpener(std::function<void()> opener);

}  // namespace Engine::Storage
