/*
 * The constructor makes a uniquely named directory and the destructor deletes it.
 */
#include "Support/TempDir.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace TestSupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rivuruv-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern becomes the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing from the destructor.
    std::filesystem::remove_all(_path, ec);
}

}  // namespace TestSupport
