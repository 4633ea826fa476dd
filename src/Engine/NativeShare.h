#pragma once

// The phone's share sheet. Sharing hands an intent (what to share) to the system's chooser, which lets the
// player pick the app to share with. The platform layer installs the backend that starts the chooser from
// the current activity; without one (headless) there is no share sheet and sharing fails.
// Main-thread only.

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The intent that a chooser offers to other apps.
struct ShareIntent {
    static constexpr std::string_view ActionSend = "android.intent.action.SEND";

    std::string action;
    std::string type;       // MIME type of the content, "text/plain" for a text
    std::string extraText;  // the EXTRA_TEXT extra
};

class INativeShareBackend {
public:
    virtual ~INativeShareBackend() = default;
    // Wraps the intent in a chooser with that title and starts it. Platform errors are thrown.
    virtual void StartChooser(const ShareIntent& intent, const std::string& chooserTitle) = 0;
};

class NativeShare {
public:
    // nullptr removes the backend.
    static void SetBackend(std::shared_ptr<INativeShareBackend> backend);
    static std::shared_ptr<INativeShareBackend> Backend();

    // Through the installed backend; std::runtime_error when none is installed.
    static void StartChooser(const ShareIntent& intent, const std::string& chooserTitle);
};

}  // namespace Engine
