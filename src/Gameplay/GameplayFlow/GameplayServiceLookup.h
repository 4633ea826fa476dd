#pragma once

#include <memory>

#include "Gameplay/GameplayFlow/GameplayServices.h"

namespace Gameplay::GameplayFlow {

// The gameplay service of type T; nullptr outside a gameplay session or when none is registered.
template <class T>
std::shared_ptr<T> TryGameplayService() {
    auto instance = GameplayServices::Instance();
    return instance ? instance->Services().TryGetService<T>() : nullptr;
}

}  // namespace Gameplay::GameplayFlow
