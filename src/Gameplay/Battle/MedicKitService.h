#pragma once

#include <typeinfo>

#include "Core/IDisposable.h"
#include "Core/Placeholder.h"

namespace Gameplay::Battle {

// The medic kits of battles. A gameplay service registered by the
// gameplay initializer; the battle presentation subsystem fills it.
class MedicKitService : public ::Core::IDisposable, public ::Core::Placeholder {
public:
    MedicKitService()
        : Placeholder(typeid(MedicKitService), "the battle presentation is not built: no medic kit") {}
    void Dispose() override {}
};

}  // namespace Gameplay::Battle
