/*
 * Holds a request's data and, later, the result a sender writes into it. A request is built with
 * Get or Post, given headers, marked by MarkSent when a sender takes it, and filled by Complete.
 * Header names compare without case in both directions, but request headers are kept unique while
 * response headers may repeat and are joined when read.
 */
#include "Engine/Net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Engine::Net {

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts are needed since tolower is undefined for negative values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url)
    : _method(std::move(method)), _url(std::move(url)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>("GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::make_shared<WebRequest>("POST", std::move(url));
    request->SetBody(std::move(body));
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    for (auto& header : _requestHeaders) {
        if (SameName(header.first, name)) {
            // The entry keeps its place and first spelling: setting "content-type" after
            // "Content-Type" changes just the value.
            header.second = std::move(value);
            return;
        }
    }
    _requestHeaders.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& header : _requestHeaders) {
        // The first match is the only one, since SetRequestHeader adds no second entry of the same
        // name.
        if (SameName(header.first, name)) return header.second;
    }
    return std::nullopt;
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    // The optional tells a header that is absent from one received with an empty value. Two
    // entries "a" and "b" give "a, b".
    std::optional<std::string> joined;
    for (const auto& header : _responseHeaders) {
        if (!SameName(header.first, name)) continue;
        if (joined) {
            joined->append(", ").append(header.second);
        } else {
            joined = header.second;
        }
    }
    return joined;
}

void WebRequest::MarkSent() {
    if (_sent) throw std::logic_error("WebRequest " + _method + " sent twice");
    // Nothing sets this back, so a repeat needs a new WebRequest, even after a failure.
    _sent = true;
}

void WebRequest::Complete(WebRequestState state, int responseCode, std::string error, std::string body,
                          HttpHeaders headers) {
    // Any state but InProgress makes IsDone true. The response fields are replaced as a whole, and
    // the request's own fields stay readable.
    _state = state;
    _responseCode = responseCode;
    _error = std::move(error);
    _downloaded = std::move(body);
    _responseHeaders = std::move(headers);
}

}  // namespace Engine::Net
