/*
 * Keeps one function-local map of names to ids, so lookup and insertion happen under a single
 * lock.
 */
#include "Engine/ShaderInstances.h"

#include <map>
#include <mutex>
#include <string>

namespace Engine {

int ShaderInstanceID(std::string_view shaderName) {
    static std::mutex mutex;
    static std::map<std::string, int, std::less<>> ids;
    std::lock_guard lock(mutex);
    if (const auto found = ids.find(shaderName); found != ids.end()) return found->second;
    // Nothing is ever erased, so size plus one is always unused: the first name gets 1, the second
    // 2.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(shaderName), id);
    return id;
}

}  // namespace Engine
