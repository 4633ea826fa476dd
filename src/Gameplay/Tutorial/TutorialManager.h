#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Tutorial/ITutorialManager.h"

namespace Gameplay::Tutorial {

// Registered by the gameplay initializer; the tutorial subsystem fills it.
class TutorialManager : public ITutorialManager, public ::Core::Placeholder {
public:
    TutorialManager() : Placeholder(typeid(TutorialManager), "the tutorial is not built") {}
    void Dispose() override {}
};

}  // namespace Gameplay::Tutorial
