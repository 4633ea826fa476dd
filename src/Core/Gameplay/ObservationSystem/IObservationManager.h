#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Core::Gameplay::ObservationSystem {

// The fields of view of the location's actors. A gameplay service made by the services factory;
// implemented by the gameplay runtime (`ObservationManager`).
class IObservationManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
};

}  // namespace Core::Gameplay::ObservationSystem
