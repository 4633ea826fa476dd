#pragma once

namespace Meta::NetworkManager {

// The outcome of opening the socket link.
enum class WebSocketCreateResult {
    Ok = 0,              // authorised
    NetworkError = 1,    // the link stopped before the server answered the authorisation
    AuthorizeError = 2,  // the server refused the token
};

}  // namespace Meta::NetworkManager
