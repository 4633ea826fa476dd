#pragma once

#include <string>

namespace Services::Logger {

// Where the log service sends logs and whom a bug report calls on. Set at start-up (the client's
// options, tests); read at each upload and report. Thread-safe.
class LogManagerSettings {
public:
    // The log server's host (and port, when not 443), without scheme or path. Also the host of every log
    // link. Default "logs.rivuruv.game".
    static std::string LogUploadUrl();
    static void SetLogUploadUrl(std::string host);
    // The receiving chat's user group that a bug report mentions. Default empty.
    static std::string BugReportGroupId();
    static void SetBugReportGroupId(std::string groupId);
    // Back to the defaults.
    static void Reset();
};

}  // namespace Services::Logger
