#pragma once

#include <filesystem>
#include <string>

namespace TestSupport {

// A fresh directory under the system's temp folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string String() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

}  // namespace TestSupport
