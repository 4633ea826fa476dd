#pragma once

// The typed configuration records an actor carries: at most one record of each type. Main thread.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Gameplay::Configuration::Actors {

// The marker of a record an actor can carry.
class IActorConfigContainer {
public:
    virtual ~IActorConfigContainer() = default;
};

class ActorConfigContainer {
public:
    // Files the record under T; a second record of a type already held throws std::invalid_argument.
    template <class T>
    void AddConfigContainer(std::shared_ptr<T> container) {
        AddConfigContainer(typeid(T), std::move(container));
    }
    // The record filed under T; a type never filed throws std::out_of_range naming it. A record filed as
    // nullptr gives nullptr.
    template <class T>
    std::shared_ptr<T> GetConfigContainer() const {
        std::shared_ptr<IActorConfigContainer> found;
        if (!TryGetConfigContainer(typeid(T), found))
            throw std::out_of_range("ActorConfigContainer has no " + std::string(typeid(T).name()));
        return std::static_pointer_cast<T>(found);
    }
    // False and nullptr when T is not held.
    template <class T>
    bool TryGetConfigContainer(std::shared_ptr<T>& container) const {
        std::shared_ptr<IActorConfigContainer> found;
        const bool held = TryGetConfigContainer(typeid(T), found);
        container = std::static_pointer_cast<T>(found);
        return held;
    }

    void AddConfigContainer(std::type_index type, std::shared_ptr<IActorConfigContainer> container);
    bool TryGetConfigContainer(std::type_index type, std::shared_ptr<IActorConfigContainer>& container) const;
    // Adds every record of other whose type this container does not hold; records held stay.
    void MergeConfigs(const ActorConfigContainer& other);

private:
    std::unordered_map<std::type_index, std::shared_ptr<IActorConfigContainer>> _configContainers;
};

}  // namespace Gameplay::Configuration::Actors
