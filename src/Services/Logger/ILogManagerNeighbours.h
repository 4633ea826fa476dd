#pragma once

#include <string>

#include "Services/Logger/LogReport.h"
#include "Tasks/Task.h"

namespace Services::Logger {

// What the log service reads of, and asks from, the other subsystems: the account, the player model, the
// analytics, the device and the game server. AppLogManagerNeighbours reaches them through App; tests use
// a double. Main thread.
class ILogManagerNeighbours {
public:
    virtual ~ILogManagerNeighbours() = default;

    // The upload header's facts, the clocks aside (the log service stamps those).
    virtual LogUploadHeader ReadHeader() = 0;
    // The character id when the player has logged in, else 0.
    virtual std::int64_t CharacterId() = 0;
    // Completes once the device reports internet access (showing the no-internet popup meanwhile).
    virtual Tasks::Task<void> WaitForInternetReach() = 0;
    // Sends the player's review to the game server; fails with the server's error.
    virtual Tasks::Task<void> SendUserReviewAsync(std::string message) = 0;
    // Fires "bug_report" (isBug) or "send_feedback" without parameters of their own.
    virtual void FireFeedbackEvent(bool isBug) = 0;
    // The main host of the current game-server environment (an address with or without "https://"); empty
    // when unknown.
    virtual std::string MainHost() = 0;
};

}  // namespace Services::Logger
