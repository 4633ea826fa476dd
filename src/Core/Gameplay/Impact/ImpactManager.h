#pragma once

#include "Core/Gameplay/Impact/IImpactManager.h"

namespace Core::Gameplay::Impact {

// Registered by the gameplay initializer; the gameplay runtime fills it.
class ImpactManager : public IImpactManager {
public:
    void Dispose() override {}
};

}  // namespace Core::Gameplay::Impact
