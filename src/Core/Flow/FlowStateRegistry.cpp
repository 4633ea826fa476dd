/*
 * Keeps one process-wide map from qualified names to creator functions, which turns the names in a
 * flow definition into new state objects. Each operation takes the same mutex for its access to
 * the map.
 */
#include "Core/Flow/FlowStateRegistry.h"

#include <map>
#include <mutex>
#include <utility>

#include "Core/Flow/FlowState.h"

namespace Core::Flow {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, FlowStateRegistry::Creator, std::less<>> creators;
};

// A local static is built on first use, so registering during static initialization finds a
// constructed map.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void FlowStateRegistry::Register(std::string qualifiedName, Creator creator) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.creators[std::move(qualifiedName)] = std::move(creator);
}

void FlowStateRegistry::Unregister(const std::string& qualifiedName) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.creators.erase(qualifiedName);
}

bool FlowStateRegistry::Contains(const std::string& qualifiedName) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.creators.contains(qualifiedName);
}

std::shared_ptr<FlowState> FlowStateRegistry::Create(const std::string& qualifiedName) {
    Creator creator;
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        auto it = registry.creators.find(qualifiedName);
        if (it == registry.creators.end()) return nullptr;
        // Copied under the lock and called after it is released: a creator may then use the
        // registry itself without deadlocking, and a concurrent Unregister cannot destroy the
        // function while it runs.
        creator = it->second;
    }
    // An empty creator gives the same nullptr as an unknown name.
    return creator ? creator() : nullptr;
}

std::vector<std::string> FlowStateRegistry::Names() {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<std::string> names;
    names.reserve(registry.creators.size());
    for (const auto& [name, creator] : registry.creators) names.push_back(name);
    return names;
}

}  // namespace Core::Flow
