// The log server's route of the double: a form POST whose whole body is the escaped log text; the answer is
// the path under which the log is kept ("/logs/<n>.txt").

#include <string>

#include "server/LoopbackServerImpl.h"

namespace TestServer {
namespace {

constexpr const char* FormType = "application/x-www-form-urlencoded";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Form decoding: "%XX" is a byte, "+" a space. A broken escape gives nothing.
std::optional<std::string> FormDecode(const std::string& body) {
    std::string text;
    text.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '%') {
            if (i + 2 >= body.size()) return std::nullopt;
            const int high = HexValue(body[i + 1]);
            const int low = HexValue(body[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            text += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            text += body[i] == '+' ? ' ' : body[i];
        }
    }
    return text;
}

bool IsStoredUpload(const HttpRequestInfo& request) {
    return request.Target.substr(0, request.Target.find('?')) == LoopbackServer::LogUploadPath &&
           request.Status == 200;
}

std::string StoredPath(int number) {
    return "/logs/" + std::to_string(number) + ".txt";
}

}  // namespace

HttpReply LoopbackServer::Impl::RouteLogUpload(const HttpRequestInfo& request) {
    HttpReply reply;
    if (request.Method != "POST") {
        reply.Status = 405;
    } else if (request.ContentType.rfind(FormType, 0) != 0) {
        reply.Status = 415;
        reply.Body = std::string("expected ") + FormType;
    } else if (request.Body.empty() || !FormDecode(request.Body)) {
        reply.Status = 400;
        reply.Body = "expected the escaped log text";
    } else {
        int stored = 0;
        for (const auto& earlier : HttpLog) stored += IsStoredUpload(earlier) ? 1 : 0;
        reply.Body = StoredPath(stored + 1);
    }
    return reply;
}

std::vector<LogUpload> LoopbackServer::LogUploads() const {
    std::lock_guard lock(_impl->Mutex);
    std::vector<LogUpload> uploads;
    for (const auto& request : _impl->HttpLog) {
        if (!IsStoredUpload(request)) continue;
        uploads.push_back(
            {StoredPath(static_cast<int>(uploads.size()) + 1), FormDecode(request.Body).value_or("")});
    }
    return uploads;
}

}  // namespace TestServer
