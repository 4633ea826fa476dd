#pragma once

// One client per data folder: an advisory lock (flock) on "client.lock" in the folder. The kernel lets go of
// it when the process ends in any way, so a killed client never keeps the next one out.

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class DataFolderLock {
public:
    static constexpr const char* FileName = "client.lock";

    // The lock of `folder` (created when missing), or nullptr with `error` saying why: another process
    // holds it, or the file cannot be made.
    static std::unique_ptr<DataFolderLock> TryAcquire(const std::filesystem::path& folder,
                                                      std::string& error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd;
};

}  // namespace Engine
