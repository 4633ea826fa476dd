#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Gameplay::Tutorial {

// The tutorials shown on top of the game. A gameplay service made by the services factory;
// implemented by the tutorial subsystem (`TutorialManager`).
class ITutorialManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
};

}  // namespace Gameplay::Tutorial
