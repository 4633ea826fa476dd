#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/Event.h"
#include "Gameplay/Lobby/Feedback/FeedbackData.h"
#include "Services/Logger/ILogManager.h"
#include "Services/Logger/ILogManagerNeighbours.h"

namespace Engine::Net {
class IWebRequestSender;
}

namespace Services::Logger {

// The client's log service. From construction until Dispose it keeps every line logged on the main
// thread (Engine::Debug::OnMessageReceived) in a capped text; on request it uploads that text with a
// header about the device and the player to the log server (HTTPS form POST to "/ClientLogs/Upload" on
// LogManagerSettings::LogUploadUrl(), certificate verified) and hands back the link to the stored copy.
// It also runs the player's feedback and bug reports and opens the player's progress page. Main thread.
class LogManager final : public ILogManager, public std::enable_shared_from_this<LogManager> {
public:
    static constexpr std::int32_t LogMessagesLimit = 1000000;
    static constexpr std::int32_t LogSendDelaySeconds = 1;
    // Seconds one upload may take before it ends as a connection failure.
    static constexpr int UploadTimeoutSeconds = 30;
    static constexpr const char* UploadPath = "/ClientLogs/Upload";

    struct Dependencies {
        // The transport; nullptr: HTTPS trusting Meta::NetworkManager::TlsSettings, made at the first upload.
        std::shared_ptr<Engine::Net::IWebRequestSender> sender;
        // nullptr: AppLogManagerNeighbours.
        std::shared_ptr<ILogManagerNeighbours> neighbours;
    };

    LogManager();
    explicit LogManager(Dependencies dependencies);
    ~LogManager() override;
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    // The log host, from the settings.
    static std::string LogUploadUrl();

    std::string Log() const override { return _log; }
    Tasks::Task<std::string> SendLogAsync(bool notify, bool copyToBuffer, bool checkLastSendTime) override;
    // Shows "SendFeedbackPopupView" (an error line when there is no screen manager).
    void ShowSendFeedback(bool isBug, std::optional<std::uint8_t> rating,
                          std::function<void()> onComplete) override;
    void OpenAdminPanel() override;
    // Stops capturing; the kept text stays readable.
    void Dispose() override;

private:
    void LogMessageReceived(const std::string& logString, const std::string& stackTrace,
                            Engine::LogType logType);
    Tasks::Task<std::string> UploadAsync();
    Tasks::Task<void> SendFeedbackInternalAsync(bool isBug, std::optional<std::uint8_t> rating,
                                                Gameplay::Lobby::Feedback::FeedbackData feedbackData,
                                                std::function<void()> onComplete);
    void ShowThankForFeedback(std::function<void()> onComplete);
    void ShowResult(const std::string& result);

    std::string _log;
    // Start of the last upload (monotonic, for the gap; local, for the refusal line); none before the first.
    std::optional<std::chrono::nanoseconds> _lastSendMonotonic;
    Engine::LocalDateTime _lastSendLogTime{};
    std::shared_ptr<Engine::Net::IWebRequestSender> _sender;
    std::shared_ptr<ILogManagerNeighbours> _neighbours;
    Engine::Subscription _capture;
};

}  // namespace Services::Logger
