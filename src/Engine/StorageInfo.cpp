/*
 * Answers from the override if one is set, else asks statvfs about the nearest existing folder of
 * the data path.
 */
#include "Engine/StorageInfo.h"

#include <sys/statvfs.h>

#include <filesystem>
#include <mutex>
#include <system_error>

#include "Engine/Application.h"

namespace Engine {

namespace {

std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::int64_t>& Override() {
    static std::optional<std::int64_t> value;
    return value;
}

}  // namespace

std::int64_t StorageInfo::FreeMegabytes() {
    {
        std::lock_guard lock(OverrideMutex());
        if (Override()) return *Override();
    }
    // The folder may not exist yet: ask the file system it will be made on.
    std::filesystem::path path = Application::PersistentDataPath();
    // With an error code, exists returns false instead of throwing, so a folder that cannot be
    // checked also sends the search to its parent.
    std::error_code error;
    // If only /a of /a/b/c exists, the loop stops at /a. The root is its own parent, which the
    // last condition needs to end the loop.
    while (!path.empty() && !std::filesystem::exists(path, error) && path != path.parent_path())
        path = path.parent_path();
    struct statvfs stats {};
    if (path.empty() || ::statvfs(path.c_str(), &stats) != 0) return 0;
    // f_bavail counts blocks of f_frsize bytes: 262144 blocks of 4096 bytes make 1024 megabytes.
    // Both are widened before the multiplication, so narrower field types do not overflow.
    const unsigned long long bytes =
        static_cast<unsigned long long>(stats.f_bavail) * static_cast<unsigned long long>(stats.f_frsize);
    return static_cast<std::int64_t>(bytes / (1024ull * 1024ull));
}

void StorageInfo::SetFreeMegabytesOverride(std::optional<std::int64_t> megabytes) {
    std::lock_guard lock(OverrideMutex());
    Override() = megabytes;
}

}  // namespace Engine
