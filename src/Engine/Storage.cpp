#include "Engine/Storage.h"

#include <sys/statvfs.h>

#include <string>
#include <utility>

#include "Engine/Application.h"

namespace Engine::Storage {

namespace {
std::optional<std::int64_t>& Override() {
    static std::optional<std::int64_t> value;
    return value;
}
std::function<void()>& Opener() {
    static std::function<void()> opener;
    return opener;
}
}  // namespace

std::int64_t FreeSpaceMegabytes() {
    if (Override()) return *Override();
    std::string path = Application::PersistentDataPath();
    if (path.empty()) path = ".";
    struct statvfs info {};
    if (statvfs(path.c_str(), &info) != 0) return 0;
    const auto bytes = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    return static_cast<std::int64_t>(bytes / (1024ull * 1024ull));
}

void SetFreeSpaceOverride(std::optional<std::int64_t> megabytes) { Override() = megabytes; }

void OpenStorageSettings() {
    if (auto& opener = Opener()) opener();
}

void SetStorageSettingsOpener(std::function<void()> opener) { Opener() = std::move(opener); }

}  // namespace Engine::Storage
