#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Core::Gameplay::Impact {

// The hazards of a location and the damage they deal over time. A gameplay service made by the services
// factory; implemented by the gameplay runtime (`ImpactManager`).
class IImpactManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
};

}  // namespace Core::Gameplay::Impact
