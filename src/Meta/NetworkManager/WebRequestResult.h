#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Net/WebRequest.h"

namespace Meta::NetworkManager {

// The outcome of one HTTPS request. The default value (no request, code 0, not successful, no error
// and no text) is what comes back when no attempt was made.
struct WebRequestResult {
    std::shared_ptr<Engine::Net::WebRequest> request;
    int responseCode = 0;
    bool success = false;
    // Empty on success; the transfer's error text on failure; "NotAuthorized" for status 401.
    std::optional<std::string> error;
    // The body when the caller asked for it, else empty.
    std::optional<std::string> text;

    std::string url() const { return request ? request->Url() : std::string(); }
    Engine::Net::WebRequestState result() const {
        return request ? request->Result() : Engine::Net::WebRequestState::InProgress;
    }
};

}  // namespace Meta::NetworkManager
