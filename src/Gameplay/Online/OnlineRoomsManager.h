#pragma once

#include <typeinfo>

#include "Core/IDisposable.h"
#include "Core/Placeholder.h"
#include "Tasks/Task.h"

namespace Gameplay::Online {

// The answer of a return into a PvP match still running on the server.
enum class PvpReconnectResult : int { InProgress = 0, NotFoundPvp = 1, FoundPvp = 2 };

// The online rooms and the PvP matches. A gameplay service registered by the
// gameplay initializer; the online rooms subsystem fills it.
class OnlineRoomsManager : public ::Core::IDisposable, public ::Core::Placeholder {
public:
    OnlineRoomsManager()
        : Placeholder(typeid(OnlineRoomsManager), "the online rooms are not built: no PvP match") {}
    void Initialize() {}
    // Without PvP rooms there is never a running match to return into.
    virtual Tasks::Task<PvpReconnectResult> TryReconnectToPvpAsync() {
        co_return PvpReconnectResult::NotFoundPvp;
    }
    void Dispose() override {}
};

}  // namespace Gameplay::Online
