/*
 * Opens a lock file in the data folder and takes a non-blocking exclusive flock on it; the object
 * returned owns the descriptor, and closing that in the destructor gives the lock up.
 */
#include "Engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {

std::unique_ptr<DataFolderLock> DataFolderLock::TryAcquire(const std::filesystem::path& folder,
                                                           std::string& error) {
    // Not read: if the folder cannot be made, the open below fails and reports why.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto path = folder / FileName;
    // The file stays: removing it would let a second client lock a new file while the first holds the old.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved first because close may overwrite errno, and the message depends on it.
        const int reason = errno;
        ::close(fd);
        error = reason == EWOULDBLOCK ? "another client is running on the data folder " + folder.string()
                                      : "cannot lock " + path.string() + ": " + std::strerror(reason);
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    ::close(_fd);
}

}  // namespace Engine
