#pragma once

#include <functional>
#include <memory>

#include "Core/Patterns/ServiceLocator.h"
#include "Gameplay/Interfaces/IGameplaySession.h"

namespace Gameplay::GameplayFlow {

// Where an environment made once for the app (the built-in world's actions outlive every play session)
// finds the services of the session that runs at the time of a call: nullptr outside a session or once it
// has been disposed. The world's composition root hands the running session's; tests hand a locator of
// their own.
using SessionServicesSource = std::function<Core::Patterns::ServiceLocator*()>;

inline SessionServicesSource CurrentSessionServices() {
    return []() -> Core::Patterns::ServiceLocator* {
        auto session = CurrentGameplaySession();
        return session ? session->TryServices() : nullptr;
    };
}

// The service T of the source's locator; nullptr without a locator or without T.
template <class T>
std::shared_ptr<T> TryService(const SessionServicesSource& source) {
    auto* services = source ? source() : nullptr;
    return services ? services->TryGetService<T>() : nullptr;
}

}  // namespace Gameplay::GameplayFlow
