#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Gameplay::RivuruvSense {

// The vampire sense: highlights of nearby actors for blood. A gameplay service made by the services factory;
// implemented by the gameplay runtime (`RivuruvSenseManager`).
class IRivuruvSenseManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
};

}  // namespace Gameplay::RivuruvSense
