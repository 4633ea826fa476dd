#pragma once

// Writes that failed for lack of space (a full disk, a quota, the process's file size limit) are reported
// here by the stores that made them; the app shows one message for them. The failed write itself still
// fails for its caller, and the old data stays.

#include <cstdint>
#include <functional>
#include <string>

namespace Engine::StorageFull {

// Any thread, no store lock held: counts the report and calls the listener with what failed.
void Report(const std::string& what);
// How many reports there were since the start (or Reset).
std::uint64_t Reports();
// The listener of the reports; nullptr for none.
void SetListener(std::function<void(const std::string& what)> listener);
// No listener, no reports (tests, shutdown).
void Reset();

}  // namespace Engine::StorageFull
