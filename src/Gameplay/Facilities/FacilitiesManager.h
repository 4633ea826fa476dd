#pragma once

#include "Gameplay/Facilities/IFacilitiesManager.h"

namespace Gameplay::Facilities {

// Registered by the gameplay initializer; the dungeons and lairs subsystem fills it.
class FacilitiesManager : public IFacilitiesManager {
public:
    void Initialize() override {}
    void Dispose() override {}
};

}  // namespace Gameplay::Facilities
