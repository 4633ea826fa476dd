#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Core::Gameplay::GameplaySystem {

// The gameplay manager of a location: pause, resume and the per-frame refresh of the actors. A gameplay
// service made by the services factory; implemented by the gameplay runtime (`GameplayManager`).
class IGameplayManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
};

}  // namespace Core::Gameplay::GameplaySystem
