#pragma once

// Run-time permissions of the device ("android.permission.CAMERA" ...). Asking shows the system's prompt;
// the answer comes later and is not awaited here. The platform layer installs the request handler that
// shows the prompt and calls SetGranted with the answer; headless, a request stays unanswered.
// Main-thread only.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Permission {
public:
    static constexpr std::string_view Camera = "android.permission.CAMERA";

    static bool HasUserAuthorizedPermission(std::string_view permission);
    // Hands the request to the installed handler (none: nothing happens).
    static void RequestUserPermission(std::string_view permission);

    // For the platform layer and tests.
    static void SetGranted(std::string_view permission, bool granted);
    static void SetRequestHandler(std::function<void(const std::string& permission)> handler);
    // Nothing granted, no handler.
    static void Reset();
};

}  // namespace Engine
