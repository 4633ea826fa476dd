#pragma once

#include "Core/IDisposable.h"

namespace Gameplay::Online {

// The online rooms and the PvP matches. A gameplay service registered by the
// gameplay initializer; the online rooms subsystem fills it.
class OnlineRoomsManager : public ::Core::IDisposable {
public:
    void Initialize() {}
    void Dispose() override {}
};

}  // namespace Gameplay::Online
