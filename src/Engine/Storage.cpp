#include "Engine/Storage.h"

#include <utility>

#include "Engine/StorageInfo.h"

namespace Engine::Storage {

namespace {
std::function<void()>& Opener() {
    static std::function<void()> opener;
    return opener;
}
}  // namespace

// One source of free space for the whole client: the storage checks of the popups and of the bundle
// preloading must agree.
std::int64_t FreeSpaceMegabytes() {
    return StorageInfo::FreeMegabytes();
}

void SetFreeSpaceOverride(std::optional<std::int64_t> megabytes) {
    StorageInfo::SetFreeMegabytesOverride(megabytes);
}

void OpenStorageSettings() {
    if (auto& opener = Opener()) opener();
}

void SetStorageSettingsOpener(std::function<void()> opener) {
    Opener() = std::move(opener);
}

}  // namespace Engine::Storage
