#pragma once

#include "Gameplay/RivuruvSense/IRivuruvSenseManager.h"

namespace Gameplay::RivuruvSense {

// Registered by the gameplay initializer; the gameplay runtime fills it.
class RivuruvSenseManager : public IRivuruvSenseManager {
public:
    void Dispose() override {}
};

}  // namespace Gameplay::RivuruvSense
