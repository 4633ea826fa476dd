#pragma once

#include "Core/IDisposable.h"

namespace Gameplay::Battle {

// The medic kits of battles. A gameplay service registered by the
// gameplay initializer; the battle presentation subsystem fills it.
class MedicKitService : public ::Core::IDisposable {
public:
    void Dispose() override {}
};

}  // namespace Gameplay::Battle
