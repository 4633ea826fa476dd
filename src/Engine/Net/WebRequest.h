#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tasks/Task.h"

namespace Engine::Net {

// How a transfer ended; InProgress until it has.
enum class WebRequestState { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One prepared HTTPS request and, once sent, its outcome. A request is sent at most once.
// Main thread only; the sender fills the outcome before the send task ends.
class WebRequest {
public:
    WebRequest(std::string method, std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url);
    // Sets the "Content-Type" header when contentType is not empty.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

    const std::string& Method() const { return _method; }
    const std::string& Url() const { return _url; }
    const std::string& Body() const { return _body; }
    void SetBody(std::string body) { _body = std::move(body); }

    // Replaces an earlier header of the same name (names compare without case).
    void SetRequestHeader(std::string name, std::string value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    const HttpHeaders& RequestHeaders() const { return _requestHeaders; }

    // Whole seconds for the whole transfer; 0 means no limit.
    int Timeout() const { return _timeoutSeconds; }
    void SetTimeout(int seconds) { _timeoutSeconds = seconds; }

    WebRequestState Result() const { return _state; }
    bool IsDone() const { return _state != WebRequestState::InProgress; }
    // The status the server answered; 0 when nothing was received.
    int ResponseCode() const { return _responseCode; }
    // Empty on success; a short description of what failed otherwise.
    const std::string& Error() const { return _error; }
    // The body as received (bytes in a string).
    const std::string& DownloadedData() const { return _downloaded; }
    // The value of a response header (name without case); a header received several times gives its
    // values joined with ", " in the order received. Absent when not received.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const HttpHeaders& ResponseHeaders() const { return _responseHeaders; }

    // Senders only. Throws std::logic_error when the request was already sent.
    void MarkSent();
    bool IsSent() const { return _sent; }
    void Complete(WebRequestState state, int responseCode, std::string error, std::string body,
                  HttpHeaders headers);

private:
    std::string _method;
    std::string _url;
    std::string _body;
    HttpHeaders _requestHeaders;
    int _timeoutSeconds = 0;
    bool _sent = false;
    WebRequestState _state = WebRequestState::InProgress;
    int _responseCode = 0;
    std::string _error;
    std::string _downloaded;
    HttpHeaders _responseHeaders;
};

// Carries requests to the server. Implemented by HttpsWebRequestSender; tests use an in-memory double.
class IWebRequestSender {
public:
    virtual ~IWebRequestSender() = default;
    // Main thread. Sends the request; the task ends on the main thread once the request holds its
    // outcome. Transfer failures are outcomes, not exceptions; throws std::logic_error for a request
    // sent before.
    virtual Tasks::Task<void> Send(std::shared_ptr<WebRequest> request) = 0;
};

}  // namespace Engine::Net
