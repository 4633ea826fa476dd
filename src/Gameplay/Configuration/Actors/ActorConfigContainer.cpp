/*
 * Keeps an actor's records in a map keyed by type; the header's templates pass typeid(T) as the
 * key and cast what comes back to T.
 */
#include "Gameplay/Configuration/Actors/ActorConfigContainer.h"

namespace Gameplay::Configuration::Actors {

void ActorConfigContainer::AddConfigContainer(std::type_index type,
                                              std::shared_ptr<IActorConfigContainer> container) {
    if (!_configContainers.emplace(type, std::move(container)).second)
        throw std::invalid_argument("ActorConfigContainer already holds " + std::string(type.name()));
}

bool ActorConfigContainer::TryGetConfigContainer(std::type_index type,
                                                 std::shared_ptr<IActorConfigContainer>& container) const {
    const auto found = _configContainers.find(type);
    if (found == _configContainers.end()) {
        // Cleared so that a pointer the caller held before the call does not pass for a hit.
        container = nullptr;
        return false;
    }
    container = found->second;
    return true;
}

void ActorConfigContainer::MergeConfigs(const ActorConfigContainer& other) {
    // Only the shared pointer is copied, so afterwards both containers refer to the same record.
    for (const auto& [type, container] : other._configContainers)
        _configContainers.try_emplace(type, container);
}

}  // namespace Gameplay::Configuration::Actors
