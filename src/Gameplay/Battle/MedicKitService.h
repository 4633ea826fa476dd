#pragma once

#include <cstdint>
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
    // A battle started, respectively its end was shown; no kit has been used meanwhile.
    virtual void BattleStarted() {}
    virtual void ResetMedicKitUsedCount() {}
    // The kits used in the running battle.
    virtual std::uint32_t UsedCount() const { return 0; }
    void Dispose() override {}
};

}  // namespace Gameplay::Battle
