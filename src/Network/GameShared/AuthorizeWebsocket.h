/*
 * Pairs a request holding an optional token and a device name with a yes-or-no answer, both
 * written as numbered fields with the header at 0. The constructors without a header argument set
 * the message id themselves.
 */
#pragma once
// The authorisation of the socket link and the server's answer to it.

#include <optional>
#include <string>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

struct AuthorizeWebsocket {
    MessageHeader Header;
    std::optional<std::string> Cookie;  // the access token; absent when none is stored
    Wire::Text DeviceName;

    AuthorizeWebsocket() = default;
    AuthorizeWebsocket(std::optional<std::string> cookie, std::string deviceName)
        : Header(MessageId::Authorize), Cookie(std::move(cookie)), DeviceName(std::move(deviceName)) {}
    // Keeps the given header as it is, without checking that its id is Authorize.
    AuthorizeWebsocket(MessageHeader header, std::optional<std::string> cookie, std::string deviceName)
        : Header(header), Cookie(std::move(cookie)), DeviceName(std::move(deviceName)) {}
};
WIRE_RECORD(AuthorizeWebsocket, (0, Header), (1, Cookie), (2, DeviceName));

struct WebsocketAuthorizeResult {
    MessageHeader Header;
    // False until set, so a default-built result does not read as success.
    bool Success{};

    WebsocketAuthorizeResult() = default;
    explicit WebsocketAuthorizeResult(bool success) : Header(MessageId::AuthorizeResult), Success(success) {}
    WebsocketAuthorizeResult(MessageHeader header, bool success) : Header(header), Success(success) {}
};
WIRE_RECORD(WebsocketAuthorizeResult, (0, Header), (1, Success));

}  // namespace GameShared
