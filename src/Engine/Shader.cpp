#include "Engine/Shader.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::string key(name);
    if (auto it = r.ids.find(key); it != r.ids.end()) return it->second;
    const int id = static_cast<int>(r.names.size());
    r.names.push_back(key);
    r.ids.emplace(std::move(key), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    if (id < 0 || static_cast<std::size_t>(id) >= r.names.size())
        throw std::out_of_range("Shader: unknown property id " + std::to_string(id));
    return r.names[static_cast<std::size_t>(id)];
}

}  // namespace Engine
