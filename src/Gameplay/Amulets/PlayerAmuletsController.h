#pragma once

#include "Core/IDisposable.h"

namespace Gameplay::Amulets {

// The player's protection amulets against hazards. A gameplay service registered by the
// gameplay initializer; the battle loadout subsystem fills it.
class PlayerAmuletsController : public ::Core::IDisposable {
public:
    void Dispose() override {}
};

}  // namespace Gameplay::Amulets
