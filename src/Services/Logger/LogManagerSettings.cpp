/*
 * Holds the log host and the group id in one process-wide record, guarded by a single mutex.
 * Getters return copies made while the lock is held, so callers never keep a reference into the
 * record.
 */
#include "Services/Logger/LogManagerSettings.h"

#include <mutex>

namespace Services::Logger {

namespace {

constexpr const char* DefaultLogUploadUrl = "logs.rivuruv.game";

struct Settings {
    std::mutex mutex;
    std::string logUploadUrl = DefaultLogUploadUrl;
    std::string bugReportGroupId;
};

// Built on first use, which C++ makes thread-safe. The mutex is not recursive: a method holding it
// must not call another one of this class.
Settings& State() {
    static Settings settings;
    return settings;
}

}  // namespace

std::string LogManagerSettings::LogUploadUrl() {
    std::lock_guard lock(State().mutex);
    return State().logUploadUrl;
}

void LogManagerSettings::SetLogUploadUrl(std::string host) {
    std::lock_guard lock(State().mutex);
    State().logUploadUrl = std::move(host);
}

std::string LogManagerSettings::BugReportGroupId() {
    std::lock_guard lock(State().mutex);
    return State().bugReportGroupId;
}

void LogManagerSettings::SetBugReportGroupId(std::string groupId) {
    std::lock_guard lock(State().mutex);
    State().bugReportGroupId = std::move(groupId);
}

void LogManagerSettings::Reset() {
    // One lock covers both fields, so no reader sees a half-done reset between them.
    std::lock_guard lock(State().mutex);
    State().logUploadUrl = DefaultLogUploadUrl;
    State().bugReportGroupId.clear();
}

}  // namespace Services::Logger
