#pragma once

// A store whose writes another process keeps blocked past the store's own wait reports it here, and
// reports again once a write of it went through; the app tells the player why it waits meanwhile. The
// blocked call still fails for its caller, which tries again by itself.

#include <cstdint>
#include <functional>
#include <string>

namespace Engine::StoreInUse {

// Any thread, no store lock held: a write of `what` was blocked. Counts the report and tells the listener.
void ReportBusy(const std::string& what);
// Any thread, no store lock held: a write of `what` went through after a blocked one.
void ReportFree(const std::string& what);
// How many blocked writes were reported since the start (or Reset).
std::uint64_t BusyReports();
// The listener of both reports (busy true for a blocked write); nullptr for none.
void SetListener(std::function<void(const std::string& what, bool busy)> listener);
// No listener, no reports (tests, shutdown).
void Reset();

}  // namespace Engine::StoreInUse
