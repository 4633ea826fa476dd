/*
 * Finds the folder that data files are read from and joins relative paths to it. Root searches
 * anew on each call and PathOf goes through it, so a new override or environment value takes
 * effect at the next lookup.
 */
#include "Engine/AssetData.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& Override() {
    static std::optional<fs::path> root;
    return root;
}

std::optional<fs::path> FindUpwards(fs::path from) {
    std::error_code error;
    for (; !from.empty(); from = from.parent_path()) {
        const fs::path candidate = from / "assets";
        if (fs::is_directory(candidate, error)) return candidate;
        // The filesystem root is its own parent, so without this test the loop would not end at
        // "/".
        if (from == from.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace

fs::path AssetData::Root() {
    if (Override()) return *Override();
    if (const char* env = std::getenv("RV_ASSETS_DIR"); env && *env) return fs::path(env);
    std::error_code error;
    // If the working directory cannot be read, current_path gives an empty path and the upward
    // search finds nothing.
    if (auto found = FindUpwards(fs::current_path(error))) return *found;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        if (auto found = FindUpwards(exe.parent_path())) return *found;
    throw DataFileError("AssetData: no assets folder (set RV_ASSETS_DIR)");
}

void AssetData::SetRoot(fs::path root) {
    if (root.empty())
        Override().reset();
    else
        Override() = std::move(root);
}

fs::path AssetData::PathOf(const fs::path& relative) {
    return Root() / relative;
}

}  // namespace Engine
