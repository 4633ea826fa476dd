#pragma once

#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

// The server's clock as a fixed difference to the device's UTC clock (Engine::Clock), measured again by
// every answer that carries the server's time. Made once by NetworkManager. Main thread only.
class ServerTime {
public:
    using DateTime = Wire::DateTime;
    using TimeSpan = Wire::TimeSpan;

    // Stores the server's time and the device's UTC time now; the difference replaces the previous one
    // (the answer's travel time is not corrected for).
    void SetTime(DateTime serverTime);
    // The device's UTC time now plus the last difference (zero before the first SetTime).
    DateTime CurrentServerTime() const;
    // Asks the server for its time through App::NetworkManager() and applies it. A failure of the call
    // is passed on and leaves the clock as it was.
    Tasks::Task<void> RefreshServerTime();

    TimeSpan DeltaTime() const { return deltaTime; }

private:
    DateTime serverTime{};
    DateTime clientTime{};
    TimeSpan deltaTime{};
};

}  // namespace Meta::NetworkManager
