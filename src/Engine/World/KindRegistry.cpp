/*
 * Keeps each kind in its own heap allocation under its name, so the Kind reference that Add hands
 * out stays valid while more kinds are registered.
 */
#include "Engine/World/KindRegistry.h"

#include <stdexcept>
#include <utility>

namespace Engine::World {

Kind& KindRegistry::Add(std::string name) {
    auto& slot = _kinds[name];
    if (slot) throw std::logic_error("the kind " + name + " is registered twice");
    slot = std::make_unique<Kind>();
    // Moved only now, since the lookup and the error text above still need name.
    slot->name = std::move(name);
    return *slot;
}

const Kind* KindRegistry::TryFind(const std::string& name) const {
    const auto it = _kinds.find(name);
    return it == _kinds.end() ? nullptr : it->second.get();
}

const Kind& KindRegistry::Find(const std::string& name) const {
    const Kind* kind = TryFind(name);
    if (!kind) throw std::out_of_range("no kind " + name);
    return *kind;
}

// The names come out sorted, following the order of the map.
std::vector<std::string> KindRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_kinds.size());
    for (const auto& [name, kind] : _kinds) names.push_back(name);
    return names;
}

}  // namespace Engine::World
