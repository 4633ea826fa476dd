#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Core/IDisposable.h"
#include "Tasks/Task.h"

namespace Services::Logger {

// The kept log, its upload, the player's feedback and the admin page; third of the six app services
// (App::LogManager()). Implemented by the logger subsystem (LogManager). Main thread.
class ILogManager : public Core::IDisposable {
public:
    // The kept log as one text: every line logged on the main thread since the service was made, the
    // oldest text dropped past the size cap.
    virtual std::string Log() const = 0;
    // Uploads the log and completes with the link to the stored copy, with the name of the transfer
    // failure ("ConnectionError", "ProtocolError", "DataProcessingError", "NotAuthorized" for a 401),
    // or with the empty text when refused: with checkLastSendTime, an upload less than a second after
    // the previous one is refused. notify shows the result as a toast, copyToBuffer puts it on the
    // clipboard. Waits while the device has no internet. Never fails for transfer failures.
    virtual Tasks::Task<std::string> SendLogAsync(bool notify, bool copyToBuffer, bool checkLastSendTime) = 0;
    // Opens the feedback popup; what the player sends goes to the game server with the log link, then
    // the thank-you popup shows (with onComplete as its close callback). A bug report has no rating.
    virtual void ShowSendFeedback(bool isBug, std::optional<std::uint8_t> rating,
                                  std::function<void()> onComplete) = 0;
    // Opens the game server's progress page of the saved wallet in the browser; nothing without a wallet.
    virtual void OpenAdminPanel() = 0;
};

}  // namespace Services::Logger
