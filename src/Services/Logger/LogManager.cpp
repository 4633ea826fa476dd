/*
 * Captures logged lines into one text, and on request posts that text to the log server and
 * returns a link built from the answer. SendLogAsync applies the time gap and the toast and
 * clipboard options, while UploadAsync builds the request and turns transfer errors into short
 * names. Feedback runs on top of this: the popup's callback starts a silent upload, puts the
 * resulting text into a review for the game server and then shows the thanks. The coroutines hold
 * a shared reference to the service while they run, so the object should be owned by a shared_ptr.
 */
#include "Services/Logger/LogManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Clipboard.h"
#include "Engine/Format.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/SystemBrowser.h"
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Meta/NetworkManager/WebAddress.h"
#include "Services/Logger/AppLogManagerNeighbours.h"
#include "Services/Logger/LogManagerSettings.h"
#include "Services/Logger/LogUploadSender.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/Extensions/NetworkExtensions.h"

namespace Services::Logger {

namespace {

using Engine::Net::WebRequestState;
using Gameplay::Lobby::Feedback::FeedbackData;

constexpr float ToastSeconds = 2.0f;

// The name the player sees for a failed transfer. A 401 says the log server refused the client.
std::string FailureName(const Engine::Net::WebRequest& request) {
    // Meant for a request whose result is not Success: the default branch would name a success
    // "ConnectionError" as well. Only a protocol error looks at the response code, so 401 gives
    // "NotAuthorized" and 500 gives "ProtocolError".
    switch (request.Result()) {
        case WebRequestState::ProtocolError:
            return request.ResponseCode() == 401 ? "NotAuthorized" : "ProtocolError";
        case WebRequestState::DataProcessingError:
            return "DataProcessingError";
        default:
            return "ConnectionError";
    }
}

}  // namespace

LogManager::LogManager() : LogManager(Dependencies{}) {}

LogManager::LogManager(Dependencies dependencies)
    : _sender(std::move(dependencies.sender)), _neighbours(std::move(dependencies.neighbours)) {
    // Filled in before the capture starts and never reset, so the other methods use _neighbours
    // without a null check.
    if (!_neighbours) _neighbours = std::make_shared<AppLogManagerNeighbours>();
    // The handler holds a plain this, because weak_from_this() is still empty inside a
    // constructor: no shared_ptr owns the object yet. It therefore relies on the subscription
    // ending before the object does.
    _capture = Engine::Debug::OnMessageReceived.Subscribe(
        [this](const std::string& logString, const std::string& stackTrace, Engine::LogType logType) {
            LogMessageReceived(logString, stackTrace, logType);
        });
}

LogManager::~LogManager() = default;

std::string LogManager::LogUploadUrl() {
    return LogManagerSettings::LogUploadUrl();
}

void LogManager::Dispose() {
    // Only the capture ends here. An upload already under way carries on, and _log keeps its text.
    _capture.Unsubscribe();
}

void LogManager::LogMessageReceived(const std::string& logString, const std::string& stackTrace,
                                    Engine::LogType logType) {
    // The limit counts bytes, not lines. Entries are stamped with the local time at which they
    // arrive here.
    AppendLogEntry(_log, logType, logString, stackTrace, Engine::Clock::LocalNow(), LogMessagesLimit);
}

Tasks::Task<std::string> LogManager::SendLogAsync(bool notify, bool copyToBuffer, bool checkLastSendTime) {
    // Callers often do not await the upload: keep the service alive until it ends.
    auto self = weak_from_this().lock();
    // The gap is measured on the monotonic clock, so a change of the wall clock cannot block uploads.
    const auto now = Engine::Clock::MonotonicNow();
    // The very first call passes, as there is no earlier start to compare with. If the last upload
    // started at 5.0 s, a checked call at 5.4 s is refused (0.4 < 1) and one at 6.0 s goes
    // through. A refused call returns before the toast and the clipboard, and leaves the stored
    // start as it was.
    if (checkLastSendTime && _lastSendMonotonic &&
        now - *_lastSendMonotonic < std::chrono::seconds(LogSendDelaySeconds)) {
        Engine::Debug::Log(
            Engine::Format("Log was not sent, last send time: {0}", FormatDateTime(_lastSendLogTime)));
        co_return std::string();
    }
    // Stamped before the first await, so a call made while this upload is still running is
    // measured against its start. Uploads that later fail count too, and so do those that skipped
    // the check.
    _lastSendMonotonic = now;
    _lastSendLogTime = Engine::Clock::LocalNow();

    auto upload = UploadAsync();
    std::string result = co_await std::move(upload);
    // From here on a failure name is treated just like a link: either one is shown, copied and
    // returned.
    if (notify) ShowResult(result);
    if (copyToBuffer) Engine::Clipboard::SetText(result);
    co_return result;
}

Tasks::Task<std::string> LogManager::UploadAsync() {
    // Header and body are fixed here, before the wait for internet. Lines logged during the wait
    // are not part of this upload, and both clocks tell when the report was built rather than when
    // it went out.
    LogUploadHeader header = _neighbours->ReadHeader();
    header.Time = Engine::Clock::LocalNow();
    header.UtcTime = Engine::Clock::UtcNow();
    // Kept in a local because the setting may change during the awaits below: the link must name
    // the host that received the log.
    const std::string host = LogUploadUrl();
    auto request =
        Engine::Net::WebRequest::Post(Utils::Extensions::ToHostUrl(host) + UploadPath,
                                      Meta::NetworkManager::EscapeDataString(BuildUploadText(header, _log)),
                                      "application/x-www-form-urlencoded");
    request->SetTimeout(UploadTimeoutSeconds);

    // This wait stands outside the try, so an exception from it goes to the caller instead of
    // becoming a failure name.
    auto online = _neighbours->WaitForInternetReach();
    co_await std::move(online);

    std::optional<std::string> failure;
    try {
        // Made inside the try, so trouble in creating the transport also ends as
        // "ConnectionError". _sender then stays null and the next upload tries again; once made,
        // it is reused.
        if (!_sender) {
            _sender = MakeLogUploadSender();
        }
        auto send = _sender->Send(request);
        co_await std::move(send);
        if (request->Result() != WebRequestState::Success) {
            // This line joins the kept log after the body was built, so a later upload can carry
            // it but this one does not.
            Engine::Debug::Log("SendWebRequest exception " + request->Error());
            failure = FailureName(*request);
        }
    } catch (const std::exception& exception) {
        Engine::Debug::Log(std::string("SendWebRequest exception ") + exception.what());
        failure = "ConnectionError";
    }
    if (failure) co_return *failure;
    // The body of the server's answer is appended directly to the host URL, with no separator
    // added, so it has to begin with the slash of the link's path.
    co_return Utils::Extensions::ToHostUrl(host) + request->DownloadedData();
}

void LogManager::ShowResult(const std::string& result) {
    // The result is also copied and returned: a screen that fails must not lose it.
    try {
        // Toast and sound are independent: either is skipped when its service is null. An
        // exception from the toast, however, skips the sound too.
        if (auto ui = Core::App::UIManager()) {
            ui->ViewShow<UI::UIElements::Popups::ToastPopupView, UI::UIElements::Popups::ToastPopupViewModel>(
                "ToastPopup",
                std::make_shared<UI::UIElements::Popups::ToastPopupViewModel>(result, ToastSeconds));
        }
        if (auto bus = Core::App::MessageBus()) {
            bus->SendMessage(Core::Media::PlaySoundMessage(Core::Media::SoundId::ButtonClicked, nullptr));
        }
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(Engine::Format("LogManager SendLogAsync catch exception {0}\n{1}",
                                               exception.what(), Engine::StackTrace()));
    }
}

void LogManager::ShowSendFeedback(bool isBug, std::optional<std::uint8_t> rating,
                                  std::function<void()> onComplete) {
    auto ui = Core::App::UIManager();
    if (!ui) {
        Engine::Debug::LogError("LogManager ShowSendFeedback without a UIManager");
        return;
    }
    // The popup may stay open longer than the service lives. A weak reference lets the service go,
    // and a send after that does nothing.
    std::weak_ptr<LogManager> weak = weak_from_this();
    auto send = [weak, isBug, rating, onComplete](const FeedbackData& feedbackData) {
        // Nobody awaits this task, which is why SendFeedbackInternalAsync handles its own
        // exceptions.
        if (auto self = weak.lock())
            self->SendFeedbackInternalAsync(isBug, rating, feedbackData, onComplete).Forget();
    };
    // onComplete goes to two places: to the popup itself, and through the send callback to the
    // thank-you popup.
    ui->ViewShow<Gameplay::Lobby::Feedback::SendFeedbackPopupView,
                 Gameplay::Lobby::Feedback::SendFeedbackPopupViewModel>(
        "SendFeedbackPopupView",
        std::make_shared<Gameplay::Lobby::Feedback::SendFeedbackPopupViewModel>(onComplete, std::move(send)));
}

// The parameters are taken by value: the popup's feedbackData reference may be gone by the time
// the coroutine resumes.
Tasks::Task<void> LogManager::SendFeedbackInternalAsync(bool isBug, std::optional<std::uint8_t> rating,
                                                        FeedbackData feedbackData,
                                                        std::function<void()> onComplete) {
    auto self = weak_from_this().lock();
    try {
        _neighbours->FireFeedbackEvent(isBug);
        // Silent, without touching the clipboard, and exempt from the one-second gap, so a report
        // sent right after a manual upload still gets its own log. A failed transfer does not stop
        // the report; the failure name then stands in the link's place.
        auto upload = SendLogAsync(false, false, false);
        const std::string link = co_await std::move(upload);

        // Read anew, since UploadAsync keeps its header to itself. Only the version and the device
        // model are used.
        const LogUploadHeader header = _neighbours->ReadHeader();
        FeedbackFacts facts;
        facts.CharacterId = _neighbours->CharacterId();
        facts.AppVersion = header.AppVersion;
        facts.DeviceModel = header.DeviceModel;
        facts.BugReportGroupId = LogManagerSettings::BugReportGroupId();
        auto review =
            _neighbours->SendUserReviewAsync(BuildFeedbackMessage(isBug, rating, feedbackData, link, facts));
        co_await std::move(review);

        // Reached only after the review was sent without an error. Any earlier exception skips the
        // thanks, and with it the onComplete that its popup would receive.
        ShowThankForFeedback(std::move(onComplete));
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(std::string("SendFeedbackInternalAsync catch error ") + exception.what() +
                                "\n" + Engine::StackTrace());
    }
}

void LogManager::ShowThankForFeedback(std::function<void()> onComplete) {
    auto ui = Core::App::UIManager();
    // Thrown rather than logged, because the one caller catches it and writes the error line. The
    // review has already been sent by then.
    if (!ui) throw std::logic_error("LogManager ShowThankForFeedback without a UIManager");
    ui->ViewShow<Gameplay::Lobby::Feedback::ThanksForFeedbackPopupView,
                 Gameplay::Lobby::Feedback::ThanksForFeedbackPopupViewModel>(
        "ThanksForFeedbackPopupView",
        std::make_shared<Gameplay::Lobby::Feedback::ThanksForFeedbackPopupViewModel>(std::move(onComplete)));
}

void LogManager::OpenAdminPanel() {
    // A whole header is read for the wallet alone, so the value matches the one an upload would
    // report.
    const std::string wallet = _neighbours->ReadHeader().Wallet;
    if (wallet.empty()) return;
    // The configured host may come with or without a scheme. It is first brought to one form, so
    // that ToHostUrl below does not add a second scheme.
    const std::string host = Utils::Extensions::ToCleanAddress(_neighbours->MainHost());
    if (host.empty()) {
        Engine::Debug::LogError("LogManager OpenAdminPanel without a game server host");
        return;
    }
    // The wallet is outside text: encoded so that it cannot change the page's path or query.
    Engine::SystemBrowser::OpenURL(
        Utils::Extensions::ToHostUrl(host) +
        "/ProgressInfo/PlayerProgress?wallet=" + Meta::NetworkManager::EscapeDataString(wallet));
}

}  // namespace Services::Logger
