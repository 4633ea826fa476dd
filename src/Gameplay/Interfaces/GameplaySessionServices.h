#pragma once

#include <memory>
#include <stdexcept>

#include "Core/Patterns/ServiceLocator.h"
#include "Gameplay/Interfaces/GameplayServiceTypes.h"
#include "Gameplay/Interfaces/IGameplaySession.h"

namespace Gameplay::GameplayFlow {

// For what no constructor reaches (views the catalogue makes once per app, engine components): the
// gameplay service of type T; nullptr outside a gameplay session, once it has been disposed, or when none
// is registered.
template <class T>
std::shared_ptr<T> TryGameplayService() {
    auto session = CurrentGameplaySession();
    auto* services = session ? session->TryServices() : nullptr;
    return services ? services->TryGetService<T>() : nullptr;
}

// The gameplay service of type T: std::logic_error outside a gameplay session, std::out_of_range naming T
// when none is registered.
template <class T>
std::shared_ptr<T> GetGameplayService() {
    auto session = CurrentGameplaySession();
    if (!session) throw std::logic_error("GameplayServices: no gameplay session is running");
    return session->Services().GetService<T>();
}

}  // namespace Gameplay::GameplayFlow
