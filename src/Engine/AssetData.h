#pragma once

// The folder of the data that editor assets would hold (module configurations, build data, id tables,
// localization sources), as files under assets/. Main thread.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

// A data file that cannot be read or does not hold what it should; the message names the file and, for a
// wrong value, the field ("assets/config/global.json: moduleConfigs[2].url: expected text").
class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetData {
public:
    // The environment variable RV_ASSETS_DIR when set, otherwise the first folder named "assets" found in
    // the working directory or one of its parents, then beside the executable or one of its parents.
    // DataFileError when there is none.
    static std::filesystem::path Root();
    // Empty path: back to the search above (tests point it at a folder of their own).
    static void SetRoot(std::filesystem::path root);
    // Root() / relative.
    static std::filesystem::path PathOf(const std::filesystem::path& relative);
};

}  // namespace Engine
