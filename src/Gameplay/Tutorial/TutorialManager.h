#pragma once

#include "Gameplay/Tutorial/ITutorialManager.h"

namespace Gameplay::Tutorial {

// Registered by the gameplay initializer; the tutorial subsystem fills it.
class TutorialManager : public ITutorialManager {
public:
    void Dispose() override {}
};

}  // namespace Gameplay::Tutorial
