#pragma once

#include "Core/Gameplay/ObservationSystem/IObservationManager.h"

namespace Core::Gameplay::ObservationSystem {

// Registered by the gameplay initializer; the gameplay runtime fills it.
class ObservationManager : public IObservationManager {
public:
    void Dispose() override {}
};

}  // namespace Core::Gameplay::ObservationSystem
