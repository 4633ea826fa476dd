#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Gameplay::Facilities {

// The lair facilities. A gameplay service made by the services factory;
// implemented by the dungeons and lairs subsystem (`FacilitiesManager`).
class IFacilitiesManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    virtual void Initialize() = 0;
};

}  // namespace Gameplay::Facilities
